/*
 * Carries out the steps the end-to-end tests share by driving the program through the Harness's
 * key presses, xdotool calls and screenshots. Each wait polls until kPatience runs out.
 * StartEditor builds on StartMainDialog and carries the found window ids, or the first failure, in
 * a Session. TemplateUnits measures the template font with an offscreen Qt application made once
 * per process. EditorScreen adds the window origin to the probe's client rectangles to get the
 * screen points that Click, Drag and IsGold use.
 */
#include "tests/e2e/EditorSession.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <sstream>
#include <thread>

#include "tests/support/TempDir.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

}  // namespace

Session StartMainDialog(Harness& h, const std::string& languageKeys) {
    Session session;
    h.Start("tarn_tool");
    const auto language = h.WaitForWindow("Language", kPatience);
    // Each failure returns at once with only the windows found so far, so a caller checks failure
    // before using main or editor.
    if (!language) {
        session.failure = "no language dialog";
        return session;
    }
    // With no languageKeys, Return takes the language the dialog starts on.
    if (!languageKeys.empty()) h.Key(*language, languageKeys);
    h.Key(*language, "Return");
    const auto main = h.WaitForWindow(kMainTitle, kPatience);
    if (!main) {
        session.failure = "no main dialog";
        return session;
    }
    session.main = *main;
    return session;
}

Session StartEditor(Harness& h, int modelDowns, const std::string& editorTitle,
                    const std::string& languageKeys) {
    Session session = StartMainDialog(h, languageKeys);
    if (!session.failure.empty()) return session;
    // The model list starts on its first entry, so modelDowns is the index of the model: 0 is the
    // first, 11 the twelfth.
    for (int i = 0; i < modelDowns; ++i) h.Key(session.main, "Down");
    h.Key(session.main, "Return");
    const auto editor = h.WaitForWindow(editorTitle, kPatience);
    if (!editor) {
        session.failure = "no editor titled " + editorTitle;
        return session;
    }
    session.editor = *editor;
    return session;
}

void PressLastControl(Harness& h, const std::string& window) {
    h.Key(window, "shift+Tab");
    h.Key(window, "space");
}

std::string CloseEditor(Harness& h, const Session& session) {
    PressLastControl(h, session.editor);
    const auto question = h.WaitForWindow(kMainTitle, kPatience, session.main);
    if (!question) return "no question before closing";
    h.Key(*question, "Return");
    const auto mainAgain = h.WaitForWindow(kMainTitle, kPatience);
    if (!mainAgain) return "no main dialog after the editor";
    // A main dialog with another window id means the first one closed and a new one opened, not
    // that the editor returned to it.
    if (*mainAgain != session.main) return "another main dialog after the editor";
    return {};
}

void TypeOpenPath(Harness& h, const std::string& dialog, const std::string& path) {
    // The dialog gets focus with --sync before typing, and the 10 ms delay between keys gives it
    // time to keep up.
    h.RunX({"xdotool", "windowfocus", "--sync", dialog});
    h.RunX({"xdotool", "type", "--delay", "10", path});
    h.Key(dialog, "Return");
}

void TypeSavePath(Harness& h, const std::string& dialog, const std::string& path) {
    // Selects the name the dialog proposes so that the typed path replaces it instead of being
    // appended to it.
    h.Key(dialog, "ctrl+a");
    h.RunX({"xdotool", "type", "--window", dialog, path});
    h.Key(dialog, "Return");
}

std::string WaitForFile(const std::string& path) {
    const auto deadline = Clock::now() + kPatience;
    // An empty file counts as not yet written, because a save may create the file before it fills
    // it. The loop reads at least once, even after the deadline.
    do {
        const std::string bytes = testing_support::ReadFile(path);
        if (!bytes.empty()) return bytes;
        std::this_thread::sleep_for(100ms);
    } while (Clock::now() < deadline);
    return {};
}

bool WaitUntilGone(Harness& h, const std::string& title, const std::string& window) {
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
        std::istringstream ids(h.RunX({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}));
        bool there = false;
        // With no window given, any visible window of that title counts. Otherwise only the id
        // equal to window does, so a dialog of the same title can stay open.
        for (std::string id; ids >> id;) there = there || window.empty() || id == window;
        if (!there) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(100ms);
    }
}

DialogUnits TemplateUnits() {
    static int argc = 1;
    static char name[] = "e2e_test";
    static char* argv[] = {name, nullptr};
    // The platform has to be set before the static QGuiApplication is built on the first call;
    // later calls reuse that application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::PreferMatch);
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average letter width is halved and rounded: an alphabet 312 pixels wide gives 312 / 26 =
    // 12, and (12 + 1) / 2 = 6. A width of 13 gives 7.
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

bool EditorScreen::IsGold(const QImage& shot, int id) const {
    const Geometry& r = m_Rects.at(id);
    // Skips two pixels on every side so the cell's border is not tested. A rectangle four or fewer
    // pixels wide yields false, and an unknown id makes at() throw.
    for (int y = r.y + 2; y < r.y + r.height - 2; ++y)
        for (int x = r.x + 2; x < r.x + r.width - 2; ++x)
            if (shot.pixel(m_Origin.x + x, m_Origin.y + y) == qRgb(255, 215, 0)) return true;
    return false;
}

bool EditDiagramOf(Harness& h, const EditorScreen& screen, const std::string& main, int id) {
    h.Click(screen.CentreX(id), screen.CentreY(id));
    // The question has the main dialog's title, so the main dialog itself is excluded by its id.
    const auto question = h.WaitForWindow(kMainTitle, kPatience, main);
    if (!question) return false;
    h.Key(*question, "Return");
    // Waits for this particular question to close while the main dialog of the same title stays
    // open.
    return WaitUntilGone(h, kMainTitle, *question);
}

bool TurnsGold(Harness& h, const EditorScreen& screen, int id) {
    const auto deadline = Clock::now() + kPatience;
    do {
        // Each try overwrites the same "cells" screenshot.
        if (screen.IsGold(QImage(QString::fromStdString(h.Screenshot("cells"))), id)) return true;
        std::this_thread::sleep_for(200ms);
    } while (Clock::now() < deadline);
    return false;
}

}  // namespace e2e
