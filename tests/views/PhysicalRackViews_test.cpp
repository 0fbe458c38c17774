/*
 * Tests the physical rack views, each built by class name over a plan from the fixture. The tests
 * cover cell texts, rack-size edits, over-limit and blue marks, active colours, scrolling while
 * dragging, drop decoding and failures in handlers. Show builds a model, creates the view on it
 * and registers the view with the fake editor. The tests then change marks on that same model and
 * expect the view to pick them up. Most tests finish by checking that t::Messages() recorded no
 * message box.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/testing/Testing.h"
#include "resources/ViewTemplates.h"
#include "tests/platform/ui/CellColour.h"
#include "tests/support/TestSettings.h"
#include "tests/views/PhysicalViews.h"
#include "views/DragValues.h"
#include "views/SelectColor.h"

namespace {

namespace t = ui::test;
using namespace viewtest;
using ui::DropEffect;
using uitest::BackOf;

// A blank serial number shows as eight spaces after the slash.
const std::string kBlanks8(8, ' ');

// Each test gets fresh UI test state, English settings and an open host. Every Show call replaces
// model, so only the latest view's plan is kept.
class PhysicalRackViews : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears state from earlier tests so the t::Messages() checks count only this test's
        // messages.
        t::Reset();
        settings = testing_support::TestSettings();
        // Language 1 gives the texts the expectations are written in.
        settings.SelectLanguage(1);
        ASSERT_TRUE(t::Open(host));
    }

    // The view of className over a plan of code with racks racks holding units.
    PhysicalRackView* Show(const char* className, int code, int racks, const std::vector<UnitRecord>& units,
                           const std::vector<int>& sizes = {}) {
        // Stored in the fixture because the tests set marks on this model afterwards and expect
        // the view to read them.
        model = PlanOf(code, racks, units, settings, sizes);
        PhysicalRackView* view = MakePhysicalView(className, host, *model, code, settings, editor);
        // The fake editor then knows this view as its physical view.
        editor.physi = view;
        return view;
    }

    CIniSetting settings;
    EditorSizeHost host;
    FakeEditor editor;
    std::unique_ptr<CConstCtrl_Base> model;
};

// Cell ids here follow 5000 + rack × heights + height. The two- and three-rack classes use 21
// heights, so 5026 is rack 1, height 5. The MH classes use 20, so 5079 is rack 3, height 19, and a
// unit at height 20 has no cell.
TEST_F(PhysicalRackViews, EachClassWritesTheTextsOfItsFamily) {
    struct Case {
        const char* cls;
        int code, racks;
        std::vector<UnitRecord> units;
        std::vector<std::pair<int, std::string>> cells;
    };
    // Spacing and the serial's cut differ per class. The three-rack class shows five serial
    // characters then "---", where MH4 shows all fifteen. ORN250, with an empty second field, gets
    // no slash, while ORN QX with the same empty field does.
    const Case kCases[] = {
        {"CConstPhysiXSDlg",
         0,
         2,
         {PlacedUnit("ORN210", "#00", "SN000001", 0, 0), PlacedUnit("QLE", "#01", "", 0, 1),
          PlacedUnit("ORN210", "#02", "X", 1, 0), PlacedUnit("QLE", "#03", "S20", 1, 20)},
         {{5000, "ORN210 #00/SN000001"},
          {5001, "QLE     #01/" + kBlanks8},
          {5002, ""},
          {5021, "ORN210    #02/X"},
          {5041, "QLE     #03/S20"}}},
        {"CConstPhysiPQ500SDlg",
         7,
         2,
         {PlacedUnit("OKT R210", "#00", "", 0, 0), PlacedUnit("QLE", "#03", "XY123456", 1, 5)},
         {{5000, "OKT R210 #00/" + kBlanks8}, {5026, "QLE      #03/XY123456"}}},
        {"CConstPhysiSDlg",
         2,
         3,
         {PlacedUnit("ORN230", "#00", "S1", 0, 0), PlacedUnit("QLA", "#01", "", 1, 3),
          PlacedUnit("QLO", "#04", "ABCDEFGHIJKLMNO", 2, 20)},
         {{5000, "ORN230 #00/S1"}, {5024, "QLA     #01/" + kBlanks8}, {5062, "QLO     #04/ABCDE---"}}},
        {"CConstPhysiMH4Dlg",
         5,
         4,
         {PlacedUnit("ORN250", "", "XY123456", 0, 0), PlacedUnit("QLO", "#02", "ABCDEFGHIJKLMNO", 1, 0),
          PlacedUnit("QLA", "#01", "", 3, 19), PlacedUnit("QLA", "#03", "TOP", 1, 20)},
         // Height 20 has no cell: 5040 is rack 2, height 0.
         {{5000, "ORN250     XY123456"},
          {5020, "QLO      #02/ABCDEFGHIJKLMNO"},
          {5079, "QLA      #01/" + kBlanks8},
          {5040, ""},
          {5039, ""}}},
        {"CConstPhysiMH5Dlg",
         4,
         5,
         {PlacedUnit("ORN QX", "", "SN", 0, 0), PlacedUnit("QLA", "#05", "B", 4, 19)},
         {{5000, "ORN QX     /SN"}, {5099, "QLA      #05/B"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cls);
        PhysicalRackView* view = Show(c.cls, c.code, c.racks, c.units);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->RackCount(), c.racks);
        for (const auto& [id, text] : c.cells) EXPECT_EQ(view->ItemText(id), text) << id;
        // Caption 1000 is the first rack's; RackCaptionId gives the last, so both ends of the
        // caption numbering are checked.
        EXPECT_EQ(view->ItemText(1000), "Rack1");
        EXPECT_EQ(view->ItemText(res::RackCaptionId(c.racks - 1)), "Rack" + std::to_string(c.racks));
    }
    EXPECT_TRUE(t::Messages().empty());
}

TEST_F(PhysicalRackViews, RackSizesFollowEachClassesRules) {
    // Two racks: a rack the model lacks shows 42; any index but 0 reads the second edit.
    PhysicalRackView* two = Show("CConstPhysiXSDlg", 0, 1, {}, {30});
    EXPECT_EQ(two->ItemText(1006), "30");
    EXPECT_EQ(two->ItemText(1007), "42");
    two->SetItemText(1007, "17");
    // Index 0 reads the first edit; 1, 5 and -1 all read the second, now 17.
    EXPECT_EQ(two->Get_RackUnitSize(1), 17);
    EXPECT_EQ(two->Get_RackUnitSize(5), 17);
    EXPECT_EQ(two->Get_RackUnitSize(-1), 17);
    EXPECT_EQ(two->Get_RackUnitSize(0), 30);
    // Re-initialising rewrites the edits from the model, dropping the typed 17.
    two->Init_RackUnitSize();
    EXPECT_EQ(two->ItemText(1007), "42");

    // Three racks: an index past them reads nothing.
    PhysicalRackView* three = Show("CConstPhysiSDlg", 2, 3, {}, {40, 41, 39});
    EXPECT_EQ(three->ItemText(1008), "39");
    EXPECT_EQ(three->Get_RackUnitSize(2), 39);
    // An index past the three racks, or below 0, reads 0 rather than some rack's edit.
    EXPECT_EQ(three->Get_RackUnitSize(5), 0);
    EXPECT_EQ(three->Get_RackUnitSize(-1), 0);

    // Twenty heights: any other index reads the last rack's edit.
    PhysicalRackView* five = Show("CConstPhysiMH5Dlg", 5, 5, {}, {42, 40, 38, 36, 34});
    EXPECT_EQ(five->ItemText(1010), "36");
    EXPECT_EQ(five->ItemText(1013), "34");
    EXPECT_FALSE(five->HasItem(1016));
    // An empty edit reads 0.
    five->SetItemText(1013, "");
    EXPECT_EQ(five->Get_RackUnitSize(7), 0);
    five->SetItemText(1013, "12");
    // Index 7, beyond the five racks, and -1 read the last rack's edit, so they follow its typed
    // text.
    EXPECT_EQ(five->Get_RackUnitSize(7), 12);
    EXPECT_EQ(five->Get_RackUnitSize(-1), 12);
    EXPECT_EQ(five->Get_RackUnitSize(3), 36);
    // The model's 34 replaces the typed 12.
    five->Init_RackUnitSize();
    EXPECT_EQ(five->ItemText(1013), "34");
    EXPECT_TRUE(t::Messages().empty());
}

TEST_F(PhysicalRackViews, EverySizeEditTakesDigitsOnly) {
    const struct {
        const char* cls;
        int code, racks;
    } kCases[] = {{"CConstPhysiXSDlg", 0, 2},  {"CConstPhysiPQ500SDlg", 9, 2}, {"CConstPhysiSDlg", 3, 3},
                  {"CConstPhysiMH3Dlg", 5, 3}, {"CConstPhysiMH9Dlg", 5, 9},    {"CConstPhysiMH6Dlg", 4, 6}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.cls);
        PhysicalRackView* view = Show(c.cls, c.code, c.racks, {});
        for (int r = 0; r < c.racks; ++r) {
            const int id = res::RackSizeEditId(r);
            view->SetItemText(id, "");
            // Non-digits are dropped: "-3x9" keeps only "39".
            t::Type(*view, id, "-3x9");
            EXPECT_EQ(view->ItemText(id), "39") << id;
            // The edit holds two characters, so a third digit is refused.
            t::Type(*view, id, "1");
            EXPECT_EQ(view->ItemText(id), "39") << id;
        }
    }
}

TEST_F(PhysicalRackViews, TwoRackViewsPaintTheFirstOfTheirTwoMarks) {
    PhysicalRackView* view = Show("CConstPhysiXSDlg", 0, 2, {});
    // Five marks in the model; the two-rack view takes only the first two.
    model->m_OverLimitMark_Physi = {5001, 5002, 5003, 5004, 0};
    model->m_BlueMark_Physi = 5005;
    view->SetPhysiWindowText();
    EXPECT_EQ(view->m_OverLimitMark, (std::array<int, 5>{5001, 5002, 0, 0, 0}));
    // Taken marks are zeroed in the model, and the rest stay for other views. The blue mark is not
    // taken.
    EXPECT_EQ(model->m_OverLimitMark_Physi, (std::array<int, 5>{0, 0, 5003, 5004, 0}));
    EXPECT_EQ(model->m_BlueMark_Physi, 5005);
    std::array<int, 5> shown{};
    int blue = 0;
    // 5006 and 5007 are selected. Of the two taken marks only 5001 paints over-limit; 5002 keeps
    // the plain cell colour.
    ServeSelectColor(*view, 5006, 5007, shown, blue);
    EXPECT_EQ(BackOf(*view, 5006), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*view, 5007), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*view, 5001), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*view, 5002), DiagramFormView::kColorCell);
    // Selection paints over the over-limit colour.
    ServeSelectColor(*view, 5001, 0, shown, blue);
    EXPECT_EQ(BackOf(*view, 5001), DiagramFormView::kColorSelect);
    // A second rewrite without new marks leaves none.
    view->SetPhysiWindowText();
    EXPECT_EQ(view->m_OverLimitMark[0], 0);
}

// The three-rack view takes three over-limit marks and the blue mark and clears each in the model.
// With 5001 marked both ways, the over-limit colour is what shows.
TEST_F(PhysicalRackViews, TheThreeRackViewPaintsOverLimitBeforeBlue) {
    PhysicalRackView* view = Show("CConstPhysiSDlg", 2, 3, {});
    model->m_OverLimitMark_Physi = {5001, 5002, 5003, 5004, 0};
    model->m_BlueMark_Physi = 5001;
    view->SetPhysiWindowText();
    EXPECT_EQ(view->m_OverLimitMark, (std::array<int, 5>{5001, 5002, 5003, 0, 0}));
    EXPECT_EQ(view->m_BlueMark, 5001);
    EXPECT_EQ(model->m_OverLimitMark_Physi, (std::array<int, 5>{0, 0, 0, 5004, 0}));
    EXPECT_EQ(model->m_BlueMark_Physi, 0);
    std::array<int, 5> shown{};
    int blue = 0;
    ServeSelectColor(*view, 0, 0, shown, blue);
    EXPECT_EQ(BackOf(*view, 5001), DiagramFormView::kColorOverLimit);
    // SetBlueColor paints a cell directly, without a mark in the model.
    view->SetBlueColor(5062);
    EXPECT_EQ(BackOf(*view, 5062), DiagramFormView::kColorBlue);
    // 1002 keeps the button face until edit mode 2 and a repaint make it and 1005 active.
    EXPECT_EQ(BackOf(*view, 1002), ui::ButtonFaceColor());
    view->m_Edit_Mode = 2;
    view->Repaint();
    EXPECT_EQ(BackOf(*view, 1002), DiagramFormView::kColorActive);
    EXPECT_EQ(BackOf(*view, 1005), DiagramFormView::kColorActive);
}

TEST_F(PhysicalRackViews, TwentyHeightViewsKeepNoMarksAndTakeNoSelection) {
    PhysicalRackView* view = Show("CConstPhysiMH7Dlg", 5, 7, {});
    model->m_OverLimitMark_Physi = {5001, 5002, 0, 0, 0};
    model->m_BlueMark_Physi = 5003;
    // The twenty-height view takes no marks, so the model keeps all of them for another view, and
    // the selection below paints nothing.
    view->SetPhysiWindowText();
    EXPECT_EQ(view->m_OverLimitMark, (std::array<int, 5>{}));
    EXPECT_EQ(model->m_OverLimitMark_Physi, (std::array<int, 5>{5001, 5002, 0, 0, 0}));
    EXPECT_EQ(model->m_BlueMark_Physi, 5003);
    std::array<int, 5> shown{};
    int blue = 0;
    ServeSelectColor(*view, 5001, 5002, shown, blue);
    EXPECT_EQ(BackOf(*view, 5001), DiagramFormView::kColorCell);
    view->m_Edit_Mode = 2;
    // Scrolled fully right so the seventh rack is in view for the repaint in edit mode 2.
    view->ScrollToPosition({view->GetTotalSize().cx, 0});
    view->Repaint();
    // Caption and label of rack 7 light green, its size edit not.
    EXPECT_EQ(BackOf(*view, 1018), DiagramFormView::kColorActive);
    EXPECT_EQ(BackOf(*view, 1020), DiagramFormView::kColorActive);
    EXPECT_NE(BackOf(*view, 1019), DiagramFormView::kColorActive);
}

TEST_F(PhysicalRackViews, FromFourRacksADragNearAnEdgeScrolls) {
    editor.editMode = 2;
    PhysicalRackView* view = Show("CConstPhysiMH6Dlg", 5, 6, {PlacedUnit("QLA", "#01", "", 0, 1)});
    // Four pixels into the row of 5005, so only x decides whether the view scrolls.
    const int y = view->ItemRect(5005).top + 4;
    auto scrollX = [view] { return view->GetScrollPosition().x; };
    // Dropping at x 381 scrolls right. The position reached is the baseline the next two drags are
    // compared with.
    t::DragTo(*view, 5001, *view, {381, y});
    const int right = scrollX();
    EXPECT_GT(right, 0);
    // At x 380 the scroll stays put; at x 74, below, it moves back left.
    t::DragTo(*view, 5001, *view, {380, y}, 2);
    EXPECT_EQ(scrollX(), right);
    t::DragTo(*view, 5001, *view, {74, y});
    EXPECT_LT(scrollX(), right);
    EXPECT_TRUE(t::Messages().empty());
}

// Which views take a physical drop, and that the narrow ones never scroll: the models whose
// drags go to the view (codes 4, 6, 11, 12, 13) take none in the views of two and three racks.
TEST_F(PhysicalRackViews, NarrowViewsNeverScrollAndRefuseTheForwardedDrags) {
    struct Case {
        const char* cls;
        int code, racks;
        DropEffect effect;
    };
    const Case kCases[] = {
        {"CConstPhysiXSDlg", 0, 2, DropEffect::Copy},  {"CConstPhysiPQ500SDlg", 8, 2, DropEffect::Copy},
        {"CConstPhysiSDlg", 2, 3, DropEffect::Copy},   {"CConstPhysiMH3Dlg", 5, 3, DropEffect::Copy},
        {"CConstPhysiXSDlg", 4, 2, DropEffect::None},  {"CConstPhysiXSDlg", 12, 2, DropEffect::None},
        {"CConstPhysiMH3Dlg", 4, 3, DropEffect::None}, {"CConstPhysiMH3Dlg", 13, 3, DropEffect::None},
    };
    editor.editMode = 2;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.code));
        PhysicalRackView* view = Show(c.cls, c.code, c.racks, {PlacedUnit("QLA", "#01", "", 0, 1)});
        // Last rack, height 5. The drop point is two pixels inside its right edge, where a view
        // that scrolls would do so.
        const int last = view->CellIdAt({c.racks - 1, 5});
        const ui::Rect cell = view->ItemRect(last);
        // Only the drop effect differs by case; the horizontal scroll stays 0 in every one.
        EXPECT_EQ(t::DragTo(*view, 5001, *view, {cell.right - 2, cell.top + 4}, 2), c.effect);
        EXPECT_EQ(view->GetScrollPosition().x, 0);
    }
    EXPECT_TRUE(t::Messages().empty());
}

// A drop exchanges the two boxes under the pointer, decoded through the hosting view: in a view
// of 20 heights, whatever the model, and in a ten-rack view of a model with more racks.
TEST_F(PhysicalRackViews, ADropHandsOverTheCellsAndTheUnitsUnderThePointer) {
    struct Case {
        const char* cls;
        int code, racks;
        CellPos target;
    };
    const Case kCases[] = {
        {"CConstPhysiMH5Dlg", 5, 5, {1, 2}},
        {"CConstPhysiMH5Dlg", 4, 5, {1, 2}},
        {"CConstPhysiMH5Dlg", 0, 5, {1, 2}},
        {"CConstPhysiMH4Dlg", 2, 4, {1, 2}},
        // 5022 is rack 1, height 1 of 21.
        {"CConstPhysiMH10Dlg", 5, 11, {1, 1}},
    };
    editor.editMode = 2;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.code));
        // #01 at rack 0, height 1 is dragged; #02 sits at rack 1, height 2 and #03 at rack 1,
        // height 1.
        const std::vector<UnitRecord> units = {PlacedUnit("QLA", "#01", "S1", 0, 1),
                                               PlacedUnit("QLE", "#02", "S2", 1, 2),
                                               PlacedUnit("QLY", "#03", "S3", 1, 1)};
        PhysicalRackView* view = Show(c.cls, c.code, c.racks, units);
        const int source = view->CellIdAt({0, 1});
        // The drop leaves the source and target windows in dadSourceEdit and dadDropWnd, which the
        // checks below read back.
        EXPECT_EQ(t::Drag(*view, source, *view, 5022), DropEffect::Copy);
        ASSERT_NE(dadSourceEdit, nullptr);
        ASSERT_NE(dadDropWnd, nullptr);
        EXPECT_EQ(dadSourceEdit->GetDlgCtrlID(), source);
        EXPECT_EQ(dadDropWnd->GetDlgCtrlID(), 5022);
        // The twenty-height views decode 5022 as rack 1, height 2; the ten-rack view as rack 1,
        // height 1.
        EXPECT_EQ(view->CellPosition(5022), c.target);
        // The box under the pointer and the dragged one have changed places.
        UnitRecord from, to;
        dadSourceEdit->SelectGetData(&from, source);
        dadDropWnd->SelectGetData(&to, 5022);
        // The source cell now holds the unit that was at the target: #02 when height 2 was hit,
        // #03 when height 1.
        EXPECT_EQ(from.UnitID, c.target.height == 2 ? "#02" : "#03");
        EXPECT_EQ(to.P_RackNo, c.target.column);
        EXPECT_EQ(to.P_Height, c.target.height);
        EXPECT_EQ(to.UnitID, "#01");
    }
    EXPECT_TRUE(t::Messages().empty());
}

// Every view catches a failure in its handlers and shows the system error in its language.
TEST_F(PhysicalRackViews, AFailureInAHandlerShowsTheSystemError) {
    // Id that the message log records for the system error under the English settings.
    constexpr int kSystemErrorEn = 6699 + 1024;
    const struct {
        const char* cls;
        int code, racks;
    } kCases[] = {{"CConstPhysiMH3Dlg", 5, 3},
                  {"CConstPhysiMH6Dlg", 4, 6},
                  {"CConstPhysiXSDlg", 0, 2},
                  {"CConstPhysiSDlg", 2, 3}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.cls);
        // Reset for each case so each view's two messages are counted alone.
        t::Reset();
        PhysicalRackView* view = Show(c.cls, c.code, c.racks, {});
        const int last = res::RackSizeEditId(c.racks - 1);
        // With the last rack's size edit gone, both handlers below fail when they reach it.
        view->DestroyItem(last);
        EXPECT_NO_THROW(view->Init_RackUnitSize());
        int size = -1;
        EXPECT_NO_THROW(size = view->Get_RackUnitSize(c.racks - 1));
        // The failure is caught inside the handler: nothing is thrown, the size reads 0, and each
        // of the two calls logs one system error.
        EXPECT_EQ(size, 0);
        ASSERT_EQ(t::Messages().size(), 2u);
        EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
        EXPECT_EQ(t::Messages()[1].id, kSystemErrorEn);
    }
}

}  // namespace
