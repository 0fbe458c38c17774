/*
 * Checks the cables RouteCables gives between the boxes of a WiringLayout: their end points, their
 * order and the pen index each gets for a line mode and selection. NextUnit and the port
 * rectangles of PortFigures are checked too. Expected points are written relative to a box's
 * Point() through Plus, so they follow the layout.
 */
#include "cable/WiringRouting.h"

#include <gtest/gtest.h>

#include "cable/LineMode.h"
#include "tests/cable/CableFixture.h"

namespace {

using cable_test::Id;
using cable_test::kController;
using cable_test::TenRacks;
using model_test::StandardSettings;

ui::Point Plus(const WiringLayout& layout, int id, int dx, int dy) {
    // Plus dereferences BoxOf's result unchecked, so id must have a box.
    const ui::Point p = layout.BoxOf(id)->Point();
    return {p.x + dx, p.y + dy};
}

TEST(WiringRouting, ControllerCableRunsFromItsPortToTheFirstUnitOnBothSides) {
    auto model = TenRacks({kController, "QLE L0,0 P1,0 #01"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // The QLE at row 0 of rack 1 has its Point at (310, 500). The left cable ends at (330, 507)
    // and the right one at (555, 513).
    const std::vector<Cable> expected = {{{35, 499}, {330, 507}, 0}, {{245, 499}, {555, 513}, 2}};
    EXPECT_EQ(RouteCables(layout, LineMode::Standard, 0), expected);
}

TEST(WiringRouting, PathWithoutUnitsHasNoCable) {
    auto model = TenRacks({kController});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // Only the controller exists, so even AllPath mode has nothing to route.
    EXPECT_TRUE(RouteCables(layout, LineMode::AllPath, 0).empty());
}

// Controller, then path 0: #01 in rack 0 and #02 in rack 1; path 2: #03 in rack 0.
std::vector<int> PensOf(int mode, int selected) {
    auto model = TenRacks({kController, "QLE L0,0 P0,1 #01", "QLE L0,1 P1,0 #02", "QLE L2,0 P0,2 #03"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    std::vector<int> pens;
    for (const Cable& c : RouteCables(layout, mode, selected)) pens.push_back(c.pen);
    return pens;
}

TEST(WiringRouting, ModesChooseTheSolidPens) {
    // Cables in drawing order: controller to #01, controller to #03, #01 to #02; each left, right.
    const struct {
        const char* name;
        int mode, selected;
        std::vector<int> pens;
    } kCases[] = {
        {"Standard", LineMode::Standard, 0, {0, 2, 4, 6, 0, 2}},
        {"Route0", LineMode::Route0, 0, {1, 2, 5, 6, 1, 2}},
        {"Route1", LineMode::Route1, 0, {0, 3, 4, 7, 0, 3}},
        {"Path0", LineMode::Path0, 0, {1, 3, 4, 6, 1, 3}},
        {"Path2", LineMode::Path0 + 2, 0, {0, 2, 5, 7, 0, 2}},
        {"Path3NoUnits", LineMode::Path0 + 3, 0, {0, 2, 4, 6, 0, 2}},
        {"AllPath", LineMode::AllPath, 0, {1, 3, 5, 7, 1, 3}},
        {"RackToRack", LineMode::RackToRack, 0, {0, 2, 4, 6, 1, 3}},
        {"SelectController", LineMode::SelectUnit, Id(0, 0), {1, 3, 5, 7, 0, 2}},
        {"SelectSecondUnit", LineMode::SelectUnit, Id(1, 0), {0, 2, 4, 6, 1, 3}},
        {"EightPathModeAsStandard", 10, 0, {0, 2, 4, 6, 0, 2}},
        {"NegativeModeAsStandard", -1, 0, {0, 2, 4, 6, 0, 2}},
    };
    // Standard gives the even pens, and a highlighted cable gets its pen plus one. Left cables use
    // 0 and 4 and right ones 2 and 6, so Route0 raises 0 and 4 and Route1 raises 2 and 6.
    // RackToRack raises only #01 to #02. Modes 10 and -1 route as Standard.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PensOf(c.mode, c.selected), c.pens);
    }
}

TEST(WiringRouting, QliHalvesServeTheirOwnPaths) {
    // The "A" half on path 3 at height 0, the "B" half on path 0 at height 1.
    auto model = TenRacks({kController, "QLE L0,0 P1,0 #01", "QLI.A L3,0 P1,1 #02", "QLI.B L0,1 P1,1 #02",
                           "QLE L0,2 P1,2 #03"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    const int qli = Id(1, 1);
    const std::vector<Cable> expected = {
        {{35, 499}, Plus(layout, Id(1, 0), 20, 7), 0},
        {{245, 499}, Plus(layout, Id(1, 0), 245, 13), 2},
        {{55, 485}, Plus(layout, qli, 244, 23), 4},
        {{265, 485}, Plus(layout, qli, 272, 23), 6},
        {Plus(layout, Id(1, 0), 45, 7), Plus(layout, qli, 4, 17), 0},
        {Plus(layout, Id(1, 0), 270, 13), Plus(layout, qli, 32, 17), 2},
        {Plus(layout, qli, 18, 17), Plus(layout, Id(1, 2), 20, 7), 0},
        {Plus(layout, qli, 46, 17), Plus(layout, Id(1, 2), 245, 13), 2},
    };
    // Cables into the path 0 half end at x offsets 4 and 32 of the QLI box, and cables out of it
    // leave from 18 and 46.
    EXPECT_EQ(RouteCables(layout, LineMode::Standard, 0), expected);
}

TEST(WiringRouting, SelectedQliBoxHighlightsTheCablesOfBothHalves) {
    auto model = TenRacks({kController, "QLE L0,0 P1,0 #01", "QLI.A L3,0 P1,1 #02", "QLI.B L0,1 P1,1 #02",
                           "QLE L0,2 P1,2 #03"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    std::vector<int> pens;
    for (const Cable& c : RouteCables(layout, LineMode::SelectUnit, Id(1, 1))) pens.push_back(c.pen);
    // Selecting the QLI box raises the path 3 pair to 5 and 7, and both pairs of the path 0 chain
    // through it. The controller's path 0 cables stay at 0 and 2.
    EXPECT_EQ(pens, (std::vector<int>{0, 2, 5, 7, 1, 3, 1, 3}));
}

TEST(WiringRouting, Ql72BeforeQliLeavesAtTheTallPorts) {
    auto model = TenRacks({kController, "QL72 L0,0 P1,0 #01", "QLI.A L0,1 P1,1 #02", "QLI.B L1,1 P1,1 #02"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    const std::vector<Cable> cables = RouteCables(layout, LineMode::Standard, 0);
    ASSERT_EQ(cables.size(), 4u);
    // After a QL72 the cables attach at y offsets 20 and 26, where a QLE uses 7 and 13.
    EXPECT_EQ(cables[0].to, Plus(layout, Id(1, 0), 20, 20));
    EXPECT_EQ(cables[2].from, Plus(layout, Id(1, 0), 45, 20));
    EXPECT_EQ(cables[2].to, Plus(layout, Id(1, 1), 244, 23));
    EXPECT_EQ(cables[3].from, Plus(layout, Id(1, 0), 270, 26));
    EXPECT_EQ(cables[3].to, Plus(layout, Id(1, 1), 272, 23));
}

TEST(WiringRouting, ControllerHigherInRackZeroStartsAtItsOwnPorts) {
    auto model = TenRacks({"ORN_QX L-2,-2 P0,2 #00", "QLE L0,0 P1,0 #01"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    const std::vector<Cable> cables = RouteCables(layout, LineMode::Standard, 0);
    ASSERT_EQ(cables.size(), 2u);
    EXPECT_EQ(cables[0].from, Plus(layout, Id(0, 2), 30, 32));
}

TEST(WiringRouting, UnitWithoutBoxHasNoCableEnd) {
    // #02 stands past rack 0's slots.
    auto model = TenRacks({kController, "QLE L0,0 P0,19 #01", "QLE L0,1 P1,0 #02"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // #01 at row 19 has no box, so path 0 stops there: no cable even reaches #02, and NextUnit
    // from the controller is 0.
    EXPECT_TRUE(RouteCables(layout, LineMode::AllPath, 0).empty());
    EXPECT_EQ(NextUnit(layout, Id(0, 0), 0), 0);
}

TEST(WiringRouting, PortFiguresOfEachKind) {
    auto model = TenRacks({kController, "QLE L0,0 P1,0 #01", "QL72 L0,1 P2,0 #02", "QLI.A L1,0 P3,0 #03",
                           "QLI.B L2,0 P3,0 #03"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    const std::vector<PortFigure> ports = PortFigures(layout);
    // The controller has eight ports, the QLE and QL72 four each and the QLI box eight, in that
    // order. So indices 8 to 11 are the QLE's, 12 to 15 the QL72's and 16 to 23 the QLI's, each 10
    // × 10 pixels.
    ASSERT_EQ(ports.size(), 8u + 4u + 4u + 8u);
    EXPECT_EQ(ports[0], (PortFigure{{35, 494, 45, 504}, true}));
    EXPECT_EQ(ports[7], (PortFigure{{265, 480, 275, 490}, true}));
    const ui::Point qle = layout.BoxOf(Id(1, 0))->Point();
    EXPECT_EQ(ports[8], (PortFigure{{qle.x + 45, qle.y + 2, qle.x + 55, qle.y + 12}, true}));
    EXPECT_EQ(ports[10], (PortFigure{{qle.x + 20, qle.y + 2, qle.x + 30, qle.y + 12}, false}));
    const ui::Point ql72 = layout.BoxOf(Id(2, 0))->Point();
    EXPECT_EQ(ports[13].rect.top, ql72.y + 18);
    const ui::Point qli = layout.BoxOf(Id(3, 0))->Point();
    EXPECT_EQ(ports[19], (PortFigure{{qli.x + 286, qli.y + 18, qli.x + 296, qli.y + 28}, true}));
    EXPECT_EQ(ports[20], (PortFigure{{qli.x + 4, qli.y + 12, qli.x + 14, qli.y + 22}, false}));
}

}  // namespace
