/*
 * Runs a drag as a nested Qt event loop whose application-wide event filter takes over mouse and
 * keyboard input until the left button is released or Esc is pressed. The drag starts once the
 * pointer leaves the drag distance around the last press; from then on each move, and a 50 ms
 * timer while it rests, asks the drop target registered on the control under the pointer, with
 * OnDragLeave and OnDragEnter on a change of control. On release the target's OnDrop decides the
 * result, and message boxes deferred during the drag are shown after it ends. g_Drag marks the
 * running drag. Also holds the format number registry, the bytes of a DataObject, and the
 * registration of DropTargets in a window's control table.
 */
#include "platform/ui/DragDrop.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/DragSession.h"
#include "platform/ui/detail/TestHooks.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {
namespace {

using detail::WindowAccess;

constexpr int kRestMs = 50;  // how often a resting pointer asks again, as the system's drag loop

// g_Cursor is the last screen position seen by NoteCursor or by the drag; g_Press is that of the
// last press, from which the drag distance is measured.
QPoint g_Cursor;
QPoint g_Press;

// None is never allowed, even in an allowed set of None. With allowed Copy|Move (3) and effect
// Move (2), 3 & 2 is 2 and the drop is allowed; with allowed Copy (1) it is 0 and refused.
bool Allows(DropEffect allowed, DropEffect effect) {
    return effect != DropEffect::None &&
           (static_cast<unsigned>(allowed) & static_cast<unsigned>(effect)) != 0;
}

// The top-level window under a screen point: the active one first, then the others.
QWidget* TopLevelAt(QPoint global) {
    // Compares against the widget's client rectangle on the screen, from its mapped origin and
    // size.
    auto contains = [global](QWidget* w) {
        return w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(global);
    };
    // Asking the active window first settles a point where top-level windows overlap in its
    // favour.
    if (QWidget* active = QApplication::activeWindow(); contains(active)) return active;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (contains(w)) return w;
    }
    return nullptr;
}

// A registered drop target and the control it serves.
struct Site {
    // A QPointer becomes null when the control's widget is destroyed, and WindowOfSite then gives
    // nullptr.
    QPointer<QWidget> control;
    DropTarget* target = nullptr;
    int id = 0;

    Window* WindowOfSite() const { return control ? WindowAccess::WindowOf(control) : nullptr; }
    // Equality ignores id, and two empty Sites are equal, so moving between places with no target
    // causes no Leave or Enter.
    bool operator==(const Site& o) const { return control == o.control && target == o.target; }
};

Site SiteAt(QPoint global) {
    QWidget* top = TopLevelAt(global);
    if (!top) return {};
    // childAt gives the deepest widget under the point; its window and control id then select the
    // entry in the window's control table.
    QWidget* hit = top->childAt(top->mapFromGlobal(global));
    if (!hit) return {};
    Window* window = WindowAccess::WindowOf(hit);
    const int id = WindowAccess::ControlIdOf(hit);
    // An id of 0 means the widget is not a control; this, no entry, or an entry without a drop
    // target gives an empty Site.
    if (!window || id == 0) return {};
    auto& controls = WindowAccess::Impl(*window).controls;
    auto it = controls.find(id);
    if (it == controls.end() || !it->second.dropTarget) return {};
    return {it->second.widget, it->second.dropTarget, id};
}

// Message boxes raised while a drag holds the mouse wait for its end.
struct PendingMessage {
    std::string text;
    Icon icon;
    Buttons buttons;
    int stringId;
};

class DragLoop : public QObject {
  public:
    DragLoop(const DataObject& data, DropEffect allowed) : m_Data(data), m_Allowed(allowed) {}

    // With test hooks there is no rest timer, and tests trigger resting through RestDrag instead.
    DropEffect Run() {
        QTimer rest;
        detail::TestHooks* hooks = detail::GetTestHooks();
        if (!hooks) {
            QObject::connect(&rest, &QTimer::timeout, this, [this] { Rest(); });
            rest.start(kRestMs);
        }
        qApp->installEventFilter(this);
        if (hooks) QTimer::singleShot(0, this, [hooks] { hooks->OnDragRunning(); });
        m_Loop.exec();
        qApp->removeEventFilter(this);
        // The override cursor was pushed only when the drag started, so it is popped only then.
        if (m_Started) QGuiApplication::restoreOverrideCursor();
        return m_Result;
    }

    void Rest() {
        if (m_Started && !m_Ended) Over(m_Last);
    }

    bool eventFilter(QObject* obj, QEvent* ev) override {
        // Once End has run, every event passes, including those still queued before the loop
        // returns.
        if (m_Ended) return false;
        switch (ev->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Moves are handled only for window objects, so each move counts once though the
                // filter sees events for widgets too; presses and double clicks are all swallowed.
                if (obj->isWindowType() && ev->type() == QEvent::MouseMove) {
                    Move(static_cast<QMouseEvent*>(ev)->globalPosition().toPoint());
                }
                return true;
            case QEvent::MouseButtonRelease:
                if (!obj->isWindowType()) return true;
                // Releases of other buttons are swallowed and do not end the drag.
                if (static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) return true;
                Release(static_cast<QMouseEvent*>(ev)->globalPosition().toPoint());
                // The release goes on, so the window sees the button up.
                return false;
            case QEvent::KeyPress:
                // Every key other than Esc, key releases and context menus are swallowed while the
                // drag runs.
                if (static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape) End(DropEffect::None);
                return true;
            case QEvent::KeyRelease:
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
        }
    }

  private:
    void Move(QPoint global) {
        g_Cursor = global;
        m_Last = global;
        if (!m_Started) {
            // The drag starts only when the Manhattan distance from the press reaches the
            // platform's drag distance: a press at (100,100) and a move to (102,101) give 3, which
            // starts nothing if that distance is 10.
            if ((global - g_Press).manhattanLength() < QApplication::startDragDistance()) return;
            m_Started = true;
            QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
        }
        Over(global);
    }

    void Over(QPoint global) {
        const Site site = SiteAt(global);
        // A change of control sends OnDragLeave to the old target, then OnDragEnter to the new
        // one; otherwise the same target gets OnDragOver.
        if (!(site == m_Site)) {
            Leave();
            m_Site = site;
            m_Effect = Ask(global, true);
        } else {
            m_Effect = Ask(global, false);
        }
        QGuiApplication::changeOverrideCursor(Allows(m_Allowed, m_Effect) ? Qt::DragCopyCursor
                                                                          : Qt::ForbiddenCursor);
    }

    DropEffect Ask(QPoint global, bool enter) {
        Window* window = m_Site.WindowOfSite();
        // No site, or a control whose widget is gone, gives None without calling any handler.
        if (!window || !m_Site.target) return DropEffect::None;
        const QPoint local = m_Site.control->mapFromGlobal(global);
        DropEffect effect = DropEffect::None;
        // When the handler throws, effect stays None.
        Guarded(enter ? "DropTarget::OnDragEnter" : "DropTarget::OnDragOver", [&] {
            effect = enter ? m_Site.target->OnDragEnter(*window, m_Site.id, m_Data, {local.x(), local.y()})
                           : m_Site.target->OnDragOver(*window, m_Site.id, m_Data, {local.x(), local.y()});
        });
        return effect;
    }

    void Leave() {
        // OnDragLeave goes only to a target still registered at the last point; m_Site is cleared
        // either way.
        if (Window* window = m_Site.WindowOfSite(); window && StillRegistered()) {
            Guarded("DropTarget::OnDragLeave", [&] { m_Site.target->OnDragLeave(*window, m_Site.id); });
        }
        m_Site = {};
    }

    // The target may have been revoked by a handler since it was found.
    bool StillRegistered() const { return m_Site.target && SiteAt(m_Last) == m_Site; }

    void Release(QPoint global) {
        if (!m_Started) return End(DropEffect::None);
        // Released where the pointer last was: the target has decided already.
        if (global != m_Last) Move(global);
        Window* window = m_Site.WindowOfSite();
        // An unstarted drag, no target, a revoked target or an effect outside allowed all end with
        // None, after OnDragLeave to a target that is still registered.
        if (!window || !StillRegistered() || !Allows(m_Allowed, m_Effect)) {
            Leave();
            return End(DropEffect::None);
        }
        const QPoint local = m_Site.control->mapFromGlobal(global);
        bool taken = false;
        // Copied so the lambda passes the effect decided before the drop.
        const DropEffect effect = m_Effect;
        Guarded("DropTarget::OnDrop", [&] {
            taken = m_Site.target->OnDrop(*window, m_Site.id, m_Data, effect, {local.x(), local.y()});
        });
        // OnDrop returning false or throwing gives None.
        End(taken ? effect : DropEffect::None);
    }

    void End(DropEffect result) {
        // m_Ended makes the filter pass all events and Rest do nothing; quit makes exec in Run
        // return.
        m_Ended = true;
        m_Result = result;
        m_Loop.quit();
    }

    const DataObject& m_Data;
    DropEffect m_Allowed;
    QEventLoop m_Loop;
    bool m_Started = false, m_Ended = false;
    QPoint m_Last;
    Site m_Site;
    DropEffect m_Effect = DropEffect::None;
    DropEffect m_Result = DropEffect::None;
};

// Non-null only while Run executes, which blocks a second drag and lets DeferMessageBox know a
// drag is active.
DragLoop* g_Drag = nullptr;
DropEffect g_LastResult = DropEffect::None;
std::deque<PendingMessage> g_Pending;

}  // namespace

// Numbers are kept in a function-local map for the whole run: the first new name gets 0xC000, the
// next 0xC001, and a name seen before gets its stored number back.
unsigned RegisterClipboardFormat(std::string_view name) {
    static std::map<std::string, unsigned, std::less<>> formats;
    if (auto it = formats.find(name); it != formats.end()) return it->second;
    // Numbers of registered formats start where the system's do.
    const unsigned number = 0xC000 + static_cast<unsigned>(formats.size());
    formats.emplace(std::string(name), number);
    return number;
}

void DataObject::SetData(unsigned format, std::vector<unsigned char> bytes) {
    // Setting a format again replaces its earlier bytes.
    m_Data[format] = std::move(bytes);
}

bool DataObject::IsDataAvailable(unsigned format) const {
    return m_Data.contains(format);
}

const std::vector<unsigned char>* DataObject::GetData(unsigned format) const {
    auto it = m_Data.find(format);
    // Points into the object's own storage; no bytes are copied.
    return it == m_Data.end() ? nullptr : &it->second;
}

DropTarget::~DropTarget() {
    // Revoking on destruction clears the control's entry, so it no longer points at this target.
    Revoke();
}

bool DropTarget::Register(Window& window, int id) {
    auto& controls = WindowAccess::Impl(window).controls;
    auto it = controls.find(id);
    // A window not yet created, an unknown id, or an entry without a widget throws instead of
    // returning false.
    if (!window.IsWindow() || it == controls.end() || !it->second.widget) {
        throw std::out_of_range("no control " + std::to_string(id) + " for a drop target");
    }
    // Another target on the control leaves everything as it was; registering the same target again
    // passes.
    if (it->second.dropTarget && it->second.dropTarget != this) return false;
    // Ends this target's earlier registration, on any control, before taking the new one.
    Revoke();
    it->second.dropTarget = this;
    m_Window = &window;
    m_Id = id;
    return true;
}

bool DropTarget::Register(Control& control) {
    // Throws when the control has no parent window, since the registration needs one.
    if (!control.GetParent()) throw std::logic_error("the control is not attached to a window");
    return Register(*control.GetParent(), control.GetDlgCtrlID());
}

void DropTarget::Revoke() {
    if (!m_Window) return;
    auto& controls = WindowAccess::Impl(*m_Window).controls;
    // The entry is cleared only if it still points at this target, so a target registered there
    // since then stays.
    if (auto it = controls.find(m_Id); it != controls.end() && it->second.dropTarget == this) {
        it->second.dropTarget = nullptr;
    }
    m_Window = nullptr;
    m_Id = 0;
}

DropEffect DropTarget::OnDragEnter(Window& window, int id, const DataObject& data, Point point) {
    return OnDragOver(window, id, data, point);
}

DropEffect DropTarget::OnDragOver(Window&, int, const DataObject&, Point) {
    return DropEffect::None;
}

void DropTarget::OnDragLeave(Window&, int) {}

bool DropTarget::OnDrop(Window&, int, const DataObject&, DropEffect, Point) {
    return false;
}

DropEffect DoDragDrop(Window& window, int id, const DataObject& data, DropEffect allowed) {
    // A drag while another runs, or from a control the window does not have, returns None at once.
    if (g_Drag || !window.HasItem(id)) return DropEffect::None;
    DragLoop loop(data, allowed);
    g_Drag = &loop;
    const DropEffect result = loop.Run();
    g_Drag = nullptr;
    g_LastResult = result;
    // g_Drag is already null, so these boxes are shown now in the order raised instead of being
    // deferred again.
    while (!g_Pending.empty()) {
        const PendingMessage m = std::move(g_Pending.front());
        g_Pending.pop_front();
        MessageBoxText(m.text, m.icon, m.buttons, m.stringId);
    }
    return result;
}

bool IsDragging() {
    return g_Drag != nullptr;
}

Point GetCursorPos() {
    return {g_Cursor.x(), g_Cursor.y()};
}

namespace detail {

// Every mouse message updates the cursor position; only a press also moves the point the drag
// distance is measured from.
void NoteCursor(QPoint global, bool press) {
    g_Cursor = global;
    if (press) g_Press = global;
}

QPoint LastPress() {
    return g_Press;
}

void RestDrag() {
    // Lets tests do what the rest timer does: ask the target under the last pointer position
    // again.
    if (g_Drag) g_Drag->Rest();
}

DropEffect LastDragResult() {
    return g_LastResult;
}

bool DeferMessageBox(const std::string& text, Icon icon, Buttons buttons, int stringId) {
    // False outside a drag, when the caller shows the message box itself.
    if (!g_Drag) return false;
    g_Pending.push_back({text, icon, buttons, stringId});
    return true;
}

}  // namespace detail
}  // namespace ui
