/*
 * Puts a plain child widget over a rectangle of a parent window's client area and hosts one form
 * view in it. The parent's window record owns each frame in its frames list, and Create adds the
 * frame there. CreateView makes the view through the ViewClass factory, builds it into the frame
 * widget and then splices the view's controls into the parent's tab order. The view always ends
 * before the frame widget is deleted.
 */
#include "platform/ui/Frame.h"

#include <stdexcept>

#include "platform/ui/FormView.h"
#include "platform/ui/detail/ClassName.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {

using detail::WindowAccess;

struct Frame::Impl {
    QPointer<QWidget> widget;
    // The parent's last control in the tab order when the frame was made.
    QPointer<QWidget> lastControl;
};

namespace {

// Moves the view's controls in the tab order before the parent's last control, so that the
// parent's own controls keep their order and Shift+Tab from the first one still reaches the last.
void KeepParentTabOrder(QWidget* frame, QWidget* last) {
    // If the parent had no tab-focusable control when the frame was made, the tab order is left as
    // Qt builds it.
    if (!last) return;
    QWidget* prev = last->previousInFocusChain();
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        // Each tab-focusable widget of the view is chained after the previous one. Example: parent
        // order A, B, C with view controls x and y becomes A, B, x, y, C.
        if (!(w->focusPolicy() & Qt::TabFocus) || w == prev) continue;
        QWidget::setTabOrder(prev, w);
        prev = w;
    }
    QWidget::setTabOrder(prev, last);
}

}  // namespace

std::string ViewClass::Name() const {
    return detail::ClassNameOf(type);
}

Frame& Frame::Create(Window& parent, Rect rect) {
    Window::Impl& impl = WindowAccess::Impl(parent);
    // The frame lives in the parent's frames list, so the returned reference stays valid until
    // DestroyWindow runs or the parent is destroyed.
    if (!impl.widget) throw std::logic_error("the window of a frame does not exist");
    impl.frames.push_back(std::unique_ptr<Frame>(new Frame(parent, rect)));
    return *impl.frames.back();
}

Frame::Frame(Window& parent, Rect rect) : m_Parent(parent), m_Impl(std::make_unique<Impl>()) {
    Window::Impl& impl = WindowAccess::Impl(parent);
    // A form view's client area is its viewport, so frames placed on a view scroll with it.
    QWidget* area = impl.clientArea ? impl.clientArea.data() : impl.widget.data();
    QWidget* top = impl.widget->window();
    // The widget before the top window in its focus chain is the last in the chain. Widgets
    // without tab focus are skipped, and reaching the top again means there is none.
    QWidget* last = top->previousInFocusChain();
    while (last != top && !(last->focusPolicy() & Qt::TabFocus)) last = last->previousInFocusChain();
    if (last != top) m_Impl->lastControl = last;
    auto* widget = new QWidget(area);
    widget->setAcceptDrops(false);
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    widget->show();
    m_Impl->widget = widget;
    // The parent's own drawing still lies over everything.
    if (impl.paintLayer) impl.paintLayer->raise();
}

Frame::~Frame() {
    // The view goes first, so it ends while the frame widget holding its scroll area still exists.
    m_View.reset();
    // If Qt already deleted the widget, the QPointer is null and the delete does nothing.
    delete m_Impl->widget.data();
}

void Frame::DestroyWindow() {
    auto& frames = WindowAccess::Impl(m_Parent).frames;
    // This frame is destroyed inside erase_if, so nothing may use its members after this call.
    std::erase_if(frames, [this](const std::unique_ptr<Frame>& f) { return f.get() == this; });
}

FormView* Frame::CreateView(const ViewClass& cls) {
    // The earlier view ends even when making the new one fails.
    m_View.reset();
    if (!m_Impl->widget) return nullptr;
    std::unique_ptr<FormView> view;
    try {
        view = cls.make();
    } catch (...) {
        return nullptr;
    }
    if (!view || !WindowAccess::BuildView(*view, m_Impl->widget)) return nullptr;
    m_View = std::move(view);
    // This runs only once the view's controls exist.
    KeepParentTabOrder(m_Impl->widget, m_Impl->lastControl);
    return m_View.get();
}

void Frame::RecalcLayout() {
    QWidget* frame = m_Impl->widget;
    if (!frame) return;
    // The only direct child is the view's scroll area, and its resizeEvent lays the bars and form
    // out again.
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(frame->rect());
}

Rect Frame::GetRect() const {
    QWidget* frame = m_Impl->widget;
    if (!frame) return {};
    // The geometry is relative to the parent widget, which is the parent's client area.
    return detail::FromQ(frame->geometry());
}

}  // namespace ui
