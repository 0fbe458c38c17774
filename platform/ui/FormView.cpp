/*
 * Builds a scrolling form view inside a frame widget: a scroll area whose viewport is the view's
 * client area, holding a form widget that carries the template's controls and that the scroll area
 * moves around. Every bar action, whether from the user or from ScrollToPosition, changes only the
 * scroll bar values, and scrollContentsBy turns each value change into a move of the form and a
 * repaint of the view's paint layer. The form widget paints the OnEraseBkgnd drawing and the paint
 * layer paints the OnPaint drawing. Both drawings are recorded in client coordinates, so each
 * scroll repaints them. BuildView sets all of this up, and the first SetScrollSizes inside it
 * sizes the bars.
 */
#include "platform/ui/FormView.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/Guard.h"
#include "platform/ui/detail/WindowImpl.h"
#include "resources/DialogTemplate.h"

namespace ui {
namespace {

using detail::WindowAccess;

class EraseDC : public DC {
  public:
    EraseDC(std::shared_ptr<detail::PaintList> list, Rect clip) : DC(std::move(list), clip) {}
};

// The form itself: its background is the view's OnEraseBkgnd, in client coordinates.
class FormContent : public QWidget {
  public:
    // The view reference must outlive the widget, which holds for the view's own destructor
    // because it deletes the scroll area that contains this widget.
    FormContent(FormView& view, QWidget* parent) : QWidget(parent), m_View(view) {
        // paintEvent covers every pixel itself, either with the recorded background or with the
        // window colour, so Qt does not need to erase first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        Window::Impl& impl = WindowAccess::Impl(m_View);
        // The recording is cleared so that each paint holds only this OnEraseBkgnd's drawing.
        impl.erase->ops.clear();
        bool erased = false;
        {
            EraseDC dc(impl.erase, m_View.ClientRect());
            Guarded([this] { return m_View.ClassName() + "::OnEraseBkgnd"; },
                    [&] { erased = WindowAccess::Erase(m_View, dc); });
        }
        QPainter painter(this);
        // This covers both a false return and an exception from OnEraseBkgnd, which Guarded turns
        // into a false result for erased.
        if (!erased) painter.fillRect(rect(), palette().color(QPalette::Window));
        const Point scroll = m_View.GetScrollPosition();
        // The form lies at minus the scroll position inside the viewport, so client point (0,0) is
        // form point scroll. For example, when scrolled to (0,120), drawing at client y 0 lands on
        // form y 120.
        painter.translate(scroll.x, scroll.y);
        detail::Replay(*impl.erase, painter);
    }

  private:
    FormView& m_View;
};

// Any other action, including SliderMove from dragging the thumb, counts as a thumb position.
ScrollCode CodeOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return ScrollCode::LineLeft;
        case QAbstractSlider::SliderSingleStepAdd:
            return ScrollCode::LineRight;
        case QAbstractSlider::SliderPageStepSub:
            return ScrollCode::PageLeft;
        case QAbstractSlider::SliderPageStepAdd:
            return ScrollCode::PageRight;
        case QAbstractSlider::SliderToMinimum:
            return ScrollCode::Left;
        case QAbstractSlider::SliderToMaximum:
            return ScrollCode::Right;
        default:
            return ScrollCode::ThumbPosition;
    }
}

// The scrolling window of a view: its viewport is the view's client area, the form moves in it.
// Every scroll request, the user's too, goes through the view's OnHScroll and OnVScroll.
class ViewArea : public QAbstractScrollArea {
  public:
    ViewArea(FormView& view, QWidget* parent) : QAbstractScrollArea(parent), m_View(view) {
        setFrameStyle(QFrame::NoFrame);
        setAcceptDrops(false);
        viewport()->setAcceptDrops(false);
        for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
            const bool horizontal = bar == horizontalScrollBar();
            // actionTriggered fires before the bar applies the action, so sliderPosition already
            // holds the target. Resetting it to the current value cancels the move, and only
            // OnHScroll or OnVScroll can then change the value.
            connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, horizontal](int action) {
                if (action == QAbstractSlider::SliderNoAction) return;
                const int target = bar->sliderPosition();
                bar->setSliderPosition(bar->value());  // the view decides
                WindowAccess::ScrollRequest(m_View, horizontal, CodeOf(action), target);
            });
        }
    }

    // The value is null until BuildView sets it, and it becomes null again if the form widget is
    // deleted, which is why resizeEvent checks it.
    QPointer<QWidget> content;
    // This is the form's pixel size as built from the template. It keeps the form at least that
    // large even when a smaller total is set.
    Size templateSize;

    void Layout() {
        const Size total = m_View.GetTotalSize();
        // Bars where the total is larger than what stays visible beside the other bar.
        const int barW = verticalScrollBar()->sizeHint().width();
        const int barH = horizontalScrollBar()->sizeHint().height();
        // Each bar's need depends on the other bar. Example: area 300x200 with bars 16 wide and
        // total 290x210 gives needH false and then needV true (210 > 200), and needH is rechecked
        // to true because 290 > 284.
        bool needH = total.cx > width();
        const bool needV = total.cy > height() - (needH ? barH : 0);
        needH = needH || (needV && total.cx > width() - barW);
        setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Continuing the example, visible is 284x184, which gives ranges 0..6 and 0..26 and page
        // steps of 284 and 184.
        const QSize visible(width() - (needV ? barW : 0), height() - (needH ? barH : 0));
        horizontalScrollBar()->setRange(0, std::max(0, total.cx - visible.width()));
        verticalScrollBar()->setRange(0, std::max(0, total.cy - visible.height()));
        horizontalScrollBar()->setPageStep(std::max(1, visible.width()));
        verticalScrollBar()->setPageStep(std::max(1, visible.height()));
        // The form never shrinks below its template or the viewport, so the background fills the
        // whole viewport even when the total is smaller.
        content->resize(std::max({templateSize.cx, total.cx, visible.width()}),
                        std::max({templateSize.cy, total.cy, visible.height()}));
        Place();
    }

    void Place() {
        // A negative offset moves the form up and left by the scroll values.
        content->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        // What the view draws stands in client coordinates; it is drawn again.
        Window::Impl& impl = WindowAccess::Impl(m_View);
        impl.paintPending = true;
        if (impl.paintLayer) impl.paintLayer->update();
    }

  protected:
    // The deltas are ignored, and the form is placed from the bars' absolute values.
    void scrollContentsBy(int, int) override { Place(); }
    void resizeEvent(QResizeEvent* e) override {
        QAbstractScrollArea::resizeEvent(e);
        if (content) Layout();
    }

  private:
    FormView& m_View;
};

// The view's widget is the form, the form's parent is the viewport, and the viewport's parent is
// the scroll area. The result is null before BuildView and after Destroy.
ViewArea* AreaOf(const FormView& view) {
    QWidget* content = WindowAccess::Widget(view);
    if (!content || !content->parentWidget()) return nullptr;
    return dynamic_cast<ViewArea*>(content->parentWidget()->parentWidget());
}

}  // namespace

// If no template has this id, m_Template stays null, BuildView then returns false and the frame's
// CreateView yields nullptr.
FormView::FormView(int templateId) {
    if (const res::DialogTemplate* tmpl = res::FindDialogTemplate(templateId)) {
        m_Template = std::make_unique<res::DialogTemplate>(*tmpl);
    }
}

FormView::FormView(const res::DialogTemplate& tmpl)
    : m_Template(std::make_unique<res::DialogTemplate>(tmpl)) {}

// The area is looked up first because Destroy clears the view's widget, after which AreaOf can no
// longer reach it.
FormView::~FormView() {
    // The form, its controls and its scrolling window end with the view.
    ViewArea* area = AreaOf(*this);
    WindowAccess::Destroy(*this);
    // Deleting the area also deletes its viewport and scroll bars. delete on null does nothing
    // when the view was never built.
    delete area;
}

void FormView::OnInitialUpdate() {}

// Negative totals become 0. Example: total 800x600 with no page or line gives a page of 80x60 and
// a line of 8x6. A total under 10 gives a page of 0 but a line of at least 1.
void FormView::SetScrollSizes(Size total, Size page, Size line) {
    m_Total = {std::max(total.cx, 0), std::max(total.cy, 0)};
    m_Page = {page.cx > 0 ? page.cx : m_Total.cx / 10, page.cy > 0 ? page.cy : m_Total.cy / 10};
    m_Line = {line.cx > 0 ? line.cx : std::max(m_Page.cx / 10, 1),
              line.cy > 0 ? line.cy : std::max(m_Page.cy / 10, 1)};
    // Before BuildView there is no area, and the sizes are only stored until the build lays them
    // out.
    if (ViewArea* area = AreaOf(*this)) area->Layout();
}

Size FormView::GetTotalSize() const {
    return m_Total;
}

// This returns (0,0) when the view is not built.
Point FormView::GetScrollPosition() const {
    const ViewArea* area = AreaOf(*this);
    if (!area) return {};
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

// QScrollBar::setValue clamps to the range. The value change reaches Place through
// scrollContentsBy, bypassing OnHScroll and OnVScroll.
void FormView::ScrollToPosition(Point pos) {
    if (ViewArea* area = AreaOf(*this)) {
        area->horizontalScrollBar()->setValue(pos.x);
        area->verticalScrollBar()->setValue(pos.y);
    }
}

void FormView::OnHScroll(ScrollCode code, int pos) {
    Scroll(true, code, pos);
}

void FormView::OnVScroll(ScrollCode code, int pos) {
    Scroll(false, code, pos);
}

void FormView::Scroll(bool horizontal, ScrollCode code, int pos) {
    ViewArea* area = AreaOf(*this);
    if (!area) return;
    QScrollBar* bar = horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    // The steps come from SetScrollSizes, not from the bar's own page step, which Layout sets to
    // the visible size.
    const int line = horizontal ? m_Line.cx : m_Line.cy;
    const int page = horizontal ? m_Page.cx : m_Page.cy;
    const int value = bar->value();
    switch (code) {
        case ScrollCode::LineLeft:
            bar->setValue(value - line);
            break;
        case ScrollCode::LineRight:
            bar->setValue(value + line);
            break;
        case ScrollCode::PageLeft:
            bar->setValue(value - page);
            break;
        case ScrollCode::PageRight:
            bar->setValue(value + page);
            break;
        case ScrollCode::ThumbPosition:
            bar->setValue(pos);
            break;
        case ScrollCode::Left:
            bar->setValue(bar->minimum());
            break;
        case ScrollCode::Right:
            bar->setValue(bar->maximum());
            break;
    }
}

bool FormView::OnEraseBkgnd(DC&) {
    return false;
}

void FormView::OnPaint() {
    PaintDC dc(*this);
    OnDraw(dc);
}

void FormView::OnDraw(DC&) {}

namespace detail {

bool WindowAccess::BuildView(FormView& v, QWidget* frame) {
    // Without a template, nothing is created and the frame remains empty.
    if (!v.m_Template) return false;
    auto* area = new ViewArea(v, frame);
    area->setGeometry(frame->rect());
    auto* content = new FormContent(v, area->viewport());
    area->content = content;
    // The client area is set before Build so that Build keeps the viewport as the client area and
    // puts the paint layer over the viewport rather than over the moving form.
    v.m_Impl->clientArea = area->viewport();
    Build(v, *v.m_Template, content);
    // Build has resized the form to the template's dialog-unit size in pixels.
    area->templateSize = {content->width(), content->height()};
    // The default page and line are derived from the template size. AreaOf succeeds here because
    // Build has made the form the view's widget.
    v.SetScrollSizes(area->templateSize);
    area->show();
    content->show();
    return true;
}

void WindowAccess::ScrollRequest(FormView& v, bool horizontal, ScrollCode code, int pos) {
    // An exception from an overridden handler is reported under the handler's name and stops here.
    Guarded(v.ClassName() + (horizontal ? "::OnHScroll" : "::OnVScroll"), [&] {
        if (horizontal) {
            v.OnHScroll(code, pos);
        } else {
            v.OnVScroll(code, pos);
        }
    });
}

}  // namespace detail
}  // namespace ui
