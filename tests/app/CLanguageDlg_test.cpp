/*
 * Tests the language dialog through the UI test harness: its opening texts and choice, its control
 * layout, and how clicks, keys, Cancel and the close box set result and language. The tests also
 * check that Esc leaves it open and that it runs modally. Each fixture test resets the harness and
 * opens a fresh dialog in SetUp.
 */
#include "app/CLanguageDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/testing/Testing.h"

namespace {

namespace t = ui::test;

// The ids of the two language radio buttons.
constexpr int kEnglish = 1002;
constexpr int kJapanese = 1003;

class LanguageDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        ASSERT_TRUE(t::Open(dlg));
    }
    CLanguageDlg dlg;
};

TEST_F(LanguageDlgTest, OpensInEnglishWithEnglishChosen) {
    EXPECT_EQ(dlg.GetWindowText(), "Language");
    EXPECT_TRUE(dlg.IsChecked(kEnglish));
    EXPECT_FALSE(dlg.IsChecked(kJapanese));
    EXPECT_EQ(dlg.ItemText(kEnglish), "English");
    EXPECT_EQ(dlg.ItemText(kJapanese), "Japanese");
}

TEST_F(LanguageDlgTest, TemplateKeepsItsLayout) {
    struct Case {
        int id;
        ui::Rect dialogUnits;
    };
    // Rectangles are given in dialog units and mapped by the dialog itself, so the checks do not
    // depend on font metrics.
    const Case kCases[] = {{kEnglish, {48, 18, 100, 28}},
                           {kJapanese, {48, 42, 100, 52}},
                           {ui::kIdOk, {19, 72, 69, 88}},
                           {ui::kIdCancel, {79, 72, 129, 88}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dlg.ItemRect(c.id), dlg.MapDialogRect(c.dialogUnits));
    }
    EXPECT_EQ(dlg.ClientRect(), dlg.MapDialogRect({0, 0, 150, 96}));
}

TEST_F(LanguageDlgTest, ChoiceAndTheWayOutGiveResultAndLanguage) {
    struct Case {
        const char* name;
        std::function<void(CLanguageDlg&)> act;
        int result;
        int language;
    };
    // Language 1 is English and 0 is Japanese. Every case that ends without a change, including
    // Cancel and the close box, keeps English.
    const Case kCases[] = {
        {"OkUntouchedGivesEnglish", [](CLanguageDlg& d) { t::Click(d, ui::kIdOk); }, ui::kIdOk, 1},
        {"JapaneseThenOk",
         [](CLanguageDlg& d) {
             t::Click(d, kJapanese);
             t::Click(d, ui::kIdOk);
         },
         ui::kIdOk, 0},
        {"JapaneseThenEnglishAgain",
         [](CLanguageDlg& d) {
             t::Click(d, kJapanese);
             t::Click(d, kEnglish);
             t::Click(d, ui::kIdOk);
         },
         ui::kIdOk, 1},
        {"KeyboardDownThenEnter",
         [](CLanguageDlg& d) {
             // From English, the down arrow moves the choice to Japanese, and Enter then acts as
             // OK.
             d.SetFocusItem(kEnglish);
             t::PressKey(d, ui::vk::kDown);
             t::PressKey(d, ui::vk::kReturn);
         },
         ui::kIdOk, 0},
        {"Cancel", [](CLanguageDlg& d) { t::Click(d, ui::kIdCancel); }, ui::kIdCancel, 1},
        {"CloseBoxIsCancel", [](CLanguageDlg& d) { t::CloseBox(d); }, ui::kIdCancel, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case uses a new dialog, so a choice never carries over to the next case.
        CLanguageDlg d;
        ASSERT_TRUE(t::Open(d));
        c.act(d);
        EXPECT_EQ(t::Result(d), c.result);
        EXPECT_EQ(d.GetLanguage(), c.language);
    }
}

TEST_F(LanguageDlgTest, EscNeitherClosesNorCancels) {
    t::Click(dlg, kJapanese);
    t::PressKey(dlg, ui::vk::kEscape);
    // No result means the dialog is still open.
    EXPECT_FALSE(t::Result(dlg).has_value());
    EXPECT_EQ(dlg.GetLanguage(), 0);
    t::Click(dlg, ui::kIdOk);
    EXPECT_EQ(t::Result(dlg), ui::kIdOk);
}

TEST(LanguageDlg, StartsAtJapaneseBeforeItOpens) {
    const CLanguageDlg dlg;
    // The language is 0 before the dialog opens, although an opened dialog starts with English
    // chosen.
    EXPECT_EQ(dlg.GetLanguage(), 0);
}

TEST(LanguageDlg, RunsModally) {
    t::Reset();
    CLanguageDlg dlg;
    // The harness runs this answer when DoModal shows the dialog. The empty message list then
    // shows that no message box appeared.
    t::AnswerNextDialogOf<CLanguageDlg>([](CLanguageDlg& d) {
        t::Click(d, kJapanese);
        t::Click(d, ui::kIdOk);
    });
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg.GetLanguage(), 0);
    EXPECT_TRUE(t::Messages().empty());
}

}  // namespace
