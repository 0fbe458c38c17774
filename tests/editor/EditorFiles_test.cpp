// The editor's Load and Save commands, with the file dialogs and questions answered by the test
// library.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace t = ui::test;
using namespace editor_test;
using testing_support::ReadFile;
using testing_support::TempDir;

// The same ids as in the faults test: MessageOf(22) and MessageOf(23).
constexpr int kLoadFailed = 6622 + kEnglish, kSaveFailed = 6623 + kEnglish;

// Queues no answer for the overwrite question, so use it with a path that does not exist yet.
void SaveTo(Editor& e, const std::string& path) {
    t::AnswerNextFileDialog(path);
    t::Click(e.dlg, kSave);
}

void LoadFrom(Editor& e, const std::string& path) {
    t::AnswerNextFileDialog(path);
    t::Click(e.dlg, kLoad);
}

// A plan saved in each edit mode loads back into a fresh editor of another model with the same
// units, racks, options and edit mode, for one model of each family.
TEST(EditorFiles, SaveAndLoadBackInEachEditMode) {
    // The loop runs 8 codes times 3 edit modes, 24 cases, each with a fresh folder.
    for (int code : {0, 3, 4, 5, 6, 8, 11, 13}) {
        for (int editMode : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(editMode));
            TempDir dir;
            const std::string path = dir.File("plan.csv");
            std::vector<UnitRecord> units;
            std::vector<RackRecord> racks;
            {
                Editor saved(code);
                // Edit modes 1 and 2 are reached by confirming their buttons, and 0 stays the
                // default. Codes 0 and 13 also set a radio option, so the options take part in the
                // round trip.
                if (editMode == 1) saved.Confirm(kEditLogical);
                if (editMode == 2) saved.Confirm(kEditPhysical);
                if (code == 0) t::Click(saved.dlg, kSingle);
                if (code == 13) t::Click(saved.dlg, kTrzOn);
                saved.Physi()->rackTexts[1] = "30";
                SaveTo(saved, path);
                units = saved.model().m_ConstData;
                racks = saved.model().m_RackData;
                // The record holds one dialog, the save dialog (open is false).
                ASSERT_EQ(t::FileDialogs().size(), 1u);
                EXPECT_FALSE(t::FileDialogs()[0].open);
                EXPECT_EQ(t::FileDialogs()[0].filter, "Constitution File(*.csv)|*.csv|");
                EXPECT_EQ(t::FileDialogs()[0].defaultExt, "csv");
            }
            // Loads into another model (2 for code 5, 5 for the others), so the Load has to switch
            // the model.
            Editor loaded(code == 5 ? 2 : 5);
            LoadFrom(loaded, path);
            EXPECT_EQ(loaded.dlg.Get_Model(), code);
            EXPECT_EQ(loaded.dlg.Get_Edit_Mode(), editMode);
            EXPECT_EQ(loaded.model().m_ConstData, units);
            EXPECT_EQ(loaded.model().m_RackData, racks);
            EXPECT_EQ(loaded.model().GetRackUnitSize(1), 30);
            EXPECT_EQ(loaded.Physi()->rackTexts[1], "30");
            EXPECT_EQ(loaded.Logi()->m_cls_ConstCtrl, loaded.dlg.Model());
            if (code == 0) {
                EXPECT_EQ(loaded.dlg.CheckedRadioButton(kSingle, kDual), kSingle);
            }
            if (code == 13) {
                EXPECT_EQ(loaded.dlg.CheckedRadioButton(kTrzOff, kTrzOn), kTrzOn);
                EXPECT_EQ(loaded.model().m_TRZ_Mode, 1);
            }
            // Messages may appear only when the saved plan was in edit mode 1 or 2.
            EXPECT_TRUE(t::Messages().empty() || editMode != 0);
            // The loaded editor's constructor called t::Reset, so index 0 is now the Load dialog
            // rather than the earlier save dialog.
            EXPECT_TRUE(t::FileDialogs()[0].open);
        }
    }
}

TEST(EditorFiles, TheOverwriteQuestionAndItsCancel) {
    TempDir dir;
    const std::string path = dir.Write("plan.csv", "old");
    Editor e(5);
    // The queued answers are the path, Cancel to the overwrite question, and then cancel to the
    // dialog that Save offers again.
    t::AnswerNextFileDialog(path);
    t::AnswerNextMessageBox(ui::kIdCancel);
    t::AnswerNextFileDialog(std::nullopt);
    t::Click(e.dlg, kSave);
    EXPECT_EQ(MessageIds(), (std::vector<int>{kOverwriteQuestion}));
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(t::FileDialogs().size(), 2u);

    // In the second round the same path is answered with OK, and the file is overwritten with the
    // plan's first line.
    t::AnswerNextFileDialog(path);
    t::AnswerNextMessageBox(ui::kIdOk);
    t::Click(e.dlg, kSave);
    EXPECT_EQ(ReadFile(path).substr(0, 11), "5,0,1,0,0\r\n");
}

TEST(EditorFiles, AFailedWriteShowsItsMessageAndOffersTheDialogAgain) {
    // This folder cannot exist because its parent is a file, so the failure does not depend on
    // permissions.
    TempDir dir;
    // A folder that cannot exist (its parent is a file), even for a user who may write anywhere.
    const std::string blocked = dir.Write("file", "x") + "/plan.csv";
    Editor e(0);
    t::AnswerNextFileDialog(blocked);
    t::AnswerNextFileDialog(std::nullopt);
    t::Click(e.dlg, kSave);
    EXPECT_EQ(MessageIds(), (std::vector<int>{kSaveFailed}));
    EXPECT_EQ(t::FileDialogs().size(), 2u);
    // The file that blocks the path keeps its content.
    EXPECT_EQ(ReadFile(dir.File("file")), "x");
}

TEST(EditorFiles, ProposedNames) {
    struct Case {
        const char* name;
        int code;
        std::string serial;  // the controller's, "" keeps the box code
        std::string proposed;
    };
    const Case kCases[] = {
        {"BoxCodeWithoutItsBlanks", 5, "", "ORN250_SN1.csv"},
        {"Ql72NameForTheQl72Model", 6, "", "QL72_SN1.csv"},
        {"EmptySerial", 2, " ", "ORN230.csv"},
        {"SerialMadeSafe", 0, "../x", "ORN210___x.csv"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Editor e(c.code);
        // rfind(prefix, 0) == 0 is a prefix test. It replaces each unit serial that starts with
        // the base serial "SN1" set by the Editor.
        if (!c.serial.empty())
            for (UnitRecord& u : e.model().m_ConstData)
                if (u.SerialNo.rfind("SN1", 0) == 0) u.SerialNo = c.serial;
        // Cancelled, because only the proposed name in the dialog request is checked.
        t::AnswerNextFileDialog(std::nullopt);
        t::Click(e.dlg, kSave);
        ASSERT_EQ(t::FileDialogs().size(), 1u);
        EXPECT_EQ(t::FileDialogs()[0].fileName, c.proposed);
        EXPECT_FALSE(t::FileDialogs()[0].initialDir.empty());
    }
}

// A refused rack size stops Save before any dialog. The error is reported as the message of result
// code 26.
TEST(EditorFiles, SaveStopsAtARefusedRackSizeAndAtAFailingCheck) {
    Editor sizes(5);
    sizes.Physi()->rackTexts[0] = "43";
    t::Click(sizes.dlg, kSave);
    EXPECT_EQ(MessageIds(), (std::vector<int>{MessageOf(26)}));
    EXPECT_TRUE(t::FileDialogs().empty());

    Editor rules(5);
    // With no units, the check fails and Save shows only the failure, again with no dialog.
    rules.model().m_ConstData.clear();
    t::Click(rules.dlg, kSave);
    EXPECT_EQ(MessageIds(), (std::vector<int>{kSaveFailed}));
    EXPECT_TRUE(t::FileDialogs().empty());
}

// Every refusal keeps the plan on screen: the model object, its units and working views.
TEST(EditorFiles, RefusedLoadsKeepThePreviousPlan) {
    TempDir dir;
    const std::string kFiles[] = {
        dir.Write("garbage.csv", "not a plan\r\n"),
        dir.Write("grid.csv",
                  "0,1,1,0,0\r\n42,42,,,,,,,,\r\n0,0,-1,-1,ORN210,#00,,\r\n3,0,-1,-1,QLA,#01,,\r\n"),
        dir.Write("racks.csv", "0,1,1,0,0\r\n42,42,42,,,,,,,\r\n0,0,-1,-1,ORN210,#00,,\r\n"),
        dir.Write("rules.csv", "5,0,1,0,0\r\n42,42,42,42,42,42,42,42,42,42\r\n0,0,0,3,QLA,#01,,\r\n"),
        dir.File("missing.csv"),
    };
    // Each file is refused for its own reason; missing.csv was never written.
    for (const std::string& path : kFiles) {
        SCOPED_TRACE(path);
        // Every case uses a fresh code-2 editor and records its model pointer and units before the
        // Load.
        Editor e(2);
        CConstCtrl_Base* before = e.dlg.Model();
        const std::vector<UnitRecord> units = before->m_ConstData;
        t::AnswerNextFileDialog(path);
        t::AnswerNextFileDialog(std::nullopt);
        t::Click(e.dlg, kLoad);
        EXPECT_EQ(MessageIds(), (std::vector<int>{kLoadFailed}));
        EXPECT_EQ(t::FileDialogs().size(), 2u);
        EXPECT_EQ(e.dlg.Model(), before);
        EXPECT_EQ(e.dlg.Get_Model(), 2);
        EXPECT_EQ(e.model().m_ConstData, units);
        // Create still works on the kept plan and fills the logical view's cells without adding a
        // message.
        t::Click(e.dlg, kCreate);
        EXPECT_EQ(t::Messages().size(), 1u);
        EXPECT_FALSE(e.Logi()->cells.empty());
    }
}

TEST(EditorFiles, CancelInTheOpenDialogAndAnUnknownModelDoNothing) {
    Editor e(5);
    CConstCtrl_Base* before = e.dlg.Model();
    t::AnswerNextFileDialog(std::nullopt);
    t::Click(e.dlg, kLoad);
    EXPECT_EQ(e.dlg.Model(), before);
    EXPECT_TRUE(t::Messages().empty());
    // The open dialog proposes no file name.
    EXPECT_TRUE(t::FileDialogs()[0].fileName.empty());

    // Code 14 lies outside the 0–13 range that has titles, and Load shows no dialog for it.
    Editor unknown(14);
    t::Click(unknown.dlg, kLoad);
    EXPECT_TRUE(t::FileDialogs().empty());
}

TEST(EditorFiles, AFileOfAnotherModelSwitchesClassTitleRadiosAndName) {
    TempDir dir;
    const std::string path = dir.File("orn230.csv");
    {
        Editor orn230(2);
        t::Click(orn230.dlg, kHddOn);
        t::Click(orn230.dlg, kCreate);
        SaveTo(orn230, path);
        ASSERT_TRUE(t::Messages().empty());
    }
    Editor e(0);
    // typeid of the dynamic type, copied into a string. The later compare shows that Load replaced
    // the model with an object of another class.
    const std::string& orn210Type = typeid(e.model()).name();
    LoadFrom(e, path);
    EXPECT_NE(typeid(e.model()).name(), orn210Type);
    EXPECT_EQ(e.dlg.GetWindowText(), "ORN230(2.5\" drive deployment) Configuration");
    EXPECT_EQ(e.dlg.CheckedRadioButton(kHddOn, kHddOff), kHddOn);
    EXPECT_TRUE(e.dlg.IsItemShown(kHddOn));
    EXPECT_FALSE(e.dlg.IsItemShown(kSingle));
    EXPECT_EQ(e.model().m_360HDD_Mode, 1);
    t::AnswerNextFileDialog(std::nullopt);
    t::Click(e.dlg, kSave);
    // After the switch, the proposed name follows the loaded model and the base serial.
    EXPECT_EQ(t::FileDialogs().back().fileName, "ORN230_SN1.csv");
}

TEST(EditorFiles, ResetAfterALoadReturnsToTheLoadedPlan) {
    TempDir dir;
    const std::string path = dir.File("plan.csv");
    std::vector<UnitRecord> units;
    {
        Editor saved(13);
        saved.Confirm(kEditPhysical);
        t::Click(saved.dlg, kTrzOn);
        SaveTo(saved, path);
        units = saved.model().m_ConstData;
    }
    Editor e(13);
    LoadFrom(e, path);
    // Create and the TRZ change move the plan away from what was loaded, and Create leaves edit
    // mode 0.
    t::Click(e.dlg, kCreate);
    t::Click(e.dlg, kTrzOff);
    ASSERT_EQ(e.dlg.Get_Edit_Mode(), 0);
    // Reset must restore what was loaded: edit mode 2, the units, and TRZ on.
    e.Confirm(kReset);
    EXPECT_EQ(e.dlg.Get_Edit_Mode(), 2);
    EXPECT_EQ(e.model().m_ConstData, units);
    EXPECT_EQ(e.dlg.CheckedRadioButton(kTrzOff, kTrzOn), kTrzOn);
    EXPECT_EQ(e.model().m_TRZ_Mode, 1);
}

}  // namespace
