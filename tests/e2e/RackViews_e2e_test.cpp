// A plan of five racks loaded through the open dialog: the editor shows it in the physical view
// of 20 heights, a right click on one of its cells places a box at that cell's rack and height,
// and Save writes the sizes read back from the view's five size edits.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <chrono>
#include <string>
#include <thread>

#include "tests/e2e/Harness.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 30s;

// The editor's physical placeholder and, inside the view, the cell of rack 1, height 5 (dialog
// units of the templates, whose font is the Japanese proportional dialog font at 9 points).
constexpr int kHostX = 283, kHostY = 72;
constexpr int kCellX = 12 + 78 * 1, kCellY = 258 - 12 * 5, kCellWidth = 78, kCellHeight = 12;
// The middle of the editor's Save button.
constexpr int kSaveX = 61 + 24, kSaveY = 398 + 8;

std::string WaitForFile(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        const std::string bytes = testing_support::ReadFile(path);
        if (!bytes.empty()) return bytes;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

// Waits until no visible window has the title any more; false when one is still there.
bool WaitUntilGone(e2e::Harness& h, const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (h.WaitForWindow(title, 100ms)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

// Dialog units of the template font in pixels, as the dialog layer maps them.
struct DialogUnits {
    int baseX = 0, baseY = 0;
    int X(int du) const { return (du * baseX + 2) / 4; }
    int Y(int du) const { return (du * baseY + 4) / 8; }
};

DialogUnits TemplateUnits() {
    static int argc = 1;
    static char name[] = "e2e_test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::PreferMatch);
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

TEST(RackViewsE2E, AFiveRackPlanShowsItsCellsOfTwentyHeights) {
    testing_support::TempDir files;
    const std::string plan = files.Write("five.csv",
                                         "5,2,1,0,0\r\n42,40,38,36,34,,,,,\r\n"
                                         "-2,-2,0,0,ORN250,,,\r\n-1,-1,1,2,QLA,#01,,\r\n");
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    h.Start("tarn_tool");
    const auto language = h.WaitForWindow("Language", kPatience);
    ASSERT_TRUE(language) << "no language dialog";
    h.Key(*language, "Return");
    const auto main = h.WaitForWindow("TARN Tool", kPatience);
    ASSERT_TRUE(main) << "no main dialog";
    for (int i = 0; i < 11; ++i) h.Key(*main, "Down");
    h.Key(*main, "Return");
    const auto editor = h.WaitForWindow("ORN250 Configuration", kPatience);
    ASSERT_TRUE(editor) << "no editor";

    // Load: the button after the first control.
    h.Key(*editor, "Tab");
    h.Key(*editor, "space");
    const auto open = h.WaitForWindow("Open", kPatience);
    ASSERT_TRUE(open) << "no open dialog";
    h.RunX({"xdotool", "windowfocus", "--sync", *open});
    h.RunX({"xdotool", "type", "--delay", "10", plan});
    h.Key(*open, "Return");
    ASSERT_TRUE(WaitUntilGone(h, "Open"));

    // The physical diagram is the edited one: a right click on a cell opens the box selection.
    const DialogUnits du = TemplateUnits();
    const e2e::Geometry g = h.WindowGeometry(*editor);
    const int x = g.x + du.X(kHostX) + du.X(kCellX + kCellWidth / 2);
    const int y = g.y + du.Y(kHostY) + du.Y(kCellY + kCellHeight / 2);
    h.RunX({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "3"});
    const auto select = h.WaitForWindow("Select Box", kPatience);
    ASSERT_TRUE(select) << "no box selection on the cell";
    // The empty entry, last, is chosen for an empty cell: the box type before it.
    h.Key(*select, "Up");
    h.Key(*select, "Return");
    ASSERT_TRUE(WaitUntilGone(h, "Select Box"));

    h.Click(g.x + du.X(kSaveX), g.y + du.Y(kSaveY));
    const auto save = h.WaitForWindow("Save As", kPatience, *editor);
    ASSERT_TRUE(save) << "no save dialog";
    const std::string path = h.WorkingFolder() + "/saved.csv";
    h.Key(*save, "ctrl+a");
    h.RunX({"xdotool", "type", "--window", *save, path});
    h.Key(*save, "Return");
    const std::string bytes = WaitForFile(path);
    EXPECT_EQ(bytes.substr(0, bytes.find("-2,-2")), "5,2,1,0,0\r\n42,40,38,36,34,,,,,\r\n");
    EXPECT_NE(bytes.find("\r\n-1,-1,1,5,"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\n-1,-1,1,2,QLA,#01,,\r\n"), std::string::npos) << bytes;
}

}  // namespace
