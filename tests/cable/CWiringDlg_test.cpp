/*
 * Opens CWiringDlg through OpenFigure on counting fixture models and checks the counts it fills,
 * the title, captions and hidden path controls chosen by model code, and the view class picked for
 * each configuration. It also checks how buttons and keys act on the CWiringPQDlg view that ViewOf
 * returns. That view holds the unit selection and the line mode, and the dialog's fields 1014 and
 * 1022 show the selected unit's counts. When no view fits, the view stays null but the dialog
 * still works.
 */
#include "cable/CWiringDlg.h"

#include <gtest/gtest.h>

#include "cable/LineMode.h"
#include "platform/ui/testing/Testing.h"
#include "tests/cable/CableFixture.h"
#include "tests/cable/WindowFixture.h"

namespace {

namespace t = ui::test;
using cable_test::CountingModelWith;
using cable_test::Id;
using cable_test::kController;
using cable_test::OpenFigure;
using cable_test::ViewOf;

// Shared by the tests in both anonymous namespaces.
class WiringDlgTest : public ::testing::Test {
  protected:
    void SetUp() override { t::Reset(); }
};

TEST_F(WiringDlgTest, ShowsTheWholeArrayCountsByControl) {
    // Ten racks with only the controller, opened as code 4.
    auto model = CountingModelWith(10, {kController});
    CWiringDlg dlg;
    ASSERT_TRUE(OpenFigure(dlg, model.get(), 4));
    const struct {
        int id;
        const char* text;
    } kCounts[] = {{1006, "10"}, {1008, "11"}, {1010, "12"}, {1012, "13"}, {1000, "20"},
                   {1005, "21"}, {1015, "46"}, {1014, "0"},  {1023, "30"}, {1022, "0"}};
    for (const auto& c : kCounts) EXPECT_EQ(dlg.ItemText(c.id), c.text) << c.id;
    EXPECT_EQ(dlg.GetWindowText(), "ORN QX Cable Figure");
    EXPECT_EQ(dlg.ItemText(1002), "Cluster1");
    EXPECT_TRUE(dlg.IsChecked(1025));
    EXPECT_FALSE(dlg.IsChecked(1026));
    // The rack count comes from the model's ten racks.
    EXPECT_EQ(dlg.m_Rack_Num, 10);
    ASSERT_NE(ViewOf(dlg), nullptr);
    dlg.EndDialog(ui::kIdCancel);
}

// Codes 0 and 10 hide the six controls 1007 to 1012, codes 3 and 12 hide the four controls 1009 to
// 1012, and codes 5 and 6 hide none.
TEST_F(WiringDlgTest, TitleRouteCaptionsAndHiddenPathsFollowTheModelCode) {
    const struct {
        const char* name;
        int code, racks, language;
        const char* title;
        const char* route0;
        std::vector<int> hidden;
    } kCases[] = {
        {"Orn210",
         0,
         2,
         1,
         "ORN210(2.5\" drive deployment) Cable Figure",
         "Route0",
         {1007, 1009, 1011, 1008, 1010, 1012}},
        {"Orn230Japanese", 3, 3, 0, "ORN230(3.5”ﾄﾞﾗｲﾌﾞ搭載)配線図", "ﾙｰﾄ0", {1009, 1011, 1010, 1012}},
        {"Orn250", 5, 10, 1, "ORN250 Cable Figure", "Route0", {}},
        {"OrnQxQl72", 6, 10, 1, "ORN QX(QL72 deployment) Cable Figure", "Cluster1", {}},
        {"OktR220",
         10,
         2,
         1,
         "OKT R220(3.5\" drive deployment) Cable Figure",
         "Cluster1",
         {1007, 1009, 1011, 1008, 1010, 1012}},
        {"OktR260", 12, 10, 1, "OKT R260 Cable Figure", "Cluster1", {1009, 1011, 1010, 1012}},
    };
    const std::vector<int> kPathControls = {1004, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto model = CountingModelWith(c.racks, {});
        CWiringDlg dlg;
        ASSERT_TRUE(OpenFigure(dlg, model.get(), c.code, c.language));
        EXPECT_EQ(dlg.GetWindowText(), c.title);
        EXPECT_EQ(dlg.ItemText(1002), c.route0);
        for (int id : kPathControls) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), id) != c.hidden.end();
            EXPECT_EQ(dlg.IsItemShown(id), !hidden) << id;
        }
        // 1012 carries its count even where it is hidden.
        EXPECT_EQ(dlg.ItemText(1012), "13") << "hidden counts are filled too";
        dlg.EndDialog(ui::kIdCancel);
    }
}

TEST_F(WiringDlgTest, NoFigureWhereNoViewFits) {
    auto model = CountingModelWith(5, {kController});
    CWiringDlg dlg;
    // Code 5 with five racks gets no view, yet the dialog opens without a message. Its buttons
    // still act: 1009 shows the model's no-unit count -101, and 1026 does not end the dialog.
    ASSERT_TRUE(OpenFigure(dlg, model.get(), 5));
    EXPECT_EQ(dlg.m_cls_View, nullptr);
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_TRUE(t::Click(dlg, 1009));
    EXPECT_EQ(dlg.ItemText(1014), "-101") << "the model's counts of no unit";
    EXPECT_TRUE(t::Click(dlg, 1026));
    EXPECT_FALSE(t::Result(dlg).has_value());
    dlg.EndDialog(ui::kIdCancel);
}

TEST_F(WiringDlgTest, NullModelShowsTheSystemErrorAndEndsAsCancel) {
    CWiringDlg dlg;
    dlg.Set_Language(1);
    // With no model set, Open fails with one message and a Cancel result.
    EXPECT_FALSE(t::Open(dlg));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, 7723);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
}

TEST_F(WiringDlgTest, EscapeAndEnterKeepItOpenEndAndTheCloseBoxEndAsCancel) {
    auto model = CountingModelWith(10, {kController});
    {
        CWiringDlg dlg;
        ASSERT_TRUE(OpenFigure(dlg, model.get(), 4));
        t::PressKey(dlg, ui::vk::kEscape);
        t::PressKey(dlg, ui::vk::kReturn);
        t::PressKey(dlg, ui::vk::kF5);
        // Escape, Enter and F5 leave the dialog open, and only button 1024 ends it.
        EXPECT_FALSE(t::Result(dlg).has_value());
        EXPECT_TRUE(t::Click(dlg, 1024));
        EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
    }
    CWiringDlg dlg;
    ASSERT_TRUE(OpenFigure(dlg, model.get(), 4));
    t::CloseBox(dlg);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
}

TEST_F(WiringDlgTest, ModeButtonsSetTheModeAndClearTheSelection) {
    auto model = CountingModelWith(10, {kController, "QLE L0,0 P1,0 #01"});
    const struct {
        int button, mode;
    } kButtons[] = {{1001, LineMode::Standard},  {1002, LineMode::Route0},    {1003, LineMode::Route1},
                    {1004, LineMode::Path0},     {1007, LineMode::Path0 + 1}, {1009, LineMode::Path0 + 2},
                    {1011, LineMode::Path0 + 3}, {1013, LineMode::AllPath},   {1016, LineMode::RackToRack}};
    CWiringDlg dlg;
    ASSERT_TRUE(OpenFigure(dlg, model.get(), 4));
    CWiringPQDlg& view = *ViewOf(dlg);
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.button);
        // Each round first selects #01, so the counts read 100 and 1 before the mode button. The
        // button then sets the mode, clears m_SelectUnit to 0 and brings the counts back to -101
        // and -2.
        ASSERT_TRUE(t::ClickAt(view, cable_test::MiddleOf(view, Id(1, 0))));
        EXPECT_EQ(view.m_SelectUnit, Id(1, 0));
        EXPECT_EQ(dlg.ItemText(1014), "100");
        EXPECT_EQ(dlg.ItemText(1022), "1");
        ASSERT_TRUE(t::Click(dlg, b.button));
        EXPECT_EQ(view.m_LineMode, b.mode);
        EXPECT_EQ(view.m_SelectUnit, 0);
        EXPECT_EQ(dlg.ItemText(1014), "-101");
        EXPECT_EQ(dlg.ItemText(1022), "-2");
    }
    dlg.EndDialog(ui::kIdCancel);
}

TEST_F(WiringDlgTest, TogglesRelabelTheBoxesAndTwoPressesReturn) {
    // The s=B1 of the QLE appears only in the labels set by 1026 and 1025.
    auto model = CountingModelWith(10, {kController, "QLE L0,0 P1,0 #01 s=B1"});
    CWiringDlg dlg;
    ASSERT_TRUE(OpenFigure(dlg, model.get(), 4));
    CWiringPQDlg& view = *ViewOf(dlg);
    const int qle = Id(1, 0);
    EXPECT_EQ(view.ItemText(qle), "QLE     #01");
    ASSERT_TRUE(t::Click(dlg, 1026));
    EXPECT_EQ(view.ItemText(qle), "QLE     #01    /B1");
    ASSERT_TRUE(t::Click(dlg, 1025));
    EXPECT_EQ(view.ItemText(qle), "QLE     B1");
    EXPECT_EQ(view.m_PushBTN_UnitID, 0);
    // A second press of 1025 returns to the "#01 /B1" label of 1026, not to the one shown at
    // opening.
    ASSERT_TRUE(t::Click(dlg, 1025));
    EXPECT_EQ(view.ItemText(qle), "QLE     #01    /B1");
    EXPECT_EQ(view.ItemText(Id(2, 0)), "        ") << "an empty position keeps its label";
    dlg.EndDialog(ui::kIdCancel);
}

}  // namespace

namespace {

TEST_F(WiringDlgTest, OktAndOrnConfigurationsShowTheirFamilysViews) {
    const struct {
        const char* name;
        int code, racks;
        const char* controller;
        const char* viewClass;
        bool scrolls;
    } kCases[] = {
        {"OktR210", 7, 2, "OKT_R210 L0,0 P0,0 #00", "CWiringPQ500S_S0Dlg", false},
        {"OktR220", 9, 2, "OKT_R220 L0,0 P0,0 #00", "CWiringPQ500S_S1Dlg", false},
        {"OktR240", 11, 10, "OKT_R240 L-2,-2 P0,0 #00", "CWiringPQ500M_M2Dlg", true},
        {"OktR260", 12, 10, "OKT_R260 L-2,-2 P0,0 #00", "CWiringPQ500M_M3Dlg", true},
        {"Orn250", 5, 10, "ORN250 L-2,-2 P0,0 #00", "CWiringMH10Dlg", true},
        {"Orn210", 0, 2, "ORN210 L0,0 P0,0 #00", "CWiringXSDlg", true},
        {"Orn210ThreePointFive", 1, 2, "ORN210 L0,0 P0,0 #00", "CWiringXSDlg", true},
        {"Orn230", 2, 3, "ORN230 L1,0 P0,0 #00", "CWiringSDlg", true},
        {"Orn230ThreePointFive", 3, 3, "ORN230 L1,0 P0,0 #00", "CWiringSDlg", true},
    };
    // Codes 7 and 9 give views with no scroll size, and every other case scrolls. Rack caption
    // 1002 exists only from three racks on.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto model = CountingModelWith(c.racks, {c.controller, "QLE L0,1 P1,0 #01"});
        CWiringDlg dlg;
        ASSERT_TRUE(OpenFigure(dlg, model.get(), c.code));
        CWiringPQDlg* view = ViewOf(dlg);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ClassName(), c.viewClass);
        EXPECT_EQ(view->GetTotalSize().cx > 0, c.scrolls);
        EXPECT_EQ(view->HasItem(1000 + 2), c.racks >= 3) << "a caption per rack";
        // Every view class answers a click on #01 with the same count, 100, in 1014.
        ASSERT_TRUE(t::ClickAt(*view, cable_test::MiddleOf(*view, Id(1, 0))));
        EXPECT_EQ(dlg.ItemText(1014), "100");
        dlg.EndDialog(ui::kIdCancel);
    }
}

}  // namespace
