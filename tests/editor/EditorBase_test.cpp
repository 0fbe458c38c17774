// The editor's Base button: rack sizes and switches first, the count dialog, the build of both
// diagrams and the refresh, with views that record what the editor does to them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/CBaseDriveDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/EditorFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

namespace t = ui::test;
using namespace editor_test;

// `kBase` is an id in the editor dialog, while the others are ids in the count dialog, so `kBase`
// and `kQli` can both be 1008.
constexpr int kBase = 1008;
constexpr int kQle = 1006, kQla = 1007, kQli = 1008, kQlo = 1009, kQly = 1010, kQl72 = 1012;

using Typed = std::vector<std::pair<int, const char*>>;

// The count dialog's answer: the counts typed, then OK, and Cancel when OK left it open.
void AnswerCounts(Typed typed) {
    // The list is moved into the answer because the answer runs later, when the Base command opens
    // the dialog.
    t::AnswerNextDialogOf<CBaseDriveDlg>([typed = std::move(typed)](CBaseDriveDlg& d) {
        for (const auto& [edit, text] : typed) {
            // Each edit is emptied first, so the typed text replaces whatever the dialog put
            // there.
            d.SetItemText(edit, "");
            t::Type(d, edit, text);
        }
        t::Click(d, ui::kIdOk);
        // A refused count leaves the dialog open after OK; Cancel then closes it, so the command
        // still ends.
        if (!t::Result(d)) t::Click(d, ui::kIdCancel);
    });
}

std::vector<std::string> Units(Editor& e) {
    // Describes every unit record as one line, with its logical and physical positions and its
    // number.
    return model_test::UnitText(e.dlg.m_IniSetting).Describe(e.model().m_ConstData);
}

TEST(EditorBase, CountsThatPassBuildBothDiagramsAndEndEditing) {
    Editor e(5);
    // The physical Edit sets edit mode 2. Create is then disabled so the test can see Base enable
    // it again.
    e.Confirm(kEditPhysical);
    ASSERT_EQ(e.dlg.Get_Edit_Mode(), 2);
    e.dlg.EnableItem(kCreate, false);
    e.Logi()->calls.clear();
    e.Physi()->calls.clear();
    // Forgets what the Edit switch recorded, so the later empty-message check covers only the Base
    // command.
    t::Reset();
    // QLA 0, QLE 2, QLI 1 and QLY 1 give six records: the controller, QLY, the two halves of the
    // QLI pair, and two QLE.
    AnswerCounts({{kQla, "0"}, {kQle, "2"}, {kQli, "1"}, {kQly, "1"}});
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    EXPECT_TRUE(t::Messages().empty());
    // The logical paths fill 0 to 3 in row 0 before row 1 starts. Physically the heights run 1 to
    // 4, and both QLI halves share 0,2 and #01.
    EXPECT_EQ(Units(e), (std::vector<std::string>{
                            "ORN250 L-2,-2 P0,0 s=SN1     ",
                            "QLY L0,0 P0,1 #00",
                            "QLI.A L1,0 P0,2 #01",
                            "QLI.B L2,0 P0,2 #01",
                            "QLE L3,0 P0,3 #02",
                            "QLE L0,1 P0,4 #03",
                        }));
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
    EXPECT_TRUE(e.dlg.IsItemEnabled(kCreate));
    EXPECT_EQ(e.Logi()->cells.at({1, 0}), "QLIA#01");
    EXPECT_EQ(e.Logi()->cells.at({2, 0}), "QLIB#01");
    // One physical cell holds both QLI halves, joined by "+".
    EXPECT_EQ(e.Physi()->cells.at({0, 2}), "QLIA#01+QLIB#01");
    EXPECT_EQ(e.Logi()->LastCall("select"), "select 0,0,0");
    EXPECT_EQ(e.Physi()->LastCall("select"), "select 0,0,0");
}

TEST(EditorBase, RefusedCountsThenCancelLeaveThePlanExactlyAsBefore) {
    Editor e(5);
    const std::vector<UnitRecord> before = e.model().m_ConstData;
    // A QLE count of 41 is refused with message 1, and Cancel then ends the dialog. The plan, the
    // edit mode and the logical view all stay untouched.
    AnswerCounts({{kQle, "41"}});
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    EXPECT_EQ(MessageIds(), (std::vector<int>{MessageOf(1)}));
    EXPECT_EQ(e.model().m_ConstData, before);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
    EXPECT_TRUE(e.Logi()->calls.empty());
}

TEST(EditorBase, ABuildThatFailsAfterThePassedCheckPutsThePlanBack) {
    // ORN QX with QL72 boxes checks the counts without the drives; the build then refuses them.
    Editor e(6);
    e.Confirm(kEditLogical);
    const std::vector<UnitRecord> before = e.model().m_ConstData;
    // Model 6 with 18 QL72 boxes passes the count check but is refused by the build with message
    // 6, after the question of the logical Edit.
    AnswerCounts({{kQla, "0"}, {kQle, "3"}, {kQl72, "18"}});
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    EXPECT_EQ(MessageIds(), (std::vector<int>{kClearPhysicalQuestion, MessageOf(6)}));
    // The plan recorded after the Edit comes back whole, and edit mode 1 is kept.
    EXPECT_EQ(e.model().m_ConstData, before);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 1);
    EXPECT_EQ(e.Logi()->LastCall("select"), "select 0,0,0");
}

TEST(EditorBase, ARefusedRackSizeEndsTheCommandWithoutTheDialog) {
    Editor e(5);
    const std::vector<UnitRecord> before = e.model().m_ConstData;
    // 43 in rack 0 is refused with message 26. No dialog answer is set, so the test also shows
    // that the dialog never opens.
    e.Physi()->rackTexts[0] = "43";
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    EXPECT_EQ(MessageIds(), (std::vector<int>{MessageOf(26)}));
    EXPECT_EQ(e.model().m_ConstData, before);
}

TEST(EditorBase, TypedRackSizesAreTakenOverBeforeTheCounts) {
    Editor e(5);
    e.Physi()->rackTexts[0] = "10";
    // Four QLA boxes in a rack of size 10 leave no message, and the typed size 10 is in the model
    // afterwards.
    AnswerCounts({{kQla, "4"}});
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_EQ(e.model().GetRackUnitSize(0), 10);
    // The controller (3) and three boxes (6) fill rack 0; the fourth box opens rack 1.
    EXPECT_EQ(e.model().m_ConstData.back().P_RackNo, 1);
    EXPECT_EQ(e.model().m_ConstData.back().P_Height, 0);
}

TEST(EditorBase, TheSwitchesReachTheModelBeforeTheDialogOpens) {
    Editor orn230(2);
    // Switches the 360HDD option on for model 2 before Base.
    t::Click(orn230.dlg, kHddOn);
    bool qloShown = false;
    t::AnswerNextDialogOf<CBaseDriveDlg>([&qloShown](CBaseDriveDlg& d) {
        // QLO can be shown only because the switch is already in the model when the dialog opens.
        qloShown = d.IsItemShown(kQlo);
        t::Click(d, ui::kIdCancel);
    });
    ASSERT_TRUE(t::Click(orn230.dlg, kBase));
    EXPECT_TRUE(qloShown);
    // Both the mode and the on/off value read 1, even though the dialog was cancelled.
    EXPECT_EQ(orn230.model().m_360HDD_Mode, 1);
    EXPECT_EQ(orn230.model().Get_ONOFF_HDD(), 1);

    Editor okt280(13);
    t::Click(okt280.dlg, kTrzOn);
    AnswerCounts({{kQla, "30"}});
    ASSERT_TRUE(t::Click(okt280.dlg, kBase));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_EQ(okt280.model().m_TRZ_Mode, 1);
    EXPECT_EQ(okt280.model().Get_ONOFF_TRZ(), 1);
    // 30 QLA boxes plus the controller make 31 records.
    EXPECT_EQ(okt280.model().m_ConstData.size(), 31u);
}

TEST(EditorBase, CancelChangesNothing) {
    Editor e(4);
    const std::vector<UnitRecord> before = e.model().m_ConstData;
    t::AnswerNextDialogOf<CBaseDriveDlg>([](CBaseDriveDlg& d) { t::Click(d, ui::kIdCancel); });
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_EQ(e.model().m_ConstData, before);
    // Cancel also skips the text refresh of the logical view.
    EXPECT_TRUE(e.Logi()->LastCall("text").empty());
}

TEST(EditorBase, AnUnknownModelCodeIsASystemErrorWithoutTheDialog) {
    Editor e(14);
    ASSERT_TRUE(t::Click(e.dlg, kBase));
    // Code 14 is outside the model table, so the system error id 6699 plus the language offset
    // shows and no dialog opens.
    EXPECT_EQ(MessageIds(), (std::vector<int>{6699 + kEnglish}));
}

}  // namespace
