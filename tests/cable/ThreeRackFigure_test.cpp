/*
 * Checks the three-rack ORN230 figure, where the controller drives two paths and a QLI unit splits
 * into an "A" half and a "B" half in one box. kUnits is the shared model. In a unit code, the two
 * numbers after P give the rack and slot of its Id, and the two after L give its path and row.
 * Tests build the layout once and then check box rectangles, port figures, the exact cable list,
 * pens in each LineMode, neighbours in four directions, labels and hit tests. The last two tests
 * feed units past a rack's 42 units and ids outside the racks, and expect empty results rather
 * than failures.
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

// Gives model code 2 and three racks of 42 units.
std::unique_ptr<CConstCtrl_Base> Orn230(const std::vector<std::string>& units) {
    return ModelOfCode(2, units, {42, 42, 42});
}

// Path 0: #01, the QLI box's "B" half, #04 (rack 2); path 1: the "A" half, the QLO box (rack 1).
const std::vector<std::string> kUnits = {"ORN230 L1,0 P0,0 #00 s=C1", "QLE L0,1 P0,1 #01",
                                         "QLI.A L1,1 P0,2 #02",       "QLI.B L0,2 P0,2 #02",
                                         "QLO L1,2 P1,0 #03 s=AB",    "QLE L0,3 P2,0 #04"};

// Routes cables once and keeps only their pens, so a mode's expectations can be written as one pen
// per cable in route order.
std::vector<int> PensOf(const WiringLayout& layout, int mode, int selected = 0) {
    std::vector<int> pens;
    for (const Cable& c : RouteCables(layout, mode, selected)) pens.push_back(c.pen);
    return pens;
}

TEST(ThreeRackFigure, BoxesStackFromTheBottomByTheirUnits) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    // The controller here takes 2 units and 20 pixels, like a plain box.
    EXPECT_EQ(layout.Controller()->rect, (ui::Rect{5, 500, 305, 520}));
    EXPECT_EQ(layout.BoxOf(Id(0, 1))->rect, (ui::Rect{5, 477, 305, 497}));
    // The QLI box spans 4 units and the QLO box 5, giving 43 and 53 pixels. Each box sits 3 pixels
    // above the one below.
    EXPECT_EQ(layout.BoxOf(Id(0, 2))->rect, (ui::Rect{5, 431, 305, 474})) << "the QLI box, 43 pixels";
    EXPECT_EQ(layout.BoxOf(Id(0, 2))->kind, UnitKind::QliFirst);
    EXPECT_EQ(layout.BoxOf(Id(0, 3))->rect, (ui::Rect{5, 408, 305, 428}));
    EXPECT_EQ(layout.BoxOf(Id(1, 0))->rect, (ui::Rect{310, 467, 610, 520})) << "the QLO box, 53 pixels";
    EXPECT_EQ(layout.BoxOf(Id(1, 1))->rect, (ui::Rect{310, 444, 610, 464}));
    EXPECT_EQ(layout.BoxOf(Id(2, 0))->rect, (ui::Rect{615, 500, 915, 520}));
    // Twenty plain boxes of 23 pixels each (20 plus the 3-pixel gap) lift slot 20's bottom to 520
    // - 460 = 60.
    EXPECT_EQ(layout.BoxOf(Id(2, 20))->rect, (ui::Rect{615, 40, 915, 60})) << "21 boxes of 2 units";
    // Worked count for rack 0: 2 + 2 + 4 + 17 x 2 = 42 fits through slot 19, and slot 20 would
    // make 44.
    EXPECT_EQ(layout.BoxOf(Id(0, 20)), nullptr) << "2 + 2 + 4 + 18 x 2 units pass 42";
    EXPECT_NE(layout.BoxOf(Id(0, 19)), nullptr);
}

TEST(ThreeRackFigure, PortFiguresOfControllerQliQloAndBoxes) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    const std::vector<PortFigure> ports = PortFigures(layout, 2);
    // Per box: the controller's four squares, four for #01, eight for the QLI box (four squares,
    // then four circles), six for the QLO box, and four for #04.
    ASSERT_EQ(ports.size(), 4u + 4u + 8u + 6u + 4u);
    const ui::Rect controller[] = {
        {32, 505, 42, 515}, {52, 505, 62, 515}, {247, 505, 257, 515}, {267, 505, 277, 515}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ports[i], (PortFigure{controller[i], true, false})) << i;
    EXPECT_EQ(ports[4], (PortFigure{{50, 479, 60, 489}, true, false})) << "#01's OUT square";
    // The QLI box's squares come before its circles, so its first circle is four figures later, at
    // ports[12].
    EXPECT_EQ(ports[8], (PortFigure{{23, 443, 33, 453}, true, false})) << "the QLI box's first square";
    EXPECT_EQ(ports[12], (PortFigure{{9, 443, 19, 453}, false, false})) << "the QLI box's first circle";
    // The QLO box: OUT squares, IN circles, black N/A squares.
    EXPECT_EQ(ports[16], (PortFigure{{336, 486, 346, 496}, true, false}));
    // Order in the QLO box: two OUT squares (16, 17), two IN circles (18, 19), then the two filled
    // N/A squares (20, 21).
    EXPECT_EQ(ports[18], (PortFigure{{317, 486, 327, 496}, false, false}));
    EXPECT_EQ(ports[20], (PortFigure{{355, 486, 365, 496}, true, true}));
    EXPECT_EQ(ports[21], (PortFigure{{594, 492, 604, 502}, true, true}));
}

TEST(ThreeRackFigure, CablesRunThroughTheQliPairThatWrapsFromPathOneToPathZero) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    // Cables come in pairs per hop, pen 0 then pen 2. The path 0 hops run first, including the
    // wrap through the "B" half; the path 1 hops follow.
    const std::vector<Cable> expected = {
        {{32, 510}, {25, 484}, 0},   {{247, 510}, {250, 490}, 2},  // controller to #01, path 0
        {{52, 510}, {249, 454}, 0},  {{267, 510}, {277, 454}, 2},  // to the "A" half, path 1
        {{50, 484}, {9, 448}, 0},    {{275, 490}, {37, 448}, 2},   // #01 to the "B" half
        {{23, 448}, {635, 507}, 0},  {{51, 448}, {860, 513}, 2},   // "B" half to #04
        {{263, 454}, {317, 491}, 0}, {{291, 454}, {556, 497}, 2},  // "A" half to the QLO box
    };
    EXPECT_EQ(RouteCables(layout, LineMode::Standard, 0), expected);
}

TEST(ThreeRackFigure, QliBoxFirstOnBothPathsTakesEachPathAtItsOwnHalf) {
    // The "A" half on path 0 and the "B" half on path 1, both first after the controller.
    auto model = Orn230({"ORN230 L1,0 P0,0 #00", "QLI.A L0,1 P0,1 #01", "QLI.B L1,1 P0,1 #01",
                         "QLE L0,2 P0,2 #02", "QLE L1,2 P0,3 #03"});
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    // Here the QLI box is slot 1, so it is 43 pixels tall and sits right above the controller at
    // 497.
    EXPECT_EQ(layout.BoxOf(Id(0, 1))->rect, (ui::Rect{5, 454, 305, 497}));
    const std::vector<Cable> expected = {
        {{32, 510}, {249, 477}, 0}, {{247, 510}, {277, 477}, 2},  // to the "A" half, path 0
        {{52, 510}, {9, 471}, 0},   {{267, 510}, {37, 471}, 2},   // to the "B" half, path 1
        {{263, 477}, {25, 438}, 0}, {{291, 477}, {250, 444}, 2},  // "A" half to #02
        {{23, 471}, {25, 415}, 0},  {{51, 471}, {250, 421}, 2},   // "B" half to #03
    };
    EXPECT_EQ(RouteCables(layout, LineMode::Standard, 0), expected);
    // Row 0 of path 0 is empty; the controller, in row 0 of path 1, stands before the "B" half.
    const int neighbours[4] = {Id(0, 2), 0, Id(0, 3), Id(0, 0)};
    // Directions 0 and 1 step next and previous along the "A" half's path, and 2 and 3 along the
    // "B" half's path. This is why direction 1 gives nothing and direction 3 gives the controller.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(layout.Neighbour(Id(0, 1), d), neighbours[d]) << d;
}

TEST(ThreeRackFigure, TwoQloBoxesLeaveTheTopThreePositionsWithoutABox) {
    std::vector<std::string> units = {"ORN230 L1,0 P0,0 #00", "QLO L0,1 P1,0 #01", "QLO L0,2 P1,1 #02"};
    // Rows 2 to 20 add 19 QLE boxes, more than rack 1 can hold after the two QLO boxes.
    for (int row = 2; row < 21; ++row)
        units.push_back("QLE L0," + std::to_string(row + 1) + " P1," + std::to_string(row) + " #" +
                        std::to_string(row));
    auto model = Orn230(units);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    const UnitBox* top = layout.BoxOf(Id(1, 17));
    ASSERT_NE(top, nullptr) << "2 x 5 + 16 x 2 units make 42";
    // Worked count: 2 x 5 + 16 x 2 = 42, so the slot 17 box is the last one and ends 43 pixels
    // from the top.
    EXPECT_EQ(top->rect, (ui::Rect{310, 43, 610, 63}));
    for (int row = 18; row < 21; ++row) EXPECT_EQ(layout.BoxOf(Id(1, row)), nullptr) << row;
    // A click above the last box that fits finds no unit.
    EXPECT_EQ(layout.HitTest({400, 30}), 0);
}

TEST(ThreeRackFigure, EachModeHighlightsItsCables) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    // Pen 0 and pen 2 mark the two sides; a highlighted cable uses the pen one higher, 1 or 3.
    const std::vector<int> standard = {0, 2, 0, 2, 0, 2, 0, 2, 0, 2};
    // Each case gives the mode, the selected id and one pen per cable in the order of the Cables
    // test above.
    const struct {
        const char* name;
        int mode;
        int selected;
        std::vector<int> pens;
    } kCases[] = {
        {"Standard", LineMode::Standard, 0, standard},
        {"Route0", LineMode::Route0, 0, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {"Route1", LineMode::Route1, 0, {0, 3, 0, 3, 0, 3, 0, 3, 0, 3}},
        {"Path0", LineMode::Path0, 0, {1, 3, 0, 2, 1, 3, 1, 3, 0, 2}},
        {"Path1", LineMode::Path0 + 1, 0, {0, 2, 1, 3, 0, 2, 0, 2, 1, 3}},
        {"Path2AsStandard", LineMode::Path0 + 2, 0, standard},
        {"Path3AsStandard", LineMode::Path0 + 3, 0, standard},
        {"AllPath", LineMode::AllPath, 0, {1, 3, 1, 3, 1, 3, 1, 3, 1, 3}},
        {"RackToRack", LineMode::RackToRack, 0, {0, 2, 0, 2, 0, 2, 1, 3, 1, 3}},
        {"SelectQliBox", LineMode::SelectUnit, Id(0, 2), {0, 2, 1, 3, 1, 3, 1, 3, 1, 3}},
        {"SelectController", LineMode::SelectUnit, Id(0, 0), {1, 3, 1, 3, 0, 2, 0, 2, 0, 2}},
        {"EightPathModeAsStandard", LineMode::Path4, 0, standard},
        {"NegativeModeAsStandard", -1, 0, standard},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Path modes past the model's two paths, and modes outside the table such as Path4 or -1,
        // give the standard pens. RackToRack highlights the two hops that leave rack 0, and
        // SelectUnit highlights each hop touching the selected box.
        EXPECT_EQ(PensOf(layout, c.mode, c.selected), c.pens);
    }
}

TEST(ThreeRackFigure, NeighboursOfTheControllerOfBoxesAndOfAQliBox) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    // For the controller, directions 0 and 1 give the first box of each path. For the QLI box all
    // four directions are used, and an empty position gives zeros everywhere.
    const struct {
        const char* name;
        int selected;
        int neighbours[4];
    } kCases[] = {
        {"Controller", Id(0, 0), {Id(0, 1), Id(0, 2), 0, 0}},
        {"FirstBoxOfPathZero", Id(0, 1), {Id(0, 2), Id(0, 0), 0, 0}},
        {"QliBoxAlongBothHalves", Id(0, 2), {Id(1, 0), Id(0, 0), Id(2, 0), Id(0, 1)}},
        {"LastBoxOfPathOne", Id(1, 0), {0, Id(0, 2), 0, 0}},
        {"EmptyPosition", Id(1, 1), {0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int d = 0; d < 4; ++d) EXPECT_EQ(layout.Neighbour(c.selected, d), c.neighbours[d]) << d;
    }
}

TEST(ThreeRackFigure, LayoutLabelsAndLabelsAfterARelabel) {
    auto model = Orn230({"ORN230 L1,0 P0,0 #00 s=C1", "QLE L0,1 P0,1 #01", "QLO L1,1 P1,0 #02 s=AB  "});
    CIniSetting names = StandardSettings();
    const WiringLayout offered(*model, names, ThreeRackRow());
    const UnitBox& ctl = *offered.Controller();
    const UnitBox& box = *offered.BoxOf(Id(0, 1));
    const UnitBox& qlo = *offered.BoxOf(Id(1, 0));
    // Initial labels use one more blank before the id than Label does: "ORN230  #00" against
    // "ORN230 #00". An empty position gets nine blanks.
    EXPECT_EQ(offered.InitialLabel(ctl, true, false, 2), "ORN230  #00");
    EXPECT_EQ(offered.InitialLabel(box, true, false, 2), "QLE      #01");
    EXPECT_EQ(offered.InitialLabel(*offered.BoxOf(Id(2, 0)), true, false, 2), std::string(9, ' '));
    const struct {
        const char* name;
        const UnitBox& box;
        bool unitId, serial;
        std::string label;
    } kCases[] = {
        {"ControllerIdOnly", ctl, true, false, "ORN230 #00"},
        {"ControllerBoth", ctl, true, true, "ORN230 #00/C1" + std::string(13, ' ')},
        {"ControllerCodeOnly", ctl, false, true, "ORN230 C1" + std::string(13, ' ')},
        {"ControllerNeither", ctl, false, false, "ORN230"},
        {"BoxIdOnly", box, true, false, "QLE     #01"},
        {"BoxEmptyCode", box, true, true, "QLE     #01/" + std::string(15, ' ')},
        {"QloCodeTrimmedThenPadded", qlo, false, true, "QLO     AB" + std::string(13, ' ')},
        {"BoxNeither", box, false, false, "QLE "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offered.Label(c.box, c.unitId, c.serial, 2), c.label);
    }
    // The layout is rebuilt after the settings change, because `offered` keeps labelling with the
    // settings it was built from.
    names.m_DRIVE_BOX4 = "off";
    const WiringLayout off(*model, names, ThreeRackRow());
    // With the QLO type off, an empty code becomes eight blanks and the controller's code is not
    // padded.
    EXPECT_EQ(off.Label(*off.BoxOf(Id(0, 1)), true, true, 2), "QLE     #01/        ");
    EXPECT_EQ(off.Label(*off.Controller(), true, true, 2), "ORN230 #00/C1");
}

TEST(ThreeRackFigure, ClickSelectsByTheHitHeightOfEachKind) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    const struct {
        const char* name;
        ui::Point at;
        int id;
    } kCases[] = {
        {"ControllerBottomEdge", {5, 520}, Id(0, 0)}, {"ControllerRightEdge", {305, 500}, Id(0, 0)},
        {"GapAboveController", {100, 498}, 0},        {"QliTop", {100, 431}, Id(0, 2)},
        {"QliFortiethPixel", {100, 471}, Id(0, 2)},   {"QliLowestPixels", {100, 472}, 0},
        {"QloLowestPixel", {400, 520}, Id(1, 0)},     {"EmptyPosition", {400, 450}, 0},
        {"GapBetweenRacks", {307, 510}, 0},           {"GapBeforeRackTwo", {612, 510}, 0},
        {"RackTwoLeftEdge", {615, 510}, Id(2, 0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.HitTest(c.at), c.id);
    }
}

TEST(ThreeRackFigureBadInput, UnitPastTheFortyTwoUnitsGetsNoBoxPortCableOrHit) {
    std::vector<std::string> units = {"ORN230 L1,0 P0,0 #00", "QLE L0,1 P0,1 #01"};
    // Nine QLO units fill rack 1, slots 0 to 8, on path 0 after #01.
    for (int row = 0; row < 9; ++row)
        units.push_back("QLO L0," + std::to_string(row + 2) + " P1," + std::to_string(row) + " #1" +
                        std::to_string(row));
    auto model = Orn230(units);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    EXPECT_NE(layout.BoxOf(Id(1, 7)), nullptr);
    EXPECT_EQ(layout.BoxOf(Id(1, 8)), nullptr) << "9 x 5 units pass 42";
    EXPECT_EQ(NextUnit(layout, Id(1, 7), 0), 0);
    // Worked count: 4 controller squares + 4 for #01 + 6 for each of the 8 QLO boxes that fit; the
    // ninth QLO adds none.
    EXPECT_EQ(PortFigures(layout, 2).size(), 4u + 4u + 8u * 6u);
    EXPECT_EQ(layout.HitTest({400, layout.BoxOf(Id(1, 7))->rect.top - 10}), 0);
    // Nine hops, two cables each: controller to #01, #01 to the first QLO, then seven QLO to QLO
    // hops. The hop into the ninth QLO is left out.
    EXPECT_EQ(RouteCables(layout, LineMode::Standard, 0).size(), 2u * 9u)
        << "from the controller, #01, 7 QLO";
}

TEST(ThreeRackFigureBadInput, IdsOutsideTheRacksFindNothing) {
    auto model = Orn230(kUnits);
    const WiringLayout layout(*model, StandardSettings(), ThreeRackRow());
    // Covers 0, a plain number, a rack past the third, and a negative id. Selecting any of them
    // highlights nothing, so the pens match Standard.
    for (int id : {0, 3000, Id(3, 0), 9999, -1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(layout.BoxOf(id), nullptr);
        EXPECT_EQ(NextUnit(layout, id, 0), 0);
        for (int d = 0; d < 4; ++d) EXPECT_EQ(layout.Neighbour(id, d), 0);
        EXPECT_EQ(PensOf(layout, LineMode::SelectUnit, id), PensOf(layout, LineMode::Standard));
    }
}

}  // namespace
