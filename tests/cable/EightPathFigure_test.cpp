/*
 * Tests WiringLayout and the routing functions directly, without a dialog, on an OKT_R280
 * configuration laid out by EightPathRow. The tests cover slot placement, initial labels,
 * controller port figures with and without the TRZ port set, the pen index of each routed cable
 * per mode, and neighbour lookup by side.
 */
#include <gtest/gtest.h>

#include "cable/LineMode.h"
#include "cable/WiringLayout.h"
#include "cable/WiringRouting.h"
#include "tests/cable/CableFixture.h"

namespace {

using cable_test::Id;
using model_test::StandardSettings;

const std::string kController = "OKT_R280 L-2,-2 P0,0 #00 s=C1";

std::unique_ptr<CConstCtrl_Base> EightPaths(const std::vector<std::string>& units) {
    return model_test::ModelOfCode(13, units, {42, 42, 42, 42, 42, 42, 42, 42, 42, 42});
}

// The 42-pixel controller fills the bottom of rack 0, with the row 1 box 3 pixels above it, and
// row 19 sits in slot 20. In rack 2 the 43-pixel QL72 at row 3 takes two slots, pushing row 4 to
// slot 5. A QL72 at row 20 of rack 1 gets no box, and QLI is drawn as a plain 20-pixel unit.
TEST(EightPathLayout, RackZeroHoldsTwentyRowsOverTheFortyTwoPixelController) {
    auto model = EightPaths({kController, "QL72 L1,0 P0,19 #01", "QL72 L2,0 P2,3 #02", "QLE L2,1 P2,4 #03",
                             "QL72 L3,0 P1,20 #04", "QLI L4,0 P3,0 #05"});
    const WiringLayout layout(*model, StandardSettings(), EightPathRow());
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 478, 305, 520}));
    EXPECT_EQ(layout.BoxOf(Id(0, 1))->rect, (ui::Rect{5, 455, 305, 475}));
    const UnitBox* top = layout.BoxOf(Id(0, 19));
    ASSERT_NE(top, nullptr) << "a QL72 box may take slot 20 of rack 0";
    EXPECT_EQ(top->slot, 20);
    EXPECT_EQ(layout.BoxOf(Id(2, 3))->rect, (ui::Rect{615, 408, 915, 451}));
    EXPECT_EQ(layout.BoxOf(Id(2, 4))->slot, 5);
    EXPECT_EQ(layout.BoxOf(Id(1, 20)), nullptr) << "a QL72 box that would pass the slots";
    const UnitBox* qli = layout.BoxOf(Id(3, 0));
    EXPECT_EQ(qli->kind, UnitKind::Unit) << "the family has no QLI boxes";
    EXPECT_EQ(qli->rect.Height(), 20);
}

// The two flags pick the id, the serial or both. A unit without a code still shows the slash and
// eight spaces. An empty position yields an empty label here, unlike the space-filled labels in
// the dialogs.
TEST(EightPathLayout, LabelsOfTheEightPathRule) {
    auto model = EightPaths({kController, "QLE L0,0 P1,0 #01 s=B7", "QLA L1,0 P1,1 #02"});
    const WiringLayout layout(*model, StandardSettings(), EightPathRow());
    const struct {
        const char* name;
        int id;
        bool unitId, serial;
        const char* text;
    } kCases[] = {
        {"ControllerBoth", Id(0, 0), true, true, "OKT R280     C1"},
        {"ControllerIdOnly", Id(0, 0), true, false, "OKT R280"},
        {"ControllerSerialOnly", Id(0, 0), false, true, "OKT R280  C1"},
        {"UnitBoth", Id(1, 0), true, true, "QLE      #01/B7"},
        {"UnitIdOnly", Id(1, 0), true, false, "QLE      #01"},
        {"UnitSerialOnly", Id(1, 0), false, true, "QLE       B7"},
        {"UnitNeither", Id(1, 0), false, false, "QLE "},
        {"UnitWithoutCode", Id(1, 1), true, true, "QLA      #02/        "},
        {"EmptyPosition", Id(2, 0), true, true, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.InitialLabel(*layout.BoxOf(c.id), c.unitId, c.serial, 13), c.text);
    }
}

// Ports stack 14 pixels apart at x 235 (off[0] at y 501, off[4] at y 487). The TRZ set doubles
// them to 16, and entry 4 moves to x 15.
TEST(EightPathRouting, ControllerShowsEightPortsOrSixteenWithTrz) {
    auto model = EightPaths({kController});
    const WiringLayout layout(*model, StandardSettings(), EightPathRow());
    const std::vector<PortFigure> off = PortFigures(layout, EightPathRow().portedPaths);
    ASSERT_EQ(off.size(), 8u);
    EXPECT_EQ(off[0].rect, (ui::Rect{235, 501, 245, 511}));
    EXPECT_EQ(off[4].rect, (ui::Rect{235, 487, 245, 497}));
    const std::vector<PortFigure> on = PortFigures(layout, EightPathRow().trzPortedPaths);
    ASSERT_EQ(on.size(), 16u);
    EXPECT_EQ(on[4].rect, (ui::Rect{15, 501, 25, 511}));
}

// One unit on each path, paths 0 to 7 in racks 1 to 8; #09 above the path 5 unit, in its rack.
std::vector<int> PensOf(int mode, int selected) {
    // Unit p + 1 sits on path p in rack p + 1, row 0; for example, p = 5 gives "QLE L5,0 P6,0
    // #06". The returned ints are the pens RouteCables assigns, in routing order.
    std::vector<std::string> units = {kController};
    for (int p = 0; p < 8; ++p)
        units.push_back("QLE L" + std::to_string(p) + ",0 P" + std::to_string(p + 1) + ",0 #0" +
                        std::to_string(p + 1));
    units.push_back("QLE L5,1 P6,1 #09");
    auto model = EightPaths(units);
    const WiringLayout layout(*model, StandardSettings(), EightPathRow());
    std::vector<int> pens;
    for (const Cable& c : RouteCables(layout, mode, selected)) pens.push_back(c.pen);
    return pens;
}

// Paths 0, 1, 4, 5 and the #06 to #09 cable use pen 0 on the left and 2 on the right; paths 2, 3,
// 6 and 7 use 4 and 6; a solid cable adds one. So Path5 lifts the path 5 cable and the #06 to #09
// cable to 1 and 3. RackToRack and selecting the controller lift every controller cable but not
// the in-rack one.
TEST(EightPathRouting, ModeTableOverEightPaths) {
    // Controller cables of paths 0 to 7 (left, right each), then #06 to #09 on path 5.
    const struct {
        const char* name;
        int mode, selected;
        std::vector<int> pens;
    } kCases[] = {
        {"Standard", LineMode::Standard, 0, {0, 2, 0, 2, 4, 6, 4, 6, 0, 2, 0, 2, 4, 6, 4, 6, 0, 2}},
        {"Route1", LineMode::Route1, 0, {0, 3, 0, 3, 4, 7, 4, 7, 0, 3, 0, 3, 4, 7, 4, 7, 0, 3}},
        {"Path3", LineMode::Path0 + 3, 0, {0, 2, 0, 2, 4, 6, 5, 7, 0, 2, 0, 2, 4, 6, 4, 6, 0, 2}},
        {"Path5", LineMode::Path4 + 1, 0, {0, 2, 0, 2, 4, 6, 4, 6, 0, 2, 1, 3, 4, 6, 4, 6, 1, 3}},
        {"Path7", LineMode::Path4 + 3, 0, {0, 2, 0, 2, 4, 6, 4, 6, 0, 2, 0, 2, 4, 6, 5, 7, 0, 2}},
        {"AllPath", LineMode::AllPath, 0, {1, 3, 1, 3, 5, 7, 5, 7, 1, 3, 1, 3, 5, 7, 5, 7, 1, 3}},
        {"RackToRack", LineMode::RackToRack, 0, {1, 3, 1, 3, 5, 7, 5, 7, 1, 3, 1, 3, 5, 7, 5, 7, 0, 2}},
        {"SelectController",
         LineMode::SelectUnit,
         Id(0, 0),
         {1, 3, 1, 3, 5, 7, 5, 7, 1, 3, 1, 3, 5, 7, 5, 7, 0, 2}},
        {"SelectTopUnit",
         LineMode::SelectUnit,
         Id(6, 1),
         {0, 2, 0, 2, 4, 6, 4, 6, 0, 2, 0, 2, 4, 6, 4, 6, 1, 3}},
        {"FourteenAsStandard", 14, 0, {0, 2, 0, 2, 4, 6, 4, 6, 0, 2, 0, 2, 4, 6, 4, 6, 0, 2}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PensOf(c.mode, c.selected), c.pens);
    }
}

// Controller cables leave the port centres: (235, 506) and (235, 492) match port figures 0 and 4.
// The side passed to Neighbour matches the unit's path in this data: side 0 finds #01, side 6
// finds the QL72, side 7 finds no one (0), and side 1 from the QL72 leads back to the controller.
TEST(EightPathRouting, ControllerCablesLeaveAtTheirPortsAndTheNeighboursCoverEightSides) {
    auto model = EightPaths({kController, "QLE L0,0 P1,0 #01", "QL72 L6,0 P1,1 #02"});
    const WiringLayout layout(*model, StandardSettings(), EightPathRow());
    const std::vector<Cable> cables = RouteCables(layout, LineMode::Standard, 0);
    ASSERT_EQ(cables.size(), 4u);
    EXPECT_EQ(cables[0].from, (ui::Point{235, 506}));
    EXPECT_EQ(cables[1].from, (ui::Point{235, 492}));
    EXPECT_EQ(cables[2].from, (ui::Point{50, 506}));
    EXPECT_EQ(cables[2].to, (ui::Point{330, 454 + 20}));
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 0), Id(1, 0));
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 6), Id(1, 1));
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 7), 0);
    EXPECT_EQ(layout.Neighbour(Id(1, 1), 1), Id(0, 0));
}

}  // namespace
