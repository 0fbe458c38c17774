// The editor's commands on whole diagrams, through its buttons, with views that record what the
// editor does to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cable/CWiring8PathDlg.h"
#include "cable/CWiringDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/EditorFixture.h"

namespace {

namespace t = ui::test;
using namespace editor_test;

// True only when every unit has both physical fields at -1; an empty plan also counts as true.
bool NoPhysicalPositions(const CConstCtrl_Base& model) {
    for (const UnitRecord& u : model.m_ConstData)
        if (u.P_RackNo != -1 || u.P_Height != -1) return false;
    return true;
}

// True only when every unit has both logical fields at -1; an empty plan also counts as true.
bool NoLogicalPositions(const CConstCtrl_Base& model) {
    for (const UnitRecord& u : model.m_ConstData)
        if (u.L_PathNo != -1 || u.L_Height != -1) return false;
    return true;
}

// Create from every edit mode brings back the default layout of every model: from none (the
// eight-path model only checks), after the logical Edit from the logical diagram, after the
// physical Edit from the physical one.
TEST(EditorCommands, CreateFromEveryEditModeOnEveryModel) {
    // Every model code of the table is covered, 0 to 13.
    for (int code = 0; code <= 13; ++code) {
        SCOPED_TRACE(code);
        Editor e(code);
        const std::vector<UnitRecord> layout = e.model().m_ConstData;

        // Create from edit mode 0 must reproduce the default layout and return to mode 0.
        t::Click(e.dlg, kCreate);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
        EXPECT_EQ(e.model().m_ConstData, layout);
        // Only code 13 leaves the logical text untouched, since from mode 0 that model only
        // checks.
        EXPECT_EQ(e.Logi()->LastCall("text").empty(), code == 13);

        // The logical Edit sets mode 1, removes every physical position and clears the physical
        // view.
        e.Confirm(kEditLogical);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), 1);
        EXPECT_TRUE(NoPhysicalPositions(e.model()));
        EXPECT_TRUE(e.Physi()->cells.empty());
        // Create now derives the physical diagram from the logical one, giving the layout back and
        // filling the physical view.
        t::Click(e.dlg, kCreate);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
        EXPECT_EQ(e.model().m_ConstData, layout);
        EXPECT_FALSE(e.Physi()->cells.empty());

        // The physical Edit removes every logical position and clears the logical view; Create
        // then rebuilds the logical diagram.
        e.Confirm(kEditPhysical);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), 2);
        EXPECT_TRUE(NoLogicalPositions(e.model()));
        EXPECT_TRUE(e.Logi()->cells.empty());
        t::Click(e.dlg, kCreate);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
        EXPECT_EQ(e.model().m_ConstData, layout);
        EXPECT_FALSE(e.Logi()->cells.empty());

        // Only the two switch questions are asked; none of the three Create runs shows a message.
        EXPECT_EQ(MessageIds(), (std::vector<int>{kClearPhysicalQuestion, kClearLogicalQuestion}));
    }
}

TEST(EditorCommands, EditAsksOnlyWhenItSwitchesAndCancelChangesNothing) {
    Editor e(5);
    const std::vector<UnitRecord> layout = e.model().m_ConstData;
    // Both questions are answered with Cancel, so neither switch happens and no view is touched.
    e.Confirm(kEditPhysical, ui::kIdCancel);
    e.Confirm(kEditLogical, ui::kIdCancel);
    // Each switch asks about clearing the other diagram: the physical Edit asks about the logical
    // one and the logical Edit about the physical one.
    EXPECT_EQ(MessageIds(), (std::vector<int>{kClearLogicalQuestion, kClearPhysicalQuestion}));
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
    EXPECT_EQ(e.model().m_ConstData, layout);
    EXPECT_TRUE(e.Logi()->calls.empty());
    EXPECT_TRUE(e.Physi()->calls.empty());

    e.Confirm(kEditLogical);
    // Logical Edit from none keeps the logical diagram whole and clears the physical view.
    EXPECT_EQ(e.Logi()->calls, (std::vector<std::string>{"select 0,0,0", "over 0,0,0,0", "blue 0"}));
    EXPECT_EQ(e.Physi()->calls,
              (std::vector<std::string>{"clear", "select 0,0,0", "over 0,0,0,0", "blue 0"}));
    EXPECT_EQ(e.model().m_ConstData.size(), layout.size());
    // A second click while already in mode 1 asks nothing, so the count stays at the two cancelled
    // questions plus the confirmed one.
    t::Click(e.dlg, kEditLogical);
    EXPECT_EQ(t::Messages().size(), 3u);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 1);
}

// From the edited physical diagram to the logical one: the models whose controller stands
// outside the logical grid keep it in its spot, the others keep nothing.
TEST(EditorCommands, LogicalEditAfterPhysicalEditKeepsOnlyAnOutsideController) {
    for (int code = 0; code <= 13; ++code) {
        SCOPED_TRACE(code);
        Editor e(code);
        e.Confirm(kEditPhysical);
        e.Confirm(kEditLogical);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), 1);
        // Within 0 to 13, `code >= 11` covers codes 11, 12 and 13.
        const bool outside = code == 4 || code == 5 || code == 6 || code >= 11;
        // Only the controller of an outside model survives. It keeps logical path -2 and has no
        // physical rack.
        ASSERT_EQ(e.model().m_ConstData.size(), outside ? 1u : 0u);
        if (outside) {
            EXPECT_EQ(e.model().m_ConstData[0].L_PathNo, -2);
            EXPECT_EQ(e.model().m_ConstData[0].P_RackNo, -1);
        }
        // One question for each of the two switches.
        EXPECT_EQ(t::Messages().size(), 2u);
        EXPECT_TRUE(e.dlg.IsItemEnabled(kCreate));
    }
}

TEST(EditorCommands, CreateOfAnEmptyDiagramShowsTheRuleAndKeepsTheEditMode) {
    // Model 2 keeps no controller, so after the two switches the logical diagram is empty.
    Editor e(2);
    e.Confirm(kEditPhysical);
    e.Confirm(kEditLogical);
    t::Click(e.dlg, kCreate);
    ASSERT_EQ(t::Messages().size(), 3u);
    // Create refuses the empty diagram with message 25 and a Stop icon, and leaves edit mode 1 and
    // the empty plan as they are.
    EXPECT_EQ(t::Messages()[2].id, MessageOf(25));
    EXPECT_EQ(t::Messages()[2].icon, ui::Icon::Stop);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 1);
    EXPECT_TRUE(e.model().m_ConstData.empty());
}

TEST(EditorCommands, CheckOnlyOfTheEightPathModelReportsTheLogicalCheckFirst) {
    Editor e(13);
    const std::vector<UnitRecord> layout = e.model().m_ConstData;
    // Without racks the check fails. The logical check's message 18 comes first, and the plan
    // stays as it was.
    e.model().m_RackData.clear();
    t::Click(e.dlg, kCreate);
    EXPECT_EQ(e.model().m_ConstData, layout);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, MessageOf(18));
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
}

TEST(EditorCommands, RackSizesAreTakenRackByRackUntilOneIsRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        int message;  // 0: accepted
        std::vector<int> sizes;
        std::vector<std::string> shown;
    };
    // "07" is shown as "7", while an empty or non-numeric text reads 0. Racks are taken in order:
    // 20 is kept and then 43 is refused with 26, so rack 1 stays 42. 99 is refused at rack 0
    // before rack 1 is read, and 1 in the first rack is refused with 27.
    const std::vector<Case> kCases = {
        {"LeadingZeroIsShownPlain", {"07", "30"}, 0, {7, 30}, {"7", "30"}},
        {"EmptyReadsZero", {"42", ""}, 0, {42, 0}, {"42", "0"}},
        {"NotANumberReadsZero", {"42", "x"}, 0, {42, 0}, {"42", "0"}},
        {"OverMaximumAtSecondRack", {"20", "43"}, MessageOf(26), {20, 42}, {"20", "43"}},
        {"NinetyNine", {"99", "42"}, MessageOf(26), {42, 42}, {"99", "42"}},
        {"FirstRackBelowController", {"1", "42"}, MessageOf(27), {42, 42}, {"1", "42"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Editor e(0);
        // Model 0 starts with two racks, so the two typed texts map one to each rack.
        ASSERT_EQ(e.model().GetRackNum(), 2);
        e.Physi()->rackTexts = c.typed;
        t::Click(e.dlg, kCreate);
        EXPECT_EQ(MessageIds(), c.message == 0 ? std::vector<int>{} : std::vector<int>{c.message});
        EXPECT_EQ(e.model().GetRackUnitSize(0), c.sizes[0]);
        EXPECT_EQ(e.model().GetRackUnitSize(1), c.sizes[1]);
        // A refused text stays as typed; only accepted sizes are shown again, in plain form.
        EXPECT_EQ(e.Physi()->rackTexts, c.shown);
        // A refused size stops the command before any rule runs.
        EXPECT_EQ(e.Logi()->LastCall("text").empty(), c.message != 0);
    }
}

TEST(EditorCommands, OptionRadiosGoIntoTheModelWhenCreateReadsThem) {
    Editor orn230(2);
    // The HDD radio reaches `m_360HDD_Mode` at once, but the on/off value only when Create reads
    // it.
    t::Click(orn230.dlg, kHddOn);
    EXPECT_EQ(orn230.model().m_360HDD_Mode, 1);
    EXPECT_EQ(orn230.model().Get_ONOFF_HDD(), 0);
    t::Click(orn230.dlg, kCreate);
    EXPECT_EQ(orn230.model().Get_ONOFF_HDD(), 1);
    t::Click(orn230.dlg, kHddOff);
    EXPECT_EQ(orn230.model().m_360HDD_Mode, 0);

    Editor okt280(13);
    // The TRZ radio, unlike the HDD one, reaches `m_TRZ_Mode` only when Create reads it.
    t::Click(okt280.dlg, kTrzOn);
    EXPECT_EQ(okt280.model().m_TRZ_Mode, 0);
    t::Click(okt280.dlg, kCreate);
    EXPECT_EQ(okt280.model().m_TRZ_Mode, 1);
    EXPECT_EQ(okt280.model().Get_ONOFF_TRZ(), 1);

    // Create leaves the Single/Dual choice to the cable figure.
    Editor orn210(0);
    t::Click(orn210.dlg, kSingle);
    t::Click(orn210.dlg, kCreate);
    // After Create, SD control still reads 1. It changes to 0 only through Cable figure, even
    // though that dialog is cancelled, and the Single radio stays checked.
    EXPECT_EQ(orn210.model().Get_SD_Control(), 1);
    // Cancels whichever dialog Cable figure opens.
    t::AnswerNextDialog([](ui::Dialog& d) { d.EndDialog(ui::kIdCancel); });
    t::Click(orn210.dlg, kCableFigure);
    EXPECT_EQ(orn210.model().Get_SD_Control(), 0);
    EXPECT_EQ(orn210.dlg.CheckedRadioButton(kSingle, kDual), kSingle);
    EXPECT_TRUE(t::Messages().empty());
}

TEST(EditorCommands, ResetReturnsToTheCreatedConfigurationWithItsModes) {
    Editor e(2);
    const std::vector<UnitRecord> layout = e.model().m_ConstData;
    t::Click(e.dlg, kHddOn);
    t::Click(e.dlg, kSingle);
    t::Click(e.dlg, kCreate);
    e.Confirm(kEditLogical);
    // Changes rack 1's size so the test can see Reset bring back 42.
    e.model().m_RackData[1].RackUnitSize = 10;

    // A cancelled Reset keeps mode 1, the HDD mode and the checked HDD radio.
    e.Confirm(kReset, ui::kIdCancel);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 1);
    EXPECT_EQ(e.model().m_360HDD_Mode, 1);
    EXPECT_EQ(e.dlg.CheckedRadioButton(kHddOn, kHddOff), kHddOn);

    e.Physi()->calls.clear();
    e.Confirm(kReset);
    // The questions are the logical Edit's, the cancelled Reset's, and the confirmed Reset's.
    EXPECT_EQ(MessageIds(), (std::vector<int>{kClearPhysicalQuestion, kResetQuestion, kResetQuestion}));
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
    EXPECT_EQ(e.model().m_ConstData, layout);
    EXPECT_EQ(e.model().GetRackUnitSize(1), 42);
    // The options go back to HDD off and Dual, although Create had taken HDD on and Single.
    EXPECT_EQ(e.model().m_360HDD_Mode, 0);
    EXPECT_EQ(e.model().Get_ONOFF_HDD(), 0);
    EXPECT_EQ(e.dlg.CheckedRadioButton(kHddOn, kHddOff), kHddOff);
    EXPECT_EQ(e.dlg.CheckedRadioButton(kSingle, kDual), kDual);
    // The physical view gets its texts before its racks are set up again, and rack 1's text shows
    // the restored 42.
    EXPECT_EQ(e.Physi()->calls.front(), "text");
    EXPECT_EQ(e.Physi()->calls[1], "init racks");
    EXPECT_EQ(e.Physi()->rackTexts[1], "42");
    EXPECT_FALSE(e.Physi()->cells.empty());
    EXPECT_TRUE(e.dlg.IsItemEnabled(kCreate));
}

TEST(EditorCommands, CountersAfterCreateComeFromTheDriveChecks) {
    Editor e(5);
    t::Click(e.dlg, kCreate);
    // For model 5 after Create the counters read 24 usable, 0 over and 24 in total.
    EXPECT_EQ(e.dlg.ItemText(kUsable), "24");
    EXPECT_EQ(e.dlg.ItemText(kOver), "0");
    EXPECT_EQ(e.dlg.ItemText(kTotal), "24");
    EXPECT_EQ(e.Logi()->LastCall("path slots"), "path slots");
}

TEST(EditorCommands, AModelCodeOutsideTheTableMakesCreateAndCableFigureDoNothing) {
    Editor e(14);
    const std::vector<UnitRecord> layout = e.model().m_ConstData;
    // "99" would be refused for any known model. No message shows here, so the rack size is never
    // read for code 14.
    e.Physi()->rackTexts = {"99"};
    t::Click(e.dlg, kCreate);
    t::Click(e.dlg, kCableFigure);
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_TRUE(e.Logi()->calls.empty());
    EXPECT_EQ(e.model().m_ConstData, layout);
}

TEST(EditorCommands, CableFigureGeneratesLikeCreateAndEndsWithNoDiagramEdited) {
    // For model 11, the switches leave an empty logical diagram. Cable figure refuses it with
    // message 25, like Create does, and keeps mode 2.
    Editor e(11);
    e.Confirm(kEditLogical);
    e.Confirm(kEditPhysical);
    t::Click(e.dlg, kCableFigure);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 2);
    ASSERT_EQ(t::Messages().size(), 3u);
    EXPECT_EQ(t::Messages()[2].id, MessageOf(25));

    Editor created(11);
    const std::vector<UnitRecord> layout = created.model().m_ConstData;
    created.Confirm(kEditLogical);
    // The generated plan is what the cable figure shows.
    t::AnswerNextDialogOf<CWiringDlg>([&](CWiringDlg& d) {
        EXPECT_EQ(d.m_cls_ConstCtrl, created.dlg.Model());
        EXPECT_EQ(d.m_Model, 11);
        EXPECT_EQ(d.m_Language, 1);
        EXPECT_EQ(d.m_IniSetting.m_CTL7, "OKT R240");
        EXPECT_EQ(created.dlg.Get_Edit_Mode(), 0);
        EXPECT_EQ(created.model().m_ConstData, layout);
        d.EndDialog(ui::kIdCancel);
    });
    t::Click(created.dlg, kCableFigure);
    EXPECT_EQ(created.dlg.Get_Edit_Mode(), 0);
    // Only the logical Edit's question; Cable figure adds no message.
    EXPECT_EQ(t::Messages().size(), 1u);

    // The eight-path model gets its own dialog, with the editor's TRZ choice and its figure.
    Editor okt280(13);
    t::Click(okt280.dlg, kTrzOn);
    bool ran = false;
    // Model 13 opens `CWiring8PathDlg`. It passes the TRZ radio's value of 1 without a Create, and
    // a non-null view.
    t::AnswerNextDialogOf<CWiring8PathDlg>([&](CWiring8PathDlg& d) {
        ran = true;
        EXPECT_EQ(d.m_cls_ConstCtrl, okt280.dlg.Model());
        EXPECT_EQ(d.m_Model, 13);
        EXPECT_EQ(d.m_ONOFF_TRZ, 1);
        EXPECT_NE(d.m_cls_View, nullptr);
        d.EndDialog(ui::kIdCancel);
    });
    t::Click(okt280.dlg, kCableFigure);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_EQ(okt280.dlg.Get_Edit_Mode(), 0);
}

TEST(EditorCommands, QuestionsAndMessagesInJapanese) {
    // The third argument, 0, selects the Japanese messages.
    Editor e(2, true, 0);
    e.Confirm(kEditPhysical);
    e.Confirm(kEditLogical);
    t::Click(e.dlg, kCreate);
    // A single rack text of 43 makes the second Create stop at the rack size.
    e.Physi()->rackTexts = {"43"};
    t::Click(e.dlg, kCreate);
    e.Confirm(kReset);
    // In order, the ids are the two switch questions, the empty-diagram rule, the rack-size
    // refusal and the Reset question.
    EXPECT_EQ(MessageIds(), (std::vector<int>{6502, 6501, 6625, 6626, 6503}));
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
}

TEST(EditorCommands, CommandsWorkWithoutViews) {
    // The second argument, false, builds the editor without views, so every command must run
    // without calling into a view.
    Editor e(5, false);
    e.Confirm(kEditPhysical);
    t::Click(e.dlg, kCreate);
    e.Confirm(kReset);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 0);
    EXPECT_EQ(MessageIds(), (std::vector<int>{kClearLogicalQuestion, kResetQuestion}));
}

}  // namespace
