// Window.h: a window made from a dialog template, every control reachable by its id, a table that
// routes the controls' notifications to handlers, and the hooks the system's classes override.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Message.h"
#include "resources/DialogTemplate.h"

namespace ui {

class Bitmap;
class Control;
namespace detail {
struct WindowAccess;
}

// Notifications a control sends to its window.
enum class Notify {
    Clicked,        // a button, radio button, check box, or a static with the notify style
    DoubleClicked,  // a static with the notify style
    SelChange,      // the user chose another entry of a combo box
    Change,         // the text of an edit changed
    SetFocus,
    KillFocus,
};

// The kind of control OnCtlColor is asked about; a read-only edit asks as a static.
enum class CtlType { Dialog, Static, Button, Edit, ComboBox };

// Colours a control paints with; an empty entry keeps the default.
struct CtlColor {
    std::optional<Color> text;
    std::optional<Color> back;
    friend bool operator==(const CtlColor&, const CtlColor&) = default;
};

class Window {
  public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether the window exists now (between its creation and its end).
    bool IsWindow() const;

    // The title of the window.
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // Controls by id. Each call throws std::out_of_range for an id the window does not have, and
    // std::logic_error when the window does not exist.
    bool HasItem(int id) const;
    void SetItemText(int id, const std::string& text);
    std::string ItemText(int id) const;
    // The text read as a signed decimal; 0 when it is not a number.
    int ItemInt(int id) const;
    void EnableItem(int id, bool enable);
    bool IsItemEnabled(int id) const;
    void ShowItem(int id, bool show);
    bool IsItemShown(int id) const;  // the control's own state, also while the window is hidden
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;
    // Checks id and clears every other radio button with an id in first..last.
    void CheckRadioButton(int first, int last, int id);
    // The checked radio button with an id in first..last; 0 when none is.
    int CheckedRadioButton(int first, int last) const;
    // The longest text the user can type into an edit; text already there is not cut.
    void SetTextLimit(int id, int maxChars);
    // Combo box entries in the order they were added; indexes from 0, -1 for no selection.
    int ComboAdd(int id, const std::string& text);
    void ComboClear(int id);
    int ComboCount(int id) const;
    void ComboSetSel(int id, int index);
    int ComboSel(int id) const;
    std::string ComboText(int id, int index) const;
    // The font of the window and of every control without a font of its own; of one control.
    void SetFont(const Font& font);
    void SetItemFont(int id, const Font& font);
    // Colours a control (0: the window) paints with, before OnCtlColor has its say.
    void SetItemColors(int id, CtlColor colors);
    // Makes a control at run time, as a template would make it but placed at rect, in pixels of the
    // client area (of a form view: its visible part, so the control lands where the form is
    // scrolled to now and moves with it). It is shown unless its style says hidden, and reached by
    // id like a template's control until DestroyItem or the end of the window. Throws
    // std::invalid_argument for an id of 0 or below or one the window already has, and
    // std::logic_error when the window does not exist.
    void CreateItem(int id, res::ControlKind kind, unsigned style, Rect rect, const std::string& text = {});
    // Ends control id, of a template or made at run time; its id is free again at once.
    void DestroyItem(int id);
    // Shows an image file's bytes (BMP or PNG) in a picture control, which takes the size of the
    // picture (an empty picture leaves the size).
    void SetItemBitmap(int id, std::span<const unsigned char> imageFile);
    void SetItemBitmap(int id, const Bitmap& bitmap);
    void SetFocusItem(int id);
    // Rectangles in pixels of the client area (of a form view: its visible part, so a control
    // moves as the form scrolls).
    Rect ItemRect(int id) const;
    // Moves and sizes a control to rect, in pixels of the client area as ItemRect gives them,
    // and repaints the window.
    void MoveItem(int id, Rect rect);
    Rect ClientRect() const;
    // Screen positions (GetCursorPos of DragDrop.h) and client positions.
    Point ScreenToClient(Point screen) const;
    Point ClientToScreen(Point client) const;
    // Dialog units of the template's font to pixels: x by a quarter of the average character
    // width, y by an eighth of the line height; edges are mapped, so adjoining controls still adjoin.
    Rect MapDialogRect(Rect dialogUnits) const;
    // Repaints at the next chance (OnPaint runs again), or at once.
    void Invalidate();
    // The same for the window and its own controls only: the views in its frames are left alone,
    // since each repaints what changes in it.
    void InvalidateOutsideFrames();
    void InvalidateItem(int id);
    void UpdateWindow();
    // Hands the mouse messages of control id to control first; the control's own context menu is off.
    void SubclassDlgItem(int id, Control& control);

    // The name of the window's class for traces ("CLanguageDlg").
    std::string ClassName() const;

  protected:
    Window();

    // Pairs a control and a notification with a handler of the derived class. name is the handler's
    // "Class::Method" for the trace of an exception; UI_ROUTE writes it.
    template <class T>
    void Route(int id, Notify notify, void (T::*handler)(), std::string_view name) {
        AddRoute(
            id, notify, [this, handler] { (static_cast<T*>(this)->*handler)(); }, name);
    }

    // Sees every input message of the window and its controls before it is dispatched; true
    // swallows it.
    virtual bool PreTranslateMessage(const Message& msg);
    // Asked before a control (id 0: the window itself) paints; may change the colours.
    virtual void OnCtlColor(int id, CtlType type, CtlColor& colors);
    // A control's notification; runs its route. Returns whether a route ran.
    virtual bool OnCommand(int id, Notify notify);
    // The window paints: after its controls, when it was invalidated (and when first shown). What
    // a PaintDC draws here lies over the controls until the next paint; the default draws nothing.
    virtual void OnPaint();

  private:
    friend struct detail::WindowAccess;
    friend class Control;
    void AddRoute(int id, Notify notify, std::function<void()> handler, std::string_view name);

  public:
    struct Impl;  // what the layer holds of Qt

  private:
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace ui

// Routes a control's notification to Class::Method and names it for the trace of an exception.
#define UI_ROUTE(id, notify, handler) Route(id, notify, &handler, #handler)
