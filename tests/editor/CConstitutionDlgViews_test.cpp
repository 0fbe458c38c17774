#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/CellColour.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"
#include "views/CConstLogiMHDlg.h"
#include "views/CConstPhysiTenRackDlg.h"

namespace {

namespace t = ui::test;

constexpr int kSystemErrorEn = 6699 + 1024;

void SetUpNew(CConstitutionDlg& d, int code, int language) {
    d.Set_Model(code);
    d.Set_Language(language);
    d.Set_BaseUnit_SN("");
    d.m_IniSetting = testing_support::TestSettings();
    d.m_IniSetting.SelectLanguage(language);
    ASSERT_EQ(d.Initialize(0), 0);
}

using editor_test::BackOf;

class EditorViews : public ::testing::Test {
  protected:
    void Open(int code, int language = 1) {
        t::Reset();
        SetUpNew(d, code, language);
        ASSERT_TRUE(t::Open(d));
        logi = dynamic_cast<CConstLogiMHDlg*>(d.LogiView());
        physi = dynamic_cast<CConstPhysiTenRackDlg*>(d.PhysiView());
    }
    CConstitutionDlg d;
    CConstLogiMHDlg* logi = nullptr;
    CConstPhysiTenRackDlg* physi = nullptr;
};

TEST_F(EditorViews, TheOrn250ShowsBothDiagramsOfItsDefaultLayout) {
    Open(5);
    ASSERT_NE(logi, nullptr);
    ASSERT_NE(physi, nullptr);
    EXPECT_EQ(logi->ItemText(4000), "QLA   #00  /        ");
    EXPECT_EQ(logi->ItemText(4001), "");
    EXPECT_EQ(physi->ItemText(5000), "ORN250     " + std::string(8, ' '));
    EXPECT_EQ(physi->ItemText(5001), "QLA     #00/" + std::string(8, ' '));
    EXPECT_EQ(logi->ItemText(1000), "Path0");
    EXPECT_EQ(physi->ItemText(1027), "Rack10");
    EXPECT_EQ(logi->ItemText(1032), "24");
    EXPECT_EQ(logi->ItemText(1034), "24");
    EXPECT_FALSE(logi->IsItemShown(1004));
    EXPECT_EQ(physi->ItemText(1006), "42");
    EXPECT_EQ(physi->RackCount(), 10);
    EXPECT_TRUE(t::Messages().empty());
    if (const char* dir = std::getenv("TARN_SHOT_DIR")) t::Grab(d, std::string(dir) + "/editor.png");
}

TEST_F(EditorViews, TheViewClassFollowsTheModelCode) {
    const struct {
        int code;
        const char* physical;
    } kCases[] = {{4, "CConstPhysiPQDlg"}, {11, "CConstPhysiPQ500MDlg"}, {13, "CConstPhysiPQ500HDlg"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        CConstitutionDlg e;
        t::Reset();
        SetUpNew(e, c.code, 1);
        ASSERT_TRUE(t::Open(e));
        ASSERT_NE(e.PhysiView(), nullptr);
        EXPECT_EQ(dynamic_cast<ui::Window*>(e.PhysiView())->ClassName(), c.physical);
        // The logical classes of these models are not built yet: that side stays empty.
        EXPECT_EQ(e.LogiView(), nullptr);
    }
}

TEST_F(EditorViews, CellColoursFollowSelectionMarksAndTheEditedDiagram) {
    Open(5);
    d.SetSelectColor(4000, 0);
    EXPECT_EQ(BackOf(*logi, 4000), DiagramFormView::kColorSelect);
    logi->m_OverLimitMark = {4000, 4004, 0, 0, 0};
    logi->m_BlueMark = 4004;
    d.SetSelectColor(0, 0);
    EXPECT_EQ(BackOf(*logi, 4000), DiagramFormView::kColorOverLimit);
    EXPECT_EQ(BackOf(*logi, 4004), DiagramFormView::kColorOverLimit);
    logi->m_OverLimitMark = {};
    d.SetSelectColor(4001, 4000);
    EXPECT_EQ(BackOf(*logi, 4000), DiagramFormView::kColorSelect);
    EXPECT_EQ(BackOf(*logi, 4004), DiagramFormView::kColorBlue);
    EXPECT_EQ(BackOf(*logi, 4008), DiagramFormView::kColorCell);
    EXPECT_EQ(BackOf(*logi, 1000), ui::ButtonFaceColor());
    logi->m_Edit_Mode = 1;
    logi->Repaint();
    EXPECT_EQ(BackOf(*logi, 1000), DiagramFormView::kColorActive);
    EXPECT_EQ(BackOf(*logi, 1032), DiagramFormView::kColorActive);
}

TEST_F(EditorViews, ARewriteTakesTheModelsMarksOverOnce) {
    Open(5);
    CConstCtrl_Base& model = *d.Model();
    model.m_OverLimitMark_Logi[0] = 4005;
    model.m_BlueMark_Logi = 4006;
    model.m_OverLimitMark_Physi[1] = 5003;
    model.m_BlueMark_Physi = 5004;
    logi->SetLogiWindowText();
    physi->SetPhysiWindowText();
    EXPECT_EQ(logi->m_OverLimitMark[0], 4005);
    EXPECT_EQ(logi->m_BlueMark, 4006);
    EXPECT_EQ(physi->m_OverLimitMark[1], 5003);
    EXPECT_EQ(physi->m_BlueMark, 5004);
    EXPECT_EQ(model.m_OverLimitMark_Logi[0], 0);
    EXPECT_EQ(model.m_BlueMark_Physi, 0);
    logi->SetLogiWindowText();
    EXPECT_EQ(logi->m_OverLimitMark[0], 0);
    EXPECT_EQ(logi->m_BlueMark, 0);
}

TEST_F(EditorViews, RackSizesReadFromTheEdits) {
    Open(5);
    physi->SetItemText(1013, "17");
    EXPECT_EQ(physi->Get_RackUnitSize(4), 17);
    physi->SetItemText(1013, "");
    EXPECT_EQ(physi->Get_RackUnitSize(4), 0);
    physi->SetItemText(1028, "30");
    EXPECT_EQ(physi->Get_RackUnitSize(10), 30);
    EXPECT_EQ(physi->Get_RackUnitSize(-1), 30);
    physi->Init_RackUnitSize();
    EXPECT_EQ(physi->ItemText(1028), "42");
    t::Type(*physi, 1006, "x");
    EXPECT_EQ(physi->ItemText(1006), "42");
    EXPECT_TRUE(t::Messages().empty());
}

TEST_F(EditorViews, TheEightPathViewFailsForARackOutsideItsTen) {
    Open(13);
    ASSERT_NE(physi, nullptr);
    EXPECT_EQ(physi->Get_RackUnitSize(10), 0);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
}

TEST_F(EditorViews, TheLogicalFormShowsWithoutScrollBarsAndThePhysicalScrolls) {
    Open(5);
    const ui::Rect frame = d.ItemRect(1012);
    EXPECT_EQ(logi->ClientRect().Width(), frame.Width());
    EXPECT_EQ(logi->ClientRect().Height(), frame.Height());
    EXPECT_LT(physi->ClientRect().Height(), d.ItemRect(1015).Height());
}

TEST_F(EditorViews, ADragNearAnEdgeScrollsThePhysicalView) {
    Open(5);
    d.Set_Edit_Mode(2);
    // A row above the source cell, whose own target takes no drag.
    const int y = physi->ItemRect(5005).top + 4;
    auto scrollX = [this] { return physi->GetScrollPosition().x; };
    t::DragTo(*physi, 5001, *physi, {381, y});
    const int right = scrollX();
    EXPECT_GT(right, 0);
    t::DragTo(*physi, 5001, *physi, {380, y}, 2);
    EXPECT_EQ(scrollX(), right);
    t::DragTo(*physi, 5001, *physi, {75, y}, 2);
    EXPECT_EQ(scrollX(), right);
    t::DragTo(*physi, 5001, *physi, {74, y});
    EXPECT_LT(scrollX(), right);
    EXPECT_TRUE(t::Messages().empty());
}

// Load puts the views of the file's model in place of the old ones, drawn from the new model.
TEST_F(EditorViews, ALoadedFileOfAnotherModelGetsItsOwnViews) {
    constexpr int kLoad = 1001, kSave = 1007;
    testing_support::TempDir dir;
    const std::string path = dir.File("orn250.csv");
    Open(5);
    t::AnswerNextFileDialog(path);
    t::Click(d, kSave);
    ASSERT_TRUE(t::Messages().empty());

    CConstitutionDlg e;
    SetUpNew(e, 4, 1);
    ASSERT_TRUE(t::Open(e));
    ASSERT_EQ(e.LogiView(), nullptr);
    t::AnswerNextFileDialog(path);
    t::Click(e, kLoad);
    EXPECT_TRUE(t::Messages().empty());
    auto* loadedLogi = dynamic_cast<CConstLogiMHDlg*>(e.LogiView());
    auto* loadedPhysi = dynamic_cast<CConstPhysiTenRackDlg*>(e.PhysiView());
    ASSERT_NE(loadedLogi, nullptr);
    ASSERT_NE(loadedPhysi, nullptr);
    EXPECT_EQ(loadedPhysi->ClassName(), "CConstPhysiMH10Dlg");
    EXPECT_EQ(loadedLogi->ItemText(4000), logi->ItemText(4000));
    EXPECT_EQ(loadedPhysi->ItemText(5001), physi->ItemText(5001));
    EXPECT_EQ(loadedLogi->m_cls_ConstCtrl, e.Model());
}

TEST_F(EditorViews, JapaneseCellsUseTheFractionalFont) {
    Open(5, 0);
    EXPECT_EQ(logi->ItemText(1000), "ﾊﾟｽ0");
    EXPECT_EQ(physi->ItemText(1000), "ﾗｯｸ1");
    EXPECT_EQ(logi->ItemText(1005), "ﾊﾟｽﾄﾞﾗｲﾌﾞｽﾛｯﾄ数");
}

}  // namespace
namespace {
TEST(EditorTabOrder, ShiftTabFromTheFirstControlReachesEnd) {
    t::Reset();
    CConstitutionDlg d;
    SetUpNew(d, 5, 1);
    ASSERT_TRUE(t::Open(d));
    // The views' controls come before End in the tab order, so End stays the last control.
    QWidget* top = ui::detail::WindowAccess::Widget(d)->window();
    QWidget* last = top->previousInFocusChain();
    while (last != top && !(last->focusPolicy() & Qt::TabFocus)) last = last->previousInFocusChain();
    EXPECT_EQ(last, ui::detail::WindowAccess::Impl(d).controls.at(1011).widget.data());
}
}  // namespace
