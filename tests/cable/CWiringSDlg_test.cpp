/*
 * Checks the three-rack figure built for an ORN230 configuration, where the view must be a
 * CWiringSDlg. The figure holds a split QLI box whose "A" and "B" halves lie on different paths,
 * and a QLO box with one black port. The tests cover layout, the label toggles, the pens of the
 * five cables per mode, click hit areas, box colours and per-language rack captions. Modes come
 * either from dialog buttons or from SetLineMode plus Invalidate, followed by a repaint.
 */
#include "cable/CWiringSDlg.h"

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

// Path 0: #01, the QLI box's "B" half, #04 (rack 2); path 1: the "A" half, the QLO box (rack 1).
const std::vector<std::string> kUnits = {"ORN230 L1,0 P0,0 #00 s=C1", "QLE L0,1 P0,1 #01",
                                         "QLI.A L1,1 P0,2 #02",       "QLI.B L0,2 P0,2 #02",
                                         "QLO L1,2 P1,0 #03",         "QLE L0,3 P2,0 #04"};

class WiringSDlgTest : public ::testing::Test {
  protected:
    // The view is held through its CWiringPQDlg base; the cast only confirms that the dialog built
    // the S variant.
    void SetUp() override {
        t::Reset();
        model = CountingModelWith(3, kUnits);
        ASSERT_TRUE(OpenFigure(dlg, model.get(), 2));
        view = ViewOf(dlg);
        ASSERT_NE(dynamic_cast<CWiringSDlg*>(view), nullptr);
    }
    void TearDown() override { dlg.EndDialog(ui::kIdCancel); }

    std::unique_ptr<cable_test::CountingModel> model;
    CWiringDlg dlg;
    CWiringPQDlg* view = nullptr;
};

// Both QLI halves share position P0,2, so rack 0 row 2 is a single 43-pixel box, while the QLO box
// is 53 tall. Caption items exist for racks 0 to 2 only.
TEST_F(WiringSDlgTest, ThreeStackedRacksWithTheLayoutLabelsAndCaptions) {
    EXPECT_EQ(view->ItemRect(Id(0, 2)), (ui::Rect{5, 431, 305, 474}));
    EXPECT_EQ(view->ItemRect(Id(1, 0)), (ui::Rect{310, 467, 610, 520}));
    EXPECT_EQ(view->ItemRect(Id(2, 0)), (ui::Rect{615, 500, 915, 520}));
    EXPECT_FALSE(view->HasItem(Id(0, 20)));
    EXPECT_EQ(view->ItemText(Id(0, 0)), "ORN230  #00");
    EXPECT_EQ(view->ItemText(Id(0, 1)), "QLE      #01");
    EXPECT_EQ(view->ItemText(Id(2, 5)), std::string(9, ' '));
    for (int rack = 0; rack < 3; ++rack) EXPECT_TRUE(view->HasItem(1000 + rack)) << rack;
    EXPECT_FALSE(view->HasItem(1003));
}

// The bounds are the right edge of rack 2 (615 + 300) and the 520 baseline, each plus a 5-pixel
// margin.
TEST_F(WiringSDlgTest, ScrollRangeCoversTheThirdRack) {
    const ui::Size total = view->GetTotalSize();
    EXPECT_GE(total.cx, 615 + 300 + 5);
    EXPECT_GE(total.cy, 520 + 5);
}

// Steps run in order, each toggling from the state the previous step left. When the code is shown,
// the label is padded with 13 spaces after the controller's code and 15 after a box's empty code.
// The relabelled text has one space before the id, where the initial ORN230 label has two.
TEST_F(WiringSDlgTest, LabelsFollowEachToggle) {
    const struct {
        const char* name;
        int toggle;
        std::string controller, box;
    } kSteps[] = {
        {"IdOff", 1025, "ORN230", "QLE "},
        {"CodeOn", 1026, "ORN230 C1" + std::string(13, ' '), "QLE     " + std::string(15, ' ')},
        {"IdOn", 1025, "ORN230 #00/C1" + std::string(13, ' '), "QLE     #01/" + std::string(15, ' ')},
        {"CodeOff", 1026, "ORN230 #00", "QLE     #01"},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(t::Click(dlg, s.toggle));
        EXPECT_EQ(view->ItemText(Id(0, 0)), s.controller);
        EXPECT_EQ(view->ItemText(Id(0, 1)), s.box);
        EXPECT_EQ(view->ItemText(Id(2, 5)), std::string(9, ' ')) << "an empty position keeps its label";
    }
}

// The lambda turns a list of solid cable indices into a red-left, blue-right pair for each of the
// five cables, in the order of the comment above. Path0 covers #01, the "B" half and #04 (cables
// 0, 2, 3). Path1 covers the "A" half and the QLO box (1, 4). RackToRack covers only the cables
// that cross into another rack (3, 4).
TEST_F(WiringSDlgTest, EachButtonDrawsItsPens) {
    // Controller to #01 and to the "A" half, #01 to the "B" half, "B" to #04, "A" to the QLO box.
    const auto pens = [](std::initializer_list<int> solid) {
        std::vector<ui::Pen> out;
        for (int cable = 0; cable < 5; ++cable) {
            const bool on = std::find(solid.begin(), solid.end(), cable) != solid.end();
            out.push_back(on ? kSolidRed : kDottedRed);
            out.push_back(on ? kSolidBlue : kDottedBlue);
        }
        return out;
    };
    const struct {
        const char* name;
        int button;
        std::vector<ui::Pen> pens;
    } kCases[] = {
        {"Standard", 1001, pens({})},       {"Path0", 1004, pens({0, 2, 3})},
        {"Path1", 1007, pens({1, 4})},      {"AllPath", 1013, pens({0, 1, 2, 3, 4})},
        {"RackToRack", 1016, pens({3, 4})},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PensAfter(dlg, *view, c.button), c.pens);
    }
    // Route0 turns every left pen solid and leaves every right pen dotted.
    std::vector<ui::Pen> route0;
    for (int cable = 0; cable < 5; ++cable) route0.insert(route0.end(), {kSolidRed, kDottedBlue});
    EXPECT_EQ(PensAfter(dlg, *view, 1002), route0);
    // Clicking a button the dialog lacks returns false. Mode values past this controller's paths,
    // or outside the table, draw as Standard.
    EXPECT_FALSE(t::Click(dlg, 1009)) << "the ORN230 has no Path2 button";
    for (int mode : {LineMode::Path0 + 2, LineMode::Path0 + 3, 10, -1}) {
        view->SetLineMode(mode);
        view->Invalidate();
        std::vector<ui::Pen> drawn;
        for (const t::Segment& s : t::Paint(*view).segments) drawn.push_back(s.pen);
        EXPECT_EQ(drawn, pens({})) << mode;
    }
}

// Ten segments carry the five cables, and 26 shapes are painted. Shape 20, a QLO port, is filled
// black, while its neighbour, shape 19, stays white.
TEST_F(WiringSDlgTest, SegmentsAndPortFigures) {
    const t::Recording r = t::Paint(*view);
    ASSERT_EQ(r.segments.size(), 10u);
    EXPECT_EQ(r.segments[2].from, (ui::Point{52, 510}));
    EXPECT_EQ(r.segments[2].to, (ui::Point{249, 454}));
    EXPECT_EQ(r.segments[6].to, (ui::Point{635, 507}));
    ASSERT_EQ(r.shapes.size(), 26u);
    EXPECT_EQ(r.shapes[0].rect, (ui::Rect{32, 505, 42, 515}));
    EXPECT_EQ(r.shapes[3].rect, (ui::Rect{267, 505, 277, 515}));
    EXPECT_TRUE(r.shapes[12].ellipse);
    EXPECT_EQ(r.shapes[20].rect, (ui::Rect{355, 486, 365, 496}));
    EXPECT_EQ(r.shapes[20].brush.color, ui::RGB(0, 0, 0)) << "the QLO box's N/A port";
    EXPECT_EQ(r.shapes[19].brush.color, ui::RGB(255, 255, 255));
}

// The QLI box spans y 431 to 474 and y 473 misses it, yet the QLO box is hit at y 520, its bottom
// edge.
TEST_F(WiringSDlgTest, ClickBoundariesSelectOnlyUnits) {
    const struct {
        const char* name;
        ui::Point at;
        int selected;
    } kCases[] = {
        {"Controller", {100, 510}, Id(0, 0)}, {"QliFortiethPixel", {100, 471}, Id(0, 2)},
        {"QliLowestPixels", {100, 473}, 0},   {"QloBottom", {400, 520}, Id(1, 0)},
        {"GapBetweenRacks", {307, 510}, 0},   {"EmptyPosition", {400, 450}, 0},
        {"RackTwo", {700, 510}, Id(2, 0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectClickSelects(dlg, *view, c.at, c.selected);
    }
}

// The click is handled despite the pending request, and afterwards the dialog's item 1014 reads
// "100".
TEST_F(WiringSDlgTest, ClickRightAfterARepaintRequestIsHandled) {
    view->SetPaintFlag(CWiringPQDlg::kRepaintRequest);
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(1, 0))));
    EXPECT_EQ(view->m_SelectUnit, Id(1, 0));
    EXPECT_EQ(dlg.ItemText(1014), "100");
}

// The QLI box has four cable partners: the controller, #01, the QLO box and #04. All show kBase
// when sampled at {290, 4}, while the empty Id(1, 1) shows the face colour.
TEST_F(WiringSDlgTest, SelectedQliBoxIsOrangeItsFourNeighboursNearWhite) {
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(0, 2))));
    t::Paint(*view);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 2)), kSelect);
    for (int id : {Id(0, 0), Id(0, 1), Id(1, 0), Id(2, 0)})
        EXPECT_EQ(ShownColor(dlg, *view, id, {290, 4}), kBase) << id;
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 1)), ui::ButtonFaceColor());
}

// Path0 + 2 draws like Standard on this controller, but colouring still treats it as a mode. So
// the empty Id(2, 5) turns face while #04 stays kBase.
TEST_F(WiringSDlgTest, ColoursFollowTheModeValueItself) {
    EXPECT_EQ(ShownColor(dlg, *view, Id(2, 5)), kBase) << "Standard: every box";
    view->SetLineMode(LineMode::Path0 + 2);
    view->Invalidate();
    t::Paint(*view);
    EXPECT_EQ(ShownColor(dlg, *view, Id(2, 5)), ui::ButtonFaceColor())
        << "drawn as Standard, coloured as a mode";
    EXPECT_EQ(ShownColor(dlg, *view, Id(2, 0)), kBase);
}

// A selected id that matches no box leaves every segment dotted and even the controller
// face-coloured.
TEST_F(WiringSDlgTest, SelectionOfAnIdOutsideTheRacksHighlightsNothing) {
    view->SetSelectUnit(3064);
    view->SetLineMode(LineMode::SelectUnit);
    view->Invalidate();
    for (const t::Segment& s : t::Paint(*view).segments) EXPECT_EQ(s.pen.style, ui::PenStyle::Dot);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 0)), ui::ButtonFaceColor());
}

// Each language opens its own model and dialog, and caption numbering starts at 137 for language 0
// and 132 for language 1. Rack r must match caption first + r with no mismatch and must differ
// from the next rack's caption, so swapped captions fail.
TEST(WiringSDlgCaptions, EachRackShowsItsCaptionInTheUsersLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        t::Reset();
        auto model = CountingModelWith(3, kUnits);
        CWiringDlg dlg;
        ASSERT_TRUE(OpenFigure(dlg, model.get(), 2, language));
        const CWiringPQDlg& view = *ViewOf(dlg);
        const ui::Bitmap shot = Shot(dlg);
        const int first = language == 0 ? 137 : 132;
        for (int rack = 0; rack < 3; ++rack) {
            EXPECT_EQ(CaptionMismatches(shot, dlg, view, rack, first + rack), 0) << rack;
            EXPECT_GT(CaptionMismatches(shot, dlg, view, rack, first + (rack + 1) % 3), 0)
                << "another rack's";
        }
        dlg.EndDialog(ui::kIdCancel);
    }
}

}  // namespace
