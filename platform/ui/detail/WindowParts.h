// WindowParts.h: what the files of Window share (controls by id, routing and hooks, run-time
// controls); inside the layer only.
#pragma once

#include <QButtonGroup>
#include <QObject>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/WindowImpl.h"
#include "resources/DialogTemplate.h"

namespace ui::detail {

// Properties of the widgets: the Window of a window's widget, the id of a control's widget.
inline constexpr const char* kWindowProperty = "tarnWindow";
inline constexpr const char* kIdProperty = "tarnControlId";

// The window's widget; throws std::logic_error when the window does not exist.
QWidget& Top(const Window::Impl& impl);
// The entry of control id; throws std::out_of_range for an id the window does not have.
ControlEntry& Entry(const Window::Impl& impl, int id);
// The widget of control id as a W; throws std::out_of_range when it is of another kind.
template <class W>
W& As(const Window::Impl& impl, int id) {
    auto* w = qobject_cast<W*>(Entry(impl, id).widget.data());
    if (!w) throw std::out_of_range("control " + std::to_string(id) + " is not of that kind");
    return *w;
}
// The client area: positions of controls and drawing are relative to it.
QWidget& ClientArea(const Window::Impl& impl);

// Makes control c at pixels (coordinates of the window's widget) and files it under its id: the
// one way both template controls and controls made at run time come to be. group is the radio
// group being filled; a radio button without one starts a new group.
void AddControl(Window& w, const res::ControlTemplate& c, Rect pixels, QButtonGroup*& group);

// Installs, once per program, the filter that hands input messages to PreTranslateMessage.
void EnsureTranslator();
// The filter of window w, owned by its widget top: colours, typing, mouse, focus of the controls.
QObject* MakeControlFilter(Window& w, QWidget* top);
// The connections live as long as context, the window's filter, so an ended window hears nothing.
void ConnectNotifications(Window& window, int id, QWidget* widget, QObject* context);

}  // namespace ui::detail
