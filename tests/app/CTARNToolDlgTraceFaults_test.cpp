// "Load log" when the trace turns bad under the import: a part removed after the part-set check,
// an archive whose member unpacks to more than its header says, a member name that leaves the
// folder. Each shows the import's message and offers the file dialog again; nothing is written
// outside the import's private temporary folder, which is gone afterwards; the next trace imports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CLanguageDlg.h"
#include "app/CTARNToolDlg.h"
#include "editor/CConstitutionDlg.h"
#include "files/CMaxRackDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/files/OpenHook.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"

namespace {

namespace t = ui::test;
namespace fs = std::filesystem;
using namespace trace_test;
using testing_support::EntriesOf;
using testing_support::Lh0Archive;
using testing_support::LhaCrc;
using testing_support::TempDir;

constexpr int kLoadLog = 1001, kEditorEnd = 1011;
constexpr int kLogLoadFailedEn = 7644, kLogInaccurateEn = 7645, kCloseQuestionEn = 7528;

PartHeader Part250(std::uint8_t partNo, bool last) {
    return {.version = "V940000D",
            .traceNo = 3,
            .partNo = partNo,
            .more = static_cast<std::uint8_t>(last ? 0 : 1)};
}

// An ORN250 trace in three parts: the controller, then the box codes, then the units.
void WriteThreeParts(const TempDir& trace) {
    trace.Write("TR_1.dat", Header(Part250(0, false)) + PlainBlock("CHKF", 3, 0, Chkf("SER250", 0)));
    trace.Write("TR_2.dat",
                Header(Part250(1, false)) + PlainBlock("UWWN", 3, 0, Uwwn({"BOX00000", "BOX00001"})));
    trace.Write("TR_3.dat", Header(Part250(2, true)) +
                                PlainBlock("DI2O", 3, 0, Di2o({{19, 0, 0}, {22, 1, 1}, {18, 2, 0}})));
}

// A one-part ORN210 trace whose CHKF dump comes in the given archive.
std::string TraceWithChkfArchive(const std::string& archive) {
    return Header({.version = "V920000W"}) + Block(BlockName("CHKF", 1, 0, "lzh"), archive) +
           PlainBlock("UWWN", 1, 0, Uwwn({})) + PlainBlock("DI2O", 1, 0, Di2o({{20, 0, 0}, {19, 1, 1}}));
}

// The main dialog, open, with a private temporary root and working folder so that any file an
// import leaves is seen.
class TraceFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt keeps its own runtime files apart, under a folder of the test.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) m_OldRuntime = runtime;
        ::setenv("XDG_RUNTIME_DIR", m_Runtime.Path().c_str(), 1);
        ::setenv("TMPDIR", m_Tmp.Path().c_str(), 1);
        m_OldCwd = fs::current_path();
        fs::current_path(m_Cwd.Path());
        t::Reset();
        m_Dlg.m_IniSetting = testing_support::TestSettings();
        t::AnswerNextDialogOf<CLanguageDlg>([](CLanguageDlg& d) {
            t::Click(d, 1002);
            t::Click(d, ui::kIdOk);
        });
        ASSERT_TRUE(t::Open(m_Dlg));
        m_Good.Write("LOG.dat", Header(Part250(0, true)) + PlainBlock("CHKF", 3, 0, Chkf("SER250", 0)) +
                                    PlainBlock("UWWN", 3, 0, Uwwn({"BOX00000", "BOX00001"})) +
                                    PlainBlock("DI2O", 3, 0, Di2o({{19, 0, 0}, {22, 1, 1}, {18, 2, 0}})));
    }
    void TearDown() override {
        open_hook::g_BeforeOpen = nullptr;
        fs::current_path(m_OldCwd);
        ::unsetenv("TMPDIR");
        if (m_OldRuntime) {
            ::setenv("XDG_RUNTIME_DIR", m_OldRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }
    // Whether path is the import's private temporary folder being opened: the import has begun.
    bool IsImportStart(std::string_view path) const { return path.starts_with(m_Tmp.Path() + "/tarn-"); }

    // "Load log" on the chosen part, which fails with message; the file dialog comes again and
    // the good trace imports. Checks what is left behind.
    void ExpectRefused(const std::string& chosen, int message, const std::vector<std::string>& leftInTrace) {
        t::AnswerNextFileDialog(chosen);
        t::AnswerNextFileDialog(m_Good.File("LOG.dat"));
        t::AnswerNextDialogOf<CMaxRackDlg>([](CMaxRackDlg& r) { t::Click(r, ui::kIdOk); });
        std::string title;
        std::size_t units = 0;
        t::AnswerNextDialogOf<CConstitutionDlg>([&](CConstitutionDlg& e) {
            title = e.GetWindowText();
            units = e.Model() ? e.Model()->m_ConstData.size() : 0;
            t::AnswerNextMessageBox(ui::kIdOk);
            t::Click(e, kEditorEnd);
        });
        t::Click(m_Dlg, kLoadLog);
        open_hook::g_BeforeOpen = nullptr;
        std::vector<int> ids;
        for (const ui::MessageBoxRequest& m : t::Messages()) ids.push_back(m.id);
        EXPECT_EQ(ids, (std::vector<int>{message, kCloseQuestionEn}));
        EXPECT_EQ(t::FileDialogs().size(), 2u);
        EXPECT_EQ(title, "ORN250 Configuration");
        EXPECT_EQ(units, 4u);
        EXPECT_TRUE(m_Dlg.IsItemEnabled(kLoadLog));
        EXPECT_EQ(EntriesOf(m_Trace.Path()), leftInTrace);
        EXPECT_TRUE(EntriesOf(m_Tmp.Path()).empty());
        EXPECT_TRUE(EntriesOf(m_Cwd.Path()).empty());
        EXPECT_TRUE(EntriesOf(m_Outside.Path()).empty());
        EXPECT_EQ(EntriesOf(m_Good.Path()), std::vector<std::string>{"LOG.dat"});
    }

    TempDir m_Trace, m_Tmp, m_Cwd, m_Outside, m_Good, m_Runtime;
    fs::path m_OldCwd;
    std::optional<std::string> m_OldRuntime;
    CTARNToolDlg m_Dlg;
};

TEST_F(TraceFaultsTest, APartRemovedAfterTheCheckFailsTheImport) {
    struct Case {
        const char* name;
        const char* removed;
        const char* when;  // the part whose opening by the import removes it; "" as the import begins
        int message;
    };
    const Case kCases[] = {
        {"ChosenPartGoneAsTheImportBegins", "TR_1.dat", "", kLogLoadFailedEn},
        // What is left would make a plan without its box codes.
        {"MiddlePartGoneAsTheImportBegins", "TR_2.dat", "", kLogInaccurateEn},
        {"LastPartGoneAsTheImportBegins", "TR_3.dat", "", kLogInaccurateEn},
        {"LastPartGoneWhileTheMiddleOneIsRead", "TR_3.dat", "TR_2.dat", kLogLoadFailedEn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        WriteThreeParts(m_Trace);
        const std::string removed = m_Trace.File(c.removed);
        const std::string when = *c.when ? m_Trace.File(c.when) : "";
        bool begun = false;
        open_hook::g_BeforeOpen = [&](const char* path) {
            if (!begun) {
                begun = IsImportStart(path);
                if (begun && when.empty()) fs::remove(removed);
            } else if (!when.empty() && when == path) {
                fs::remove(removed);
            }
        };
        std::vector<std::string> left{"TR_1.dat", "TR_2.dat", "TR_3.dat"};
        std::erase(left, std::string(c.removed));
        ExpectRefused(m_Trace.File("TR_1.dat"), c.message, left);
        EXPECT_TRUE(begun);
        for (const std::string& name : EntriesOf(m_Trace.Path())) fs::remove(m_Trace.File(name));
    }
}

TEST_F(TraceFaultsTest, HostileArchivesAreRefusedAndWriteNothingOutside) {
    const std::string member = BlockName("CHKF", 1, 0, "dmp");
    const std::string big(1 << 20, 'x');
    auto stored = [&](std::string name, std::uint32_t length, std::uint16_t crc) {
        return Lh0Archive({{.name = std::move(name), .data = big, .crc = crc, .length = length}});
    };
    struct Case {
        const char* name;
        std::string archive;
    };
    const Case kCases[] = {
        // A megabyte under a header of 16 bytes: no more than 16 bytes come out, too few for the
        // CHKF dump with their own CRC, a CRC error with the whole one.
        {"MegabyteUnder16BytesWithTheirCrc", stored(member, 16, LhaCrc(big.substr(0, 16)))},
        {"MegabyteUnder16BytesWithTheWholeCrc", stored(member, 16, LhaCrc(big))},
        {"UpOneFolder", Lh0Archive({{.name = "../" + member, .data = Chkf("SER1", 0)}})},
        {"UpTwoFolders", Lh0Archive({{.name = "../../" + member, .data = Chkf("SER1", 0)}})},
        {"AbsoluteIntoAnotherFolder",
         Lh0Archive({{.name = m_Outside.File(member), .data = Chkf("SER1", 0)}})},
        {"UpOneFolderTheOtherWay", Lh0Archive({{.name = "..\\" + member, .data = Chkf("SER1", 0)}})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        t::Reset();
        m_Trace.Write("TRACE1.dat", TraceWithChkfArchive(c.archive));
        ExpectRefused(m_Trace.File("TRACE1.dat"), kLogInaccurateEn, {"TRACE1.dat"});
        EXPECT_FALSE(fs::exists(fs::path(m_Tmp.Path()).parent_path() / member));
    }
}

}  // namespace
