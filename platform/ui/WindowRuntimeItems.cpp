// WindowRuntimeItems.cpp: controls made, ended and subclassed at run time, and the one way
// every control, of a template or made at run time, comes to be.
#include "platform/ui/Window.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QRadioButton>
#include <stdexcept>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/detail/Controls.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowParts.h"

namespace ui {
namespace {

using detail::AddControl;
using detail::ClientArea;
using detail::Entry;
using detail::kIdProperty;
using detail::Top;
using detail::WindowAccess;
using res::ControlKind;

}  // namespace

namespace detail {

void AddControl(Window& w, const res::ControlTemplate& c, Rect pixels, QButtonGroup*& group) {
    Window::Impl& impl = WindowAccess::Impl(w);
    QWidget* top = impl.widget;
    QObject* filter = impl.filter;
    QWidget* widget = detail::MakeControl(c, top);
    // A drop-down list's height is that of the dropped list; the field is one line.
    const int height = c.kind == ControlKind::ComboDropList ? widget->sizeHint().height() : pixels.Height();
    widget->setGeometry(pixels.left, pixels.top, pixels.Width(), height);
    widget->setProperty(kIdProperty, c.id);
    impl.filed.insert_or_assign(widget, FiledWidget{widget, c.id, std::nullopt});
    // Shown explicitly: a control made after its window was shown would stay hidden.
    widget->setVisible(!(c.style & res::style::kHidden));
    if (c.style & res::style::kDisabled) widget->setEnabled(false);
    widget->installEventFilter(filter);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(filter);
    // A frame lies under the controls it surrounds.
    if (c.kind == ControlKind::GroupBox) widget->lower();

    ControlEntry entry;
    entry.widget = widget;
    entry.kind = c.kind;
    entry.style = c.style;
    entry.text = c.text;
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        if (!group) group = new QButtonGroup(top);
        radio->setAutoExclusive(false);
        group->addButton(radio);
        entry.group = group;
    }
    ConnectNotifications(w, c.id, widget, filter);
    if (c.id != -1) impl.controls.insert_or_assign(c.id, std::move(entry));
}

}  // namespace detail

void Window::CreateItem(int id, res::ControlKind kind, unsigned style, Rect rect, const std::string& text) {
    QWidget& top = Top(*m_Impl);
    if (id <= 0) throw std::invalid_argument("no control can be made with id " + std::to_string(id));
    if (auto it = m_Impl->controls.find(id); it != m_Impl->controls.end() && it->second.widget) {
        throw std::invalid_argument("control " + std::to_string(id) + " exists already");
    }
    const QPoint at = top.mapFrom(&ClientArea(*m_Impl), QPoint(rect.left, rect.top));
    QButtonGroup* group = nullptr;
    AddControl(*this, {.id = id, .kind = kind, .style = style, .text = text},
               {at.x(), at.y(), at.x() + rect.Width(), at.y() + rect.Height()}, group);
    // What the window draws stays over its controls, the new one too.
    if (m_Impl->paintLayer) m_Impl->paintLayer->raise();
}

void Window::DestroyItem(int id) {
    ControlEntry& entry = Entry(*m_Impl, id);
    QPointer<QWidget> widget = entry.widget;
    WindowAccess::ForgetControl(entry);
    m_Impl->controls.erase(id);
    m_Impl->filed.erase(widget.data());
    // The widget goes once Qt is back in its loop: the control may be the one whose notification
    // is running. Until then it is hidden and tells the window nothing more.
    widget->hide();
    for (QObject* part : widget->findChildren<QObject*>()) part->removeEventFilter(m_Impl->filter);
    widget->removeEventFilter(m_Impl->filter);
    QObject::disconnect(widget, nullptr, m_Impl->filter, nullptr);
    widget->deleteLater();
}

void Window::SubclassDlgItem(int id, Control& control) {
    ControlEntry& entry = Entry(*m_Impl, id);
    // The subclass handles the right button itself; the control's own menu stays away.
    entry.widget->setContextMenuPolicy(Qt::NoContextMenu);
    entry.subclass = &control;
    control.m_Parent = this;
    control.m_Id = id;
}

namespace detail {

void WindowAccess::ForgetControl(ControlEntry& entry) {
    if (entry.subclass) entry.subclass->m_Parent = nullptr;
    if (entry.dropTarget) entry.dropTarget->m_Window = nullptr;
}

void WindowAccess::ForgetControls(Window& w) {
    for (auto& [id, entry] : w.m_Impl->controls) ForgetControl(entry);
    w.m_Impl->controls.clear();
    w.m_Impl->filed.clear();
}

}  // namespace detail
}  // namespace ui
