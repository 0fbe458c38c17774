#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/EditorSession.h"

namespace {

using e2e::EditorScreen;
using e2e::kPatience;
using e2e::TurnsGold;
using e2e::WaitForFile;

TEST(DragAndDropE2E, RealMouseDragMovesTheTextFromOneCellToTheOther) {
    e2e::Harness h(TARN_DRAG_PROBE, TARN_SETTINGS);
    h.Start("tarn_e2e_drag_probe");
    const auto window = h.WaitForWindow("Drag probe", kPatience);
    ASSERT_TRUE(window) << "no probe window";
    const e2e::Geometry g = h.WindowGeometry(*window);
    int sx = 0, sy = 0, tx = 0, ty = 0;
    std::ifstream(h.WorkingFolder() + "/layout.txt") >> sx >> sy >> tx >> ty;
    ASSERT_GT(tx, sx);

    h.Drag(g.x + sx, g.y + sy, g.x + tx, g.y + ty);
    EXPECT_EQ(h.WaitForExit(kPatience), 0) << "no drop arrived";
    std::string text;
    int id = 0;
    std::ifstream(h.WorkingFolder() + "/drop.txt") >> text >> id;
    EXPECT_EQ(text, "Source");
    EXPECT_EQ(id, 5001);
}

// The QLA box of a new ORN250 plan dragged with the real mouse from logical path 0, height 0 to
// path 2, height 1, and the plan saved.
TEST(DragAndDropE2E, ARealDragOfABoxInTheEditorIsSaved) {
    constexpr int kFrom = 4000, kBeside = 4001, kTo = 4006, kSave = 1007;
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    const std::map<int, e2e::Geometry> rects = h.ProbeLayout(TARN_CELL_PROBE, "cells.txt", kPatience);
    ASSERT_EQ(rects.size(), 4u) << "no layout from the probe";

    const e2e::Session session = e2e::StartEditor(h, 11, "ORN250 Configuration");
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string &main = session.main, &editor = session.editor;
    const EditorScreen screen(rects, h.WindowGeometry(editor));

    // Make the logical diagram the edited one: a click beside the box, OK on the question.
    ASSERT_TRUE(e2e::EditDiagramOf(h, screen, main, kBeside)) << "no question on the first click";

    // A click lands on the cell it aims at: that cell turns gold, its neighbour does not.
    h.Click(screen.CentreX(kFrom), screen.CentreY(kFrom));
    ASSERT_TRUE(TurnsGold(h, screen, kFrom)) << "the click missed its cell";
    EXPECT_FALSE(screen.IsGold(QImage(QString::fromStdString(h.Screenshot("click"))), kBeside));

    h.Drag(screen.CentreX(kFrom), screen.CentreY(kFrom), screen.CentreX(kTo), screen.CentreY(kTo));
    EXPECT_TRUE(TurnsGold(h, screen, kTo)) << "the drop did not reach its cell";
    h.Screenshot("after-drag");

    h.Click(screen.CentreX(kSave), screen.CentreY(kSave));
    const auto save = h.WaitForWindow("Save As", kPatience, editor);
    ASSERT_TRUE(save) << "no save dialog";
    h.Key(*save, "Return");
    // Edited logically: the physical diagram was cleared, the box stands at its new cell.
    EXPECT_EQ(WaitForFile(h.ProgramFolder() + "/ORN250.csv"),
              "5,1,1,0,0\r\n"
              "42,42,42,42,42,42,42,42,42,42\r\n"
              "-2,-2,-1,-1,ORN250,,,\r\n"
              "2,1,-1,-1,QLA,#00,,\r\n");
}

// The one-path logical view of the OKT R210 in the real program: after the switch to the
// logical diagram, a right click on its cell of height 1 opens the box selection there, the
// chosen box is placed at that height and the plan is saved.
TEST(DragAndDropE2E, ARightClickInTheOnePathViewPlacesABox) {
    constexpr int kController = 4000, kCell = 4001, kSave = 1007;
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    std::ofstream(h.WorkingFolder() + "/probe.txt") << "7 " << kController << ' ' << kCell << '\n';
    const std::map<int, e2e::Geometry> rects = h.ProbeLayout(TARN_CELL_PROBE, "cells.txt", kPatience);
    ASSERT_EQ(rects.size(), 3u) << "no layout from the probe";

    const e2e::Session session = e2e::StartEditor(h, 0, "OKT R210.* Configuration");
    ASSERT_TRUE(session.failure.empty()) << session.failure;
    const std::string &main = session.main, &editor = session.editor;
    const EditorScreen screen(rects, h.WindowGeometry(editor));

    ASSERT_TRUE(e2e::EditDiagramOf(h, screen, main, kCell)) << "no question on the first click";
    h.Click(screen.CentreX(kCell), screen.CentreY(kCell));
    ASSERT_TRUE(TurnsGold(h, screen, kCell)) << "the click missed its cell";

    h.Click(screen.CentreX(kCell), screen.CentreY(kCell), 3);
    const auto select = h.WaitForWindow("Select Box", kPatience);
    ASSERT_TRUE(select) << "no box selection on the cell";
    // An empty cell starts at the last entry, "Empty": the box type before it.
    h.Key(*select, "Up");
    h.Key(*select, "Return");
    ASSERT_TRUE(e2e::WaitUntilGone(h, "Select Box"));

    h.Click(screen.CentreX(kSave), screen.CentreY(kSave));
    const auto save = h.WaitForWindow("Save As", kPatience, editor);
    ASSERT_TRUE(save) << "no save dialog";
    const std::string path = h.WorkingFolder() + "/saved.csv";
    e2e::TypeSavePath(h, *save, path);
    // Edited logically: the controller at height 0, the chosen QL72 box at height 1.
    EXPECT_EQ(WaitForFile(path),
              "7,1,1,0,0\r\n"
              "42,42,,,,,,,,\r\n"
              "0,0,-1,-1,OKT R210,#00,,\r\n"
              "0,1,-1,-1,QL72,,,\r\n");
}

}  // namespace
