/*
 * Checks how WiringLayout and the routing functions draw an OKT controller in a two-rack and a
 * ten-rack FigureRow. Each test builds a model from unit codes with ModelOfCode and lays it out
 * with StandardSettings. It then reads box rectangles, labels, port figures, cables and neighbours
 * from the layout. PortFigures and RouteCables take the finished layout, so the layout is built
 * first. The expected x values put racks 305 pixels apart (5, 310, ... 920 for rack 3), and boxes
 * sit upward from the bottom at y 520.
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

// Both rows are built once for the whole file; each is given a different CIniSetting member
// pointer, m_CTL5 and m_CTL7.
const FigureRow kTwoRacks = TwoRackOktRow(&CIniSetting::m_CTL5);
const FigureRow kTenRacks = TenRackOktRow(&CIniSetting::m_CTL7);

TEST(OktTwoRackFigure, ControllerBoxIsOneSlotWithOnePortEachSide) {
    auto model = ModelOfCode(
        7,
        {"OKT_R210 L0,0 P0,0 #00 s=C1", "QLE L0,1 P0,1 #01 s=B1", "QLE L0,2 P1,0 #02", "QLE L0,3 P0,20 #03"},
        {42, 42});
    const WiringLayout layout(*model, StandardSettings(), kTwoRacks);
    EXPECT_EQ(layout.Boxes().size(), 42u);
    // In the two-rack row the controller fills one 20-pixel slot at the bottom of rack 0, from y
    // 500 to 520.
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 500, 305, 520}));
    EXPECT_NE(layout.BoxOf(Id(0, 20)), nullptr) << "rack 0 has 21 slots";
    const UnitBox& ctl = *layout.Controller();
    // The underscore in the code OKT_R210 shows as a blank. Dropping the serial drops "/C1", and
    // dropping the id leaves two blanks before the code.
    EXPECT_EQ(layout.Label(ctl, true, true, 7), "OKT R210 #00/C1");
    EXPECT_EQ(layout.Label(ctl, true, false, 7), "OKT R210 #00");
    EXPECT_EQ(layout.Label(ctl, false, true, 7), "OKT R210  C1");
    EXPECT_EQ(layout.InitialLabel(*layout.BoxOf(Id(1, 5)), false, true, 7), std::string(9, ' '));
    const std::vector<PortFigure> ports = PortFigures(layout, kTwoRacks.portedPaths);
    // Each port is a 10-pixel square centred on the controller's height (505 to 515 within 500 to
    // 520), 40 pixels in from the left edge and 50 in from the right.
    EXPECT_EQ(ports[0].rect, (ui::Rect{45, 505, 55, 515}));
    EXPECT_EQ(ports[1].rect, (ui::Rect{255, 505, 265, 515}));
    const std::vector<Cable> cables = RouteCables(layout, LineMode::Standard, 0);
    ASSERT_EQ(cables.size(), 6u) << "the controller and three box-to-box cables, both sides";
    // A cable starts at the left edge and middle height of its port square: x 45 and y 510 for the
    // square at 45..55, 505..515.
    EXPECT_EQ(cables[0].from, (ui::Point{45, 510}));
    EXPECT_EQ(cables[1].from, (ui::Point{255, 510}));
}

TEST(OktTenRackFigure, RaisedRackZeroAndFourControllerPortsAtTheRightEnd) {
    auto model =
        ModelOfCode(11,
                    {"OKT_R240 L-2,-2 P0,0 #00 s=C1", "QLE L0,0 P1,0 #01", "QLE L1,0 P2,0 #02",
                     "QL72 L0,1 P3,1 #03", "QLE L0,2 P3,2 #04", "QLE L0,3 P3,20 #05", "QLI L1,1 P4,0 #06"},
                    {42, 42, 42, 42, 42, 42, 42, 42, 42, 42});
    const WiringLayout layout(*model, StandardSettings(), kTenRacks);
    // In the ten-rack row the controller is 42 pixels tall (478 to 520), and rack 0 has no slot
    // 20.
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 478, 305, 520}));
    EXPECT_EQ(layout.BoxOf(Id(0, 20)), nullptr);
    // The QL72 box is 43 pixels tall, and its x of 920 is 5 + 3 x 305 for rack 3.
    EXPECT_EQ(layout.BoxOf(Id(3, 1))->rect, (ui::Rect{920, 454, 1220, 497}));
    EXPECT_EQ(layout.BoxOf(Id(3, 2))->slot, 3);
    EXPECT_EQ(layout.BoxOf(Id(3, 20)), nullptr);
    EXPECT_EQ(layout.BoxOf(Id(4, 0))->kind, UnitKind::Unit) << "a QLI name is an ordinary box here";
    EXPECT_EQ(layout.Label(*layout.Controller(), true, true, 11), "OKT R240     C1");
    EXPECT_EQ(layout.Label(*layout.BoxOf(Id(1, 0)), true, true, 11), "QLE      #01/        ");
    EXPECT_EQ(layout.HitTest({300, 519}), Id(0, 0)) << "the whole 42-pixel box selects";
    const std::vector<PortFigure> ports = PortFigures(layout, kTenRacks.portedPaths);
    // Here the ports sit at the right end of the controller. ports[2] is 14 pixels higher than
    // ports[1] and 15 pixels further left.
    EXPECT_EQ(ports[1].rect, (ui::Rect{285, 501, 295, 511}));
    EXPECT_EQ(ports[2].rect, (ui::Rect{270, 487, 280, 497}));
    const std::vector<Cable> cables = RouteCables(layout, LineMode::SelectUnit, Id(0, 0));
    ASSERT_GE(cables.size(), 4u);
    // With the controller selected, these cables start at the left edge and middle height of the
    // port squares above, for example (285, 506) for the square at 285..295, 501..511.
    EXPECT_EQ(cables[0].from, (ui::Point{270, 506}));
    EXPECT_EQ(cables[1].from, (ui::Point{270, 492}));
    EXPECT_EQ(cables[2].from, (ui::Point{285, 506}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cables[i].pen % 2, 1) << "the controller's cables are solid";
    // From the controller, directions 0 and 1 lead to the row-0 boxes of paths 0 and 1.
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 0), Id(1, 0));
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 1), Id(2, 0));
}

}  // namespace
