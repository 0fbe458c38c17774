// A plan of five racks loaded through the open dialog: the editor shows it in the physical view
// of 20 heights, a right click on one of its cells places a box at that cell's rack and height,
// and Save writes the sizes read back from the view's five size edits.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/EditorSession.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::kPatience;
using e2e::WaitUntilGone;

// The editor's physical placeholder and, inside the view, the cell of rack 1, height 5 (dialog
// units of the templates, whose font is the Japanese proportional dialog font at 9 points).
constexpr int kHostX = 283, kHostY = 72;
constexpr int kCellX = 12 + 78 * 1, kCellY = 258 - 12 * 5, kCellWidth = 78, kCellHeight = 12;
// The middle of the editor's Save button.
constexpr int kSaveX = 61 + 24, kSaveY = 398 + 8;

TEST(RackViewsE2E, AFiveRackPlanShowsItsCellsOfTwentyHeights) {
    testing_support::TempDir files;
    const std::string plan = files.Write("five.csv",
                                         "5,2,1,0,0\r\n42,40,38,36,34,,,,,\r\n"
                                         "-2,-2,0,0,ORN250,,,\r\n-1,-1,1,2,QLA,#01,,\r\n");
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    const e2e::Session session = e2e::StartEditor(h, 11, "ORN250 Configuration");
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string& editor = session.editor;

    // Load: the button after the first control.
    h.Key(editor, "Tab");
    h.Key(editor, "space");
    const auto open = h.WaitForWindow("Open", kPatience);
    ASSERT_TRUE(open) << "no open dialog";
    e2e::TypeOpenPath(h, *open, plan);
    ASSERT_TRUE(WaitUntilGone(h, "Open"));

    // The physical diagram is the edited one: a right click on a cell opens the box selection.
    const e2e::DialogUnits du = e2e::TemplateUnits();
    const e2e::Geometry g = h.WindowGeometry(editor);
    const int x = g.x + du.X(kHostX) + du.X(kCellX + kCellWidth / 2);
    const int y = g.y + du.Y(kHostY) + du.Y(kCellY + kCellHeight / 2);
    h.Click(x, y, 3);
    const auto select = h.WaitForWindow("Select Box", kPatience);
    ASSERT_TRUE(select) << "no box selection on the cell";
    // The empty entry, last, is chosen for an empty cell: the box type before it.
    h.Key(*select, "Up");
    h.Key(*select, "Return");
    ASSERT_TRUE(WaitUntilGone(h, "Select Box"));

    h.Click(g.x + du.X(kSaveX), g.y + du.Y(kSaveY));
    const auto save = h.WaitForWindow("Save As", kPatience, editor);
    ASSERT_TRUE(save) << "no save dialog";
    const std::string path = h.WorkingFolder() + "/saved.csv";
    e2e::TypeSavePath(h, *save, path);
    const std::string bytes = e2e::WaitForFile(path);
    EXPECT_EQ(bytes.substr(0, bytes.find("-2,-2")), "5,2,1,0,0\r\n42,40,38,36,34,,,,,\r\n");
    EXPECT_NE(bytes.find("\r\n-1,-1,1,5,"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\n-1,-1,1,2,QLA,#01,,\r\n"), std::string::npos) << bytes;
}

}  // namespace
