/*
 * Checks the two-rack figure shown when the view is a CWiringXSDlg, for an ORN210 whose single
 * path runs from rack 0 into rack 1 and back. Open rebuilds the model, sets its SD control flag
 * and reopens the dialog. That flag decides whether the controller's second port and cable are
 * drawn. Tests that open more than once end the dialog before reopening, and TearDown ends it
 * again.
 */
#include "cable/CWiringXSDlg.h"

#include <gtest/gtest.h>

#include "cable/LineMode.h"
#include "platform/ui/testing/Testing.h"
#include "tests/cable/CableFixture.h"
#include "tests/cable/WindowFixture.h"

namespace {

namespace t = ui::test;
using cable_test::CaptionMismatches;
using cable_test::CountingModelWith;
using cable_test::ExpectClickSelects;
using cable_test::Id;
using cable_test::kBase;
using cable_test::kDottedBlue;
using cable_test::kDottedRed;
using cable_test::kSelect;
using cable_test::kSolidBlue;
using cable_test::kSolidRed;
using cable_test::MiddleOf;
using cable_test::OpenFigure;
using cable_test::PensAfter;
using cable_test::Shot;
using cable_test::ShownColor;
using cable_test::ViewOf;

// The path: #01 in rack 0, #02 in rack 1, back to #03 in rack 0.
const std::vector<std::string> kUnits = {"ORN210 L0,0 P0,0 #00 s=C1", "QLE L0,1 P0,1 #01",
                                         "QLE L0,2 P1,0 #02", "QLE L0,3 P0,2 #03"};

class WiringXSDlgTest : public ::testing::Test {
  protected:
    // There is no SetUp, so every test calls Open before touching view.
    void Open(const std::vector<std::string>& units, int dual) {
        t::Reset();
        model = CountingModelWith(2, units);
        model->Set_SD_Control(dual);
        ASSERT_TRUE(OpenFigure(dlg, model.get(), 0));
        view = ViewOf(dlg);
        ASSERT_NE(dynamic_cast<CWiringXSDlg*>(view), nullptr);
    }
    void TearDown() override { dlg.EndDialog(ui::kIdCancel); }

    std::unique_ptr<cable_test::CountingModel> model;
    CWiringDlg dlg;
    CWiringPQDlg* view = nullptr;
};

// Rack 1 has a box item at row 20 even though it is empty, spanning y 40 to 60: 20 slots of 23
// pixels above the 520 baseline. Caption 1001 exists but 1002 does not, matching the two racks.
TEST_F(WiringXSDlgTest, TwoFixedRacksWithTheLayoutLabelsAndCaptions) {
    Open(kUnits, 1);
    EXPECT_EQ(view->ItemRect(Id(0, 0)), (ui::Rect{5, 500, 305, 520}));
    EXPECT_EQ(view->ItemRect(Id(1, 20)), (ui::Rect{310, 40, 610, 60}));
    EXPECT_EQ(view->ItemText(Id(0, 0)), "ORN210  #00");
    EXPECT_EQ(view->ItemText(Id(1, 0)), "QLE      #02");
    EXPECT_EQ(view->ItemText(Id(1, 20)), std::string(9, ' '));
    EXPECT_TRUE(view->HasItem(1001));
    EXPECT_FALSE(view->HasItem(1002));
}

// This is the same toggle sequence as in the S figure, except that a box without a code is padded
// with 8 spaces instead of 15.
TEST_F(WiringXSDlgTest, LabelsFollowEachToggle) {
    Open(kUnits, 1);
    const struct {
        const char* name;
        int toggle;
        std::string controller, box;
    } kSteps[] = {
        {"IdOff", 1025, "ORN210", "QLE "},
        {"CodeOn", 1026, "ORN210 C1", "QLE     " + std::string(8, ' ')},
        {"IdOn", 1025, "ORN210 #00/C1", "QLE     #02/" + std::string(8, ' ')},
        {"CodeOff", 1026, "ORN210 #00", "QLE     #02"},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(t::Click(dlg, s.toggle));
        EXPECT_EQ(view->ItemText(Id(0, 0)), s.controller);
        EXPECT_EQ(view->ItemText(Id(1, 0)), s.box);
        EXPECT_EQ(view->ItemText(Id(1, 5)), std::string(9, ' '));
    }
}

// With the flag set, the controller shows two ports, and a second cable leaves at x 255. Without
// it there is one port and five segments. The first segment climbs from (45, 510) to x 25 in rack
// 0, and the last one ends back in rack 0 at (250, 467).
TEST_F(WiringXSDlgTest, ControllerOnePortAndCableOnlyWhenDual) {
    for (int dual : {1, 0}) {
        SCOPED_TRACE(dual);
        Open(kUnits, dual);
        const t::Recording r = t::Paint(*view);
        ASSERT_EQ(r.shapes.size(), (dual ? 2u : 1u) + 3u * 4u);
        EXPECT_EQ(r.shapes[0].rect, (ui::Rect{45, 505, 55, 515}));
        ASSERT_EQ(r.segments.size(), dual ? 6u : 5u) << "the cables between boxes on both sides";
        EXPECT_EQ(r.segments[0].from, (ui::Point{45, 510}));
        EXPECT_EQ(r.segments[0].to, (ui::Point{25, 484}));
        if (dual) {
            EXPECT_EQ(r.segments[1].from, (ui::Point{255, 510}));
        }
        EXPECT_EQ(r.segments.back().to, (ui::Point{250, 467})) << "back into rack 0";
        dlg.EndDialog(ui::kIdCancel);
    }
}

// Path0 makes every pen solid like AllPath, because all units share the one path. RackToRack
// reports only two pens, both solid.
TEST_F(WiringXSDlgTest, EachButtonDrawsItsPens) {
    Open(kUnits, 1);
    const auto repeat = [](ui::Pen left, ui::Pen right) {
        return std::vector<ui::Pen>{left, right, left, right, left, right};
    };
    const struct {
        const char* name;
        int button;
        std::vector<ui::Pen> pens;
    } kCases[] = {
        {"Standard", 1001, repeat(kDottedRed, kDottedBlue)},
        {"Route0", 1002, repeat(kSolidRed, kDottedBlue)},
        {"Route1", 1003, repeat(kDottedRed, kSolidBlue)},
        {"Path0LikeAllPath", 1004, repeat(kSolidRed, kSolidBlue)},
        {"AllPath", 1013, repeat(kSolidRed, kSolidBlue)},
        {"RackToRackOnlyIntoRackOne", 1016, {kSolidRed, kSolidBlue}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PensAfter(dlg, *view, c.button), c.pens);
    }
    // There is no Path1 button, and Path0 + 1, Path0 + 3, 10 and 13 all draw as Standard.
    EXPECT_FALSE(t::Click(dlg, 1007)) << "the ORN210 has no Path1 button";
    for (int mode : {LineMode::Path0 + 1, LineMode::Path0 + 3, 10, 13}) {
        view->SetLineMode(mode);
        view->Invalidate();
        std::vector<ui::Pen> drawn;
        for (const t::Segment& s : t::Paint(*view).segments) drawn.push_back(s.pen);
        EXPECT_EQ(drawn, repeat(kDottedRed, kDottedBlue)) << mode;
    }
}

// The controller is hit at its corner (5, 520). Points at x 306 and 309 fall in the rack gap, and
// y 498 lies between rows 0 and 1. Selecting #02 then makes solid the last two pen pairs, the
// cables touching it.
TEST_F(WiringXSDlgTest, ClickBoundariesAndTheSelectedUnitsCables) {
    Open(kUnits, 1);
    const struct {
        const char* name;
        ui::Point at;
        int selected;
    } kCases[] = {
        {"Controller", {5, 520}, Id(0, 0)},      {"GapBetweenRacksLeft", {306, 510}, 0},
        {"GapBetweenRacksRight", {309, 510}, 0}, {"RackOnePositionZero", {310, 500}, Id(1, 0)},
        {"GapBetweenRows", {100, 498}, 0},       {"EmptyPosition", {400, 480}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectClickSelects(dlg, *view, c.at, c.selected);
    }
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(1, 0))));
    std::vector<ui::Pen> drawn;
    for (const t::Segment& s : t::Paint(*view).segments) drawn.push_back(s.pen);
    EXPECT_EQ(drawn,
              (std::vector<ui::Pen>{kDottedRed, kDottedBlue, kSolidRed, kSolidBlue, kSolidRed, kSolidBlue}));
}

TEST_F(WiringXSDlgTest, ClickRightAfterARepaintRequestIsHandled) {
    Open(kUnits, 0);
    view->SetPaintFlag(CWiringPQDlg::kRepaintRequest);
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(0, 1))));
    EXPECT_EQ(view->m_SelectUnit, Id(0, 1));
}

// #02's neighbours along the path, #01 and #03, show kBase, while the controller, which is not
// adjacent to it, shows the face colour.
TEST_F(WiringXSDlgTest, SelectedUnitIsOrangeTheUnitsBeforeAndAfterNearWhite) {
    Open(kUnits, 1);
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(1, 0))));
    t::Paint(*view);
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 0), {290, 4}), kSelect);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 1), {290, 4}), kBase);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 2), {290, 4}), kBase);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 0), {100, 2}), ui::ButtonFaceColor());
}

// A lone controller is kBase under Standard but face-coloured under Route0, and no cable is drawn.
TEST_F(WiringXSDlgTest, ControllerWithoutBoxesIsFaceOutsideStandardAndSelectUnit) {
    Open({"ORN210 L0,0 P0,0 #00"}, 1);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 0), {290, 4}), kBase);
    ASSERT_TRUE(t::Click(dlg, 1002));
    t::Paint(*view);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 0), {290, 4}), ui::ButtonFaceColor());
    EXPECT_TRUE(t::Paint(*view).segments.empty());
}

// Row 21 lies past the slots and rack 2 lies beyond the two racks, so neither unit is reached by a
// cable. Only the controller's two ports are drawn.
TEST_F(WiringXSDlgTest, UnitsOutsideTheGridGetNoCable) {
    Open({"ORN210 L0,0 P0,0 #00", "QLE L0,1 P0,21 #01", "QLE L0,2 P2,0 #02"}, 1);
    const t::Recording r = t::Paint(*view);
    EXPECT_TRUE(r.segments.empty());
    EXPECT_EQ(r.shapes.size(), 2u) << "the controller's ports only";
}

// The fixture's members are reused for each language, and the dialog is ended each round. The
// other rack's caption number is first + 1 - rack.
TEST_F(WiringXSDlgTest, EachRackShowsItsCaptionInTheUsersLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        t::Reset();
        model = CountingModelWith(2, kUnits);
        ASSERT_TRUE(OpenFigure(dlg, model.get(), 0, language));
        view = ViewOf(dlg);
        const ui::Bitmap shot = Shot(dlg);
        const int first = language == 0 ? 137 : 132;
        for (int rack = 0; rack < 2; ++rack) {
            EXPECT_EQ(CaptionMismatches(shot, dlg, *view, rack, first + rack), 0) << rack;
            EXPECT_GT(CaptionMismatches(shot, dlg, *view, rack, first + 1 - rack), 0) << "the other rack's";
        }
        dlg.EndDialog(ui::kIdCancel);
    }
}

}  // namespace
