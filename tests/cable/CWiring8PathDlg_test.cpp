/*
 * Opens CWiring8PathDlg over a fixture model of a controller and two QLE units. Checks the row of
 * paths 4 to 7 under each TRZ state, the line mode each path button sets on its CWiringPQDlg view,
 * what that view paints, the counts of a clicked unit and the refusal of another model code. Open
 * sets language, model code, TRZ state, model pointer and settings, in that order, before t::Open.
 */
#include "cable/CWiring8PathDlg.h"

#include <gtest/gtest.h>

#include "cable/CWiringPQDlg.h"
#include "cable/LineMode.h"
#include "platform/ui/testing/Testing.h"
#include "tests/cable/CableFixture.h"
#include "tests/cable/WindowFixture.h"

namespace {

namespace t = ui::test;
using cable_test::Id;
using cable_test::MiddleOf;

// The painting check below rests on the controller being cabled to #02.
const std::vector<std::string> kUnits = {"OKT_R280 L-2,-2 P0,0 #00", "QLE L0,0 P1,0 #01",
                                         "QLE L5,0 P2,0 #02"};
// Paired by index: kTrzButtons[i] is path 4 + i, and kTrzCounts[i] shows the fixture count 14 + i.
constexpr int kTrzButtons[] = {1034, 1036, 1038, 1040};
constexpr int kTrzCounts[] = {1044, 1045, 1046, 1047};

class Wiring8PathDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        model = cable_test::EightPathModelWith(kUnits);
    }

    // Code defaults to 13, the code these tests open with; 12 makes the dialog end as it opens.
    bool Open(CWiring8PathDlg& dlg, int trz, int code = 13) {
        dlg.Set_Language(1);
        dlg.Set_Model(code);
        dlg.Set_ONOFF_TRZ(trz);
        dlg.m_cls_ConstCtrl = model.get();
        dlg.m_IniSetting = model_test::StandardSettings();
        return t::Open(dlg);
    }

    std::unique_ptr<cable_test::EightPathModel> model;
};

TEST_F(Wiring8PathDlgTest, TrzOnOffersEveryPathAndCountsAllEight) {
    CWiring8PathDlg dlg;
    ASSERT_TRUE(Open(dlg, 1));
    EXPECT_EQ(dlg.GetWindowText(), "OKT R280 Cable Figure");
    EXPECT_EQ(dlg.ItemText(1002), "Cluster1");
    EXPECT_EQ(dlg.ItemText(1040), "Path7");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dlg.IsItemEnabled(kTrzButtons[i]));
        EXPECT_EQ(dlg.ItemText(kTrzCounts[i]), std::to_string(14 + i));
    }
    EXPECT_EQ(dlg.ItemText(1015), "108");
    auto* view = dynamic_cast<CWiringPQDlg*>(dlg.m_cls_View);
    ASSERT_NE(view, nullptr);
    const struct {
        int button, mode;
    } kPaths[] = {{1034, LineMode::Path4},
                  {1036, LineMode::Path4 + 1},
                  {1038, LineMode::Path4 + 2},
                  {1040, LineMode::Path4 + 3}};
    for (const auto& p : kPaths) {
        ASSERT_TRUE(t::Click(dlg, p.button));
        EXPECT_EQ(view->m_LineMode, p.mode);
    }
    // Path 5: its one cable, the controller's to #02, is solid.
    ASSERT_TRUE(t::Click(dlg, 1036));
    const t::Recording r = t::Paint(*view);
    ASSERT_EQ(r.segments.size(), 4u);
    EXPECT_EQ(r.segments[0].pen.style, ui::PenStyle::Dot);
    EXPECT_EQ(r.segments[2].pen, (ui::Pen{ui::PenStyle::Solid, 2, ui::RGB(255, 0, 0)}));
    EXPECT_EQ(r.segments[3].pen, (ui::Pen{ui::PenStyle::Solid, 2, ui::RGB(0, 0, 255)}));
    // The streamed text names the sixteen controller ports that TRZ on adds to the shape count.
    EXPECT_EQ(r.shapes.size(), 16u + 2u * 4u) << "sixteen controller ports with TRZ on";
    dlg.EndDialog(ui::kIdCancel);
}

TEST_F(Wiring8PathDlgTest, TrzOffDisablesPathsFourToSevenButFillsTheirCounts) {
    CWiring8PathDlg dlg;
    ASSERT_TRUE(Open(dlg, 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dlg.IsItemShown(kTrzButtons[i]));
        EXPECT_FALSE(dlg.IsItemEnabled(kTrzButtons[i]));
        EXPECT_FALSE(dlg.IsItemEnabled(kTrzCounts[i]));
        EXPECT_EQ(dlg.ItemText(kTrzCounts[i]), std::to_string(14 + i));
    }
    auto* view = dynamic_cast<CWiringPQDlg*>(dlg.m_cls_View);
    ASSERT_NE(view, nullptr);
    // With TRZ off the controller contributes eight ports instead of sixteen, while the other
    // eight shapes stay the same.
    EXPECT_EQ(t::Paint(*view).shapes.size(), 8u + 2u * 4u) << "eight controller ports with TRZ off";
    dlg.EndDialog(ui::kIdCancel);
}

TEST_F(Wiring8PathDlgTest, TrzNotOfferedHidesTheRowAndTheUpperRowsCloseUp) {
    CWiring8PathDlg offered;
    ASSERT_TRUE(Open(offered, 1));
    // The first dialog opens while TRZ is offered and serves as the layout reference. m_Offered is
    // cleared only after that, so only the second dialog opens without the row.
    model->m_Offered = 0;
    CWiring8PathDlg dlg;
    ASSERT_TRUE(Open(dlg, 1));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(dlg.IsItemShown(kTrzButtons[i]));
        EXPECT_FALSE(dlg.IsItemShown(kTrzCounts[i]));
    }
    const struct {
        int id, drop;
    } kMoves[] = {{1002, 10}, {1000, 10}, {1005, 10}, {1001, 15},
                  {1004, 15}, {1012, 15}, {1013, 0},  {1025, 0}};
    // Without the row, 1002, 1000 and 1005 sit 10 lower, 1001, 1004 and 1012 sit 15 lower, and
    // 1013 and 1025 do not move; left edges and heights never change.
    for (const auto& m : kMoves) {
        const ui::Rect before = offered.ItemRect(m.id);
        const ui::Rect after = dlg.ItemRect(m.id);
        EXPECT_EQ(after.top, before.top + m.drop) << m.id;
        EXPECT_EQ(after.left, before.left) << m.id;
        EXPECT_EQ(after.Height(), before.Height()) << m.id;
    }
    offered.EndDialog(ui::kIdCancel);
    dlg.EndDialog(ui::kIdCancel);
}

TEST_F(Wiring8PathDlgTest, ClickedUnitGivesItsCounts) {
    CWiring8PathDlg dlg;
    ASSERT_TRUE(Open(dlg, 1));
    auto& view = dynamic_cast<CWiringPQDlg&>(*dlg.m_cls_View);
    // Clicking the middle of Id(2, 0) selects that unit and fills 1014 and 1022 from the fixture's
    // counts for it.
    ASSERT_TRUE(t::ClickAt(view, MiddleOf(view, Id(2, 0))));
    EXPECT_EQ(view.m_SelectUnit, Id(2, 0));
    EXPECT_EQ(dlg.ItemText(1014), "200");
    EXPECT_EQ(dlg.ItemText(1022), "2");
    dlg.EndDialog(ui::kIdCancel);
}

TEST_F(Wiring8PathDlgTest, AnyOtherModelCodeShowsTheSystemErrorAndEnds) {
    CWiring8PathDlg dlg;
    // Code 12 makes Open return false after one message, with kIdCancel as the result.
    EXPECT_FALSE(Open(dlg, 1, 12));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7723);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
}

}  // namespace
