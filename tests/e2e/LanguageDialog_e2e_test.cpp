/*
 * Drives the real program and the Japanese probe under the harness and judges what they draw from
 * screenshots. The first test walks the language dialog with keys into the main dialog and back
 * out. The second reads where the probe placed its text and checks the glyphs drawn there. Each
 * test ends the program through its own buttons, so WaitForExit can expect status 0.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <vector>

#include "tests/e2e/EditorSession.h"

namespace {

using e2e::kPatience;

// Loads the screenshot file and cuts out the window's rectangle, so a comparison ignores anything
// else on the screen.
QImage Crop(const std::string& screenshot, const e2e::Geometry& g) {
    return QImage(QString::fromStdString(screenshot)).copy(g.x, g.y, g.width, g.height);
}

TEST(LanguageDialogE2E, StartsWithTheLanguageDialogAndTakesJapaneseFromTheKeyboard) {
    e2e::Harness h(TARN_TOOL, TARN_SETTINGS);
    h.Start("tarn_tool");
    const auto window = h.WaitForWindow("Language", kPatience);
    ASSERT_TRUE(window) << "no language dialog";
    const e2e::Geometry g = h.WindowGeometry(*window);
    EXPECT_GT(g.width, 100);
    const QImage english = Crop(h.Screenshot("english"), g);

    h.Key(*window, "Down");
    const QImage japanese = Crop(h.Screenshot("japanese"), g);
    EXPECT_NE(english, japanese) << "the arrow key did not move the choice";

    h.Key(*window, "Return");
    // The main dialog follows; its Cancel, the last control, ends the program.
    const auto main = h.WaitForWindow("TARN Tool", kPatience);
    ASSERT_TRUE(main) << "no main dialog";
    e2e::PressLastControl(h, *main);
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
    // Choosing a language must write no file into the program or working folder.
    EXPECT_TRUE(h.FilesWritten().empty());
}

// Splits the first glyphs of a line of full-width text into cells and tells boxes (all alike)
// from real glyphs (each different, each with ink).
TEST(LanguageDialogE2E, JapaneseTextRendersAsGlyphsNotBoxes) {
    e2e::Harness h(TARN_PROBE, TARN_SETTINGS);
    h.Start("tarn_e2e_probe");
    const auto window = h.WaitForWindow("Probe", kPatience);
    ASSERT_TRUE(window);
    const e2e::Geometry g = h.WindowGeometry(*window);
    int left = 0, top = 0, right = 0, bottom = 0;
    // The probe wrote the left, top, right and bottom of its text in client coordinates; a missing
    // file leaves all four at 0 and fails the next check.
    std::ifstream(h.WorkingFolder() + "/probe.txt") >> left >> top >> right >> bottom;
    ASSERT_GT(right, left);
    const QImage screen(QString::fromStdString(h.Screenshot("probe")));

    constexpr int kCell = 12;  // a full-width glyph of the 9-point face
    std::vector<QImage> cells;
    // Six cells of 12 by 14 pixels, starting at the text's top left corner and offset by the
    // window's position.
    for (int i = 0; i < 6; ++i) cells.push_back(screen.copy(g.x + left + i * kCell, g.y + top, kCell, 14));
    for (size_t i = 0; i < cells.size(); ++i) {
        int ink = 0;
        for (int y = 0; y < cells[i].height(); ++y) {
            // A pixel darker than mid gray, with qGray below 128, counts as ink.
            for (int x = 0; x < cells[i].width(); ++x) ink += qGray(cells[i].pixel(x, y)) < 128;
        }
        EXPECT_GT(ink, 3) << "glyph " << i << " is empty";
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(cells[i], cells[j]) << "glyphs " << j << " and " << i << " alike";
    }
    // Return presses the default OK, so DoModal gives kIdOk and the probe exits with 0.
    h.Key(*window, "Return");
    EXPECT_EQ(h.WaitForExit(kPatience), 0);
}

}  // namespace
