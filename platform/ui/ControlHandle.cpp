/*
 * Holds a shared Impl with the window's address, a QPointer to its widget and the control id, so
 * copies see the same state. A default handle has no Impl: its id is 0 and it is never alive.
 * Every call checks IsAlive first and otherwise does nothing or reports false.
 */
#include "platform/ui/ControlHandle.h"

#include <QPointer>
#include <QWidget>
#include <stdexcept>

#include "platform/ui/Window.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {

struct ControlHandle::Impl {
    Window* window = nullptr;
    // Set to null by Qt when the window's widget ends, and with it the Window it belongs to.
    QPointer<QWidget> widget;
    int id = 0;
};

ControlHandle::ControlHandle() = default;

ControlHandle::ControlHandle(Window& window, int id) {
    // A handle can only be made for a window that exists; otherwise logic_error is thrown.
    if (!window.IsWindow()) throw std::logic_error("a control handle of a window that does not exist");
    auto impl = std::make_shared<Impl>();
    impl->window = &window;
    impl->widget = detail::WindowAccess::Widget(window);
    impl->id = id;
    m_Impl = std::move(impl);
}

ControlHandle::~ControlHandle() = default;
ControlHandle::ControlHandle(const ControlHandle&) = default;
ControlHandle& ControlHandle::operator=(const ControlHandle&) = default;

int ControlHandle::GetDlgCtrlID() const {
    return m_Impl ? m_Impl->id : 0;
}

bool ControlHandle::IsAlive() const {
    // The widget is checked before the window is touched, so the stored Window address is used
    // only while its widget lives; HasItem then checks the control itself.
    return m_Impl && m_Impl->widget && m_Impl->window->IsWindow() && m_Impl->window->HasItem(m_Impl->id);
}

void ControlHandle::EnableWindow(bool enable) const {
    // Does nothing once the window or the control has ended.
    if (IsAlive()) m_Impl->window->EnableItem(m_Impl->id, enable);
}

bool ControlHandle::IsWindowEnabled() const {
    return IsAlive() && m_Impl->window->IsItemEnabled(m_Impl->id);
}

}  // namespace ui
