// FormView.h: a form view: a window made from a dialog template that lives in a Frame over a
// placeholder of a parent window, scrolls when its contents are larger than the frame, and paints
// its background in OnEraseBkgnd and over its controls in OnPaint/OnDraw. Its client area is the
// visible part of the form: positions of controls, the pointer and drawing are relative to it.
// The frame makes the view; whoever made it writes its members, then calls OnInitialUpdate.
#pragma once

#include <memory>

#include "platform/ui/DC.h"
#include "platform/ui/Window.h"

namespace res {
struct DialogTemplate;
}

namespace ui {

// Scroll bar requests; for the vertical bar Left means up and Right down.
enum class ScrollCode { LineLeft, LineRight, PageLeft, PageRight, ThumbPosition, Left, Right };

class FormView : public Window {
  public:
    // The template of the program's resources with id, or a template of its own (tests).
    explicit FormView(int templateId);
    explicit FormView(const res::DialogTemplate& tmpl);
    ~FormView() override;

    // Once after the view is made and its members are written; the default does nothing.
    virtual void OnInitialUpdate();

    // The size of the scrolled contents, with the steps of a page and a line (0: a tenth of the
    // total and a tenth of the page). Scroll bars show where the total is larger than the frame;
    // a total of 0 x 0 scrolls nothing. A new view scrolls over the size of its template.
    void SetScrollSizes(Size total, Size page = {}, Size line = {});
    Size GetTotalSize() const;
    Point GetScrollPosition() const;
    // Scrolls to pos, kept within the scroll range.
    void ScrollToPosition(Point pos);

  protected:
    // Scroll bar requests (the user's, or a call of the view itself); the defaults scroll by a
    // line or a page, to the ends, or to pos.
    virtual void OnHScroll(ScrollCode code, int pos);
    virtual void OnVScroll(ScrollCode code, int pos);
    // Fills the background of the client area before the controls paint; true when it did. The
    // default leaves it to the window's colour (the button face unless OnCtlColor for id 0 says
    // otherwise).
    virtual bool OnEraseBkgnd(DC& dc);
    // The default OnPaint draws through OnDraw; the default OnDraw draws nothing.
    void OnPaint() override;
    virtual void OnDraw(DC& dc);

  private:
    friend class Frame;
    friend struct detail::WindowAccess;
    void Scroll(bool horizontal, ScrollCode code, int pos);

    std::unique_ptr<res::DialogTemplate> m_Template;
    Size m_Total, m_Page, m_Line;
};

}  // namespace ui
