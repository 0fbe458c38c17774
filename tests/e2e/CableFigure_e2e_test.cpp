#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/Harness.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kPatience = 30s;

// Pixels of the selection colour within the window.
int OrangePixels(const std::string& screenshot, const e2e::Geometry& g) {
    const QImage shot = QImage(QString::fromStdString(screenshot)).copy(g.x, g.y, g.width, g.height);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 165, 0)) ++count;
    return count;
}

// TARN_E2E_SHOTS names a folder that keeps a copy of a screenshot for a look at it.
void Keep(const std::string& screenshot) {
    if (const char* folder = std::getenv("TARN_E2E_SHOTS")) {
        namespace fs = std::filesystem;
        fs::copy_file(screenshot, fs::path(folder) / fs::path(screenshot).filename(),
                      fs::copy_options::overwrite_existing);
    }
}

TEST(CableFigureE2E, ClickOnAUnitSelectsItAndEndCloses) {
    e2e::Harness h(TARN_CABLE_PROBE, TARN_SETTINGS);
    h.Start("tarn_e2e_cable_probe");
    const auto window = h.WaitForWindow("ORN QX Cable Figure", kPatience);
    ASSERT_TRUE(window) << "no cable figure window";
    const e2e::Geometry g = h.WindowGeometry(*window);
    int bx = 0, by = 0, ex = 0, ey = 0;
    std::ifstream(h.WorkingFolder() + "/layout.txt") >> bx >> by >> ex >> ey;
    ASSERT_GT(ex, 0) << "the probe found no unit box";
    const std::string figure = h.Screenshot("cable_figure");
    Keep(figure);
    EXPECT_EQ(OrangePixels(figure, g), 0);

    h.Click(g.x + bx, g.y + by);
    const std::string selected = h.Screenshot("cable_figure_selected");
    Keep(selected);
    EXPECT_GT(OrangePixels(selected, g), 1000) << "the clicked box is not orange";
    h.Click(g.x + ex, g.y + ey);
    EXPECT_EQ(h.WaitForExit(kPatience), 0) << "End did not close the dialog as Cancel";
    int selectedId = 0;
    std::string partial;
    std::ifstream(h.WorkingFolder() + "/result.txt") >> selectedId >> partial;
    EXPECT_EQ(selectedId, 3001 + 1);
    EXPECT_NE(partial, "0");
}

}  // namespace
