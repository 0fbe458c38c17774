/*
 * Checks the ten-rack figure that CWiringPQDlg draws inside a CWiringDlg for kUnits. Geometry and
 * labels are read from the view's items, pens and port shapes from painting the view into the
 * ui::test recorder, and selection from clicks. A mode reaches the view either through a dialog
 * button or through SetLineMode followed by Invalidate, and it is observed only by repainting.
 */
#include "cable/CWiringPQDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cable/LineMode.h"
#include "platform/ui/testing/Testing.h"
#include "tests/cable/CableFixture.h"
#include "tests/cable/WindowFixture.h"

namespace {

namespace t = ui::test;
using cable_test::CountingModelWith;
using cable_test::ExpectClickSelects;
using cable_test::Id;
using cable_test::kBase;
using cable_test::kController;
using cable_test::kDottedBlue;
using cable_test::kDottedGreen;
using cable_test::kDottedPurple;
using cable_test::kDottedRed;
using cable_test::kSelect;
using cable_test::kSolidBlue;
using cable_test::kSolidGreen;
using cable_test::kSolidPurple;
using cable_test::kSolidRed;
using cable_test::MiddleOf;
using cable_test::OpenFigure;
using cable_test::ShownColor;
using cable_test::ViewOf;

// Controller; path 0: #01 (rack 1), #02 (rack 1); path 2: #03 (rack 2).
const std::vector<std::string> kUnits = {kController, "QLE L0,0 P1,0 #01", "QLE L0,1 P1,1 #02",
                                         "QL72 L2,0 P2,0 #03"};

class WiringPQDlgTest : public ::testing::Test {
  protected:
    // A fatal assertion here makes gtest skip the test body, so no test runs with a null view.
    void SetUp() override {
        t::Reset();
        model = CountingModelWith(10, kUnits);
        ASSERT_TRUE(OpenFigure(dlg, model.get(), 4));
        view = ViewOf(dlg);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { dlg.EndDialog(ui::kIdCancel); }

    // Repaints the view and returns each segment's pen in drawing order, which the pen tables
    // compare element by element.
    std::vector<ui::Pen> Pens() {
        std::vector<ui::Pen> pens;
        for (const t::Segment& s : t::Paint(*view).segments) pens.push_back(s.pen);
        return pens;
    }

    std::unique_ptr<cable_test::CountingModel> model;
    CWiringDlg dlg;
    CWiringPQDlg* view = nullptr;
};

// Racks step 305 pixels in x and boxes rest on y 520. The controller is 53 tall, a QLE box 20 and
// the QL72 box 43, and the next box in rack 2 starts 3 pixels above it (474 against 477). Empty
// positions still carry space-filled labels, as Id(3, 0) shows.
TEST_F(WiringPQDlgTest, BoxesStandInTheirSlotsWithTheInitialLabels) {
    EXPECT_EQ(view->ItemRect(Id(0, 0)), (ui::Rect{5, 467, 305, 520}));
    EXPECT_EQ(view->ItemRect(Id(1, 0)), (ui::Rect{310, 500, 610, 520}));
    EXPECT_EQ(view->ItemRect(Id(2, 0)), (ui::Rect{615, 477, 915, 520}));
    EXPECT_EQ(view->ItemRect(Id(2, 1)), (ui::Rect{615, 454, 915, 474}));
    EXPECT_FALSE(view->HasItem(Id(0, 19)));
    EXPECT_FALSE(view->HasItem(Id(2, 20))) << "pushed past the rack's slots by the QL72 box";
    EXPECT_EQ(view->ItemText(Id(0, 0)), "ORN QX");
    EXPECT_EQ(view->ItemText(Id(1, 1)), "QLE     #02");
    EXPECT_EQ(view->ItemText(Id(3, 0)), "        ");
}

// Caption ids are 1000 plus the rack, and each caption sits 60 pixels into its rack. For example,
// rack 2's caption spans x 675 to 869.
TEST_F(WiringPQDlgTest, CaptionsShowTheRackPicturesOfTheLanguage) {
    for (int rack = 0; rack < 10; ++rack) {
        const ui::Rect r = view->ItemRect(1000 + rack);
        EXPECT_EQ(r, (ui::Rect{65 + 305 * rack, 10, 65 + 305 * rack + 194, 29})) << rack;
    }
}

// Only lower bounds are checked: 3050 is ten racks of 305 pixels, and 520 is the bottom every box
// rests on.
TEST_F(WiringPQDlgTest, ScrollRangeCoversTheTenRacks) {
    const ui::Size total = view->GetTotalSize();
    EXPECT_GE(total.cx, 3050);
    EXPECT_GE(total.cy, 520);
}

// Eight controller ports plus four per box give 20 shapes. With 14 squares among them, each box
// has two squares and two ellipses. Ports are 10 by 10, edged with a one-pixel black pen and
// filled white.
TEST_F(WiringPQDlgTest, PortFiguresAreWhiteSquaresAndCirclesOverTheBoxes) {
    const t::Recording r = t::Paint(*view);
    ASSERT_EQ(r.shapes.size(), 8u + 3u * 4u);
    const auto squares =
        std::count_if(r.shapes.begin(), r.shapes.end(), [](const t::Shape& s) { return !s.ellipse; });
    EXPECT_EQ(squares, 8 + 3 * 2);
    EXPECT_EQ(r.shapes[0].rect, (ui::Rect{35, 494, 45, 504}));
    EXPECT_EQ(r.shapes[0].pen, (ui::Pen{ui::PenStyle::Solid, 1, ui::RGB(0, 0, 0)}));
    EXPECT_EQ(r.shapes[0].brush.color, ui::RGB(255, 255, 255));
    EXPECT_EQ(r.shapes[8].rect, (ui::Rect{355, 502, 365, 512}));
}

// Buttons are clicked in table order, and each row lists a left and a right pen per cable. Route0
// makes only the left pens solid and Route1 only the right ones. Path1 stays dotted because no
// unit is on path 1. RackToRack leaves the #01 to #02 cable dotted because both units sit in rack
// 1.
TEST_F(WiringPQDlgTest, EachModeDrawsItsPens) {
    // Segments: controller to #01 (path 0), controller to #03 (path 2), #01 to #02; left, right.
    const struct {
        const char* name;
        int button;
        std::vector<ui::Pen> pens;
    } kCases[] = {
        {"Standard", 1001, {kDottedRed, kDottedBlue, kDottedGreen, kDottedPurple, kDottedRed, kDottedBlue}},
        {"Route0", 1002, {kSolidRed, kDottedBlue, kSolidGreen, kDottedPurple, kSolidRed, kDottedBlue}},
        {"Route1", 1003, {kDottedRed, kSolidBlue, kDottedGreen, kSolidPurple, kDottedRed, kSolidBlue}},
        {"Path0", 1004, {kSolidRed, kSolidBlue, kDottedGreen, kDottedPurple, kSolidRed, kSolidBlue}},
        {"Path1", 1007, {kDottedRed, kDottedBlue, kDottedGreen, kDottedPurple, kDottedRed, kDottedBlue}},
        {"Path2", 1009, {kDottedRed, kDottedBlue, kSolidGreen, kSolidPurple, kDottedRed, kDottedBlue}},
        {"AllPath", 1013, {kSolidRed, kSolidBlue, kSolidGreen, kSolidPurple, kSolidRed, kSolidBlue}},
        {"RackToRack", 1016, {kSolidRed, kSolidBlue, kSolidGreen, kSolidPurple, kDottedRed, kDottedBlue}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(t::Click(dlg, c.button));
        EXPECT_EQ(Pens(), c.pens);
    }
}

// Cables leave a port's left edge at its centre height: shape 0 spans y 494 to 504, so segment 0
// starts at (35, 499). Segment 3 is the right-hand half of the path 2 cable.
TEST_F(WiringPQDlgTest, SegmentsRunFromPortToPort) {
    const t::Recording r = t::Paint(*view);
    ASSERT_EQ(r.segments.size(), 6u);
    EXPECT_EQ(r.segments[0].from, (ui::Point{35, 499}));
    EXPECT_EQ(r.segments[0].to, (ui::Point{330, 507}));
    EXPECT_EQ(r.segments[3].from, (ui::Point{265, 499}));
    EXPECT_EQ(r.segments[3].to, (ui::Point{615 + 245, 477 + 26}));
}

// Values missing from the mode table, the negative one included, draw with Standard pens.
TEST_F(WiringPQDlgTest, ModesOutsideTheTableDrawAsStandard) {
    for (int mode : {10, 13, -1}) {
        view->SetLineMode(mode);
        view->Invalidate();
        EXPECT_EQ(Pens(), (std::vector<ui::Pen>{kDottedRed, kDottedBlue, kDottedGreen, kDottedPurple,
                                                kDottedRed, kDottedBlue}))
            << mode;
    }
}

// The QL72 box spans y 477 to 520, but y 517 hits it while y 519 misses, so its hit area ends
// short of its bottom. The row gap, the x gap from 610 to 615 between racks, and empty positions
// are all listed with selection 0.
TEST_F(WiringPQDlgTest, ClickBoundariesSelectOnlyUnits) {
    const struct {
        const char* name;
        ui::Point at;
        int selected;
    } kCases[] = {
        {"Ql72Top", {700, 477}, Id(2, 0)},    {"Ql72FortiethPixel", {700, 517}, Id(2, 0)},
        {"Ql72LowestPixels", {700, 519}, 0},  {"GapBetweenBoxes", {400, 498}, 0},
        {"BetweenRacks", {612, 510}, 0},      {"EmptyPosition", {400, 390}, 0},
        {"Controller", {100, 470}, Id(0, 0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectClickSelects(dlg, *view, c.at, c.selected);
    }
}

// A pending repaint request must not swallow the click; the flag bit is cleared once the click is
// handled.
TEST_F(WiringPQDlgTest, ClickRightAfterARepaintRequestIsHandled) {
    view->SetPaintFlag(CWiringPQDlg::kRepaintRequest);
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(1, 1))));
    EXPECT_EQ(view->m_SelectUnit, Id(1, 1));
    EXPECT_EQ(view->m_PaintFlag & CWiringPQDlg::kRepaintRequest, 0u);
}

// Only the #01 to #02 cable touches #02, so only the last pen pair turns solid.
TEST_F(WiringPQDlgTest, SelectedUnitHighlightsItsCables) {
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(1, 1))));
    EXPECT_EQ(Pens(), (std::vector<ui::Pen>{kDottedRed, kDottedBlue, kDottedGreen, kDottedPurple, kSolidRed,
                                            kSolidBlue}));
}

// Under Standard every box is kBase. Under a mode, empty positions take the button face. Once #01
// is selected it shows kSelect, its cable partners (the controller and #02) stay kBase, and #03 on
// path 2 turns face.
TEST_F(WiringPQDlgTest, SelectedUnitIsOrangeItsNeighboursNearWhiteTheRestFace) {
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 5)), kBase) << "Standard: every box";
    ASSERT_TRUE(t::Click(dlg, 1013));
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 5)), ui::ButtonFaceColor()) << "a mode: empty positions face";
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 0)), kBase);
    ASSERT_TRUE(t::ClickAt(*view, MiddleOf(*view, Id(1, 0))));
    t::Paint(*view);
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 0)), kSelect);
    EXPECT_EQ(ShownColor(dlg, *view, Id(0, 0)), kBase);
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 1)), kBase);
    EXPECT_EQ(ShownColor(dlg, *view, Id(2, 0)), ui::ButtonFaceColor());
    EXPECT_EQ(ShownColor(dlg, *view, Id(1, 5)), ui::ButtonFaceColor());
}

}  // namespace
