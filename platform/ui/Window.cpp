#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <charconv>
#include <stdexcept>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Guard.h"
#include "platform/ui/detail/BitmapImpl.h"
#include "platform/ui/detail/ClassName.h"
#include "platform/ui/detail/Controls.h"
#include "platform/ui/detail/DragSession.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {
namespace {

using detail::WindowAccess;
using res::ControlKind;

constexpr const char* kWindowProperty = "tarnWindow";
constexpr const char* kIdProperty = "tarnControlId";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The system's MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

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

void EnsureTranslator() {
    static Translator* translator = nullptr;
    if (translator) return;
    translator = new Translator;
    translator->setParent(qApp);
    qApp->installEventFilter(translator);
}

// Per window: colours before painting, digits-only typing, the mouse of subclassed controls,
// clicks on notifying statics, focus notifications.
class ControlFilter : public QObject {
  public:
    ControlFilter(Window& window, QWidget* top) : QObject(top), m_Window(window), m_Top(top) {}

    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = static_cast<QWidget*>(obj);
        if (w == m_Top) {
            if (ev->type() == QEvent::Paint) WindowAccess::CtlColorFor(m_Window, 0, m_Top);
            return false;
        }
        QWidget* control = ControlWidget(w);
        const int id = control->property(kIdProperty).toInt();
        auto& controls = WindowAccess::Impl(m_Window).controls;
        auto it = controls.find(id);
        ControlEntry* entry = it != controls.end() && it->second.widget == control ? &it->second : nullptr;
        switch (ev->type()) {
            case QEvent::Paint:
                WindowAccess::CtlColorFor(m_Window, id, control);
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
        if (!entry || !IsMouse(*ev)) return false;
        return Mouse(*entry, id, w, static_cast<QMouseEvent&>(*ev));
    }

  private:
    static QWidget* ControlWidget(QWidget* w) {
        while (!w->property(kIdProperty).isValid() && w->parentWidget()) w = w->parentWidget();
        return w;
    }

    // A single-line edit of digits only refuses another character typed; pasting is not checked.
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

// Lies over the controls of a window's client area and shows what the window drew: it runs
// OnPaint when the window was invalidated, then replays the drawing.
class PaintLayer : public QWidget {
  public:
    PaintLayer(Window& window, QWidget* area) : QWidget(area), m_Window(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(area->rect());
        area->installEventFilter(this);
        show();
    }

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
        if (impl.paintPending) WindowAccess::Paint(m_Window);
        QPainter painter(this);
        detail::Replay(*impl.paint, painter);
    }

  private:
    Window& m_Window;
};

CtlType CtlTypeOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return CtlType::Button;
        case ControlKind::Edit:
            return CtlType::Edit;
        case ControlKind::ComboDropList:
            return CtlType::ComboBox;
        default:
            return CtlType::Static;
    }
}

// The connections live as long as context, the window's filter, so an ended window hears nothing.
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

// Sets the checked state of radio buttons of exclusive groups, which Qt would not let go of.
void SetRadioChecks(const std::vector<std::pair<ControlEntry*, bool>>& checks) {
    for (const auto& [entry, checked] : checks) {
        if (entry->group) entry->group->setExclusive(false);
    }
    for (const auto& [entry, checked] : checks) {
        static_cast<QAbstractButton*>(entry->widget.data())->setChecked(checked);
    }
    for (const auto& [entry, checked] : checks) {
        if (entry->group) entry->group->setExclusive(true);
    }
}

// Makes control c at pixels (coordinates of the window's widget) and files it under its id: the
// one way both template controls and controls made at run time come to be. group is the radio
// group being filled; a radio button without one starts a new group.
void AddControl(Window& w, const res::ControlTemplate& c, Rect pixels, QButtonGroup*& group) {
    Window::Impl& impl = WindowAccess::Impl(w);
    QWidget* top = impl.widget;
    QObject* filter = impl.filter;
    QWidget* widget = detail::MakeControl(c, top);
    // A drop-down list's height is that of the dropped list; the field is one line.
    const int height = c.kind == ControlKind::ComboDropList ? widget->sizeHint().height() : pixels.Height();
    widget->setGeometry(pixels.left, pixels.top, pixels.Width(), height);
    widget->setProperty(kIdProperty, c.id);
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

}  // namespace

Window::Window() : m_Impl(std::make_unique<Impl>()) {}

Window::~Window() {
    WindowAccess::Destroy(*this);
}

bool Window::IsWindow() const {
    return m_Impl->widget != nullptr;
}

namespace {

QWidget& Top(const Window::Impl& impl) {
    if (!impl.widget) throw std::logic_error("the window does not exist");
    return *impl.widget;
}

ControlEntry& Entry(const Window::Impl& impl, int id) {
    Top(impl);
    auto it = impl.controls.find(id);
    if (it == impl.controls.end() || !it->second.widget) {
        throw std::out_of_range("no control " + std::to_string(id));
    }
    return const_cast<ControlEntry&>(it->second);
}

template <class W>
W& As(const Window::Impl& impl, int id) {
    auto* w = qobject_cast<W*>(Entry(impl, id).widget.data());
    if (!w) throw std::out_of_range("control " + std::to_string(id) + " is not of that kind");
    return *w;
}

}  // namespace

void Window::SetWindowText(const std::string& text) {
    Top(*m_Impl).setWindowTitle(detail::ToQ(text));
}

std::string Window::GetWindowText() const {
    return detail::FromQ(Top(*m_Impl).windowTitle());
}

bool Window::HasItem(int id) const {
    return m_Impl->widget && m_Impl->controls.contains(id);
}

void Window::SetItemText(int id, const std::string& text) {
    ControlEntry& entry = Entry(*m_Impl, id);
    const QString q = detail::ToQ(text);
    QWidget* w = entry.widget;
    entry.text = text;
    if (detail::IsEdit(w)) {
        detail::SetEditText(w, q);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(detail::StaticDisplayText(q));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(q);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        box->setTitle(detail::StaticDisplayText(q));
    }
}

std::string Window::ItemText(int id) const {
    const ControlEntry& entry = Entry(*m_Impl, id);
    if (detail::IsEdit(entry.widget)) return detail::FromQ(detail::EditText(entry.widget));
    if (auto* combo = qobject_cast<QComboBox*>(entry.widget)) return detail::FromQ(combo->currentText());
    return entry.text;
}

int Window::ItemInt(int id) const {
    const std::string text = ItemText(id);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

void Window::EnableItem(int id, bool enable) {
    Entry(*m_Impl, id).widget->setEnabled(enable);
}

bool Window::IsItemEnabled(int id) const {
    return Entry(*m_Impl, id).widget->isEnabled();
}

void Window::ShowItem(int id, bool show) {
    Entry(*m_Impl, id).widget->setVisible(show);
}

bool Window::IsItemShown(int id) const {
    return Entry(*m_Impl, id).widget->isVisibleTo(&Top(*m_Impl));
}

void Window::SetChecked(int id, bool checked) {
    ControlEntry& entry = Entry(*m_Impl, id);
    As<QAbstractButton>(*m_Impl, id);
    SetRadioChecks({{&entry, checked}});
}

bool Window::IsChecked(int id) const {
    return As<QAbstractButton>(*m_Impl, id).isChecked();
}

void Window::CheckRadioButton(int first, int last, int id) {
    std::vector<std::pair<ControlEntry*, bool>> checks;
    for (auto it = m_Impl->controls.lower_bound(first); it != m_Impl->controls.end() && it->first <= last;
         ++it) {
        if (it->second.kind == ControlKind::RadioButton && it->second.widget) {
            checks.emplace_back(&it->second, it->first == id);
        }
    }
    SetRadioChecks(checks);
}

int Window::CheckedRadioButton(int first, int last) const {
    for (auto it = m_Impl->controls.lower_bound(first); it != m_Impl->controls.end() && it->first <= last;
         ++it) {
        if (it->second.kind == ControlKind::RadioButton && IsChecked(it->first)) return it->first;
    }
    return 0;
}

void Window::SetTextLimit(int id, int maxChars) {
    detail::SetEditLimit(Entry(*m_Impl, id).widget, maxChars);
}

int Window::ComboAdd(int id, const std::string& text) {
    auto& combo = As<QComboBox>(*m_Impl, id);
    const int selected = combo.currentIndex();
    combo.addItem(detail::ToQ(text));
    // Qt selects the first entry of an empty list; the system's list stays without a selection.
    if (selected < 0) combo.setCurrentIndex(-1);
    return combo.count() - 1;
}

void Window::ComboClear(int id) {
    As<QComboBox>(*m_Impl, id).clear();
}

int Window::ComboCount(int id) const {
    return As<QComboBox>(*m_Impl, id).count();
}

void Window::ComboSetSel(int id, int index) {
    auto& combo = As<QComboBox>(*m_Impl, id);
    combo.setCurrentIndex(index >= 0 && index < combo.count() ? index : -1);
}

int Window::ComboSel(int id) const {
    return As<QComboBox>(*m_Impl, id).currentIndex();
}

std::string Window::ComboText(int id, int index) const {
    return detail::FromQ(As<QComboBox>(*m_Impl, id).itemText(index));
}

void Window::SetFont(const Font& font) {
    Top(*m_Impl).setFont(detail::ToQFont(font));
}

void Window::SetItemFont(int id, const Font& font) {
    Entry(*m_Impl, id).widget->setFont(detail::ToQFont(font));
}

void Window::SetItemColors(int id, CtlColor colors) {
    if (id == 0) {
        m_Impl->windowColors = colors;
        Top(*m_Impl).update();
        return;
    }
    ControlEntry& entry = Entry(*m_Impl, id);
    entry.colors = colors;
    entry.widget->update();
}

namespace {

void SetPicture(const Window::Impl& impl, int id, const QPixmap& pixmap) {
    auto& label = As<QLabel>(impl, id);
    label.setPixmap(pixmap);
    // A picture control takes the size of its picture, as the system's bitmap statics do.
    if (Entry(impl, id).kind == ControlKind::Picture && !pixmap.isNull()) label.resize(pixmap.size());
}

}  // namespace

void Window::SetItemBitmap(int id, std::span<const unsigned char> imageFile) {
    QPixmap pixmap;
    pixmap.loadFromData(imageFile.data(), static_cast<uint>(imageFile.size()));
    SetPicture(*m_Impl, id, pixmap);
}

void Window::SetItemBitmap(int id, const Bitmap& bitmap) {
    SetPicture(*m_Impl, id, QPixmap::fromImage(bitmap.Pixels().image));
}

void Window::SetFocusItem(int id) {
    Entry(*m_Impl, id).widget->setFocus(Qt::OtherFocusReason);
}

namespace {

QWidget& ClientArea(const Window::Impl& impl) {
    QWidget& top = Top(impl);
    return impl.clientArea ? *impl.clientArea : top;
}

}  // namespace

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
    // The widget goes once Qt is back in its loop: the control may be the one whose notification
    // is running. Until then it is hidden and tells the window nothing more.
    widget->hide();
    for (QObject* part : widget->findChildren<QObject*>()) part->removeEventFilter(m_Impl->filter);
    widget->removeEventFilter(m_Impl->filter);
    QObject::disconnect(widget, nullptr, m_Impl->filter, nullptr);
    widget->deleteLater();
}

Rect Window::ItemRect(int id) const {
    QWidget* w = Entry(*m_Impl, id).widget;
    const QPoint topLeft = w->mapTo(&ClientArea(*m_Impl), QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + w->width(), topLeft.y() + w->height()};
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
    return {MulDiv(du.left, bx, 4), MulDiv(du.top, by, 8), MulDiv(du.right, bx, 4), MulDiv(du.bottom, by, 8)};
}

void Window::Invalidate() {
    QWidget& top = Top(*m_Impl);
    m_Impl->paintPending = true;
    top.update();
    for (QWidget* child : top.findChildren<QWidget*>()) child->update();
    if (m_Impl->paintLayer) m_Impl->paintLayer->update();
}

void Window::InvalidateItem(int id) {
    Entry(*m_Impl, id).widget->update();
}

void Window::UpdateWindow() {
    QWidget& top = Top(*m_Impl);
    // Inside its own paint the window is being painted already.
    if (m_Impl->painting) return;
    top.repaint();
    if (m_Impl->paintLayer) m_Impl->paintLayer->repaint();
}

void Window::SubclassDlgItem(int id, Control& control) {
    ControlEntry& entry = Entry(*m_Impl, id);
    // The subclass handles the right button itself; the control's own menu stays away.
    entry.widget->setContextMenuPolicy(Qt::NoContextMenu);
    entry.subclass = &control;
    control.m_Parent = this;
    control.m_Id = id;
}

std::string Window::ClassName() const {
    if (m_Impl->className.empty()) m_Impl->className = detail::ClassNameOf(typeid(*this));
    return m_Impl->className;
}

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

Window* WindowAccess::FromWidget(const QWidget* widget) {
    const QVariant v = widget->property(kWindowProperty);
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
    impl.paintPending = false;
    impl.paint->ops.clear();
    impl.painting = true;
    Guarded(w.ClassName() + "::OnPaint", [&] { w.OnPaint(); });
    impl.painting = false;
}

void WindowAccess::ForgetControl(ControlEntry& entry) {
    if (entry.subclass) entry.subclass->m_Parent = nullptr;
    if (entry.dropTarget) entry.dropTarget->m_Window = nullptr;
}

void WindowAccess::ForgetControls(Window& w) {
    for (auto& [id, entry] : w.m_Impl->controls) ForgetControl(entry);
    w.m_Impl->controls.clear();
}

int WindowAccess::ControlIdOf(const QWidget* widget) {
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
    impl.defaultId = 0;
    top->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&w)));
    impl.templateFont = ToQFont({tmpl.fontFace, tmpl.fontPoints});
    top->setFont(impl.templateFont);
    const QFontMetrics metrics(impl.templateFont);
    impl.baseX = (metrics.horizontalAdvance(QLatin1String(kAlphabet)) / 26 + 1) / 2;
    impl.baseY = metrics.height();
    const Rect client = w.MapDialogRect({0, 0, tmpl.cx, tmpl.cy});
    top->resize(client.Width(), client.Height());

    auto* filter = new ControlFilter(w, top);
    impl.filter = filter;
    top->installEventFilter(filter);
    QButtonGroup* group = nullptr;
    for (const res::ControlTemplate& c : tmpl.controls) {
        if (c.style & res::style::kGroup) group = nullptr;
        AddControl(w, c, w.MapDialogRect({c.x, c.y, c.x + c.cx, c.y + c.cy}), group);
        if (c.kind == ControlKind::DefPushButton && impl.defaultId == 0) impl.defaultId = c.id;
    }
    if (!impl.clientArea) impl.clientArea = top;
    impl.paintPending = true;
    impl.paint->ops.clear();
    impl.erase->ops.clear();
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
    widget->setProperty(kWindowProperty, QVariant());
    if (deferred) {
        widget->deleteLater();
    } else {
        delete widget;
    }
}

void WindowAccess::Notify(Window& w, int id, ui::Notify notify) {
    Guarded(w.ClassName() + "::OnCommand", [&] { w.OnCommand(id, notify); });
}

bool WindowAccess::PreTranslate(Window& w, const Message& msg) {
    bool swallowed = false;
    Guarded(w.ClassName() + "::PreTranslateMessage", [&] { swallowed = w.PreTranslateMessage(msg); });
    return swallowed;
}

void WindowAccess::CtlColorFor(Window& w, int id, QWidget* widget) {
    const Window::Impl& impl = *w.m_Impl;
    CtlColor colors = impl.windowColors;
    CtlType type = CtlType::Dialog;
    if (id != 0) {
        auto it = impl.controls.find(id);
        const bool known = it != impl.controls.end() && it->second.widget == widget;
        colors = known ? it->second.colors : CtlColor{};
        type = known ? CtlTypeOf(it->second.kind) : CtlType::Static;
    }
    Guarded(w.ClassName() + "::OnCtlColor", [&] { w.OnCtlColor(id, type, colors); });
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
    widget->setAutoFillBackground(colors.back.has_value() &&
                                  (type == CtlType::Static || type == CtlType::Dialog));
}

bool WindowAccess::ToControl(Control& c, const Message& msg) {
    bool handled = false;
    const std::string where = ClassNameOf(typeid(c));
    switch (msg.kind) {
        case MessageKind::LButtonDown:
            Guarded(where + "::OnLButtonDown", [&] { handled = c.OnLButtonDown(msg.pos); });
            break;
        case MessageKind::LButtonUp:
            Guarded(where + "::OnLButtonUp", [&] { handled = c.OnLButtonUp(msg.pos); });
            break;
        case MessageKind::LButtonDblClk:
            Guarded(where + "::OnLButtonDblClk", [&] { handled = c.OnLButtonDblClk(msg.pos); });
            break;
        case MessageKind::RButtonDown:
            Guarded(where + "::OnRButtonDown", [&] { handled = c.OnRButtonDown(msg.pos); });
            break;
        case MessageKind::RButtonUp:
            Guarded(where + "::OnRButtonUp", [&] { handled = c.OnRButtonUp(msg.pos); });
            break;
        case MessageKind::MouseMove:
            Guarded(where + "::OnMouseMove", [&] { handled = c.OnMouseMove(msg.pos); });
            break;
        default:
            break;
    }
    return handled;
}

}  // namespace detail
}  // namespace ui
