// FileFaults_test.cpp: the configuration file and the trace import when the system fails them: a
// full disk, a read-only folder, a file that vanishes or changes between the file dialog and the
// read, a trace part removed while the import runs, archives whose member unpacks to more than
// its header says or whose name leaves the folder. Each ends with the operation's failure result,
// nothing written outside the import's private temporary folder, and the previous plan and files
// as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "files/CFileOperation.h"
#include "files/TraceResultCodes.h"
#include "model/ModelFactory.h"
#include "platform/core/LhaLibrary.h"
#include "tests/files/ConstFileFixture.h"
#include "tests/files/OpenHook.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace {

using const_file_test::StandardSettings;
using testing_support::EntriesOf;
using testing_support::FileSizeLimit;
using testing_support::ReadFile;
using testing_support::TempDir;
using namespace trace_test;

constexpr const char* kOldFile = "1,1,1,0,0\r\nan earlier file that must survive\r\n";

// The plan on screen: a default ORN250 layout, and a file object that has read it back.
struct Plan {
    CIniSetting settings = StandardSettings();
    std::unique_ptr<CConstCtrl_Base> model = CreateNewConfiguration(5, settings, "ABC12345");
    CFileOperation op;

    Plan() {
        op.m_cls_ConstCtrl = model.get();
        op.m_IniSetting = settings;
        op.Set_Model(5);
        op.Set_Edit_Mode(0);
        op.Set_SD_Control(1);
    }
    std::vector<UnitRecord> Units() const {
        std::vector<UnitRecord> units;
        op.Get_Const_Data_Array(units);
        return units;
    }
};

TEST(SaveFaults, AFullDiskOrAReadOnlyFolderFailsAndKeepsTheEarlierFile) {
    for (bool earlierFile : {true, false}) {
        SCOPED_TRACE(earlierFile ? "OverAnEarlierFile" : "NewFile");
        {
            SCOPED_TRACE("FullDisk");
            TempDir dir;
            if (earlierFile) dir.Write("plan.csv", kOldFile);
            Plan plan;
            {
                FileSizeLimit full(64);
                EXPECT_EQ(plan.op.ConstFile_Save(dir.File("plan.csv")), 1);
            }
            EXPECT_EQ(EntriesOf(dir.Path()),
                      earlierFile ? std::vector<std::string>{"plan.csv"} : std::vector<std::string>{});
            if (earlierFile) {
                EXPECT_EQ(ReadFile(dir.File("plan.csv")), kOldFile);
            }
        }
        {
            SCOPED_TRACE("ReadOnlyFolder");
            TempDir dir;
            if (earlierFile) dir.Write("plan.csv", kOldFile);
            ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
            Plan plan;
            {
                testing_support::Unprivileged user;
                EXPECT_EQ(plan.op.ConstFile_Save(dir.File("plan.csv")), 1);
            }
            ::chmod(dir.Path().c_str(), 0755);
            EXPECT_EQ(EntriesOf(dir.Path()),
                      earlierFile ? std::vector<std::string>{"plan.csv"} : std::vector<std::string>{});
            if (earlierFile) {
                EXPECT_EQ(ReadFile(dir.File("plan.csv")), kOldFile);
            }
        }
    }
}

TEST(SaveFaults, TheSameSaveSucceedsOnceTheDiskHasRoom) {
    TempDir dir;
    Plan plan;
    ASSERT_EQ(plan.op.ConstFile_Save(dir.File("plan.csv")), 0);
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string>{"plan.csv"});
}

// The user chose a good file; before it is read it vanishes or changes. The load fails and the
// object keeps the plan it had read before.
TEST(LoadFaults, AFileThatChangesBeforeTheReadFailsAndKeepsThePreviousPlan) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> change;
    };
    const Case cases[] = {
        {"Removed", [](const std::string& p) { std::filesystem::remove(p); }},
        {"ReplacedByAFolder",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         }},
        {"ReplacedByAFifo",
         [](const std::string& p) {
             std::filesystem::remove(p);
             ::mkfifo(p.c_str(), 0600);
         }},
        {"ReplacedByALinkToADevice",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_symlink("/dev/zero", p);
         }},
        {"EmptiedToNothing", [](const std::string& p) { std::filesystem::resize_file(p, 0); }},
        {"CutInsideTheLastLine",
         [](const std::string& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) - 4); }},
        {"OverwrittenWithOtherBytes",
         [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "9,9,9\r\n"; }},
        {"GrownPastAnyPlan", [](const std::string& p) { std::filesystem::resize_file(p, 2 << 20); }},
        {"MadeUnreadable", [](const std::string& p) { ::chmod(p.c_str(), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Plan plan;
        ASSERT_EQ(plan.op.ConstFile_Save(dir.File("previous.csv")), 0);
        ASSERT_EQ(plan.op.ConstFile_Load(dir.File("previous.csv")), 0);
        const std::vector<UnitRecord> before = plan.Units();
        const int racks = plan.op.Get_Rack_Num();
        ASSERT_FALSE(before.empty());
        const std::string chosen = dir.Write("chosen.csv", ReadFile(dir.File("previous.csv")));
        c.change(chosen);
        {
            testing_support::Unprivileged user;
            EXPECT_EQ(plan.op.ConstFile_Load(chosen), 1);
        }
        EXPECT_EQ(plan.Units(), before);
        EXPECT_EQ(plan.op.Get_Model(), 5);
        EXPECT_EQ(plan.op.Get_Rack_Num(), racks);
    }
}

// Imports run with a private temporary root and working folder, so that a file left anywhere is
// seen; the file object has loaded a plan first, which a failed import must keep.
class TraceFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TMPDIR", m_Tmp.Path().c_str(), 1);
        m_OldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_Cwd.Path());
        ASSERT_EQ(m_Plan.op.ConstFile_Save(m_Saved.File("plan.csv")), 0);
        ASSERT_EQ(m_Plan.op.ConstFile_Load(m_Saved.File("plan.csv")), 0);
        m_Before = m_Plan.Units();
    }
    void TearDown() override {
        open_hook::g_BeforeOpen = nullptr;
        open_hook::g_BeforeOpendir = nullptr;
        std::filesystem::current_path(m_OldCwd);
        ::unsetenv("TMPDIR");
    }
    // Imports the chosen part; checks that nothing was left behind and the plan is kept.
    int Import(const std::string& name, const std::vector<std::string>& leftInTraceFolder) {
        const int code = m_Plan.op.TraceFile_Load(m_Trace.File(name));
        open_hook::g_BeforeOpen = nullptr;
        open_hook::g_BeforeOpendir = nullptr;
        EXPECT_EQ(EntriesOf(m_Trace.Path()), leftInTraceFolder);
        EXPECT_TRUE(EntriesOf(m_Tmp.Path()).empty());
        EXPECT_TRUE(EntriesOf(m_Cwd.Path()).empty());
        EXPECT_EQ(m_Plan.Units(), m_Before);
        EXPECT_EQ(m_Plan.op.Get_Model(), 5);
        return code;
    }

    TempDir m_Trace, m_Tmp, m_Cwd, m_Saved, m_Outside;
    std::filesystem::path m_OldCwd;
    Plan m_Plan;
    std::vector<UnitRecord> m_Before;
};

// An ORN250 trace in three parts; every part holds blocks of every dump.
void WriteThreeParts(const TempDir& trace) {
    const std::string chkf = Chkf("SER250", 0x40);
    const std::string uwwn = Uwwn({"BOX0", "BOX1", "BOX2"});
    const std::string di2o = Di2o({{19, 0, 0}, {18, 1, 1}, {19, 2, 2}});
    trace.Write("TR_1.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 0, .more = 1}) +
                                PlainBlock("CHKF", 3, 0, chkf.substr(0, 70000)) +
                                PlainBlock("UWWN", 3, 0, uwwn.substr(0, 200)) +
                                PlainBlock("DI2O", 3, 0, di2o.substr(0, 40)));
    trace.Write("TR_2.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 1, .more = 1}) +
                                PlainBlock("CHKF", 3, 1, chkf.substr(70000)) +
                                PlainBlock("UWWN", 3, 1, uwwn.substr(200)) +
                                PlainBlock("DI2O", 3, 1, di2o.substr(40, 20)));
    trace.Write("TR_3.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 2, .more = 0}) +
                                PlainBlock("DI2O", 3, 2, di2o.substr(60)));
}

TEST_F(TraceFaults, AWholeSetOfPartsImports) {
    WriteThreeParts(m_Trace);
    CFileOperation op;
    op.m_IniSetting = StandardSettings();
    EXPECT_EQ(op.TraceFile_Load(m_Trace.File("TR_1.dat")), trace_rc::kOk);
}

TEST_F(TraceFaults, APartRemovedWhileTheImportRunsFails) {
    struct Case {
        const char* name;
        const char* removed;
        int nthOpen;  // removed at this open of the part named "when" (0: at a listing)
        const char* when;
        int nthListing;  // or at this listing of the folder
        int code;
    };
    const Case cases[] = {
        // Listed, then gone when it is to be read: the part cannot be opened.
        {"SecondPartGoneBeforeItIsRead", "TR_2.dat", 1, "TR_2.dat", 0, trace_rc::kOpenFailed},
        // The last part, listed, then gone when it is to be read.
        {"LastPartGoneBeforeItIsRead", "TR_3.dat", 1, "TR_3.dat", 0, trace_rc::kOpenFailed},
        // Gone before the folder is listed: the set now ends on a part that says another follows.
        {"LastPartGoneBeforeTheListing", "TR_3.dat", 0, "", 1, trace_rc::kRefused},
        // Gone before the folder is listed: the parts left would make a plan without its units.
        {"MiddlePartGoneBeforeTheListing", "TR_2.dat", 0, "", 1, trace_rc::kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteThreeParts(m_Trace);
        const std::string removed = m_Trace.File(c.removed);
        int opens = 0, listings = 0;
        open_hook::g_BeforeOpen = [&, target = m_Trace.File(c.when)](const char* path) {
            if (target == path && ++opens == c.nthOpen) std::filesystem::remove(removed);
        };
        open_hook::g_BeforeOpendir = [&](const char* path) {
            if (m_Trace.Path() == path && ++listings == c.nthListing) std::filesystem::remove(removed);
        };
        std::vector<std::string> left{"TR_1.dat", "TR_2.dat", "TR_3.dat"};
        std::erase(left, std::string(c.removed));
        EXPECT_EQ(Import("TR_1.dat", left), c.code);
        for (const std::string& name : EntriesOf(m_Trace.Path())) std::filesystem::remove(m_Trace.File(name));
    }
}

// A single-part ORN210 trace whose CHKF dump comes in the given packed block.
std::string TraceWithChkfArchive(const std::string& archive) {
    return Header({.version = "V920000W"}) + Block(BlockName("CHKF", 1, 0, "lzh"), archive) +
           PlainBlock("UWWN", 1, 0, Uwwn({})) + PlainBlock("DI2O", 1, 0, Di2o({{20, 0, 0}, {19, 1, 1}}));
}

TEST_F(TraceFaults, AMemberThatUnpacksToMoreThanItsHeaderSaysGivesNoMoreThanTheHeaderSays) {
    using testing_support::Lh0Archive;
    using testing_support::LhaCrc;
    const std::string member = BlockName("CHKF", 1, 0, "dmp");
    const std::string chkf = Chkf("SER00001", 0x40);
    // The compressed data of a jlha archive (header level 2: its size in the first two bytes), put
    // under a level-0 header of our own.
    const std::string packed = testing_support::JlhaPack(member, chkf);
    const std::size_t headerSize =
        static_cast<unsigned char>(packed[0]) | static_cast<unsigned char>(packed[1]) << 8;
    const std::string lh5 = packed.substr(headerSize, packed.size() - headerSize - 1);
    auto under = [&](std::string method, const std::string& data, std::uint32_t length, std::uint16_t crc) {
        return Lh0Archive({{.name = member, .data = data, .method = method, .crc = crc, .length = length}});
    };
    struct Case {
        const char* name;
        std::string archive;
        int code;
    };
    const std::string big(1 << 20, 'x');
    const Case cases[] = {
        // A megabyte stored, or 135 KB packed, under a header of 16 or 100 bytes: the member is no
        // longer than the header says. With the CRC of those first bytes it unpacks to them, and
        // the CHKF dump is too short to name a serial number; with the CRC of the whole it fails.
        {"StoredMegabyteUnder16Bytes", under("-lh0-", big, 16, LhaCrc(big.substr(0, 16))),
         trace_rc::kRefused},
        {"StoredMegabyteUnder16BytesWithTheWholeCrc", under("-lh0-", big, 16, LhaCrc(big)),
         trace_rc::kUnpackFailed},
        {"PackedUnder100Bytes", under("-lh5-", lh5, 100, LhaCrc(chkf.substr(0, 100))), trace_rc::kRefused},
        {"PackedUnder100BytesWithTheWholeCrc", under("-lh5-", lh5, 100, LhaCrc(chkf)),
         trace_rc::kUnpackFailed},
        // The same data under its true length imports.
        {"PackedUnderItsLength", under("-lh5-", lh5, static_cast<std::uint32_t>(chkf.size()), LhaCrc(chkf)),
         trace_rc::kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Trace.Write("TRACE1.dat", TraceWithChkfArchive(c.archive));
        if (c.code != trace_rc::kOk) {
            EXPECT_EQ(Import("TRACE1.dat", {"TRACE1.dat"}), c.code);
            continue;
        }
        CFileOperation op;
        op.m_IniSetting = StandardSettings();
        EXPECT_EQ(op.TraceFile_Load(m_Trace.File("TRACE1.dat")), c.code);
    }
    // The stand-in itself never writes more than the header says.
    const std::string out = m_Outside.File("out");
    std::filesystem::create_directory(out);
    const auto lha = core::LhaLibrary::Load();
    ASSERT_TRUE(lha);
    const std::string archive = m_Outside.Path() + "/a.lzh";
    std::ofstream(archive, std::ios::binary) << under("-lh5-", lh5, 100, LhaCrc(chkf.substr(0, 100)));
    ASSERT_TRUE(lha->Extract(archive, member, out).ok());
    EXPECT_EQ(std::filesystem::file_size(out + "/" + member), 100u);
}

TEST_F(TraceFaults, AMemberNameThatLeavesTheFolderIsRefusedAndNothingIsWrittenThere) {
    using testing_support::Lh0Archive;
    const std::string member = BlockName("CHKF", 1, 0, "dmp");
    const std::string names[] = {
        "../" + member, "../../" + member, m_Outside.File(member), "sub/" + member, "..\\" + member,
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        m_Trace.Write("TRACE1.dat",
                      TraceWithChkfArchive(Lh0Archive({{.name = name, .data = Chkf("SER1", 0)}})));
        EXPECT_EQ(Import("TRACE1.dat", {"TRACE1.dat"}), trace_rc::kUnpackFailed);
        EXPECT_TRUE(EntriesOf(m_Outside.Path()).empty());
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_Tmp.Path()).parent_path() / member));
    }
}

// Found by fuzzing the LHA stand-in: a packed archive whose only entry has another name and is
// cut short inside its data made the import wait for ever.
TEST_F(TraceFaults, AnArchiveCutShortInsideAnEntryItSkipsIsRefused) {
    const std::string other =
        testing_support::JlhaPack(BlockName("CHKF", 1, 1, "dmp"), Chkf("SER00001", 0x40));
    m_Trace.Write("TRACE1.dat", TraceWithChkfArchive(other.substr(0, other.size() / 2)));
    EXPECT_EQ(Import("TRACE1.dat", {"TRACE1.dat"}), trace_rc::kUnpackFailed);
}

}  // namespace
