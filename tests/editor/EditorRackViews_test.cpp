// The editor with the physical views of other rack counts than the model's own, from loaded
// files: which view it shows, and that its refresh, rack-size and drag paths act on that view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "resources/ViewTemplates.h"
#include "tests/editor/NewEditor.h"
#include "tests/support/TempDir.h"
#include "views/CEditForDaD.h"
#include "views/DragValues.h"
#include "views/PhysicalRackView.h"

namespace {

namespace t = ui::test;
using testing_support::ReadFile;
using testing_support::TempDir;

constexpr int kLoad = 1001, kSave = 1007, kReset = 1009;

// An ORN QX plan edited in the physical diagram, on five racks.
constexpr char kFiveRackOrnQx[] =
    "4,2,1,0,0\r\n42,42,42,40,30,,,,,\r\n"
    "-2,-2,0,0,ORN QX,,SN123456,\r\n-1,-1,0,1,QLA,#01,S0000001,\r\n-1,-1,1,2,QLE,#02,S0000002,\r\n"
    "-1,-1,1,1,QLY,#03,S0000003,\r\n-1,-1,4,20,QLA,#04,TOP00001,\r\n";
// An ORN230 plan on one rack, shown in a view of ten.
constexpr char kOneRackOrn230[] = "2,2,1,0,0\r\n42,,,,,,,,,\r\n-1,-1,0,0,ORN230,#00,SN123456,\r\n";

class EditorRackViews : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        editor_test::SetUpNew(d, 5);
        ASSERT_TRUE(t::Open(d));
    }
    PhysicalRackView* Load(const char* bytes) {
        t::AnswerNextFileDialog(dir.Write("plan.csv", bytes));
        t::Click(d, kLoad);
        EXPECT_TRUE(t::Messages().empty());
        return dynamic_cast<PhysicalRackView*>(d.PhysiView());
    }
    std::string SavedRackLine() {
        t::AnswerNextFileDialog(dir.File("saved.csv"));
        t::Click(d, kSave);
        const std::string saved = ReadFile(dir.File("saved.csv"));
        const std::size_t first = saved.find("\r\n") + 2;
        return saved.substr(first, saved.find("\r\n", first) - first);
    }

    TempDir dir;
    CConstitutionDlg d;
};

TEST_F(EditorRackViews, AFiveRackOrnQxPlanShowsTheFiveRackViewOfTwentyHeights) {
    PhysicalRackView* view = Load(kFiveRackOrnQx);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ClassName(), "CConstPhysiMH5Dlg");
    EXPECT_EQ(view->ItemText(5000), "ORN QX     /SN123456");
    EXPECT_EQ(view->ItemText(5022), "QLE      #02/S0000002");
    EXPECT_EQ(view->ItemText(5021), "QLY      #03/S0000003");
    EXPECT_EQ(view->ItemText(5099), "");
    EXPECT_EQ(view->ItemText(1013), "30");
    if (const char* shots = std::getenv("TARN_SHOT_DIR")) t::Grab(d, std::string(shots) + "/five-racks.png");
    // The refresh and the reset act on this view.
    view->SetItemText(5022, "");
    view->SetItemText(1013, "7");
    t::AnswerNextMessageBox(ui::kIdOk);
    t::Click(d, kReset);
    EXPECT_EQ(view->ItemText(5022), "QLE      #02/S0000002");
    EXPECT_EQ(view->ItemText(1013), "30");
    // The selection and the marks do not reach a view without colour setters.
    d.SetSelectColor(5022, 5021);
    EXPECT_EQ(view->m_SelectID1, 0);
    EXPECT_EQ(view->m_OverLimitMark, (std::array<int, 5>{}));
}

TEST_F(EditorRackViews, RackSizesOfAFiveRackViewGoIntoTheModelAndTheFile) {
    PhysicalRackView* view = Load(kFiveRackOrnQx);
    ASSERT_NE(view, nullptr);
    view->SetItemText(1013, "");
    t::Type(*view, 1013, "-20");
    view->SetItemText(1006, "41");
    EXPECT_EQ(SavedRackLine(), "41,42,42,40,20,,,,,");
    EXPECT_EQ(d.Model()->GetRackUnitSize(4), 20);
    EXPECT_TRUE(t::Messages().empty());
}

// The editor asks the view only for the racks both have: a rack the view does not show keeps its
// size, and the view's racks past the model's add none.
TEST_F(EditorRackViews, ARackTheViewDoesNotShowKeepsItsSize) {
    PhysicalRackView* view = Load(kFiveRackOrnQx);
    ASSERT_NE(view, nullptr);
    d.Model()->m_RackData.push_back({5, 25});
    view->SetItemText(1013, "20");
    EXPECT_EQ(SavedRackLine(), "42,42,42,40,20,25,,,,");
    EXPECT_EQ(d.Model()->GetRackUnitSize(5), 25);
    EXPECT_EQ(view->ItemText(1013), "20");
}

TEST_F(EditorRackViews, AOneRackPlanTakesOnlyItsRackFromATenRackView) {
    PhysicalRackView* view = Load(kOneRackOrn230);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ClassName(), "CConstPhysiPQDlg");
    EXPECT_EQ(view->ItemText(1007), "42");
    view->SetItemText(1006, "40");
    view->SetItemText(1007, "30");
    EXPECT_EQ(SavedRackLine(), "40,,,,,,,,,");
    EXPECT_EQ(d.Model()->GetRackNum(), 1);
    EXPECT_EQ(view->ItemText(1007), "42");
}

// The default layouts of two and three racks get their own views, fed with the marks and colours
// through the view's own operations.
TEST(EditorRackViewsDefault, TwoAndThreeRackModelsShowTheirViews) {
    const struct {
        int code;
        const char* cls;
        int racks;
        const char* controller;
    } kCases[] = {{0, "CConstPhysiXSDlg", 2, "ORN210"},
                  {2, "CConstPhysiSDlg", 3, "ORN230"},
                  {7, "CConstPhysiPQ500SDlg", 2, "OKT R210"},
                  {10, "CConstPhysiPQ500SDlg", 2, "OKT R220"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.cls);
        t::Reset();
        CConstitutionDlg d;
        editor_test::SetUpNew(d, c.code);
        ASSERT_TRUE(t::Open(d));
        auto* view = dynamic_cast<PhysicalRackView*>(d.PhysiView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ClassName(), c.cls);
        EXPECT_EQ(view->RackCount(), c.racks);
        EXPECT_EQ(view->ItemText(5000).rfind(c.controller, 0), 0u) << view->ItemText(5000);
        EXPECT_EQ(view->ItemText(res::RackSizeEditId(c.racks - 1)), "42");
        if (const char* shots = std::getenv("TARN_SHOT_DIR"))
            t::Grab(d, std::string(shots) + "/" + c.cls + ".png");
        view->m_OverLimitMark[0] = 5001;
        d.SetSelectColor(5002, 0);
        EXPECT_EQ(view->m_SelectID1, 5002);
        EXPECT_EQ(view->m_OverLimitID[0], 5001);
        EXPECT_TRUE(t::Messages().empty());
    }
}

// A drag in the loaded plan's view exchanges the boxes under the pointer, decoded with 20 heights.
TEST_F(EditorRackViews, ADragInTheFiveRackViewExchangesTheUnitsUnderThePointer) {
    PhysicalRackView* view = Load(kFiveRackOrnQx);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(d.Get_Edit_Mode(), 2);
    EXPECT_EQ(t::Drag(*view, 5001, *view, 5022), ui::DropEffect::Copy);
    ASSERT_NE(dadDropWnd, nullptr);
    UnitRecord to;
    dadDropWnd->SelectGetData(&to, dadDropWnd->GetDlgCtrlID());
    EXPECT_EQ(to.UnitID, "#01");
    EXPECT_EQ(to.P_RackNo, 1);
    EXPECT_EQ(to.P_Height, 2);
    EXPECT_EQ(view->ItemText(5022), "QLA      #01/S0000001");
    EXPECT_EQ(view->ItemText(5001), "QLE      #02/S0000002");
    EXPECT_EQ(view->ItemText(5021), "QLY      #03/S0000003");
    EXPECT_TRUE(t::Messages().empty());
}

}  // namespace
