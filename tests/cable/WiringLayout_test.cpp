/*
 * Checks how WiringLayout places the units of a ten-rack configuration into boxes, labels them,
 * hit-tests points and finds the units cabled to a selected one. Each test builds the model with
 * TenRacks and lays it out with the standard settings. It then compares exact rectangles, slots
 * and strings, with unit ids from Id(rack, row).
 */
#include "cable/WiringLayout.h"

#include <gtest/gtest.h>

#include "tests/cable/CableFixture.h"

namespace {

using cable_test::Id;
using cable_test::kController;
using cable_test::TenRacks;
using model_test::StandardSettings;

TEST(WiringLayout, ControllerOnlyFillsEveryRackWithEmptyBoxes) {
    auto model = TenRacks({kController});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // Rack 0 has boxes for rows 0 to 18, and each of the other nine racks for rows 0 to 20: 19 +
    // 189 = 208 boxes.
    ASSERT_EQ(layout.Boxes().size(), 19u + 9u * 21u);
    const UnitBox* ctl = layout.BoxOf(Id(0, 0));
    ASSERT_NE(ctl, nullptr);
    EXPECT_TRUE(ctl->controller);
    EXPECT_EQ(ctl->rect, (ui::Rect{5, 467, 305, 520}));
    // Rack 0 stacks upward from the 53-pixel-tall controller at y 467, in steps of 23. Row 1
    // stands at 444 and row 18 at 444 - 17 × 23 = 53.
    EXPECT_EQ(layout.BoxOf(Id(0, 18))->rect, (ui::Rect{5, 53, 305, 73}));
    EXPECT_EQ(layout.BoxOf(Id(0, 19)), nullptr);
    // Racks stand 305 pixels apart from x 5, so rack 9 starts at 5 + 9 × 305 = 2750. Its rows run
    // from y 500 down to 500 - 20 × 23 = 40.
    EXPECT_EQ(layout.BoxOf(Id(9, 0))->rect, (ui::Rect{2750, 500, 3050, 520}));
    EXPECT_EQ(layout.BoxOf(Id(9, 20))->rect, (ui::Rect{2750, 40, 3050, 60}));
    const UnitBox* empty = layout.BoxOf(Id(3, 5));
    EXPECT_EQ(empty->kind, UnitKind::None);
    EXPECT_EQ(layout.InitialLabel(*empty), "        ");
}

TEST(WiringLayout, DoubleHeightBoxTakesTwoSlotsAndPushesTheRackUp) {
    auto model = TenRacks({kController, "QLI.A L0,0 P1,1 #01", "QLI.B L1,0 P1,1 #01", "QLE L2,0 P1,2 #02",
                           "QLE L2,1 P1,20 #03"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    const UnitBox* qli = layout.BoxOf(Id(1, 1));
    ASSERT_NE(qli, nullptr);
    EXPECT_EQ(qli->kind, UnitKind::QliFirst);
    // A box's slot is its upper slot. The QLI at row 1 covers slots 1 and 2, so it runs up 43
    // pixels from slot 1's bottom at 497 to 454.
    EXPECT_EQ(qli->slot, 2);
    EXPECT_EQ(qli->rect, (ui::Rect{310, 454, 610, 497}));
    EXPECT_EQ(layout.BoxOf(Id(1, 2))->slot, 3);
    // Every row after the tall box moves one slot up. Row 19 lands in the last slot, 20, and row
    // 20 gets none.
    EXPECT_EQ(layout.BoxOf(Id(1, 19))->slot, 20);
    EXPECT_EQ(layout.BoxOf(Id(1, 20)), nullptr);
}

TEST(WiringLayout, UnitsPastTheSlotsOrWithoutTheirHalfGetNoBox) {
    auto model = TenRacks({kController, "QL72 L0,0 P0,18 #01", "QLI.a L1,0 P2,0 #02", "QLE L2,0 P2,1 #03"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    EXPECT_EQ(layout.BoxOf(Id(0, 18)), nullptr) << "its upper slot would be 19";
    EXPECT_EQ(layout.BoxOf(Id(2, 0)), nullptr) << "a lone half";
    EXPECT_EQ(layout.BoxOf(Id(2, 1))->slot, 1) << "the lone half takes no slot";
}

TEST(WiringLayout, ControllerHigherInRackZeroHasItsOwnBoxAndTheBoxesBelowStandLow) {
    auto model = TenRacks({"ORN_QX L-2,-2 P0,1 #00", "QLE L0,0 P0,0 #01"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // With the controller at row 1, row 0's QLE keeps the bottom slot. The controller box stands
    // 23 pixels higher than in the first test.
    EXPECT_EQ(layout.Controller()->id, Id(0, 1));
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 444, 305, 497}));
    EXPECT_EQ(layout.BoxOf(Id(0, 0))->rect, (ui::Rect{5, 500, 305, 520}));
}

struct LabelCase {
    const char* name;
    int unitId, serial, model;
    const char* text;
};

TEST(WiringLayout, LabelsFollowBothToggles) {
    auto model = TenRacks({"ORN_QX L-2,-2 P0,0 #00 s=ABC123", "QLE L0,0 P1,0 #01 s=X1", "QLI.A L1,0 P1,1 #02",
                           "QLI.B L2,0 P1,1 #03 s=Q9", "QLA L0,1 P2,0 #04"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // Each box is labelled four ways, by whether the unit id and the serial are shown; the last
    // field is the model argument.
    const struct {
        const char* name;
        int id;
        LabelCase cases[4];
    } kBoxes[] = {
        {"Controller",
         Id(0, 0),
         {{"Both", 1, 1, 4, "ORN QX         ABC123  "},
          {"IdOnly", 1, 0, 4, "ORN QX"},
          {"SerialOnly", 0, 1, 4, "ORN QX ABC123  "},
          {"Neither", 0, 0, 4, "ORN QX"}}},
        {"Unit",
         Id(1, 0),
         {{"Both", 1, 1, 4, "QLE     #01    /X1"},
          {"IdOnly", 1, 0, 4, "QLE     #01"},
          {"SerialOnly", 0, 1, 4, "QLE     X1"},
          {"Neither", 0, 0, 4, "QLE "}}},
        {"QliBox",
         Id(1, 1),
         {{"Both", 1, 1, 4, "QLI     #02&&#03/Q9"},
          {"IdOnly", 1, 0, 4, "QLI     #02&&#03"},
          {"SerialOnly", 0, 1, 4, "QLI     Q9"},
          {"Neither", 0, 0, 4, "QLI "}}},
        {"UnitWithoutCode",
         Id(2, 0),
         {{"Both", 1, 1, 4, "QLA     #04    /        "},
          {"IdOnly", 1, 0, 4, "QLA     #04"},
          {"SerialOnly", 0, 1, 4, "QLA             "},
          {"Neither", 0, 0, 4, "QLA "}}},
    };
    for (const auto& box : kBoxes) {
        for (const LabelCase& c : box.cases) {
            SCOPED_TRACE(std::string(box.name) + "/" + c.name);
            EXPECT_EQ(layout.Label(*layout.BoxOf(box.id), c.unitId, c.serial, c.model), c.text);
        }
    }
}

TEST(WiringLayout, ControllerLabelOfOtherCodeLengthsAndTheQl72Model) {
    // Model 6 shifts a seven-letter code one column right of where model 4 puts it. A six-letter
    // code gets the same padding under model 4 in the test above.
    const struct {
        const char* name;
        const char* serial;
        int model;
        const char* text;
    } kCases[] = {
        {"SevenLettersQl72Model", "ABCD123", 6, "ORN QX          ABCD123"},
        {"SevenLettersOtherModel", "ABCD123", 4, "ORN QX         ABCD123"},
        {"SixLettersQl72Model", "ABC123", 6, "ORN QX         ABC123  "},
        {"NoCodeQl72Model", "", 6, "ORN QX                 "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string unit = "ORN_QX L-2,-2 P0,0 #00";
        // An empty serial leaves the s= field out, so the controller has no code at all.
        if (*c.serial) unit += std::string(" s=") + c.serial;
        auto model = TenRacks({unit});
        const WiringLayout layout(*model, StandardSettings(), TenRackRow());
        EXPECT_EQ(layout.Label(*layout.Controller(), true, true, c.model), c.text);
    }
}

TEST(WiringLayout, HitsTheBoxesButNotTheGapsNorEmptyPositions) {
    auto model = TenRacks({kController, "QL72 L0,0 P1,0 #01", "QLE L0,1 P1,1 #02"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // The QL72 box stands at slot 1 (y 477) over 43 pixels; the QLE box at slot 2 (y 454).
    const struct {
        const char* name;
        ui::Point at;
        int id;
    } kCases[] = {
        {"Ql72Top", {310, 477}, Id(1, 0)},
        {"Ql72FortiethPixel", {610, 517}, Id(1, 0)},
        {"Ql72LowestThreePixels", {400, 518}, 0},
        {"GapAboveQle", {400, 475}, 0},
        {"QleBottomEdge", {400, 474}, Id(1, 1)},
        {"BetweenRacks", {612, 460}, 0},
        {"EmptyPosition", {400, 431}, 0},
        {"ControllerTopLeft", {5, 467}, Id(0, 0)},
        {"Nowhere", {-50, -50}, 0},
    };
    // The QL72's rect reaches 520, but only y 477 to 517 hit it. Row 474, the QLE's bottom edge,
    // hits, and the gap at 475 to 476 does not. x 612 lies between rack 1's box end at 610 and
    // rack 2 at 615. y 431 is slot 3's top, where no unit stands.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.HitTest(c.at), c.id);
    }
}

TEST(WiringLayout, NeighboursAreTheUnitsCabledToTheSelectedOne) {
    auto model =
        TenRacks({kController, "QLE L0,0 P1,0 #01", "QLE L0,1 P1,1 #02", "QLE L3,0 P3,0 #04",
                  "QLI.A L3,1 P2,0 #03", "QLI.B L0,2 P2,0 #03", "QLE L0,3 P3,1 #05", "QLE L3,2 P3,2 #06"});
    const WiringLayout layout(*model, StandardSettings(), TenRackRow());
    // The QLI box's "A" half is on path 3, its "B" half on path 0 one height up.
    const struct {
        const char* name;
        int selected;
        int expected[4];
    } kCases[] = {
        {"Controller", Id(0, 0), {Id(1, 0), 0, 0, Id(3, 0)}},
        {"FirstOfPath", Id(1, 0), {Id(1, 1), Id(0, 0), 0, 0}},
        {"QliBox", Id(2, 0), {Id(3, 2), Id(3, 0), Id(3, 1), Id(1, 1)}},
        {"EmptyPosition", Id(4, 0), {0, 0, 0, 0}},
    };
    // d runs over the four neighbour directions, and 0 means no unit that way; an empty position
    // has none in any direction.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int d = 0; d < 4; ++d) EXPECT_EQ(layout.Neighbour(c.selected, d), c.expected[d]) << d;
    }
}

}  // namespace
