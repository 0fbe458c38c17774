// The editor's Load and Save when the file system fails them: a full disk or a read-only folder
// under Save, a chosen file that vanishes or changes before Load reads it. Each shows the
// command's failure message, keeps the plan on screen and any earlier file as they were, and
// leaves nothing beside the chosen file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace {

namespace t = ui::test;
namespace fs = std::filesystem;
using namespace editor_test;
using testing_support::EntriesOf;
using testing_support::ReadFile;
using testing_support::TempDir;

// These equal MessageOf(22) and MessageOf(23): 6600 + 22 + kEnglish gives 6622 + kEnglish.
// MessageIds reports the same English ids.
constexpr int kLoadFailed = 6622 + kEnglish, kSaveFailed = 6623 + kEnglish;
// The bytes that sit at the chosen path before Save. Later they are compared whole, so any
// truncation or partial overwrite of the earlier file fails the check.
constexpr const char* kEarlierFile = "5,0,1,0,0\r\nan earlier file that must survive\r\n";

// What the editor shows and holds: the model object, its plan, and views that work on it.
struct Screen {
    // Compared by address, so a Load or Save that swaps in a new model object fails ExpectKept,
    // even when the new object holds the same data.
    CConstCtrl_Base* model;
    // Copies taken at construction, so any later change to the model's units or racks shows up as
    // a difference.
    std::vector<UnitRecord> units;
    std::vector<RackRecord> racks;
    int editMode;
    // Raw pointers to the fake views. A view made again for a new model has another address, so
    // ExpectKept sees it.
    FakeView* logi;
    FakeView* physi;

    // Build this after the Editor and before the command under test, so it records the plan as it
    // was before that command.
    explicit Screen(Editor& e)
        : model(e.dlg.Model()),
          units(model->m_ConstData),
          racks(model->m_RackData),
          editMode(e.dlg.Get_Edit_Mode()),
          logi(e.Logi()),
          physi(e.Physi()) {}

    // Checks the model identity, its units, racks and edit mode, and the view pointers.
    void ExpectKept(Editor& e) const {
        EXPECT_EQ(e.dlg.Model(), model);
        EXPECT_EQ(e.model().m_ConstData, units);
        EXPECT_EQ(e.model().m_RackData, racks);
        EXPECT_EQ(e.dlg.Get_Edit_Mode(), editMode);
        EXPECT_EQ(e.Logi(), logi);
        EXPECT_EQ(e.Physi(), physi);
        // The views must still point at the kept model, not at one that a failed command built and
        // then dropped.
        EXPECT_EQ(e.Logi()->m_cls_ConstCtrl, model);
        EXPECT_EQ(e.Physi()->m_cls_ConstCtrl, model);
    }
};

// ReadOnlyFile has no case without an earlier file, since there would be no file to make
// read-only.
TEST(EditorFileFaults, ASaveTheFileSystemRefusesKeepsThePlanAndTheEarlierFile) {
    enum class Fault { FullDisk, ReadOnlyFolder, ReadOnlyFile };
    struct Case {
        const char* name;
        Fault fault;
        bool earlierFile;
    };
    const Case kCases[] = {
        {"FullDiskNewFile", Fault::FullDisk, false},
        {"FullDiskOverAnEarlierFile", Fault::FullDisk, true},
        {"ReadOnlyFolderNewFile", Fault::ReadOnlyFolder, false},
        {"ReadOnlyFolderOverAnEarlierFile", Fault::ReadOnlyFolder, true},
        {"ReadOnlyEarlierFile", Fault::ReadOnlyFile, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // elsewhere stays writable and empty; the last save in each case goes there.
        TempDir dir, elsewhere;
        const std::string path = dir.File("plan.csv");
        if (c.earlierFile) dir.Write("plan.csv", kEarlierFile);
        Editor e(5);
        const Screen screen(e);
        // Answers are queued in the order Save asks for them: the file dialog, then the overwrite
        // question only when a file is already there, then the dialog offered again after the
        // failure, which is cancelled.
        t::AnswerNextFileDialog(path);
        if (c.earlierFile) t::AnswerNextMessageBox(ui::kIdOk);
        t::AnswerNextFileDialog(std::nullopt);
        if (c.fault == Fault::FullDisk) {
            // Smaller than the plan's first two lines.
            testing_support::FileSizeLimit full(16);
            t::Click(e.dlg, kSave);
        } else {
            // The mode is set on the folder or on the earlier file. The click runs inside the
            // Unprivileged scope, so these mode bits decide the outcome; a user who may write
            // anywhere would pass them.
            ASSERT_EQ(::chmod(c.fault == Fault::ReadOnlyFolder ? dir.Path().c_str() : path.c_str(), 0555), 0);
            testing_support::Unprivileged user;
            t::Click(e.dlg, kSave);
        }
        ::chmod(dir.Path().c_str(), 0755);
        std::vector<int> expected{kSaveFailed};
        // With an earlier file, the overwrite question comes first and the failure message
        // follows: {kOverwriteQuestion, kSaveFailed}.
        if (c.earlierFile) expected.insert(expected.begin(), kOverwriteQuestion);
        EXPECT_EQ(MessageIds(), expected);
        // One dialog for the chosen path and one, cancelled, offered again after the failure.
        EXPECT_EQ(t::FileDialogs().size(), 2u);
        // The folder may hold the earlier file or nothing. No temporary or half-written file may
        // be left next to it.
        EXPECT_EQ(EntriesOf(dir.Path()),
                  c.earlierFile ? std::vector<std::string>{"plan.csv"} : std::vector<std::string>{});
        if (c.earlierFile) {
            EXPECT_EQ(ReadFile(path), kEarlierFile);
        }
        screen.ExpectKept(e);
        // The same plan saves where there is room.
        t::AnswerNextFileDialog(elsewhere.File("plan.csv"));
        t::Click(e.dlg, kSave);
        // The first 11 characters are the whole first line: 9 for "5,0,1,0,0" plus 2 for "\r\n".
        EXPECT_EQ(ReadFile(elsewhere.File("plan.csv")).substr(0, 11), "5,0,1,0,0\r\n");
        EXPECT_EQ(EntriesOf(elsewhere.Path()), std::vector<std::string>{"plan.csv"});
    }
}

// The user chose a good plan of another model; before Load reads it, it vanishes or changes.
TEST(EditorFileFaults, AChosenFileThatChangesBeforeTheReadKeepsThePreviousPlan) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> change;
    };
    // Each change runs inside the file-dialog answer, so it happens after the user has chosen the
    // file and before Load reads it.
    const Case kCases[] = {
        {"Removed", [](const std::string& p) { fs::remove(p); }},
        {"ReplacedByAFolder",
         [](const std::string& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
        {"ReplacedByAFifo",
         [](const std::string& p) {
             fs::remove(p);
             ::mkfifo(p.c_str(), 0600);
         }},
        {"ReplacedByALinkToADevice",
         [](const std::string& p) {
             fs::remove(p);
             // /dev/zero is a device that reads as endless zero bytes.
             fs::create_symlink("/dev/zero", p);
         }},
        {"EmptiedToNothing", [](const std::string& p) { fs::resize_file(p, 0); }},
        {"CutInsideTheLastLine", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 4); }},
        {"OverwrittenWithOtherBytes",
         [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "9,9,9\r\n"; }},
        {"MadeUnreadable", [](const std::string& p) { ::chmod(p.c_str(), 0); }},
    };
    // A real Save from a code-5 editor writes the plan once, so every case starts from a file that
    // Load accepts. The ASSERT shows the save met no message.
    TempDir source;
    {
        Editor saved(5);
        t::AnswerNextFileDialog(source.File("plan.csv"));
        t::Click(saved.dlg, kSave);
        ASSERT_TRUE(t::Messages().empty());
    }
    const std::string plan = ReadFile(source.File("plan.csv"));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string chosen = dir.Write("chosen.csv", plan);
        Editor e(2);
        const Screen screen(e);
        t::AnswerNextFileDialogWith([&](const ui::FileDialogRequest&) {
            c.change(chosen);
            return chosen;
        });
        // After the failure the open dialog is offered again; this answer cancels it.
        t::AnswerNextFileDialog(std::nullopt);
        {
            testing_support::Unprivileged user;
            t::Click(e.dlg, kLoad);
        }
        EXPECT_EQ(MessageIds(), (std::vector<int>{kLoadFailed}));
        EXPECT_EQ(t::FileDialogs().size(), 2u);
        EXPECT_EQ(e.dlg.Get_Model(), 2);
        screen.ExpectKept(e);
        // Only names are checked, so a folder left empty by the Removed case passes too.
        for (const std::string& name : EntriesOf(dir.Path())) EXPECT_EQ(name, "chosen.csv");
        // The plan on screen still takes commands.
        t::Click(e.dlg, kCreate);
        // The count stays at one, the Load failure, so Create added no message of its own.
        EXPECT_EQ(t::Messages().size(), 1u);
        EXPECT_FALSE(e.Logi()->cells.empty());
    }
}

}  // namespace
