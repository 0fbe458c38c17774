/*
 * Forwards a Control's text and repaint calls to its parent Window by control id; calling them
 * while unattached throws logic_error. The destructor clears the window's record of this control,
 * and the default mouse handlers report unhandled.
 */
#include "platform/ui/Control.h"

#include <stdexcept>

#include "platform/ui/Window.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {
namespace {

Window& Parent(Window* parent) {
    if (!parent) throw std::logic_error("the control is not attached to a window");
    return *parent;
}

}  // namespace

Control::~Control() {
    if (!m_Parent) return;
    auto& controls = detail::WindowAccess::Impl(*m_Parent).controls;
    // The record is cleared only while it still points at this object, so a Control that
    // subclassed the same id later stays registered.
    if (auto it = controls.find(m_Id); it != controls.end() && it->second.subclass == this) {
        it->second.subclass = nullptr;
    }
}

void Control::SetWindowText(const std::string& text) {
    Parent(m_Parent).SetItemText(m_Id, text);
}

std::string Control::GetWindowText() const {
    return Parent(m_Parent).ItemText(m_Id);
}

void Control::Invalidate() {
    Parent(m_Parent).InvalidateItem(m_Id);
}

// Returning false lets the control's own handling run.
bool Control::OnLButtonDown(Point) {
    return false;
}
bool Control::OnLButtonUp(Point) {
    return false;
}
bool Control::OnLButtonDblClk(Point) {
    return false;
}
bool Control::OnRButtonDown(Point) {
    return false;
}
bool Control::OnRButtonUp(Point) {
    return false;
}
bool Control::OnMouseMove(Point) {
    return false;
}

}  // namespace ui
