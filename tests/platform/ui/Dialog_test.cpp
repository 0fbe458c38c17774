/*
 * Checks ui::Dialog modal behaviour with SinkDlg, a test dialog whose hooks such as onInit, onRun
 * and onClose run inside its handlers. Tests work in one of two ways. Some queue a script with
 * AnswerNextDialogOf that acts on the next dialog of that type, then call DoModal and check its
 * result. Others open the dialog with Open and drive it with Click, PressKey and CloseBox, reading
 * Result afterwards. Message boxes are recorded in Messages and answered by AnswerNextMessageBox.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Guard.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestDialogs.h"

namespace {

using namespace uitest;
namespace t = ui::test;

class DialogTest : public ::testing::Test {
  protected:
    // Reset before each test clears the recorded messages, so the counts checked below start from
    // zero.
    void SetUp() override { t::Reset(); }
};

TEST_F(DialogTest, DoModalGivesTheResultOfEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(SinkDlg&)> act;
        int result;
    };
    const Case kCases[] = {
        {"OkButton", [](SinkDlg& d) { t::Click(d, ui::kIdOk); }, ui::kIdOk},
        {"CancelButton", [](SinkDlg& d) { t::Click(d, ui::kIdCancel); }, ui::kIdCancel},
        {"CloseBox", [](SinkDlg& d) { t::CloseBox(d); }, ui::kIdCancel},
        {"EscKey", [](SinkDlg& d) { t::PressKey(d, ui::vk::kEscape); }, ui::kIdCancel},
        {"EnterInAnEditPressesTheDefaultButton",
         [](SinkDlg& d) {
             // Enter pressed in an edit goes to the default button, which is OK here.
             d.SetFocusItem(kEdit);
             t::PressKey(d, ui::vk::kReturn);
         },
         ui::kIdOk},
        {"EnterOnAFocusedButtonPressesThatButton",
         [](SinkDlg& d) {
             d.SetFocusItem(ui::kIdCancel);
             t::PressKey(d, ui::vk::kReturn);
         },
         ui::kIdCancel},
        {"EndDialogWithAnyValue", [](SinkDlg& d) { d.EndDialog(7); }, 7},
    };
    // Each case builds a fresh dialog and queues its action for it. DoModal must then return that
    // case's result, and the window must be gone afterwards.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SinkDlg dlg;
        t::AnswerNextDialogOf<SinkDlg>(c.act);
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_FALSE(dlg.IsWindow());
    }
}

// No template has this id, so DoModal returns kModalFailed.
TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
    ui::Dialog dlg(424242);
    EXPECT_EQ(dlg.DoModal(), ui::kModalFailed);
}

TEST_F(DialogTest, EndingInOnInitDialogNeverShowsTheWindow) {
    SinkDlg dlg;
    bool hadControls = false;
    dlg.onInit = [&](SinkDlg& d) {
        // The controls already exist when onInit runs, and EndDialog there makes DoModal return
        // that value at once.
        hadControls = d.HasItem(kEdit);
        d.EndDialog(ui::kIdOk);
    };
    // No script is queued: a modal loop would fail the test.
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    EXPECT_TRUE(hadControls);
    EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(DialogTest, EscSwallowedByPreTranslateMessageNeitherClosesNorCancels) {
    SinkDlg dlg;
    dlg.swallowEsc = true;
    ASSERT_TRUE(t::Open(dlg));
    t::PressKey(dlg, ui::vk::kEscape);
    // The dialog has not ended: swallowing Esc in PreTranslateMessage stops the cancel as well as
    // the close.
    EXPECT_FALSE(t::Result(dlg).has_value());
    t::Click(dlg, ui::kIdCancel);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
}

TEST_F(DialogTest, RightButtonSwallowedNeverReachesTheControl) {
    for (bool swallow : {false, true}) {
        SCOPED_TRACE(swallow ? "Swallowed" : "Passed");
        SinkDlg dlg;
        dlg.swallowRButton = swallow;
        ASSERT_TRUE(t::Open(dlg));
        t::RightClick(dlg, kLeftCell);
        t::Click(dlg, kLeftCell);
        // With swallow set, the right press never reaches the cell, while the left press after it
        // does both times, so swallowing acts on one kind of message only.
        EXPECT_EQ(dlg.cell.rightDowns, swallow ? 0 : 1);
        EXPECT_EQ(dlg.cell.leftDowns, 1);
    }
}

TEST_F(DialogTest, CloseBoxRunsOnCloseWhichMayKeepTheDialogOpen) {
    SinkDlg dlg;
    dlg.onClose = [](SinkDlg& d) {
        // The close box only runs onClose and leaves ending to it. The first box is answered
        // Cancel and keeps the dialog open. The second has no queued answer, gives OK here, and so
        // ends the dialog.
        if (ui::MessageBox(7723, ui::Icon::Question, ui::Buttons::OkCancel) == ui::kIdOk)
            d.EndDialog(ui::kIdCancel);
    };
    ASSERT_TRUE(t::Open(dlg));
    t::AnswerNextMessageBox(ui::kIdCancel);
    t::CloseBox(dlg);
    EXPECT_FALSE(t::Result(dlg).has_value());
    t::CloseBox(dlg);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
    // One message box was shown for each click on the close box.
    EXPECT_EQ(t::Messages().size(), 2u);
}

TEST_F(DialogTest, ExceptionInAHandlerShowsTheSystemErrorInTheCurrentLanguage) {
    struct Case {
        const char* name;
        int language;
        int messageId;
    };
    const Case kCases[] = {{"English", 1, 7723}, {"Japanese", 0, 6699}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        // The language decides which message id the error box uses: 7723 for language 1 and 6699
        // for language 0.
        ui::SetCurrentLanguage(c.language);
        SinkDlg dlg;
        dlg.onRun = [](SinkDlg&) { throw std::runtime_error("broken"); };
        ASSERT_TRUE(t::Open(dlg));
        t::Click(dlg, kRun);
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, c.messageId);
        EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
        // The handler ended; the window stays open and works.
        EXPECT_TRUE(dlg.IsWindow());
        t::Click(dlg, kRun);
        // Both clicks reached the handler, so the first exception did not stop the second run.
        EXPECT_EQ(dlg.runs, 2);
    }
}

TEST_F(DialogTest, ExceptionInOnInitDialogEndsTheDialogOnlyWhenAsked) {
    struct EndingDlg : SinkDlg {
        // EndOnInitDialogError makes an exception in OnInitDialog end the dialog with Cancel.
        // Without it, the dialog opens anyway, as staying shows.
        EndingDlg() { EndOnInitDialogError(); }
    };
    auto fail = [](SinkDlg&) { throw std::logic_error("init"); };
    EndingDlg ending;
    ending.onInit = fail;
    EXPECT_EQ(ending.DoModal(), ui::kIdCancel);

    SinkDlg staying;
    staying.onInit = fail;
    EXPECT_TRUE(t::Open(staying));
    // Each of the two failing OnInitDialog calls reported its error, ending's and staying's.
    EXPECT_EQ(t::Messages().size(), 2u);
}

TEST_F(DialogTest, DisabledDefaultButtonIgnoresEnter) {
    SinkDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    dlg.EnableItem(ui::kIdOk, false);
    dlg.SetFocusItem(kEdit);
    t::PressKey(dlg, ui::vk::kReturn);
    EXPECT_FALSE(t::Result(dlg).has_value());
    // Click returns false on a disabled button, and Enter produced no result either.
    EXPECT_FALSE(t::Click(dlg, ui::kIdOk));
}

TEST_F(DialogTest, NestedModalDialogIsAnsweredInsideAHandler) {
    SinkDlg outer;
    int innerResult = 0;
    outer.onRun = [&](SinkDlg& d) {
        SinkDlg inner(&d);
        // The inner DoModal runs inside the outer dialog's handler. The script queued below
        // answers it, and the outer dialog is still open afterwards.
        innerResult = inner.DoModal();
    };
    ASSERT_TRUE(t::Open(outer));
    t::AnswerNextDialogOf<SinkDlg>([](SinkDlg& d) {
        t::Type(d, kEdit, "abc");
        t::Click(d, ui::kIdOk);
    });
    t::Click(outer, kRun);
    EXPECT_EQ(innerResult, ui::kIdOk);
    EXPECT_TRUE(outer.IsWindow());
}

}  // namespace
