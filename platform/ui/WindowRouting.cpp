// WindowRouting.cpp: how input and notifications reach a window: the program-wide filter
// before dispatch, the window's filter over its controls, the routes to handlers, the hooks.
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWindow>
#include <optional>

#include "platform/ui/Guard.h"
#include "platform/ui/detail/ClassName.h"
#include "platform/ui/detail/DragSession.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/TextBox.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowParts.h"

namespace ui {
namespace {

using detail::kIdProperty;
using detail::WindowAccess;
using res::ControlKind;

int VirtualKey(const QKeyEvent& e) {
    const int k = e.key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 0x70 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Escape:
            return vk::kEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::kReturn;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::kTab;
        case Qt::Key_Backspace:
            return vk::kBack;
        case Qt::Key_Space:
            return vk::kSpace;
        case Qt::Key_Left:
            return vk::kLeft;
        case Qt::Key_Up:
            return vk::kUp;
        case Qt::Key_Right:
            return vk::kRight;
        case Qt::Key_Down:
            return vk::kDown;
        case Qt::Key_Delete:
            return vk::kDelete;
        default:
            return 0;
    }
}

std::optional<MessageKind> MouseKind(const QEvent& e) {
    const auto button = static_cast<const QMouseEvent&>(e).button();
    switch (e.type()) {
        case QEvent::MouseButtonPress:
            return button == Qt::RightButton ? MessageKind::RButtonDown : MessageKind::LButtonDown;
        case QEvent::MouseButtonDblClick:
            return button == Qt::RightButton ? MessageKind::RButtonDown : MessageKind::LButtonDblClk;
        case QEvent::MouseButtonRelease:
            return button == Qt::RightButton ? MessageKind::RButtonUp : MessageKind::LButtonUp;
        case QEvent::MouseMove:
            return MessageKind::MouseMove;
        default:
            return std::nullopt;
    }
}

bool IsMouse(const QEvent& e) {
    const auto t = e.type();
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
}

QWidget* TopWidgetOf(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window) return w;
    }
    return nullptr;
}

// Hands every input message that reaches a top-level window to PreTranslateMessage of the windows
// from its target up to the top-level one, before Qt dispatches it (once per message).
class Translator : public QObject {
  public:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (!obj->isWindowType()) return false;
        const bool key = ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease;
        if (!key && !IsMouse(*ev)) return false;
        QWidget* top = TopWidgetOf(static_cast<QWindow*>(obj));
        if (!top) return false;
        Message msg;
        QWidget* target = top;
        if (key) {
            msg.kind = ev->type() == QEvent::KeyPress ? MessageKind::KeyDown : MessageKind::KeyUp;
            msg.key = VirtualKey(static_cast<QKeyEvent&>(*ev));
            if (top->focusWidget()) target = top->focusWidget();
        } else {
            msg.kind = *MouseKind(*ev);
            const auto& mouse = static_cast<QMouseEvent&>(*ev);
            detail::NoteCursor(mouse.globalPosition().toPoint(), ev->type() == QEvent::MouseButtonPress);
            const QPoint p = mouse.position().toPoint();
            if (QWidget* child = top->childAt(p)) target = child;
            const QPoint local = target->mapFrom(top, p);
            msg.pos = {local.x(), local.y()};
        }
        msg.controlId = WindowAccess::ControlIdOf(target);
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (Window* win = WindowAccess::FromWidget(w); win && WindowAccess::PreTranslate(*win, msg))
                return true;
            if (w->isWindow()) break;
        }
        return false;
    }
};

// Per window: colours before painting, digits-only typing, the mouse of subclassed controls,
// clicks on notifying statics, focus notifications.
class ControlFilter : public QObject {
  public:
    ControlFilter(Window& window, QWidget* top) : QObject(top), m_Window(window), m_Top(top) {}

    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = static_cast<QWidget*>(obj);
        const QEvent::Type type = ev->type();
        if (w == m_Top) {
            if (type == QEvent::Paint) WindowAccess::CtlColorFor(m_Window, 0, m_Top);
            return false;
        }
        // Most events (layout, show, move, polish, ...) concern the filter not at all.
        const bool handled = type == QEvent::Paint || type == QEvent::KeyPress || type == QEvent::FocusIn ||
                             type == QEvent::FocusOut || IsMouse(*ev);
        if (!handled) return false;
        const auto [control, filed] = ControlOf(w);
        const int id = filed ? filed->id : control->property(kIdProperty).toInt();
        auto& controls = WindowAccess::Impl(m_Window).controls;
        auto it = controls.find(id);
        ControlEntry* entry = it != controls.end() && it->second.widget == control ? &it->second : nullptr;
        switch (type) {
            case QEvent::Paint:
                WindowAccess::CtlColorFor(m_Window, id, control, filed);
                return false;
            case QEvent::KeyPress:
                return entry && RefusedKey(*entry, static_cast<QKeyEvent&>(*ev));
            case QEvent::FocusIn:
                if (entry) WindowAccess::Notify(m_Window, id, Notify::SetFocus);
                return false;
            case QEvent::FocusOut:
                if (entry) WindowAccess::Notify(m_Window, id, Notify::KillFocus);
                return false;
            default:
                break;
        }
        if (!entry) return false;
        return Mouse(*entry, id, w, static_cast<QMouseEvent&>(*ev));
    }

  private:
    // The control w is or is part of (the viewport of a multi-line edit), with its filing; for a
    // widget of no control the outermost widget above it, without one.
    std::pair<QWidget*, FiledWidget*> ControlOf(QWidget* w) const {
        auto& filed = WindowAccess::Impl(m_Window).filed;
        for (;; w = w->parentWidget()) {
            if (auto it = filed.find(w); it != filed.end() && it->second.widget == w) return {w, &it->second};
            if (w->property(kIdProperty).isValid() || !w->parentWidget()) return {w, nullptr};
        }
    }

    // A single-line edit of digits only refuses another character typed (pasted text: DigitsOnly).
    static bool RefusedKey(const ControlEntry& entry, const QKeyEvent& e) {
        if (entry.kind != ControlKind::Edit || !(entry.style & res::style::kNumber)) return false;
        if (!qobject_cast<QLineEdit*>(entry.widget)) return false;
        if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString text = e.text();
        return !text.isEmpty() && text[0].isPrint() && !text[0].isDigit();
    }

    bool Mouse(ControlEntry& entry, int id, QWidget* w, const QMouseEvent& e) {
        const MessageKind kind = *MouseKind(e);
        // Read before the subclass runs: its handler may end the control and its entry.
        const bool notifies = entry.kind == ControlKind::Static && (entry.style & res::style::kNotify);
        if (entry.subclass) {
            // w is the control or a part of it (the viewport of a multi-line edit).
            const QPoint local = w->mapTo(entry.widget, e.position().toPoint());
            Message msg{kind, 0, id, {local.x(), local.y()}};
            if (WindowAccess::ToControl(*entry.subclass, msg)) return true;
        }
        if (notifies) {
            if (kind == MessageKind::LButtonUp) WindowAccess::Notify(m_Window, id, Notify::Clicked);
            if (kind == MessageKind::LButtonDblClk) WindowAccess::Notify(m_Window, id, Notify::DoubleClicked);
        }
        return false;
    }

    Window& m_Window;
    QWidget* m_Top;
};

// Read-only edits ask with the static kind, as the system's do.
CtlType CtlTypeOf(ControlKind kind, unsigned style) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return CtlType::Button;
        case ControlKind::Edit:
            return (style & res::style::kReadOnly) ? CtlType::Static : CtlType::Edit;
        case ControlKind::ComboDropList:
            return CtlType::ComboBox;
        default:
            return CtlType::Static;
    }
}

}  // namespace

namespace detail {

void EnsureTranslator() {
    static Translator* translator = nullptr;
    if (translator) return;
    translator = new Translator;
    translator->setParent(qApp);
    qApp->installEventFilter(translator);
}

QObject* MakeControlFilter(Window& w, QWidget* top) {
    return new ControlFilter(w, top);
}

void ConnectNotifications(Window& window, int id, QWidget* widget, QObject* context) {
    auto notify = [&window, id](Notify n) {
        return [&window, id, n] { WindowAccess::Notify(window, id, n); };
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, context, notify(Notify::Clicked));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QObject::connect(combo, &QComboBox::activated, context, notify(Notify::SelChange));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        QObject::connect(line, &QLineEdit::textChanged, context, notify(Notify::Change));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        QObject::connect(multi, &QPlainTextEdit::textChanged, context, notify(Notify::Change));
    }
}

}  // namespace detail

bool Window::PreTranslateMessage(const Message&) {
    return false;
}

void Window::OnCtlColor(int, CtlType, CtlColor&) {}

void Window::OnPaint() {}

bool Window::OnCommand(int id, Notify notify) {
    auto it = m_Impl->routes.find({id, notify});
    if (it == m_Impl->routes.end()) return false;
    Guarded(it->second.name, it->second.handler);
    return true;
}

void Window::AddRoute(int id, Notify notify, std::function<void()> handler, std::string_view name) {
    m_Impl->routes[{id, notify}] = {std::move(handler), std::string(name)};
}

namespace detail {

void WindowAccess::Notify(Window& w, int id, ui::Notify notify) {
    Guarded([&w] { return w.ClassName() + "::OnCommand"; }, [&] { w.OnCommand(id, notify); });
}

bool WindowAccess::PreTranslate(Window& w, const Message& msg) {
    bool swallowed = false;
    Guarded([&w] { return w.ClassName() + "::PreTranslateMessage"; },
            [&] { swallowed = w.PreTranslateMessage(msg); });
    return swallowed;
}

void WindowAccess::CtlColorFor(Window& w, int id, QWidget* widget, FiledWidget* filed) {
    const Window::Impl& impl = *w.m_Impl;
    CtlColor colors = impl.windowColors;
    CtlType type = CtlType::Dialog;
    if (id != 0) {
        auto it = impl.controls.find(id);
        const bool known = it != impl.controls.end() && it->second.widget == widget;
        colors = known ? it->second.colors : CtlColor{};
        type = known ? CtlTypeOf(it->second.kind, it->second.style) : CtlType::Static;
    }
    Guarded([&w] { return w.ClassName() + "::OnCtlColor"; }, [&] { w.OnCtlColor(id, type, colors); });
    // Only this function sets the palettes of controls: the same answer as last time is in use.
    if (filed && filed->applied == colors) return;
    if (filed) filed->applied = colors;
    QPalette palette;
    if (colors.text) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, ToQ(*colors.text));
        }
    }
    if (colors.back) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, ToQ(*colors.back));
    }
    // Qt ignores a palette equal to the one in use, so asking on every paint costs no repaint.
    widget->setPalette(palette);
    // A box that paints every pixel itself needs no fill beneath; left without one it does not
    // count as opaque, so the window around it repaints one simple region, not one with a hole
    // per cell.
    const auto* box = dynamic_cast<const detail::TextBox*>(widget);
    widget->setAutoFillBackground(colors.back.has_value() &&
                                  (type == CtlType::Static || type == CtlType::Dialog) &&
                                  !(box && box->CoversItself()));
}

bool WindowAccess::ToControl(Control& c, const Message& msg) {
    bool handled = false;
    // The handler's name, made only when it fails.
    const auto where = [&c](const char* hook) {
        return [&c, hook] { return ClassNameOf(typeid(c)) + hook; };
    };
    switch (msg.kind) {
        case MessageKind::LButtonDown:
            Guarded(where("::OnLButtonDown"), [&] { handled = c.OnLButtonDown(msg.pos); });
            break;
        case MessageKind::LButtonUp:
            Guarded(where("::OnLButtonUp"), [&] { handled = c.OnLButtonUp(msg.pos); });
            break;
        case MessageKind::LButtonDblClk:
            Guarded(where("::OnLButtonDblClk"), [&] { handled = c.OnLButtonDblClk(msg.pos); });
            break;
        case MessageKind::RButtonDown:
            Guarded(where("::OnRButtonDown"), [&] { handled = c.OnRButtonDown(msg.pos); });
            break;
        case MessageKind::RButtonUp:
            Guarded(where("::OnRButtonUp"), [&] { handled = c.OnRButtonUp(msg.pos); });
            break;
        case MessageKind::MouseMove:
            Guarded(where("::OnMouseMove"), [&] { handled = c.OnMouseMove(msg.pos); });
            break;
        default:
            break;
    }
    return handled;
}

}  // namespace detail
}  // namespace ui
