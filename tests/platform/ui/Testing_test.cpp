/*
 * Checks the testing layer that stands in for modal UI: message boxes and file dialogs are
 * answered from queued scripts and every request is recorded, a modal dialog with no script or
 * left open by its script fails the test and yields kIdCancel, and Grab saves the window as an
 * image. Each test starts from Reset, so queues and records never carry over.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/FileDialog.h"
#include "platform/ui/testing/Testing.h"
#include "tests/platform/ui/TestDialogs.h"
#include "tests/support/TempDir.h"

namespace {

using namespace uitest;
namespace t = ui::test;

class TestingTest : public ::testing::Test {
  protected:
    void SetUp() override { t::Reset(); }
};

TEST_F(TestingTest, EveryMessageBoxIsRecordedAndAnsweredInOrder) {
    t::AnswerNextMessageBox(ui::kIdCancel);
    EXPECT_EQ(ui::MessageBox(7722, ui::Icon::Question, ui::Buttons::OkCancel), ui::kIdCancel);
    // Only one answer was queued and the first box used it, so this box gets the default kIdOk.
    EXPECT_EQ(ui::MessageBoxText("Rack1 is short", ui::Icon::Stop), ui::kIdOk);
    ASSERT_EQ(t::Messages().size(), 2u);
    EXPECT_EQ(t::Messages()[0].id, 7722);
    // A box shown by id records the text the id stands for, as well as icon and buttons.
    EXPECT_EQ(t::Messages()[0].text, "Tarn tool is already running.");
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(t::Messages()[0].buttons, ui::Buttons::OkCancel);
    // A box shown from text has no id and records 0.
    EXPECT_EQ(t::Messages()[1].id, 0);
    EXPECT_EQ(t::Messages()[1].text, "Rack1 is short");
}

TEST_F(TestingTest, FileDialogTakesTheScriptedPathAndRecordsTheRequest) {
    ui::FileDialog save(false, ".csv", "ORN250_AB12.csv", "Constitution File(*.csv)|*.csv|");
    save.SetInitialDir("/tmp");
    t::AnswerNextFileDialog("/tmp/out/plan.csv");
    ASSERT_EQ(save.DoModal(), ui::kIdOk);
    EXPECT_EQ(save.GetPathName(), "/tmp/out/plan.csv");
    EXPECT_EQ(save.GetFileName(), "plan.csv");
    ASSERT_EQ(t::FileDialogs().size(), 1u);
    const ui::FileDialogRequest& r = t::FileDialogs()[0];
    EXPECT_FALSE(r.open);
    // The extension is recorded without its leading dot.
    EXPECT_EQ(r.defaultExt, "csv");
    EXPECT_EQ(r.fileName, "ORN250_AB12.csv");
    EXPECT_EQ(r.filter, "Constitution File(*.csv)|*.csv|");
    EXPECT_EQ(r.initialDir, "/tmp");

    ui::FileDialog open(true, ".dat", "", "Simple Trace Files(*.dat)|*.dat|");
    // An empty answer acts as the user cancelling.
    t::AnswerNextFileDialog(std::nullopt);
    EXPECT_EQ(open.DoModal(), ui::kIdCancel);
}

TEST_F(TestingTest, UnscriptedDialogFailsTheTestAndIsCancelled) {
    SinkDlg dlg;
    int result = 0;
    // The assignment runs inside the macro so the result can be checked after the expected
    // failure, whose message must contain the given words.
    EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "without a script");
    EXPECT_EQ(result, ui::kIdCancel);
}

TEST_F(TestingTest, ScriptThatLeavesTheDialogOpenFailsAndCancels) {
    SinkDlg dlg;
    // The script does nothing, so the dialog is still open when it returns.
    t::AnswerNextDialog([](ui::Dialog&) {});
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "still open");
    EXPECT_EQ(result, ui::kIdCancel);
}

TEST_F(TestingTest, GrabWritesThePictureOfTheWindow) {
    SinkDlg dlg;
    ASSERT_TRUE(t::Open(dlg));
    testing_support::TempDir dir;
    const std::string png = dir.File("sink.png");
    ASSERT_TRUE(t::Grab(dlg, png));
    const QImage image(QString::fromStdString(png));
    // The picture is exactly the client area, in pixels.
    EXPECT_EQ(image.width(), dlg.ClientRect().Width());
    EXPECT_EQ(image.height(), dlg.ClientRect().Height());
}

}  // namespace
