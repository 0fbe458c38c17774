/*
 * Drives the box selection dialog through the real editor by right-clicking cell views of an
 * ORN250 plan. Each test scripts the next CSelectDriveDlg with AnswerNextDialogOf before the
 * click, because the dialog runs during the click. It then checks the offered entries, the model's
 * units, which view was rewritten and the messages shown. In these tests the editor's edit mode
 * decides which diagram opens the dialog: 1 the logical one, 2 the physical one, 0 neither.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/CConstitutionDlg.h"
#include "editor/CSelectDriveDlg.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/testing/Testing.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/TestSettings.h"
#include "tests/views/CellViews.h"

namespace {

namespace t = ui::test;
using namespace viewtest;

// Model code 5, which the entries show as ORN250.
constexpr int kModel = 5;
// Control ids of the dialog's type combo box and its box-code edit.
constexpr int kBoxTypes = 1027, kBoxCode = 1009;
// Message id shown in English when a box code is refused.
constexpr int kMsgBoxCodeEn = 7670;

CIniSetting Settings() {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    return s;
}

// An ORN250 plan in small views whose cells reach the real editor.
class SelectDriveFromCell : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        settings = Settings();
        // The views are built on this model rather than on the editor's own, so the tests read the
        // results from it through Units().
        model = CreateNewConfiguration(kModel, settings, "");
        editor.Set_Model(kModel);
        editor.Set_Language(1);
        editor.m_IniSetting = settings;
        ASSERT_EQ(editor.Initialize(0), 0);
        // The editor and the host are opened before any cell view is placed in the host.
        ASSERT_TRUE(t::Open(editor));
        ASSERT_TRUE(t::Open(host));
        logi = MakeView<LogiCellView>(kLogiHost);
        physi = MakeView<PhysiCellView>(kPhysiHost);
    }

    template <class V>
    V* MakeView(int placeholder) {
        // Each view gets the shared model, settings and editor, so a click on one of its cells
        // reaches the editor.
        return MakeCellView<V>(host, placeholder, *model, kModel, settings, editor);
    }

    std::vector<std::string> Units() const {
        // One text per unit, e.g. "QLA L0,0 P0,1 #00" for a QLA at logical 0,0 and physical rack
        // 0, height 1.
        return model_test::UnitText(settings).Describe(model->m_ConstData);
    }

    CIniSetting settings;
    std::unique_ptr<CConstCtrl_Base> model;
    CConstitutionDlg editor;
    CellHostDlg host;
    LogiCellView* logi = nullptr;
    PhysiCellView* physi = nullptr;
};

// Presses a button of the box selection dialog from the keyboard: the test's right click on the
// cell is still down while the dialog runs, so Qt would hand a mouse click to the cell.
void Press(CSelectDriveDlg& d, int button) {
    d.SetFocusItem(button);
    t::PressKey(d, ui::vk::kSpace);
}

std::vector<std::string> Entries(const CSelectDriveDlg& d) {
    std::vector<std::string> entries;
    // Entries come in combo order, so the tests compare the order as well as the names.
    for (int i = 0; i < d.ComboCount(kBoxTypes); ++i) entries.push_back(d.ComboText(kBoxTypes, i));
    return entries;
}

TEST_F(SelectDriveFromCell, OkPlacesTheChoiceAndTheViewIsRewritten) {
    editor.Set_Edit_Mode(1);
    std::vector<std::string> offered;
    t::AnswerNextDialogOf<CSelectDriveDlg>([&offered](CSelectDriveDlg& d) {
        offered = Entries(d);
        // On an empty cell the dialog starts on the Empty entry.
        EXPECT_EQ(d.ComboText(kBoxTypes, d.ComboSel(kBoxTypes)), "Empty");
        EXPECT_TRUE(t::Select(d, kBoxTypes, 0));
        t::Type(d, kBoxCode, "AB12");
        EXPECT_EQ(d.ItemText(kBoxCode), "AB12");
        Press(d, ui::kIdOk);
    });
    // The QLE lands at L1,0 and its four-character code is stored padded to eight.
    ASSERT_TRUE(t::RightClick(*logi, 4001));
    EXPECT_EQ(offered, (std::vector<std::string>{"QLE", "QLA", "QLI", "QLO", "QLY", "Empty"}));
    EXPECT_EQ(Units(),
              (std::vector<std::string>{"ORN250 L-2,-2 P0,0", "QLA L0,0 P0,1 #00", "QLE L1,0 s=AB12    "}));
    // Only the diagram that was clicked is rewritten, and only once.
    EXPECT_EQ(logi->logiRewrites, 1);
    EXPECT_EQ(physi->physiRewrites, 0);
    EXPECT_TRUE(t::Messages().empty());
}

TEST_F(SelectDriveFromCell, ThePhysicalControllerPositionOffersTheControllerOfTheCellsModel) {
    editor.Set_Edit_Mode(2);
    std::vector<std::string> offered;
    t::AnswerNextDialogOf<CSelectDriveDlg>([&offered](CSelectDriveDlg& d) {
        offered = Entries(d);
        Press(d, ui::kIdCancel);
    });
    // Cell 5000 is the controller position, so only the model's controller is offered; cancelling
    // rewrites nothing.
    ASSERT_TRUE(t::RightClick(*physi, 5000));
    EXPECT_EQ(offered, (std::vector<std::string>{"ORN250"}));
    EXPECT_EQ(physi->physiRewrites, 0);
}

TEST_F(SelectDriveFromCell, ARefusedCodeThenCancelLeavesThePlan) {
    editor.Set_Edit_Mode(1);
    const std::vector<std::string> before = Units();
    t::AnswerNextDialogOf<CSelectDriveDlg>([](CSelectDriveDlg& d) {
        // Entry 1 is QLA. The hyphen makes "AB-12" refused, so OK leaves the dialog open with no
        // result and only Cancel closes it.
        t::Select(d, kBoxTypes, 1);
        d.SetItemText(kBoxCode, "AB-12");
        Press(d, ui::kIdOk);
        EXPECT_FALSE(t::Result(d).has_value());
        Press(d, ui::kIdCancel);
    });
    ASSERT_TRUE(t::RightClick(*logi, 4000));
    // The refusal shows exactly one message, the English box-code message.
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kMsgBoxCodeEn);
    EXPECT_EQ(Units(), before);
    EXPECT_EQ(logi->logiRewrites, 0);
}

TEST_F(SelectDriveFromCell, ARightClickOnTheOtherDiagramOpensNothing) {
    // A box selection dialog without a script would fail the test.
    editor.Set_Edit_Mode(1);
    // Mode 1 ignores clicks on the physical diagram.
    ASSERT_TRUE(t::RightClick(*physi, 5001));
    // Mode 0 ignores clicks on the logical one too.
    editor.Set_Edit_Mode(0);
    ASSERT_TRUE(t::RightClick(*logi, 4001));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_EQ(logi->logiRewrites + physi->physiRewrites, 0);
}

TEST_F(SelectDriveFromCell, TheEditorRunsTheDialogOnTheGivenModel) {
    // RunSelectDrive is called through the DiagramEditor interface with no click and no view.
    DiagramEditor& asEditor = editor;
    t::AnswerNextDialogOf<CSelectDriveDlg>([](CSelectDriveDlg& d) {
        // The last entry is Empty, so OK removes the unit at the requested position.
        t::Select(d, kBoxTypes, d.ComboCount(kBoxTypes) - 1);
        Press(d, ui::kIdOk);
    });
    // Logical position 0,0 holds the QLA; removing it leaves only the controller.
    const SelectDriveRequest removeQla{
        .position = 0, .height = 0, .diagram = 0, .unitData = "QLA", .qliId = "", .serialNo = ""};
    EXPECT_EQ(asEditor.RunSelectDrive(*model, settings, 1, removeQla), ui::kIdOk);
    EXPECT_EQ(Units(), (std::vector<std::string>{"ORN250 L-2,-2 P0,0"}));
}

}  // namespace
