/*
 * Drives the configuration editor dialog through the UI test harness and checks what it shows and
 * does. The tests cover which controls each model code reveals, the starting radio choices and
 * slot counters, captions per language, box-code padding, the question asked before closing, and
 * how import results and error codes become message boxes. Each test calls t::Reset first so the
 * recorded messages and queued answers start empty. SetUpNew attaches a new model, language and
 * settings before t::Open runs the dialog's setup. ImportingDlg replaces the import hook so
 * Initialize can be exercised without a file.
 */
#include "editor/CConstitutionDlg.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/NewEditor.h"

namespace {

namespace t = ui::test;

// Control ids of the End and Create buttons and the note text; kUsable, kOver and kTotal are the
// slot counter texts read with ItemText.
constexpr int kEnd = 1011, kCreate = 1010, kNote = 1006;
constexpr int kUsable = 1023, kOver = 1024, kTotal = 1025;
// Radio pairs kSingle/kDual, kHddOn/kHddOff and kTrzOff/kTrzOn; CheckedRadioButton is always
// queried with a pair's first and last id.
constexpr int kSingle = 1003, kDual = 1004, kHddOn = 1029, kHddOff = 1030, kTrzOff = 1032, kTrzOn = 1033;
// Message ids as the harness records them; language 1 yields the En id and language 0 the Ja id,
// as the close and system-error tests check.
constexpr int kCloseQuestionEn = 7528, kCloseQuestionJa = 6504;
constexpr int kSystemErrorEn = 7723, kSystemErrorJa = 6699;

using editor_test::SettingsIn;
using editor_test::SetUpNew;

// Opens the editor once for each model code from 0 to 13 and compares what is visible and filled
// in with one table row.
TEST(ConstitutionDlg, SetUpFactsOfEveryModelCode) {
    struct Case {
        int code;
        bool note, counters, dual, hdd, trz;
        const char* usable;
    };
    // Each row gives the visibility of the note, of the seven counter controls and of each radio
    // pair, plus the expected usable text. For example, code 1 shows the counters and the
    // single/dual pair and starts at 12, while codes 7 to 12 hide the counters and show 0.
    const Case kCases[] = {
        {0, false, true, true, false, false, "24"},  {1, false, true, true, false, false, "12"},
        {2, true, true, false, true, false, "24"},   {3, true, true, false, true, false, "12"},
        {4, true, false, false, false, false, "0"},  {5, true, true, false, false, false, "24"},
        {6, true, true, false, false, false, "24"},  {7, true, false, false, false, false, "0"},
        {8, true, false, false, false, false, "0"},  {9, true, false, false, false, false, "0"},
        {10, true, false, false, false, false, "0"}, {11, true, false, false, false, false, "0"},
        {12, true, false, false, false, false, "0"}, {13, true, false, false, false, true, "0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        // Reset between rows makes the final empty-messages check see only this row's dialog.
        t::Reset();
        CConstitutionDlg d;
        SetUpNew(d, c.code, 1);
        ASSERT_TRUE(t::Open(d));
        EXPECT_FALSE(d.GetWindowText().empty());
        EXPECT_EQ(d.IsItemShown(kNote), c.note);
        for (int id : {1023, 1024, 1025, 1026, 1027, 1028, 1031})
            EXPECT_EQ(d.IsItemShown(id), c.counters) << id;
        // A pair counts as shown only when both of its buttons are shown; one visible radio makes
        // the expression false.
        EXPECT_EQ(d.IsItemShown(kSingle) && d.IsItemShown(kDual), c.dual);
        EXPECT_EQ(d.IsItemShown(kHddOn) && d.IsItemShown(kHddOff), c.hdd);
        EXPECT_EQ(d.IsItemShown(kTrzOn) && d.IsItemShown(kTrzOff), c.trz);
        // Controls 1017 and 1018 stay hidden for every code in the table.
        EXPECT_FALSE(d.IsItemShown(1017));
        EXPECT_FALSE(d.IsItemShown(1018));
        // The starting radio choices are the same for all codes, even where the pair itself is
        // hidden.
        EXPECT_EQ(d.CheckedRadioButton(kSingle, kDual), kDual);
        EXPECT_EQ(d.CheckedRadioButton(kHddOn, kHddOff), kHddOff);
        EXPECT_EQ(d.CheckedRadioButton(kTrzOff, kTrzOn), kTrzOff);
        EXPECT_TRUE(d.IsItemEnabled(kCreate));
        // The over counter starts at 0, so the total text equals the usable text in every row.
        EXPECT_EQ(d.ItemText(kUsable), c.usable);
        EXPECT_EQ(d.ItemText(kOver), "0");
        EXPECT_EQ(d.ItemText(kTotal), c.usable);
        EXPECT_TRUE(t::Messages().empty());
    }
}

// Checks the model that SetUpNew creates, without opening the dialog. Code 3 gets 12 usable slots,
// all on path 1, since path 0 holds {0, 0}. Code 13 starts with TRZ mode off and no usable slots.
TEST(ConstitutionDlg, NewModelsStartWithTheirModesAndPathCounters) {
    t::Reset();
    CConstitutionDlg orn230;
    SetUpNew(orn230, 3, 1);
    ASSERT_NE(orn230.Model(), nullptr);
    EXPECT_EQ(orn230.Model()->m_Array_Slot_Usable, 12);
    EXPECT_EQ(orn230.Model()->m_Path_Slot[0], (SlotCount{0, 0}));
    EXPECT_EQ(orn230.Model()->m_Path_Slot[1], (SlotCount{12, 0}));
    EXPECT_EQ(orn230.Model()->m_360HDD_Mode, 0);
    CConstitutionDlg okt280;
    SetUpNew(okt280, 13, 1);
    EXPECT_EQ(okt280.Model()->m_TRZ_Mode, 0);
    EXPECT_EQ(okt280.Model()->m_Array_Slot_Usable, 0);
}

// Language 1 gives English captions and language 0 Japanese ones; control 1022 shows a version
// text that does not depend on the model.
TEST(ConstitutionDlg, TitleNoteAndCaptionsFollowTheLanguage) {
    t::Reset();
    CConstitutionDlg en;
    SetUpNew(en, 6, 1);
    ASSERT_TRUE(t::Open(en));
    EXPECT_EQ(en.GetWindowText(), "ORN QX(QL72 deployment) Configuration");
    EXPECT_EQ(en.ItemText(kNote),
              "   Restrictions apply to mounting QL72.         For details, see TARN Tool User's Guide.");
    EXPECT_EQ(en.ItemText(kEnd), "End");
    EXPECT_EQ(en.ItemText(1022), "2.8.0.0");

    CConstitutionDlg ja;
    SetUpNew(ja, 2, 0);
    ASSERT_TRUE(t::Open(ja));
    EXPECT_EQ(ja.GetWindowText(), "jORN230(2.5”ﾄﾞﾗｲﾌﾞ搭載)構成図");
    EXPECT_EQ(ja.ItemText(kEnd), "閉じる");
    EXPECT_EQ(ja.ItemText(1000), "論理構成図");
    // Only the three leading blanks of the Japanese note are checked, the same padding the English
    // note starts with.
    EXPECT_EQ(ja.ItemText(kNote).substr(0, 3), "   ");
}

// For code 5 the six-character box code gets two blanks to reach eight, and that padded text
// becomes the first unit's SerialNo; code 4 keeps the code unpadded.
TEST(ConstitutionDlg, BoxCodeIsPaddedForTheModelAndBecomesTheControllerSerial) {
    t::Reset();
    CConstitutionDlg orn250;
    SetUpNew(orn250, 5, 1, "ABC123");
    EXPECT_EQ(orn250.Get_BaseUnit_SN(), "ABC123  ");
    ASSERT_FALSE(orn250.Model()->m_ConstData.empty());
    EXPECT_EQ(orn250.Model()->m_ConstData.front().SerialNo, "ABC123  ");
    CConstitutionDlg ornQx;
    SetUpNew(ornQx, 4, 1, "ABC123");
    EXPECT_EQ(ornQx.Get_BaseUnit_SN(), "ABC123");
}

// Both close routes, the End button and the window's close box, must ask the question first;
// Cancel keeps the dialog open and OK ends it.
TEST(ConstitutionDlg, EndAndTheCloseBoxCloseOnlyAfterOkOnTheQuestion) {
    const std::function<void(CConstitutionDlg&)> kWays[] = {
        [](CConstitutionDlg& d) { t::Click(d, kEnd); },
        [](CConstitutionDlg& d) { t::CloseBox(d); },
    };
    for (int language : {0, 1}) {
        for (const auto& close : kWays) {
            SCOPED_TRACE(language);
            t::Reset();
            CConstitutionDlg d;
            SetUpNew(d, 5, language);
            ASSERT_TRUE(t::Open(d));
            // The answer is queued before the close because the message box appears during that
            // call.
            t::AnswerNextMessageBox(ui::kIdCancel);
            close(d);
            ASSERT_EQ(t::Messages().size(), 1u);
            EXPECT_EQ(t::Messages()[0].id, language == 1 ? kCloseQuestionEn : kCloseQuestionJa);
            EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Question);
            EXPECT_EQ(t::Messages()[0].buttons, ui::Buttons::OkCancel);
            EXPECT_FALSE(t::Result(d).has_value());
            EXPECT_TRUE(d.IsWindow());

            t::AnswerNextMessageBox(ui::kIdOk);
            close(d);
            EXPECT_EQ(t::Messages().size(), 2u);
            // After OK the dialog ends with the Cancel result, and the second question is the
            // second recorded message.
            EXPECT_EQ(t::Result(d), ui::kIdCancel);
        }
    }
}

// Escape, Enter and F5 must neither end the dialog nor raise a message.
TEST(ConstitutionDlg, EscAndEnterDoNothing) {
    t::Reset();
    CConstitutionDlg d;
    SetUpNew(d, 0, 1);
    ASSERT_TRUE(t::Open(d));
    // Enter on a focused push button presses that button, as on the system; the editor's own
    // Enter is what must do nothing.
    d.SetFocusItem(kSingle);
    for (int key : {ui::vk::kEscape, ui::vk::kReturn, ui::vk::kF5}) t::PressKey(d, key);
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_FALSE(t::Result(d).has_value());
    EXPECT_TRUE(d.IsWindow());
}

// Without SetUpNew no model is attached, so opening fails: the setup shows the system error with a
// stop icon and the dialog ends as Cancel.
TEST(ConstitutionDlg, WithoutAModelShowsTheSystemErrorAndEndsAsCancelled) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        t::Reset();
        CConstitutionDlg d;
        d.Set_Model(5);
        d.Set_Language(language);
        d.m_IniSetting = SettingsIn(language);
        EXPECT_FALSE(t::Open(d));
        EXPECT_EQ(t::Result(d), ui::kIdCancel);
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, language == 1 ? kSystemErrorEn : kSystemErrorJa);
        EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
    }
}

// DoModal blocks, so the harness runs the queued callback once the dialog is up. The callback
// queues OK for the close question and clicks End, which makes DoModal return Cancel.
TEST(ConstitutionDlg, RunsModallyAndReturnsCancelAfterEnd) {
    t::Reset();
    CConstitutionDlg d;
    SetUpNew(d, 7, 1);
    t::AnswerNextDialogOf<CConstitutionDlg>([](CConstitutionDlg& e) {
        EXPECT_EQ(e.GetWindowText(), "OKT R210(2.5\" drive deployment) Configuration");
        t::AnswerNextMessageBox(ui::kIdOk);
        t::Click(e, kEnd);
    });
    EXPECT_EQ(d.DoModal(), ui::kIdCancel);
}

// An editor whose trace import gives a chosen result, with or without a model.
class ImportingDlg : public CConstitutionDlg {
  public:
    // result is what the import hook returns; withModel decides whether the hook also installs a
    // new code 2 model.
    ImportingDlg(int result, bool withModel) : m_Result(result), m_WithModel(withModel) {}
    bool m_HadModel = false;

  protected:
    // Records whether a model was attached on entry, so a test can see whether Initialize removed
    // the earlier one before calling the hook.
    int Initialize_FileInput() override {
        m_HadModel = Model() != nullptr;
        if (m_WithModel) AdoptModel(CreateNewConfiguration(2, m_IniSetting, ""));
        return m_Result;
    }

  private:
    int m_Result;
    bool m_WithModel;
};

// Each import result maps to a message. Results 0 and 1 show none, 2 and 3 show their own ids, and
// an unknown value such as 99 shows the system error. Initialize passes the hook's value back
// unchanged.
TEST(ConstitutionDlg, ImportResultsBecomeTheirMessages) {
    struct Case {
        const char* name;
        int result;
        int message;  // 0: none
    };
    const Case kCases[] = {
        {"Imported", 0, 0},
        {"Cancelled", 1, 0},
        {"Unreadable", 2, 7644},
        {"Refused", 3, 7645},
        {"SystemError", 99, kSystemErrorEn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        ImportingDlg d(c.result, false);
        d.Set_Language(1);
        d.m_IniSetting = SettingsIn(1);
        EXPECT_EQ(d.Initialize(1), c.result);
        if (c.message == 0) {
            EXPECT_TRUE(t::Messages().empty());
        } else {
            ASSERT_EQ(t::Messages().size(), 1u);
            EXPECT_EQ(t::Messages()[0].id, c.message);
        }
    }
}

// After a successful import, the reset copy m_DefaultConstData holds as many units as the edited
// data, and the dialog then opens without messages.
TEST(ConstitutionDlg, AnImportedModelIsKeptAsTheResetStateAndEdited) {
    t::Reset();
    ImportingDlg d(0, true);
    d.Set_Language(1);
    d.m_IniSetting = SettingsIn(1);
    ASSERT_EQ(d.Initialize(1), 0);
    ASSERT_NE(d.Model(), nullptr);
    EXPECT_EQ(d.Model()->m_DefaultConstData.size(), d.Model()->m_ConstData.size());
    ASSERT_TRUE(t::Open(d));
    EXPECT_TRUE(t::Messages().empty());
}

// The first Initialize leaves a model behind even though result 3 is a refusal. The second call
// must drop that model before the hook runs, so m_HadModel ends up false.
TEST(ConstitutionDlg, InitializeDeletesTheModelOfAnEarlierAttempt) {
    t::Reset();
    ImportingDlg d(3, true);
    d.Set_Language(1);
    d.m_IniSetting = SettingsIn(1);
    d.Initialize(1);
    ASSERT_NE(d.Model(), nullptr);
    d.Initialize(1);
    EXPECT_FALSE(d.m_HadModel);

    // On a dialog prepared by SetUpNew, Initialize(0) returns 0 and keeps the model's unit count.
    CConstitutionDlg fresh;
    SetUpNew(fresh, 5, 1);
    const std::size_t units = fresh.Model()->m_ConstData.size();
    EXPECT_EQ(fresh.Initialize(0), 0);
    EXPECT_EQ(fresh.Model()->m_ConstData.size(), units);
}

// ErrorMassage looks up the text by error code and language. Negative codes, INT_MAX and the
// unused code 45 all fall back to the system error. Every message is shown with a stop icon and
// only an OK button.
TEST(ConstitutionDlg, ErrorMassageShowsTheTableMessageInTheEditorsLanguage) {
    struct Case {
        const char* name;
        int language;
        int code;
        int id;
        const char* text;
    };
    const Case kCases[] = {
        {"EnglishBoxName", 1, 1, 7625, "QLE has more rack-mountable numbers than allowed."},
        {"JapaneseBoxName", 0, 1, 6601, "jQLEが搭載可能な台数を超えています。"},
        {"Ql72Name", 1, 56, 7133, "QL72 has more rack-mountable numbers than allowed."},
        {"Negative", 1, -7, kSystemErrorEn,
         "System error has occurred. Exit the tool and execute it once again."},
        {"Huge", 0, INT_MAX, kSystemErrorJa,
         "システムエラーが発生しました。ツールを終了し、もう一度ツールを実行してください。"},
        {"Unused", 1, 45, kSystemErrorEn,
         "System error has occurred. Exit the tool and execute it once again."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        CConstitutionDlg d;
        d.Set_Language(c.language);
        d.m_IniSetting = SettingsIn(c.language);
        d.ErrorMassage(c.code);
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, c.id);
        EXPECT_EQ(t::Messages()[0].text, c.text);
        EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
        EXPECT_EQ(t::Messages()[0].buttons, ui::Buttons::Ok);
    }
}

// The box name from m_DRIVE_BOX3 is inserted as plain text, so its percent sequences appear
// unchanged in the code 32 message rather than being read as format directives.
TEST(ConstitutionDlg, ABoxNameWithPercentIsShownAsItIs) {
    t::Reset();
    CConstitutionDlg d;
    d.Set_Language(1);
    d.m_IniSetting = SettingsIn(1);
    d.m_IniSetting.m_DRIVE_BOX3 = "Q%1%s%d";
    d.ErrorMassage(32);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].text, "Non-exchangeable because of the exchange not between the Q%1%s%d's.");
}

}  // namespace
