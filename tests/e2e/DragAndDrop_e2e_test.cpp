#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "tests/e2e/Harness.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 30s;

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

}  // namespace
