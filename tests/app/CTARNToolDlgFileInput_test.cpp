/*
 * Tests the main dialog's load-log command end to end. It covers the missing LHA library message
 * in the dialog's language, the file dialog request, importing a split trace from its part zero,
 * and asking again after an incomplete or failed import. It also covers Cancel in the rack dialog,
 * an exception during the command, and how CheckTraceFile forgets an earlier part zero. MainDlg
 * lets each test decide whether the library is present and whether the part-set check throws.
 * Traces are built with the TraceBuilder helpers into temporary folders. Answers for file dialogs,
 * dialogs and message boxes are queued in the harness and consumed in order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/CLanguageDlg.h"
#include "app/CTARNToolDlg.h"
#include "editor/CConstitutionDlg.h"
#include "files/CMaxRackDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/core/Folder.h"
#include "platform/ui/testing/Testing.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"

namespace {

namespace t = ui::test;
using namespace trace_test;
using testing_support::TempDir;

// The ids of the load-log command and the editor's end button.
constexpr int kLoadLog = 1001, kEditorEnd = 1011;
// Each English id here is its Japanese id plus the string table's 1024 offset, for example 6640 +
// 1024 = 7664.
constexpr int kInstallLhaEn = 7664, kInstallLhaJa = 6640, kLogInaccurateEn = 7645, kSystemErrorEn = 7723;
constexpr int kCancelQuestionEn = 7655, kCloseQuestionEn = 7528;

// The main dialog with the presence test of the LHA library and the part-set check under the
// test's control.
class MainDlg : public CTARNToolDlg {
  public:
    bool m_LhaPresent = true;
    bool m_CheckThrows = false;
    int CheckTraceFile(const std::string& path) override {
        // Throwing before the real check puts a failure inside the running command.
        if (m_CheckThrows) throw std::runtime_error("check failed");
        return CTARNToolDlg::CheckTraceFile(path);
    }

  protected:
    bool IsLhaLibraryPresent() const override { return m_LhaPresent; }
};

// The blocks of an ORN250 trace whose parts are split as the caller says.
std::string Chkf250() {
    // Builds an ORN250 trace in two pieces: Chkf250 gives the CHKF block and Rest250 gives the
    // UWWN and DI2O blocks. Part250 gives a header of trace 3 whose "more" flag is 0 only on the
    // last part.
    return PlainBlock("CHKF", 3, 0, Chkf("SER250", 0));
}
std::string Rest250() {
    return PlainBlock("UWWN", 3, 0, Uwwn({"BOX00000", "BOX00001"})) +
           PlainBlock("DI2O", 3, 0, Di2o({{19, 0, 0}, {22, 1, 1}, {18, 2, 0}}));
}
PartHeader Part250(std::uint8_t partNo, bool last) {
    return {.version = "V940000D",
            .traceNo = 3,
            .partNo = partNo,
            .more = static_cast<std::uint8_t>(last ? 0 : 1)};
}

class FileInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t::Reset();
        dlg.m_IniSetting = testing_support::TestSettings();
        t::AnswerNextDialogOf<CLanguageDlg>([this](CLanguageDlg& d) {
            // Answers the language dialog that opening the main dialog raises. A subclass must set
            // m_Language before calling this SetUp.
            t::Click(d, m_Language == 0 ? 1003 : 1002);
            t::Click(d, ui::kIdOk);
        });
        ASSERT_TRUE(t::Open(dlg));
    }
    // The two checks are not each other's negation; a mix of enabled and disabled commands fails
    // both.
    bool CommandsEnabled() const {
        return dlg.IsItemEnabled(ui::kIdOk) && dlg.IsItemEnabled(ui::kIdCancel) &&
               dlg.IsItemEnabled(kLoadLog);
    }
    bool CommandsDisabled() const {
        return !dlg.IsItemEnabled(ui::kIdOk) && !dlg.IsItemEnabled(ui::kIdCancel) &&
               !dlg.IsItemEnabled(kLoadLog);
    }
    // Answers the rack dialog with OK and records what the editor showed before closing it.
    void AnswerImport(std::string& editorTitle, std::size_t& units) {
        t::AnswerNextDialogOf<CMaxRackDlg>([this](CMaxRackDlg& r) {
            // Runs while the rack dialog is open, proving the main dialog's commands are disabled
            // during the import.
            EXPECT_TRUE(CommandsDisabled());
            t::Click(r, ui::kIdOk);
        });
        t::AnswerNextDialogOf<CConstitutionDlg>([&, this](CConstitutionDlg& e) {
            EXPECT_TRUE(CommandsDisabled());
            editorTitle = e.GetWindowText();
            // The unit count is the size of the editor model's m_ConstData, or 0 if there is no
            // model.
            units = e.Model() ? e.Model()->m_ConstData.size() : 0;
            // Queues OK for the close question that the end button raises.
            t::AnswerNextMessageBox(ui::kIdOk);
            t::Click(e, kEditorEnd);
        });
    }

    int m_Language = 1;
    MainDlg dlg;
    TempDir traces;
};

TEST_F(FileInputTest, WithoutTheLhaLibraryOnlyItsMessageIsShown) {
    dlg.m_LhaPresent = false;
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kInstallLhaEn);
    EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
    // With the library missing, no file dialog is shown at all.
    EXPECT_TRUE(t::FileDialogs().empty());
    EXPECT_TRUE(CommandsEnabled());
}

class JapaneseFileInputTest : public FileInputTest {
  protected:
    void SetUp() override {
        m_Language = 0;
        FileInputTest::SetUp();
    }
};

TEST_F(JapaneseFileInputTest, TheLibraryMessageIsInTheDialogsLanguage) {
    dlg.m_LhaPresent = false;
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kInstallLhaJa);
}

TEST_F(FileInputTest, TheFileDialogOffersTraceFilesFromTheProgramsFolderAndCancelEndsSilently) {
    const std::filesystem::path cwd = std::filesystem::current_path();
    t::AnswerNextFileDialog(std::nullopt);
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::FileDialogs().size(), 1u);
    const ui::FileDialogRequest& request = t::FileDialogs()[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.defaultExt, "dat");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.filter, "Simple Trace Files(*.dat)|*.dat|");
    EXPECT_EQ(request.initialDir, core::ProgramFolder());
    EXPECT_TRUE(t::Messages().empty());
    EXPECT_TRUE(CommandsEnabled());
    // The file dialog must leave the process's current folder as it was.
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST_F(FileInputTest, APartOfASplitTraceImportsTheWholeTraceFromPartZero) {
    // Part 0 is not last and holds CHKF; part 1 is last and holds the rest. Choosing part 1 must
    // import from part 0.
    traces.Write("LOG_1.dat", Header(Part250(0, false)) + Chkf250());
    traces.Write("LOG_2.dat", Header(Part250(1, true)) + Rest250());
    t::AnswerNextFileDialog(traces.File("LOG_2.dat"));
    std::string title;
    std::size_t units = 0;
    AnswerImport(title, units);
    t::Click(dlg, kLoadLog);
    EXPECT_EQ(title, "ORN250 Configuration");
    EXPECT_EQ(units, 4u);
    EXPECT_EQ(dlg.Get_TraceFilePath(), traces.File("LOG_1.dat"));
    // A successful import does not ask for another file.
    EXPECT_EQ(t::FileDialogs().size(), 1u);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kCloseQuestionEn);
    EXPECT_TRUE(CommandsEnabled());
    EXPECT_TRUE(dlg.IsWindow());
}

TEST_F(FileInputTest, AnIncompleteSetShowsItsMessageAndTheFileDialogAgain) {
    // Part 0 announces more parts, but none exist in its folder, so the set is incomplete. The
    // second answer is a complete one-part trace.
    traces.Write("LOG_1.dat", Header(Part250(0, false)) + Chkf250());
    TempDir good;
    good.Write("LOG.dat", Header(Part250(0, true)) + Chkf250() + Rest250());
    t::AnswerNextFileDialog(traces.File("LOG_1.dat"));
    t::AnswerNextFileDialog(good.File("LOG.dat"));
    std::string title;
    std::size_t units = 0;
    AnswerImport(title, units);
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::Messages().size(), 2u);
    EXPECT_EQ(t::Messages()[0].id, kLogInaccurateEn);
    EXPECT_EQ(t::Messages()[1].id, kCloseQuestionEn);
    EXPECT_EQ(t::FileDialogs().size(), 2u);
    EXPECT_EQ(title, "ORN250 Configuration");
    EXPECT_TRUE(CommandsEnabled());
}

TEST_F(FileInputTest, AFailedImportShowsItsMessageAndTheFileDialogAgain) {
    // One part without the unit dumps.
    traces.Write("LOG.dat", Header(Part250(0, true)) + Chkf250());
    t::AnswerNextFileDialog(traces.File("LOG.dat"));
    // A cancelled second file dialog ends the retry loop without another message.
    t::AnswerNextFileDialog(std::nullopt);
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kLogInaccurateEn);
    EXPECT_EQ(t::FileDialogs().size(), 2u);
    EXPECT_TRUE(CommandsEnabled());
}

TEST_F(FileInputTest, CancelInTheRackDialogEndsTheCommandAfterItsQuestion) {
    traces.Write("LOG.dat", Header(Part250(0, true)) + Chkf250() + Rest250());
    t::AnswerNextFileDialog(traces.File("LOG.dat"));
    t::AnswerNextDialogOf<CMaxRackDlg>([](CMaxRackDlg& r) {
        // Queues OK for the question that Cancel in the rack dialog raises.
        t::AnswerNextMessageBox(ui::kIdOk);
        t::Click(r, ui::kIdCancel);
    });
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kCancelQuestionEn);
    EXPECT_EQ(t::FileDialogs().size(), 1u);
    EXPECT_TRUE(CommandsEnabled());
}

TEST_F(FileInputTest, AnExceptionDuringTheCommandLeavesTheDialogUsable) {
    dlg.m_CheckThrows = true;
    // Only a header is written, since the overridden check throws before the file matters.
    traces.Write("LOG.dat", Header(Part250(0, true)));
    t::AnswerNextFileDialog(traces.File("LOG.dat"));
    t::Click(dlg, kLoadLog);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
    EXPECT_TRUE(CommandsEnabled());
    // After the exception, the dialog must still answer Cancel with a result.
    t::Click(dlg, ui::kIdCancel);
    EXPECT_EQ(t::Result(dlg), ui::kIdCancel);
}

TEST_F(FileInputTest, EveryCheckForgetsThePartZeroOfAnEarlierFolder) {
    traces.Write("LOG.dat", Header(Part250(0, true)));
    // A lone part 0 marked as last passes with 0, and its path is recorded.
    ASSERT_EQ(dlg.CheckTraceFile(traces.File("LOG.dat")), 0);
    EXPECT_EQ(dlg.Get_TraceFilePath(), traces.File("LOG.dat"));
    TempDir other;
    other.Write("A.dat", Header(Part250(1, true)));
    other.Write("B.dat", Header(Part250(5, false)));
    // A folder with parts 1 and 5 but no part 0 gives a nonzero code, 11 here. It also clears the
    // recorded path instead of keeping the earlier folder's part zero.
    EXPECT_EQ(dlg.CheckTraceFile(other.File("A.dat")), 11);
    EXPECT_EQ(dlg.Get_TraceFilePath(), "");
    EXPECT_TRUE(t::Messages().empty());
}

}  // namespace
