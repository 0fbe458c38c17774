/*
 * Checks the stacked figure, where each box's height follows its unit count and boxes pile up from
 * the bottom of each 42-unit rack until the next one would not fit. The tests cover empty stacks,
 * the taller QLO and QLI boxes, their port figures, hit areas and cables, and label padding.
 * Labels are checked with the QLO type offered in the settings and with it switched off through
 * m_DRIVE_BOX4. A unit past the 42 units gets no box, and nothing can step to it. Every test lays
 * out an ORN250 model in ten racks with StackedRow.
 */
#include <gtest/gtest.h>

#include "cable/LineMode.h"
#include "cable/WiringLayout.h"
#include "cable/WiringRouting.h"
#include "tests/cable/CableFixture.h"

namespace {

using cable_test::Id;
using model_test::ModelOfCode;
using model_test::StandardSettings;

const std::string kController = "ORN250 L-2,-2 P0,0 #00";

// Gives model code 5 and ten racks of 42 units each, so tests vary only the unit codes.
std::unique_ptr<CConstCtrl_Base> Orn250(const std::vector<std::string>& units) {
    return ModelOfCode(5, units, {42, 42, 42, 42, 42, 42, 42, 42, 42, 42});
}

TEST(StackedFigure, ControllerOnlyStacksEmptyBoxesUpToFortyTwoUnits) {
    auto model = Orn250({kController});
    const WiringLayout layout(*model, StandardSettings(), StackedRow());
    // The controller takes 3 units and 30 pixels. A 2-unit box is 20 pixels, and each box sits 3
    // pixels above the one below it: 490 - 3 = 487.
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 490, 305, 520}));
    EXPECT_EQ(layout.BoxOf(Id(0, 1))->rect, (ui::Rect{5, 467, 305, 487}));
    EXPECT_NE(layout.BoxOf(Id(0, 19)), nullptr);
    // Worked count for rack 0: 3 + 19 x 2 = 41 fits, and one more box makes 43.
    EXPECT_EQ(layout.BoxOf(Id(0, 20)), nullptr) << "3 + 20 x 2 units pass 42";
    EXPECT_NE(layout.BoxOf(Id(1, 20)), nullptr) << "21 x 2 units fill a rack exactly";
    EXPECT_EQ(layout.InitialLabel(*layout.BoxOf(Id(1, 3)), true, true, 5), "        ");
    // With only the controller there are its eight port squares and no box ports, and no cables in
    // any mode.
    EXPECT_EQ(PortFigures(layout, 4).size(), 8u);
    EXPECT_TRUE(RouteCables(layout, LineMode::AllPath, 0).empty());
}

TEST(StackedFigure, QloAndQliBoxesWithTheirPortsHitsAndCables) {
    auto model = Orn250({kController, "QLO L0,0 P1,0 #01 s=ABC", "QLE L0,1 P1,1 #02", "QLI.A L1,0 P2,0 #03",
                         "QLI.B L2,0 P2,0 #03"});
    const WiringLayout layout(*model, StandardSettings(), StackedRow());
    // The QLO box spans 5 units and is 53 pixels tall; the QLE above it starts 3 pixels higher,
    // with its bottom at 464.
    EXPECT_EQ(layout.BoxOf(Id(1, 0))->rect, (ui::Rect{310, 467, 610, 520}));
    EXPECT_EQ(layout.BoxOf(Id(1, 1))->rect.bottom, 464);
    EXPECT_EQ(layout.BoxOf(Id(2, 0))->rect, (ui::Rect{615, 477, 915, 520}));
    EXPECT_EQ(layout.HitTest({400, 520}), Id(1, 0)) << "the whole QLO box";
    EXPECT_EQ(layout.HitTest({700, 517}), Id(2, 0));
    // The QLI box is 43 pixels tall, but its lowest 3 pixels (518 to 520) find no unit, while the
    // QLO and controller boxes hit down to their bottom row.
    EXPECT_EQ(layout.HitTest({700, 518}), 0) << "the QLI box's lowest 3 pixels";
    EXPECT_EQ(layout.HitTest({100, 520}), Id(0, 0)) << "the whole controller box";

    const std::vector<PortFigure> ports = PortFigures(layout, 4);
    // The QLO box's figures follow the controller's eight squares: OUT, IN, then the filled N/A.
    ASSERT_GE(ports.size(), 14u);
    // The last two figures are the filled N/A squares of the QLO box. ports[8], its first figure,
    // is not filled.
    EXPECT_EQ(ports[12], (PortFigure{{355, 486, 365, 496}, true, true}));
    EXPECT_EQ(ports[13], (PortFigure{{594, 492, 604, 502}, true, true}));
    EXPECT_FALSE(ports[8].filled);

    const std::vector<Cable> cables = RouteCables(layout, LineMode::Standard, 0);
    ASSERT_GE(cables.size(), 4u);
    // Cables alternate pen 0 and pen 2, one for each side of the controller.
    EXPECT_EQ(cables[0], (Cable{{32, 512}, {317, 491}, 0}));
    EXPECT_EQ(cables[1], (Cable{{245, 512}, {556, 497}, 2}));
    EXPECT_EQ(cables[2].from, (ui::Point{32, 498}));
    // The end of this cable is given as an offset inside the QLI box: 244 across from its left
    // edge 615 and 23 down from its top 477.
    EXPECT_EQ(cables[2].to, (ui::Point{615 + 244, 477 + 23}));
}

TEST(StackedFigure, LabelsPadTheBoxCodeWhereTheQloTypeIsOffered) {
    auto model = Orn250({"ORN250 L-2,-2 P0,0 #00 s=C1", "QLE L0,0 P1,0 #01 s=ABC"});
    CIniSetting names = StandardSettings();
    const WiringLayout offered(*model, names, StackedRow());
    // With the QLO type offered, the code field is padded to 15 characters: "ABC" plus 12 blanks,
    // "C1" plus 13.
    EXPECT_EQ(offered.Label(*offered.BoxOf(Id(1, 0)), true, true, 5), "QLE     #01/ABC            ");
    EXPECT_EQ(offered.Label(*offered.BoxOf(Id(1, 0)), false, true, 5), "QLE     ABC            ");
    EXPECT_EQ(offered.Label(*offered.Controller(), true, true, 5), "ORN250     C1             ");
    EXPECT_EQ(offered.Label(*offered.Controller(), false, true, 5), "ORN250 C1             ");
    // Switching the QLO type off drops that padding, so labels end at the code.
    names.m_DRIVE_BOX4 = "off";
    const WiringLayout off(*model, names, StackedRow());
    EXPECT_EQ(off.Label(*off.BoxOf(Id(1, 0)), true, true, 5), "QLE     #01/ABC");
    EXPECT_EQ(off.Label(*off.BoxOf(Id(1, 0)), true, false, 5), "QLE     #01");
}

TEST(StackedFigure, UnitThatDoesNotFitItsRackGetsNoBoxNorCable) {
    std::vector<std::string> units = {kController};
    for (int row = 0; row < 9; ++row)
        units.push_back("QLO L0," + std::to_string(row) + " P1," + std::to_string(row) + " #0" +
                        std::to_string(row));
    auto model = Orn250(units);
    const WiringLayout layout(*model, StandardSettings(), StackedRow());
    EXPECT_NE(layout.BoxOf(Id(1, 7)), nullptr);
    // Worked count for rack 1: 8 x 5 = 40 units fit, and the ninth QLO would make 45.
    EXPECT_EQ(layout.BoxOf(Id(1, 8)), nullptr) << "9 x 5 units pass 42";
    // The unit after Id(1, 7) has no box, so NextUnit finds nothing from the last box that fits.
    EXPECT_EQ(NextUnit(layout, Id(1, 7), 0), 0);
}

}  // namespace
