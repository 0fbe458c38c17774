/*
 * Checks the two-rack ORN210 figure, a fixed grid of 21 twenty-pixel slots per rack, with one path
 * that crosses to rack 1 and back. Every test builds the model with Orn210, whose dual flag
 * decides whether the controller's second port and its cable appear. The layout is built with
 * TwoRackRow, and the tests check positions, port figures and cables, pens per LineMode,
 * neighbours, the IsCabled flag, labels and click edges. The last test gives positions outside the
 * grid and ids outside the racks, and expects empty results.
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

// The path: #01 in rack 0, #02 in rack 1, back to #03 in rack 0.
const std::vector<std::string> kUnits = {"ORN210 L0,0 P0,0 #00 s=C1", "QLE L0,1 P0,1 #01",
                                         "QLE L0,2 P1,0 #02", "QLE L0,3 P0,2 #03"};

// Gives model code 0 and two racks of 42 units. The dual flag is set before returning, so each
// layout built from this model sees it; it defaults to 1, the dual case.
std::unique_ptr<CConstCtrl_Base> Orn210(const std::vector<std::string>& units, int dual = 1) {
    auto model = ModelOfCode(0, units, {42, 42});
    model->Set_SD_Control(dual);
    return model;
}

std::vector<int> PensOf(const WiringLayout& layout, int mode, int selected = 0) {
    std::vector<int> pens;
    for (const Cable& c : RouteCables(layout, mode, selected)) pens.push_back(c.pen);
    return pens;
}

TEST(TwoRackFigure, FixedGridOfTwentyOneBoxesPerRack) {
    auto model = Orn210(kUnits);
    const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
    EXPECT_EQ(layout.Boxes().size(), 42u);
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 500, 305, 520}));
    // Each slot is 23 pixels high (20 plus a 3-pixel gap), so slot 20 ends at 520 - 20 x 23 = 60
    // whatever units are placed.
    EXPECT_EQ(layout.BoxOf(Id(0, 20))->rect, (ui::Rect{5, 40, 305, 60}));
    EXPECT_EQ(layout.BoxOf(Id(1, 0))->rect, (ui::Rect{310, 500, 610, 520}));
    EXPECT_EQ(layout.BoxOf(Id(1, 20))->rect, (ui::Rect{310, 40, 610, 60}));
}

// Each case gives the dual flag, the expected count of port figures and the full cable list.
TEST(TwoRackFigure, ControllerPortAndCableOfControllerOneOnlyWhenDual) {
    const struct {
        const char* name;
        int dual;
        std::size_t ports;
        std::vector<Cable> cables;
    } kCases[] = {
        {"Dual",
         1,
         2 + 3 * 4,
         {{{45, 510}, {25, 484}, 0},
          {{255, 510}, {250, 490}, 2},
          {{50, 484}, {330, 507}, 0},
          {{275, 490}, {555, 513}, 2},
          {{355, 507}, {25, 461}, 0},
          {{580, 513}, {250, 467}, 2}}},
        {"Single",
         0,
         1 + 3 * 4,
         {{{45, 510}, {25, 484}, 0},
          {{50, 484}, {330, 507}, 0},
          {{275, 490}, {555, 513}, 2},
          {{355, 507}, {25, 461}, 0},
          {{580, 513}, {250, 467}, 2}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto model = Orn210(kUnits, c.dual);
        const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
        const std::vector<PortFigure> ports = PortFigures(layout, 1);
        ASSERT_EQ(ports.size(), c.ports);
        EXPECT_EQ(ports[0].rect, (ui::Rect{45, 505, 55, 515}));
        // The three boxes add four figures each (12 in all) after the controller's port or ports,
        // so #01's first figure sits at index 2 when dual and 1 when single.
        EXPECT_EQ(ports[c.ports - 12].rect, (ui::Rect{50, 479, 60, 489})) << "#01's OUT square";
        if (c.dual) {
            EXPECT_EQ(ports[1].rect, (ui::Rect{255, 505, 265, 515}));
        }
        // Single mode drops only the controller's second-side cable; every box-to-box cable still
        // keeps both sides.
        EXPECT_EQ(RouteCables(layout, LineMode::Standard, 0), c.cables);
    }
}

TEST(TwoRackFigure, PenTableByMode) {
    auto model = Orn210(kUnits);
    const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
    const std::vector<int> standard = {0, 2, 0, 2, 0, 2};
    const struct {
        const char* name;
        int mode;
        int selected;
        std::vector<int> pens;
    } kCases[] = {
        {"Standard", LineMode::Standard, 0, standard},
        {"Route0", LineMode::Route0, 0, {1, 2, 1, 2, 1, 2}},
        {"Route1", LineMode::Route1, 0, {0, 3, 0, 3, 0, 3}},
        {"Path0LikeAllPath", LineMode::Path0, 0, {1, 3, 1, 3, 1, 3}},
        {"Path1AsStandard", LineMode::Path0 + 1, 0, standard},
        {"Path3AsStandard", LineMode::Path0 + 3, 0, standard},
        {"AllPath", LineMode::AllPath, 0, {1, 3, 1, 3, 1, 3}},
        {"RackToRackOnlyIntoRackOne", LineMode::RackToRack, 0, {1, 3}},
        {"SelectBoxInRackOne", LineMode::SelectUnit, Id(1, 0), {0, 2, 1, 3, 1, 3}},
        {"SelectController", LineMode::SelectUnit, Id(0, 0), {1, 3, 0, 2, 0, 2}},
        {"AboveNineAsStandard", 10, 0, standard},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PensOf(layout, c.mode, c.selected), c.pens);
    }
}

TEST(TwoRackFigure, RackToRackWithTheFirstBoxInRackOneDrawsTheControllerCable) {
    const std::vector<std::string> units = {"ORN210 L0,0 P0,0 #00", "QLE L0,1 P1,0 #01", "QLE L0,2 P1,1 #02"};
    for (int dual : {1, 0}) {
        SCOPED_TRACE(dual);
        auto model = Orn210(units, dual);
        const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
        // When the first box is in rack 1, the controller's cables are the ones crossing racks.
        // Only one is routed without the dual flag.
        const std::vector<int> expected = dual ? std::vector<int>{1, 3} : std::vector<int>{1};
        EXPECT_EQ(PensOf(layout, LineMode::RackToRack), expected);
    }
}

TEST(TwoRackFigure, NeighboursAndCablingAlongThePath) {
    auto model = Orn210(kUnits);
    const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 0), Id(0, 1));
    EXPECT_EQ(layout.Neighbour(Id(0, 0), 1), 0);
    EXPECT_EQ(layout.Neighbour(Id(0, 1), 1), Id(0, 0));
    // #02 in rack 1 steps forward (direction 0) to #03 back in rack 0, and backward (direction 1)
    // to #01.
    EXPECT_EQ(layout.Neighbour(Id(1, 0), 0), Id(0, 2));
    EXPECT_EQ(layout.Neighbour(Id(1, 0), 1), Id(0, 1));
    EXPECT_EQ(layout.Neighbour(Id(0, 2), 0), 0);
    EXPECT_TRUE(layout.IsCabled(Id(0, 0)));
    EXPECT_TRUE(layout.IsCabled(Id(0, 2)));
    // A position with no box on the path is not cabled.
    EXPECT_FALSE(layout.IsCabled(Id(0, 5)));

    auto alone = Orn210({"ORN210 L0,0 P0,0 #00"});
    const WiringLayout lone(*alone, StandardSettings(), TwoRackRow());
    EXPECT_FALSE(lone.IsCabled(Id(0, 0))) << "a controller without boxes";
    EXPECT_TRUE(RouteCables(lone, LineMode::AllPath, 0).empty());
}

TEST(TwoRackFigure, LayoutLabelsAndLabelsAfterARelabel) {
    auto model = Orn210(kUnits);
    const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
    const UnitBox& ctl = *layout.Controller();
    const UnitBox& box = *layout.BoxOf(Id(1, 0));
    // Initial labels put one more blank before the id than Label does, and the box in rack 1 slot
    // 0 shows its own id, #02.
    EXPECT_EQ(layout.InitialLabel(ctl, true, false, 0), "ORN210  #00");
    EXPECT_EQ(layout.InitialLabel(box, true, false, 0), "QLE      #02");
    EXPECT_EQ(layout.InitialLabel(*layout.BoxOf(Id(1, 5)), true, false, 0), std::string(9, ' '));
    const struct {
        const char* name;
        const UnitBox& box;
        bool unitId, serial;
        std::string label;
    } kCases[] = {
        {"ControllerIdOnly", ctl, true, false, "ORN210 #00"},
        {"ControllerBoth", ctl, true, true, "ORN210 #00/C1"},
        {"ControllerCodeOnly", ctl, false, true, "ORN210 C1"},
        {"BoxIdOnly", box, true, false, "QLE     #02"},
        {"BoxEmptyCodeIsEightBlanks", box, true, true, "QLE     #02/        "},
        {"BoxCodeOnly", box, false, true, "QLE " + std::string(4 + 8, ' ')},
        {"Neither", box, false, false, "QLE "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.Label(c.box, c.unitId, c.serial, 0), c.label);
    }
}

TEST(TwoRackFigure, ClickBoundaries) {
    auto model = Orn210(kUnits);
    const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
    const struct {
        const char* name;
        ui::Point at;
        int id;
    } kCases[] = {
        {"ControllerCorner", {5, 500}, Id(0, 0)},
        {"RackZeroRightEdge", {305, 510}, Id(0, 0)},
        {"GapBetweenRacksLeft", {306, 510}, 0},
        {"GapBetweenRacksRight", {309, 510}, 0},
        {"RackOnePositionZero", {310, 510}, Id(1, 0)},
        {"GapBetweenRows", {100, 498}, 0},
        {"EmptyPosition", {400, 480}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.HitTest(c.at), c.id);
    }
}

TEST(TwoRackFigureBadInput, UnitsOutsideTheGridAndIdsOutsideTheRacksFindNothing) {
    // P0,21 is past the last slot and P2,0 is past the last rack, so neither unit gets a box, yet
    // the grid still has 42 boxes.
    auto model = Orn210({"ORN210 L0,0 P0,0 #00", "QLE L0,1 P0,21 #01", "QLE L0,2 P2,0 #02"});
    const WiringLayout layout(*model, StandardSettings(), TwoRackRow());
    EXPECT_EQ(layout.Boxes().size(), 42u);
    // The path's first unit has no box, so no cable is routed at all, not even from the
    // controller.
    EXPECT_TRUE(RouteCables(layout, LineMode::Standard, 0).empty()) << "the first box has no box";
    for (int id : {0, 3000, Id(2, 0), 9999}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(layout.BoxOf(id), nullptr);
        EXPECT_EQ(NextUnit(layout, id, 0), 0);
        EXPECT_EQ(layout.Neighbour(id, 0), 0);
        EXPECT_FALSE(layout.IsCabled(id));
    }
}

}  // namespace
