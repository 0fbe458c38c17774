/*
 * Drives the layer's windows from GoogleTest as a user would, with nobody at the screen. Reset
 * starts the application and installs a single Session as the layer's test hooks. The Session
 * records each message box and file dialog, answers them from queues filled by the Answer
 * functions, and runs queued scripts when a modal dialog or a drag loop starts. Clicks, keys and
 * drags go through QTest to the native window of the top-level widget, at points worked out from
 * the control widgets. Paint and LastPaint read back the calls in a window's erase and paint
 * lists.
 */
#include "platform/ui/testing/Testing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <deque>

#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Message.h"
#include "platform/ui/detail/DragSession.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/TestHooks.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui::test {
namespace {

using detail::WindowAccess;

// Shows the window and makes it the active one, as a window the user works in is.
void Activate(QWidget& top) {
    top.show();
    top.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&top)) << "the window did not become active";
}

// Keeps what the layer asked for, plus the answers queued for it, which are taken first in, first
// out.
class Session : public detail::TestHooks {
  public:
    int OnMessageBox(const MessageBoxRequest& request) override {
        messages.push_back(request);
        if (messageAnswers.empty()) return kIdOk;
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    std::optional<std::string> OnFileDialog(const FileDialogRequest& request) override {
        fileDialogs.push_back(request);
        // A file dialog with no answer prepared fails the test and is taken as Cancel.
        if (fileAnswers.empty()) {
            ADD_FAILURE() << "a file dialog without an answer (proposed \"" << request.fileName << "\")";
            return std::nullopt;
        }
        auto answer = std::move(fileAnswers.front());
        fileAnswers.pop_front();
        return answer(request);
    }

    void OnDragRunning() override {
        // Without a drag script the drag becomes a click: the button is released where it was
        // pressed, in the focused window's coordinates.
        if (!dragScript) {
            // A click: the button comes up where it went down.
            QWindow* window = QGuiApplication::focusWindow();
            if (!window) return ADD_FAILURE() << "a drag without a window";
            const QPoint press = detail::LastPress();
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(press));
            return;
        }
        // The script is taken out before it runs, so a drag it starts itself finds no script and
        // ends as a click.
        auto script = std::move(dragScript);
        dragScript = nullptr;
        script();
    }

    // A dialog without a script fails the test and ends with Cancel, as does one its script leaves
    // open, so the modal loop returns.
    void OnModalRunning(Dialog& dialog) override {
        if (dialogScripts.empty()) {
            ADD_FAILURE() << "a modal " << dialog.ClassName() << " without a script";
            return dialog.EndDialog(kIdCancel);
        }
        auto script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
        // The dialog becomes active before its script runs, so the script's clicks and keys reach
        // it.
        Activate(*WindowAccess::Widget(dialog));
        script(dialog);
        if (!WindowAccess::EndedOf(dialog)) {
            ADD_FAILURE() << dialog.ClassName() << " still open after its script";
            dialog.EndDialog(kIdCancel);
        }
    }

    std::vector<MessageBoxRequest> messages;
    std::deque<int> messageAnswers;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::function<std::optional<std::string>(const FileDialogRequest&)>> fileAnswers;
    std::deque<std::function<void(Dialog&)>> dialogScripts;
    std::function<void()> dragScript;
};

Session& TheSession() {
    static Session session;
    return session;
}

// Holds the application from the first test that needs it until all tests have run; Qt cannot
// be ended among the destructors of static objects.
class ApplicationEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { m_App.reset(); }
    // argc and argv are static because a Qt application keeps referring to them for its whole
    // life.
    void Start() {
        static int argc = 1;
        static char name[] = "tarn_test";
        static char* argv[] = {name, nullptr};
        m_App = std::make_unique<Application>(argc, argv);
    }

  private:
    std::unique_ptr<Application> m_App;
};

ApplicationEnvironment*& TheEnvironment() {
    static ApplicationEnvironment* environment = nullptr;
    return environment;
}

// Starts an application only when none runs. The environment is registered with GoogleTest just
// once, so its TearDown ends Qt after the last test; a call after EndApplication starts a new
// application in the same environment.
void EnsureApplication() {
    if (qApp) return;
    // Without a named platform Qt draws offscreen, so the tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicationEnvironment*& environment = TheEnvironment();
    if (!environment) {
        environment = new ApplicationEnvironment;  // owned by GoogleTest from here on
        ::testing::AddGlobalTestEnvironment(environment);
    }
    environment->Start();
}

QWidget& Top(const Window& w) {
    QWidget* widget = WindowAccess::Widget(w);
    if (!widget) throw std::logic_error(w.ClassName() + " has no window");
    return *widget->window();
}

QWindow* Handle(const Window& w) {
    QWidget& top = Top(w);
    // winId creates the native window, so the handle exists even before the window is shown.
    if (!top.windowHandle()) top.winId();
    return top.windowHandle();
}

QWidget* ControlWidget(const Window& w, int id) {
    auto& controls = WindowAccess::Impl(w).controls;
    auto it = controls.find(id);
    // An id the window does not have, or whose widget has ended, throws.
    if (it == controls.end() || !it->second.widget)
        throw std::out_of_range("no control " + std::to_string(id));
    return it->second.widget;
}

// Where a click lands on the control, in the coordinates of its top-level window: the indicator of
// radio buttons and check boxes, the centre of everything else.
QPoint ClickPoint(const Window& w, int id) {
    QWidget* control = ControlWidget(w, id);
    // Radio buttons and check boxes are clicked on their indicator at the left, everything else at
    // the centre. Example: a 100 by 20 check box is clicked at (12, 10), and a push button of that
    // size at (50, 10).
    const bool indicator = qobject_cast<QAbstractButton*>(control) && !control->inherits("QPushButton");
    const QPoint local(
        indicator ? std::min(control->height() / 2 + 2, control->width() / 2) : control->width() / 2,
        control->height() / 2);
    return control->mapTo(&Top(w), local);
}

bool Press(Window& w, int id, Qt::MouseButton button) {
    QWidget* control = ControlWidget(w, id);
    // A hidden or disabled control gets no event, and the call returns false.
    if (!control->isVisible() || !control->isEnabled()) return false;
    QTest::mouseClick(Handle(w), button, Qt::NoModifier, ClickPoint(w, id));
    return true;
}

Qt::Key QtKey(int vkey) {
    // Letters and digits have the same codes on both sides, and 0x70 to 0x7B map in order onto F1
    // to F12. Any key without a case becomes Qt::Key_unknown.
    if ((vkey >= 'A' && vkey <= 'Z') || (vkey >= '0' && vkey <= '9')) return static_cast<Qt::Key>(vkey);
    if (vkey >= 0x70 && vkey <= 0x7B) return static_cast<Qt::Key>(Qt::Key_F1 + (vkey - 0x70));
    switch (vkey) {
        case vk::kEscape:
            return Qt::Key_Escape;
        case vk::kReturn:
            return Qt::Key_Return;
        case vk::kTab:
            return Qt::Key_Tab;
        case vk::kBack:
            return Qt::Key_Backspace;
        case vk::kSpace:
            return Qt::Key_Space;
        case vk::kLeft:
            return Qt::Key_Left;
        case vk::kUp:
            return Qt::Key_Up;
        case vk::kRight:
            return Qt::Key_Right;
        case vk::kDown:
            return Qt::Key_Down;
        case vk::kDelete:
            return Qt::Key_Delete;
        default:
            return Qt::Key_unknown;
    }
}

}  // namespace

void EndApplication() {
    if (ApplicationEnvironment* environment = TheEnvironment()) environment->TearDown();
}

// Clears every recording and queue left by the last test, installs the session as the hooks and
// sets language 1.
void Reset() {
    EnsureApplication();
    Session& s = TheSession();
    s.messages.clear();
    s.messageAnswers.clear();
    s.fileDialogs.clear();
    s.fileAnswers.clear();
    s.dialogScripts.clear();
    s.dragScript = nullptr;
    detail::SetTestHooks(&s);
    SetCurrentLanguage(1);
}

const std::vector<MessageBoxRequest>& Messages() {
    return TheSession().messages;
}

void AnswerNextMessageBox(int button) {
    TheSession().messageAnswers.push_back(button);
}

const std::vector<FileDialogRequest>& FileDialogs() {
    return TheSession().fileDialogs;
}

void AnswerNextFileDialog(std::optional<std::string> path) {
    TheSession().fileAnswers.push_back([path = std::move(path)](const FileDialogRequest&) { return path; });
}

void AnswerNextFileDialogWith(std::function<std::optional<std::string>(const FileDialogRequest&)> answer) {
    TheSession().fileAnswers.push_back(std::move(answer));
}

void AnswerNextDialog(std::function<void(Dialog&)> script) {
    TheSession().dialogScripts.push_back(std::move(script));
}

// Creates the dialog without a modal loop and makes it active; returns false when creation fails.
bool Open(Dialog& dlg) {
    if (!WindowAccess::CreateDialog(dlg)) return false;
    Activate(Top(dlg));
    return true;
}

std::optional<int> Result(const Dialog& dlg) {
    if (!WindowAccess::EndedOf(dlg)) return std::nullopt;
    return WindowAccess::ResultOf(dlg);
}

bool Click(Window& w, int id) {
    return Press(w, id, Qt::LeftButton);
}

bool RightClick(Window& w, int id) {
    return Press(w, id, Qt::RightButton);
}

bool ClickAt(Window& w, Point client) {
    const Window::Impl& impl = WindowAccess::Impl(w);
    // The point is taken in the client area, or in the window's widget when there is none; a point
    // outside it returns false without a click.
    QWidget* area = impl.clientArea ? impl.clientArea.data() : impl.widget.data();
    if (!area) throw std::logic_error(w.ClassName() + " has no window");
    const QPoint local(client.x, client.y);
    if (!area->rect().contains(local)) return false;
    QTest::mouseClick(Handle(w), Qt::LeftButton, Qt::NoModifier, area->mapTo(&Top(w), local));
    return true;
}

void Type(Window& w, int id, std::string_view text) {
    QWidget* control = ControlWidget(w, id);
    // The focus and a caret at the end make the keys sent to the window land in the control, after
    // its text.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->end(false);
    if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) multi->moveCursor(QTextCursor::End);
    QWindow* window = Handle(w);
    for (const QChar ch : detail::ToQ(text)) {
        const QChar upper = ch.toUpper();
        // An ASCII letter or digit goes under its upper-case key code, a space as Key_Space, and
        // anything else as Key_unknown. Each event carries the character itself as its text, which
        // is what an edit types.
        const bool named = upper.unicode() < 0x80 && upper.isLetterOrNumber();
        const int key = named ? upper.unicode() : ch == u' ' ? int{Qt::Key_Space} : int{Qt::Key_unknown};
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
    }
}

void PressKey(Window& w, int vkey) {
    QTest::keyClick(Handle(w), QtKey(vkey));
}

bool Select(Window& w, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(ControlWidget(w, id));
    if (!combo || index < 0 || index >= combo->count()) return false;
    // The user's-choice signal is emitted by hand, because setCurrentIndex alone emits only
    // currentIndexChanged.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

void CloseBox(Window& w) {
    Top(w).close();
}

void ProcessPending() {
    QCoreApplication::processEvents();
}

void PaintWhole(const Window& w) {
    Top(w).update();
    QCoreApplication::processEvents();
}

bool Grab(const Window& w, const std::string& pngPath) {
    return Top(w).grab().save(detail::ToQ(pngPath), "PNG");
}

namespace {

// Presses on the source, moves to where target gives (in to's top-level coordinates), rests and
// releases.
DropEffect DragAlong(Window& from, int fromId, Window& to, const std::function<QPoint()>& where, int rests) {
    // The mouse press starts the layer's drag loop, which calls OnDragRunning, and so the script,
    // before mousePress returns; that is why the script may capture locals by reference. If no
    // drag began, ran stays false, the script is dropped and the button is released over the
    // source, giving None.
    Session& s = TheSession();
    bool ran = false;
    s.dragScript = [&to, &where, rests, &ran] {
        ran = true;
        const QPoint target = where();
        QTest::mouseMove(Handle(to), target);
        for (int i = 0; i < rests; ++i) detail::RestDrag();
        QTest::mouseRelease(Handle(to), Qt::LeftButton, Qt::NoModifier, target);
    };
    const QPoint source = ClickPoint(from, fromId);
    QTest::mousePress(Handle(from), Qt::LeftButton, Qt::NoModifier, source);
    if (ran) return detail::LastDragResult();
    s.dragScript = nullptr;
    QTest::mouseRelease(Handle(from), Qt::LeftButton, Qt::NoModifier, source);
    return DropEffect::None;
}

}  // namespace

DropEffect Drag(Window& from, int fromId, Window& to, int toId, int rests) {
    return DragAlong(
        from, fromId, to, [&to, toId] { return ClickPoint(to, toId); }, rests);
}

DropEffect DragTo(Window& from, int fromId, Window& to, Point point, int rests) {
    // The point is taken in the target's client area, or in its widget when there is none, and
    // mapped into the target's top-level window.
    auto where = [&to, point] {
        const Window::Impl& impl = WindowAccess::Impl(to);
        QWidget* area = impl.clientArea ? impl.clientArea.data() : impl.widget.data();
        return area->mapTo(&Top(to), QPoint(point.x, point.y));
    };
    return DragAlong(from, fromId, to, where, rests);
}

namespace {

void Add(Recording& r, const detail::PaintList& list) {
    using Kind = detail::PaintOp::Kind;
    // A polyline of n points gives n - 1 segments, and a line of two points gives one. Fills keep
    // only the brush colour, and bitmaps only their rectangle.
    for (const detail::PaintOp& op : list.ops) {
        switch (op.kind) {
            case Kind::Line:
            case Kind::Polyline:
                for (size_t i = 1; i < op.points.size(); ++i)
                    r.segments.push_back({op.points[i - 1], op.points[i], op.pen});
                break;
            case Kind::Rectangle:
            case Kind::Ellipse:
                r.shapes.push_back({op.kind == Kind::Ellipse, op.rect, op.pen, op.brush});
                break;
            case Kind::Fill:
                r.fills.push_back({op.rect, op.brush.color});
                break;
            case Kind::Text:
                r.texts.push_back({op.text, op.rect, op.font, op.textColor, op.format});
                break;
            case Kind::Bitmap:
                r.bitmaps.push_back(op.rect);
                break;
        }
    }
}

}  // namespace

Recording Paint(Window& w) {
    Window::Impl& impl = WindowAccess::Impl(w);
    if (!impl.widget) throw std::logic_error(w.ClassName() + " has no window");
    // repaint paints at once rather than later, so the lists hold the calls of this paint; the
    // paint layer over the controls is repainted as well.
    impl.widget->repaint();
    if (impl.paintLayer) impl.paintLayer->repaint();
    return LastPaint(w);
}

Recording LastPaint(const Window& w) {
    const Window::Impl& impl = WindowAccess::Impl(w);
    Recording r;
    // The erase list's calls come before the paint list's in the recording.
    Add(r, *impl.erase);
    Add(r, *impl.paint);
    return r;
}

}  // namespace ui::test
