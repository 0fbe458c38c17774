/*
 * Drives the main dialog through the UI testing layer and checks its captions, model list, layout,
 * box-code check and how it ends. Each test queues answers for the dialogs it expects before the
 * action that raises them: the language dialog before Open, then the editor and its close question
 * before OK. Answers are queued per opening, and OpenIn resets the testing layer each time, so one
 * dialog object can be opened again in another language within a test. The language chosen at
 * opening decides the captions and which refusal message id is expected.
 */
#include "app/CTARNToolDlg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/CLanguageDlg.h"
#include "editor/CConstitutionDlg.h"
#include "platform/ui/testing/Testing.h"
#include "tests/support/TestSettings.h"

namespace {

namespace t = ui::test;

// Control ids of the main dialog; kEditorEnd is clicked on the editor, not on this dialog.
constexpr int kLoadLog = 1001, kBoxCode = 1009, kModelList = 1027;
constexpr int kEditorEnd = 1011;
// The two ids of the box-code refusal message; which one appears follows the language the dialog
// opened in.
constexpr int kBoxCodeMessageEn = 7670, kBoxCodeMessageJa = 6646;

// No language clicks Cancel, which ends the main dialog before it shows. Language 0 clicks 1003
// and any other value clicks 1002, each followed by OK, so OpenIn(0) yields the Japanese captions
// checked below.
void AnswerLanguage(std::optional<int> language) {
    t::AnswerNextDialogOf<CLanguageDlg>([language](CLanguageDlg& d) {
        if (!language) {
            t::Click(d, ui::kIdCancel);
            return;
        }
        t::Click(d, *language == 0 ? 1003 : 1002);
        t::Click(d, ui::kIdOk);
    });
}

// What the editor showed while it ran; it is closed with End and OK on the question.
struct EditorSeen {
    // Stays false unless the editor appeared, so a test can tell an editor that never ran from one
    // that showed defaults.
    bool ran = false;
    std::string title;
    // -1 is left only when no editor ran; a shown editor overwrites it with its Get_Model.
    int model = -1;
    // A shorter non-empty code comes back space-padded to eight characters, and an empty one stays
    // empty.
    std::string boxCode;
};

// seen is captured by reference, so it must outlive the click that opens the editor. The OK answer
// is queued inside the callback, before End, because End raises the close question.
void AnswerEditor(EditorSeen& seen) {
    t::AnswerNextDialogOf<CConstitutionDlg>([&seen](CConstitutionDlg& e) {
        seen = {true, e.GetWindowText(), e.Get_Model(), e.Get_BaseUnit_SN()};
        t::AnswerNextMessageBox(ui::kIdOk);
        t::Click(e, kEditorEnd);
    });
}

// A single dialog object per test; OpenIn may run on it more than once.
class MainDlgTest : public ::testing::Test {
  protected:
    // ASSERT_TRUE in a helper only returns from the helper, so a failed open does not stop the
    // calling test by itself.
    void OpenIn(int language, const CIniSetting& settings = testing_support::TestSettings()) {
        t::Reset();
        dlg.m_IniSetting = settings;
        AnswerLanguage(language);
        ASSERT_TRUE(t::Open(dlg));
    }
    CTARNToolDlg dlg;
};

TEST_F(MainDlgTest, OpensInTheChosenLanguageWithEveryOfferedModel) {
    OpenIn(1);
    EXPECT_EQ(dlg.Get_Language(), 1);
    EXPECT_EQ(dlg.GetWindowText(), "TARN Tool");
    EXPECT_EQ(dlg.ItemText(1000), "Array Unit Type");
    EXPECT_EQ(dlg.ItemText(1008), "Enter box code(Optional)");
    EXPECT_EQ(dlg.ItemText(kLoadLog), "Load log");
    EXPECT_EQ(dlg.ItemText(ui::kIdCancel), "Cancel");
    // The standard test settings give 14 entries. PositionTable maps list index to model code, so
    // index 0 is code 7 and index 7 is code 0.
    EXPECT_EQ(dlg.ComboCount(kModelList), 14);
    EXPECT_EQ(dlg.ComboSel(kModelList), 0);
    EXPECT_EQ(dlg.ComboText(kModelList, 0), "OKT R210(2.5\" drive deployment)");
    EXPECT_EQ(dlg.ComboText(kModelList, 13), "ORN QX(QL72 deployment)");
    EXPECT_EQ(dlg.PositionTable(), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 0, 1, 2, 3, 5, 4, 6}));
    EXPECT_TRUE(t::Messages().empty());
}

TEST_F(MainDlgTest, TemplateKeepsItsLayout) {
    OpenIn(1);
    struct Case {
        int id;
        ui::Rect dialogUnits;
    };
    const Case kCases[] = {
        {1000, {40, 6, 145, 18}},         {1008, {11, 89, 173, 101}},
        {kBoxCode, {39, 105, 144, 121}},  {kLoadLog, {7, 130, 57, 146}},
        {ui::kIdOk, {67, 130, 117, 146}}, {ui::kIdCancel, {123, 130, 173, 146}},
    };
    // Each control must sit at its template rectangle converted by MapDialogRect, so the check
    // does not rest on the dialog font's pixel size.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dlg.ItemRect(c.id), dlg.MapDialogRect(c.dialogUnits));
    }
    // The list's height is that of its dropped list; its place and width are the template's.
    const ui::Rect list = dlg.ItemRect(kModelList);
    const ui::Rect listUnits = dlg.MapDialogRect({24, 22, 162, 102});
    EXPECT_EQ(list.left, listUnits.left);
    EXPECT_EQ(list.top, listUnits.top);
    EXPECT_EQ(list.right, listUnits.right);
    // The client area is the template's whole 187 by 161 dialog units.
    EXPECT_EQ(dlg.ClientRect(), dlg.MapDialogRect({0, 0, 187, 161}));
}

TEST_F(MainDlgTest, JapaneseCaptionsAndNames) {
    OpenIn(0);
    EXPECT_EQ(dlg.Get_Language(), 0);
    EXPECT_EQ(dlg.ItemText(1000), "装置選択");
    EXPECT_EQ(dlg.ItemText(ui::kIdCancel), "ｷｬﾝｾﾙ");
    EXPECT_EQ(dlg.ItemText(kLoadLog), "ﾛｸﾞ入力");
    EXPECT_EQ(dlg.ComboText(kModelList, 9), "jORN230(2.5”ﾄﾞﾗｲﾌﾞ搭載)");
}

TEST_F(MainDlgTest, ReducedSettingsListOnlyTheOfferedModels) {
    // Leaving out settings 1, 2, 4, 5, 6, 7 and 8 keeps two models. Index 1 is ORN250, code 5,
    // which is one of the trace-import codes, so Load log stays enabled.
    OpenIn(1, testing_support::TestSettingsWithout({1, 2, 4, 5, 6, 7, 8}));
    ASSERT_EQ(dlg.ComboCount(kModelList), 2);
    EXPECT_EQ(dlg.ComboText(kModelList, 0), "OKT R280");
    EXPECT_EQ(dlg.ComboText(kModelList, 1), "ORN250");
    ASSERT_TRUE(t::Select(dlg, kModelList, 1));
    EXPECT_EQ(dlg.Get_Model(), 5);
    EXPECT_TRUE(dlg.IsItemEnabled(kLoadLog));
}

TEST_F(MainDlgTest, LoadLogIsEnabledAtOpeningThenOnlyForTraceModels) {
    OpenIn(1);
    // Code 7 is selected at opening, and Load log is enabled although 7 is no trace-import code.
    // Only after a selection does the button follow codes 0, 1, 2, 3 and 5.
    EXPECT_EQ(dlg.Get_Model(), 7);
    EXPECT_TRUE(dlg.IsItemEnabled(kLoadLog));
    for (int index = 0; index < 14; ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(t::Select(dlg, kModelList, index));
        const int code = dlg.PositionTable()[index];
        EXPECT_EQ(dlg.Get_Model(), code);
        EXPECT_EQ(dlg.IsItemEnabled(kLoadLog), code == 0 || code == 1 || code == 2 || code == 3 || code == 5);
    }
    // Index 4 is code 11 and index 10 is code 3, so the button turns off and then back on again.
    ASSERT_TRUE(t::Select(dlg, kModelList, 4));
    EXPECT_FALSE(dlg.IsItemEnabled(kLoadLog));
    ASSERT_TRUE(t::Select(dlg, kModelList, 10));
    EXPECT_TRUE(dlg.IsItemEnabled(kLoadLog));
}

TEST_F(MainDlgTest, AcceptedBoxCodesOpenTheEditor) {
    struct Case {
        const char* name;
        const char* code;
        const char* padded;
    };
    const Case kCases[] = {
        {"Empty", "", ""},
        {"EightLettersAndDigits", "ABcd1234", "ABcd1234"},
        {"Short", "x9", "x9      "},
    };
    // Three editors run one after another on the same open dialog, each closed by its own queued
    // answers.
    OpenIn(1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        dlg.SetItemText(kBoxCode, c.code);
        EditorSeen seen;
        AnswerEditor(seen);
        ASSERT_TRUE(t::Click(dlg, ui::kIdOk));
        EXPECT_TRUE(seen.ran);
        EXPECT_EQ(seen.boxCode, c.padded);
    }
    EXPECT_EQ(t::Messages().size(), 3u);  // the close question of each editor
}

TEST_F(MainDlgTest, RefusedBoxCodesShowTheMessageInTheDialogsLanguage) {
    // Refused are a hyphen, an inner and a leading space, nine characters, a percent sign, and two
    // inputs holding bytes outside ASCII.
    const char* const kRefused[] = {"AB-1", "AB 1", " AB", "ABCDEFGH9", "\xEF\xBC\xA1", "A%1", "ab\xE9"};
    for (int language : {0, 1}) {
        OpenIn(language);
        for (const char* code : kRefused) {
            SCOPED_TRACE(code);
            dlg.SetItemText(kBoxCode, code);
            const std::size_t before = t::Messages().size();
            ASSERT_TRUE(t::Click(dlg, ui::kIdOk));
            // Each refusal adds exactly one Stop message and leaves the dialog open.
            ASSERT_EQ(t::Messages().size(), before + 1);
            EXPECT_EQ(t::Messages().back().id, language == 1 ? kBoxCodeMessageEn : kBoxCodeMessageJa);
            EXPECT_EQ(t::Messages().back().icon, ui::Icon::Stop);
            EXPECT_TRUE(dlg.IsWindow());
        }
        // Cancel ends this opening before OpenIn reopens the same object in the other language.
        t::Click(dlg, ui::kIdCancel);
    }
}

TEST_F(MainDlgTest, OkRunsTheEditorOfTheSelectionAndStaysOpenAfterIt) {
    OpenIn(1);
    // Index 10 is code 3, which the editor reports as its model.
    ASSERT_TRUE(t::Select(dlg, kModelList, 10));
    t::Type(dlg, kBoxCode, "AB12");
    EditorSeen seen;
    AnswerEditor(seen);
    ASSERT_TRUE(t::Click(dlg, ui::kIdOk));
    EXPECT_TRUE(seen.ran);
    EXPECT_EQ(seen.model, 3);
    EXPECT_EQ(seen.title, "ORN230(3.5\" drive deployment) Configuration");
    EXPECT_EQ(seen.boxCode, "AB12    ");
    // The main dialog stays open with no result, and it keeps the selection and the unpadded code;
    // only the editor sees "AB12    ".
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(t::Result(dlg).has_value());
    EXPECT_EQ(dlg.ComboSel(kModelList), 10);
    EXPECT_EQ(dlg.ItemText(kBoxCode), "AB12");
}

TEST_F(MainDlgTest, TheBoxCodeEditTakesEightCharacters) {
    OpenIn(1);
    t::Type(dlg, kBoxCode, "ABCDEFGHIJ");
    // Typing ten characters leaves only the first eight in the edit.
    EXPECT_EQ(dlg.ItemText(kBoxCode), "ABCDEFGH");
}

TEST_F(MainDlgTest, EscDoesNotClose) {
    OpenIn(1);
    t::PressKey(dlg, ui::vk::kEscape);
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(t::Result(dlg).has_value());
}

TEST_F(MainDlgTest, CancelAndTheCloseBoxEndTheDialog) {
    OpenIn(1);
    ASSERT_TRUE(t::Click(dlg, ui::kIdCancel));
    // Both ways of ending give kIdCancel, and neither shows a message.
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
    OpenIn(0);
    t::CloseBox(dlg);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
    EXPECT_TRUE(t::Messages().empty());
}

TEST_F(MainDlgTest, OkWithoutASelectionDoesNothing) {
    OpenIn(1);
    // A selection of -1 means OK neither shows a message nor ends the dialog.
    dlg.ComboSetSel(kModelList, -1);
    ASSERT_TRUE(t::Click(dlg, ui::kIdOk));
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_TRUE(dlg.IsWindow());
}

TEST(MainDlg, CancelInTheLanguageDialogEndsItBeforeItIsShown) {
    t::Reset();
    CTARNToolDlg dlg;
    dlg.m_IniSetting = testing_support::TestSettings();
    AnswerLanguage(std::nullopt);
    // Open returns false, yet the result is already recorded as Cancel.
    EXPECT_FALSE(t::Open(dlg));
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
    EXPECT_TRUE(t::Messages().empty());
}

}  // namespace
