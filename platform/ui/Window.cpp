// Window.cpp: the window itself: its life, title, geometry, painting, and its making from a
// template. Controls by id, routing and hooks, and run-time controls have files of their own.
#include "platform/ui/Window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <stdexcept>

#include "platform/ui/Guard.h"
#include "platform/ui/detail/ClassName.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowParts.h"

namespace ui {
namespace {

using detail::ClientArea;
using detail::Top;
using detail::WindowAccess;
using res::ControlKind;

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The system's MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    // The product is taken in 64 bits, so it cannot overflow int. Example: MulDiv(10,7,4) is
    // (70+2)/4 = 18, and MulDiv(-10,7,4) is (-70-2)/4 = -18.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// Lies over the controls of a window's client area and shows what the window drew: it runs
// OnPaint when the window was invalidated, then replays the drawing.
class PaintLayer : public QWidget {
  public:
    PaintLayer(Window& window, QWidget* area) : QWidget(area), m_Window(window) {
        // Mouse input passes through to the controls beneath, and the layer only draws.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(area->rect());
        area->installEventFilter(this);
        show();
    }

    // The filter follows each resize of the client area and marks the drawing stale. It never
    // consumes an event.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == parent() && ev->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            WindowAccess::Impl(m_Window).paintPending = true;
        }
        return false;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        Window::Impl& impl = WindowAccess::Impl(m_Window);
        // OnPaint runs only after an invalidation. Otherwise the last recording is replayed as it
        // stands.
        if (impl.paintPending) WindowAccess::Paint(m_Window);
        QPainter painter(this);
        detail::Replay(*impl.paint, painter);
    }

  private:
    Window& m_Window;
};

}  // namespace

Window::Window() : m_Impl(std::make_unique<Impl>()) {}

Window::~Window() {
    WindowAccess::Destroy(*this);
}

bool Window::IsWindow() const {
    return m_Impl->widget != nullptr;
}

void Window::SetWindowText(const std::string& text) {
    Top(*m_Impl).setWindowTitle(detail::ToQ(text));
}

std::string Window::GetWindowText() const {
    return detail::FromQ(Top(*m_Impl).windowTitle());
}

Rect Window::ClientRect() const {
    const QWidget& area = ClientArea(*m_Impl);
    return {0, 0, area.width(), area.height()};
}

Point Window::ScreenToClient(Point screen) const {
    const QPoint p = ClientArea(*m_Impl).mapFromGlobal(QPoint(screen.x, screen.y));
    return {p.x(), p.y()};
}

Point Window::ClientToScreen(Point client) const {
    const QPoint p = ClientArea(*m_Impl).mapToGlobal(QPoint(client.x, client.y));
    return {p.x(), p.y()};
}

Rect Window::MapDialogRect(Rect du) const {
    const int bx = m_Impl->baseX, by = m_Impl->baseY;
    // x is scaled by baseX/4 and y by baseY/8. Example: baseX 7 and baseY 13 turn a width of 100
    // units into 175 pixels and a height of 50 units into 81 pixels.
    return {MulDiv(du.left, bx, 4), MulDiv(du.top, by, 8), MulDiv(du.right, bx, 4), MulDiv(du.bottom, by, 8)};
}

void Window::Invalidate() {
    QWidget& top = Top(*m_Impl);
    // Setting paintPending first makes the paint layer run OnPaint again instead of replaying the
    // old drawing.
    m_Impl->paintPending = true;
    // The window's update repaints every control inside it too.
    top.update();
    if (m_Impl->paintLayer) m_Impl->paintLayer->update();
}

void Window::InvalidateOutsideFrames() {
    QWidget& top = Top(*m_Impl);
    QWidget& area = ClientArea(*m_Impl);
    m_Impl->paintPending = true;
    QRegion frames;
    for (const auto& frame : m_Impl->frames) {
        const Rect r = frame->GetRect();  // in the client area
        frames += QRect(r.left, r.top, r.Width(), r.Height());
    }
    // The frames' rectangles are in client-area coordinates. They are shifted to top-window
    // coordinates here, and to layer coordinates below, so the views inside frames are left out of
    // the repaint.
    top.update(QRegion(top.rect()) - frames.translated(area.mapTo(&top, QPoint(0, 0))));
    if (QWidget* layer = m_Impl->paintLayer)
        layer->update(QRegion(layer->rect()) - frames.translated(-layer->pos()));
}

void Window::UpdateWindow() {
    QWidget& top = Top(*m_Impl);
    // Inside its own paint the window is being painted already.
    if (m_Impl->painting) return;
    top.repaint();
    if (m_Impl->paintLayer) m_Impl->paintLayer->repaint();
}

std::string Window::ClassName() const {
    // The name is computed once and cached in the window record.
    if (m_Impl->className.empty()) m_Impl->className = detail::ClassNameOf(typeid(*this));
    return m_Impl->className;
}

namespace detail {

Window* WindowAccess::FromWidget(const QWidget* widget) {
    const QVariant v = widget->property(kWindowProperty);
    // Build stores the Window's address as an integer property on its top widget, and Destroy
    // removes it.
    return v.isValid() ? reinterpret_cast<Window*>(v.value<quintptr>()) : nullptr;
}

Window* WindowAccess::WindowOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (Window* window = FromWidget(w)) return window;
    }
    return nullptr;
}

void WindowAccess::Paint(Window& w) {
    Window::Impl& impl = *w.m_Impl;
    // The flag is cleared before OnPaint, so an Invalidate made inside OnPaint schedules another
    // run.
    impl.paintPending = false;
    impl.paint->ops.clear();
    impl.painting = true;
    Guarded([&w] { return w.ClassName() + "::OnPaint"; }, [&] { w.OnPaint(); });
    impl.painting = false;
}

int WindowAccess::ControlIdOf(const QWidget* widget) {
    // The walk stops at the first widget that is a Window itself, so a control inside a nested
    // window is not credited to an outer window's id.
    for (const QWidget* w = widget; w && !FromWidget(w); w = w->parentWidget()) {
        if (const QVariant v = w->property(kIdProperty); v.isValid()) return v.toInt();
    }
    return 0;
}

void WindowAccess::Build(Window& w, const res::DialogTemplate& tmpl, QWidget* top) {
    EnsureTranslator();
    Window::Impl& impl = *w.m_Impl;
    impl.widget = top;
    impl.controls.clear();
    impl.filed.clear();
    impl.defaultId = 0;
    top->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&w)));
    impl.templateFont = ToQFont({tmpl.fontFace, static_cast<double>(tmpl.fontPoints)});
    top->setFont(impl.templateFont);
    const QFontMetrics metrics(impl.templateFont);
    // The 52 letters divided by 26 give twice the average width, and the +1 and /2 round it.
    // Example: an advance of 364 gives 14, then 15/2 = 7.
    impl.baseX = (metrics.horizontalAdvance(QLatin1String(kAlphabet)) / 26 + 1) / 2;
    impl.baseY = metrics.height();
    const Rect client = w.MapDialogRect({0, 0, tmpl.cx, tmpl.cy});
    top->resize(client.Width(), client.Height());

    QObject* filter = MakeControlFilter(w, top);
    impl.filter = filter;
    top->installEventFilter(filter);
    QButtonGroup* group = nullptr;
    for (const res::ControlTemplate& c : tmpl.controls) {
        // A control with the group style drops the current button group, so it and the controls
        // after it do not join the earlier group.
        if (c.style & res::style::kGroup) group = nullptr;
        AddControl(w, c, w.MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy}), group);
        // Only the first default push button becomes the default.
        if (c.kind == ControlKind::DefPushButton && impl.defaultId == 0) impl.defaultId = c.id;
    }
    if (!impl.clientArea) impl.clientArea = top;
    impl.paintPending = true;
    impl.paint->ops.clear();
    impl.erase->ops.clear();
    // The layer is made last so that it stacks above every control of the client area.
    impl.paintLayer = new PaintLayer(w, impl.clientArea);
}

void WindowAccess::Destroy(Window& w, bool deferred) {
    Window::Impl& impl = *w.m_Impl;
    // Frames first: their views end while the window they lie in still exists.
    impl.frames.clear();
    ForgetControls(w);
    delete impl.filter.data();
    delete impl.paintLayer.data();
    impl.clientArea = nullptr;
    QWidget* widget = impl.widget.data();
    impl.widget = nullptr;
    if (!widget) return;
    // Clearing the property means a widget waiting for deleteLater no longer leads back to this
    // Window.
    widget->setProperty(kWindowProperty, QVariant());
    if (deferred) {
        widget->deleteLater();
    } else {
        delete widget;
    }
}

}  // namespace detail
}  // namespace ui
