/*
 * Runs the cable probe program, which opens the cable figure dialog and writes where a unit box
 * and the End button stand, then drives it with real clicks. The tests count screenshot pixels of
 * set colours before and after clicking the box. They then click End and read back the selection
 * the probe saved once the dialog closed. The probe's client coordinates are added to the window's
 * position before each click.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/Harness.h"

namespace {

using e2e::kPatience;

// Pixels of a colour within the window.
int PixelsOf(const std::string& screenshot, const e2e::Geometry& g, QRgb color) {
    // The screenshot is first cropped to the window's rectangle, so only the dialog's pixels
    // count, and a colour must match exactly.
    const QImage shot = QImage(QString::fromStdString(screenshot)).copy(g.x, g.y, g.width, g.height);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == color) ++count;
    return count;
}

// Pixels of the selection colour within the window.
int OrangePixels(const std::string& screenshot, const e2e::Geometry& g) {
    return PixelsOf(screenshot, g, qRgb(255, 165, 0));
}

// TARN_E2E_SHOTS names a folder that keeps a copy of a screenshot for a look at it.
void Keep(const std::string& screenshot) {
    // Without the variable nothing is copied; a copy already there under the same name is
    // overwritten.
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
    // The probe writes no layout.txt when the view lacks box 3002, so ex stays 0.
    ASSERT_GT(ex, 0) << "the probe found no unit box";
    const std::string figure = h.Screenshot("cable_figure");
    Keep(figure);
    EXPECT_EQ(OrangePixels(figure, g), 0);

    h.Click(g.x + bx, g.y + by);
    const std::string selected = h.Screenshot("cable_figure_selected");
    Keep(selected);
    EXPECT_GT(OrangePixels(selected, g), 1000) << "the clicked box is not orange";
    h.Click(g.x + ex, g.y + ey);
    // The probe exits 0 only when DoModal returned 2.
    EXPECT_EQ(h.WaitForExit(kPatience), 0) << "End did not close the dialog as Cancel";
    int selectedId = 0;
    std::string partial;
    std::ifstream(h.WorkingFolder() + "/result.txt") >> selectedId >> partial;
    EXPECT_EQ(selectedId, 3001 + 1);
    EXPECT_NE(partial, "0");
}

// The figures of the two- and three-rack models: shown with their cables of both controllers,
// and a click on the first drive box selects it.
struct SmallPlan {
    const char* name;
    const char* plan;  // model code and box counts, as the probe reads them
    const char* title;
};

class SmallFigureE2E : public ::testing::TestWithParam<SmallPlan> {};

TEST_P(SmallFigureE2E, FigureIsShownWithItsCablesAndAClickSelects) {
    e2e::Harness h(TARN_CABLE_PROBE, TARN_SETTINGS);
    // The probe reads the model code and then six box counts, where QLA, QLE and QLI come first.
    // "0 0 4 0 0 0 0" is code 0 with four QLE boxes, and "2 2 4 2 0 0 0" is code 2 with 2 QLA, 4
    // QLE and 2 QLI.
    std::ofstream(h.WorkingFolder() + "/model.txt") << GetParam().plan << '\n';
    h.Start("tarn_e2e_cable_probe");
    const auto window = h.WaitForWindow(GetParam().title, kPatience);
    ASSERT_TRUE(window) << "no cable figure window";
    const e2e::Geometry g = h.WindowGeometry(*window);
    int bx = 0, by = 0, ex = 0, ey = 0;
    std::ifstream(h.WorkingFolder() + "/layout.txt") >> bx >> by >> ex >> ey;
    ASSERT_GT(ex, 0) << "the probe found no unit box";
    const std::string figure = h.Screenshot(std::string("figure_") + GetParam().name);
    Keep(figure);
    // Red and blue are the two controllers' cable colours; more than 20 pixels of each means both
    // are drawn.
    EXPECT_GT(PixelsOf(figure, g, qRgb(255, 0, 0)), 20) << "no controller 0 cable";
    EXPECT_GT(PixelsOf(figure, g, qRgb(0, 0, 255)), 20) << "no controller 1 cable";
    h.Click(g.x + bx, g.y + by);
    const std::string selected = h.Screenshot(std::string("figure_selected_") + GetParam().name);
    Keep(selected);
    EXPECT_GT(OrangePixels(selected, g), 1000) << "the clicked box is not orange";
    h.Click(g.x + ex, g.y + ey);
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
    int selectedId = 0;
    std::ifstream(h.WorkingFolder() + "/result.txt") >> selectedId;
    EXPECT_EQ(selectedId, 3001 + 1);
}

// Each instantiated test is named after its plan's name field.
INSTANTIATE_TEST_SUITE_P(Runs, SmallFigureE2E,
                         ::testing::Values(SmallPlan{"Orn210", "0 0 4 0 0 0 0", "ORN210.*Cable Figure"},
                                           SmallPlan{"Orn230", "2 2 4 2 0 0 0", "ORN230.*Cable Figure"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
