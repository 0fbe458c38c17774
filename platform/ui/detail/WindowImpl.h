// WindowImpl.h: what a Window holds of Qt, and the layer's access to it; inside the layer only.
#pragma once

#include <QButtonGroup>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Paint.h"
#include "resources/DialogTemplate.h"

namespace ui {

struct ControlEntry {
    QPointer<QWidget> widget;
    res::ControlKind kind = res::ControlKind::Static;
    unsigned style = 0;
    std::string text;  // the text as set, "&" marks included (statics show it without them)
    QButtonGroup* group = nullptr;
    Control* subclass = nullptr;
    DropTarget* dropTarget = nullptr;  // registered for the control
    CtlColor colors;                   // set by SetItemColors
};

// A control's widget as it was made: its id (as its property holds it, -1 for a control
// without one) and the colours last applied to it, so that a paint that gets the same answer
// from OnCtlColor leaves the palette alone.
struct FiledWidget {
    QPointer<QWidget> widget;  // null once the widget has ended
    int id = 0;
    std::optional<CtlColor> applied;
};

struct RouteEntry {
    std::function<void()> handler;
    std::string name;
};

struct Window::Impl {
    QPointer<QWidget> widget;  // the window; owned here unless Qt's parent deletes it first
    QPointer<QObject> filter;  // the window's event filter and the context of its connections
    std::map<int, ControlEntry> controls;
    std::unordered_map<const QObject*, FiledWidget> filed;  // every control made, by its widget
    std::map<std::pair<int, Notify>, RouteEntry> routes;
    QFont templateFont;
    int baseX = 0, baseY = 0;  // dialog base units of the template font
    int defaultId = 0;         // the template's default push button; 0 when it has none
    CtlColor windowColors;
    std::string className;  // cached ClassName()
    // The client area: the window itself, or the visible part of a form view. Positions of
    // controls and drawing are relative to it.
    QPointer<QWidget> clientArea;
    QPointer<QWidget> paintLayer;  // over the controls; shows what OnPaint and ClientDCs drew
    std::shared_ptr<detail::PaintList> paint = std::make_shared<detail::PaintList>();
    std::shared_ptr<detail::PaintList> erase = std::make_shared<detail::PaintList>();
    bool paintPending = true;                    // OnPaint runs at the next paint
    bool painting = false;                       // inside OnPaint
    std::vector<std::unique_ptr<Frame>> frames;  // frames over the window, each with its view
};

namespace detail {

// The layer's way into a Window; the test library uses it too.
struct WindowAccess {
    static Window::Impl& Impl(const Window& w) { return *w.m_Impl; }
    static QWidget* Widget(const Window& w) { return w.m_Impl->widget; }
    // The Window whose own widget is widget; nullptr for any other widget.
    static Window* FromWidget(const QWidget* widget);
    // The control id of widget or of the control it is part of; 0 when none.
    static int ControlIdOf(const QWidget* widget);
    // Makes the controls of tmpl inside top (a new window of w).
    static void Build(Window& w, const res::DialogTemplate& tmpl, QWidget* top);
    // Ends the window: controls forgotten, the widget deleted now or, when deferred, once Qt is
    // back in its loop.
    static void Destroy(Window& w, bool deferred = false);
    static void Notify(Window& w, int id, ui::Notify notify);
    static bool PreTranslate(Window& w, const Message& msg);
    // Asks OnCtlColor for the control id (0: the window) and applies the answer to widget;
    // filed, when given, is widget's filing, and keeps the answer last applied.
    static void CtlColorFor(Window& w, int id, QWidget* widget, FiledWidget* filed = nullptr);
    // Mouse message for a subclassed control; true: handled.
    static bool ToControl(Control& c, const Message& msg);
    static bool EndedOf(const Dialog& d) { return d.m_Ended; }
    static int ResultOf(const Dialog& d) { return d.m_Result; }
    static bool CreateDialog(Dialog& d) { return d.Create(); }
    // Enter, Esc (as commands of their ids) and the close box of a dialog's window.
    static void DialogCommand(Dialog& d, int id) { d.Command(id); }
    static void DialogClose(Dialog& d) { d.Close(); }
    static int DefaultId(const Window& w) { return w.m_Impl->defaultId; }
    // The Window whose widget holds widget (widget itself or an ancestor); nullptr when none.
    static Window* WindowOf(const QWidget* widget);
    // Runs OnPaint of w, guarded, into its paint list.
    static void Paint(Window& w);
    // The subclass and the drop target of a control that ends let go of it.
    static void ForgetControl(ControlEntry& entry);
    // Forgets drop targets and subclasses of w's controls as the window ends.
    static void ForgetControls(Window& w);
    // Makes the window of view v inside frame; false when its template is missing.
    static bool BuildView(FormView& v, QWidget* frame);
    static bool Erase(FormView& v, DC& dc) { return v.OnEraseBkgnd(dc); }
    static void ScrollRequest(FormView& v, bool horizontal, ScrollCode code, int pos);
};

}  // namespace detail
}  // namespace ui
