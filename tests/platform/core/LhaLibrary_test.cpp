/*
 * Tests single-member extraction from LHA archives through the dynamically loaded liblhasa. Each
 * test writes an archive built by the test support into a temp folder and extracts one named
 * member into a fresh "out" folder. The archives come from JlhaPack or from Lh0Archive entries
 * with chosen fields. The cases cover case-blind member matching, extraction from a byte range of
 * a larger file into an open output, and a table of damaged, hostile or mismatched archives. Each
 * bad archive must fail and leave nothing behind.
 */
#include "platform/core/LhaLibrary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/Folder.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"

namespace {

using core::LhaLibrary;
using testing_support::Lh0Archive;
using testing_support::Lh0Entry;
using testing_support::TempDir;

std::string Pattern(std::size_t size) {
    std::string data;
    // The i / 300 term shifts the byte pattern so the data does not repeat every 256 bytes.
    for (std::size_t i = 0; i < size; ++i) data += static_cast<char>((i * 7 + i / 300) & 0xFF);
    return data;
}

class LhaLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Lha = LhaLibrary::Load();
        // Every test stops here when the library cannot be loaded.
        ASSERT_TRUE(m_Lha) << "liblhasa.so.0 cannot be loaded";
        ASSERT_EQ(::mkdir(m_Dir.File("out").c_str(), 0700), 0);
    }
    core::Status Extract(std::string_view archive, const std::string& member) {
        // The archive is written as "a.lzh" beside the "out" folder, and the member is extracted
        // into "out".
        return m_Lha->Extract(m_Dir.Write("a.lzh", archive), member, m_Dir.File("out"));
    }
    std::string Out(const std::string& name) { return testing_support::ReadFile(m_Dir.File("out/" + name)); }

    TempDir m_Dir;
    std::unique_ptr<LhaLibrary> m_Lha;
};

TEST_F(LhaLibraryTest, ExtractsTheNamedMemberOfAJlhaArchiveWhole) {
    const std::string data = Pattern(70000);
    ASSERT_TRUE(Extract(testing_support::JlhaPack("BKRT0000000.dmp", data), "BKRT0000000.dmp").ok());
    EXPECT_EQ(Out("BKRT0000000.dmp"), data);
    // Only the member appears in "out", with no other files left there.
    EXPECT_EQ(testing_support::EntriesOf(m_Dir.File("out")), std::vector<std::string>{"BKRT0000000.dmp"});
}

TEST_F(LhaLibraryTest, PicksTheMemberAmongOthersWithoutRegardToCase) {
    const std::string archive = Lh0Archive({{"other.dmp", "xx"}, {"chkf0000001.DMP", "wanted"}, {"", ""}});
    // The match ignores letter case, and the output file takes the case of the requested name, not
    // the entry's.
    ASSERT_TRUE(Extract(archive, "CHKF0000001.dmp").ok());
    EXPECT_EQ(Out("CHKF0000001.dmp"), "wanted");
    ASSERT_TRUE(Extract(Lh0Archive({{"E.dmp", ""}}), "e.dmp").ok());
    // A member with no data still gives an empty file.
    EXPECT_EQ(Out("e.dmp"), "");
}

TEST_F(LhaLibraryTest, RefusesAndLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::string archive;
        std::string member;
    };
    // A sound archive, used where only the requested name is bad.
    const std::string good = Lh0Archive({{"x.dmp", "data"}});
    const Case kCases[] = {
        {"BadCrc", Lh0Archive({{.name = "x.dmp", .data = "data", .crc = 0x1234}}), "x.dmp"},
        {"LengthLongerThanData", Lh0Archive({{.name = "x.dmp", .data = "data", .length = 9}}), "x.dmp"},
        {"LengthShorterThanData", Lh0Archive({{.name = "x.dmp", .data = "data", .length = 2}}), "x.dmp"},
        {"DamagedPackedData",
         [] {
             std::string a = testing_support::JlhaPack("x.dmp", Pattern(5000));
             // Flipping bits 20 bytes before the end damages the packed data, not the header.
             a[a.size() - 20] ^= 0x55;  // inside the packed data
             return a;
         }(),
         "x.dmp"},
        {"MemberMissing", good, "y.dmp"},
        {"TraversalName", Lh0Archive({{"../x.dmp", "data"}}), "../x.dmp"},
        {"AbsoluteName", good, "/tmp/x.dmp"},
        {"FolderPartInName", good, "sub/x.dmp"},
        {"BackslashFolderPart", good, "sub\\x.dmp"},
        {"TraversalEntry", Lh0Archive({{"..\\x.dmp", "data"}}), "x.dmp"},
        {"AbsoluteEntry", Lh0Archive({{"/tmp/x.dmp", "data"}}), "x.dmp"},
        {"EntryInAFolder", Lh0Archive({{"sub\\x.dmp", "data"}}), "x.dmp"},
        {"DirectoryEntry", Lh0Archive({{.name = "x.dmp\\", .data = "", .method = "-lhd-"}}), "x.dmp"},
        {"LinkEntry", Lh0Archive({{.name = "x.dmp|/etc/passwd", .data = "", .method = "-lhd-"}}), "x.dmp"},
        {"TooLong", Lh0Archive({{.name = "x.dmp", .data = "data", .length = 0x7FFFFFFF}}), "x.dmp"},
        {"NotAnArchive", "MM0C SOME TEXT", "x.dmp"},
        {"EmptyFile", "", "x.dmp"},
        {"EmptyName", good, ""},
        {"OtherEntryClaimsMoreThanTheArchiveHolds",
         Lh0Archive({{.name = "other.dmp", .data = std::string(100, 'o'), .packed = 1000}}), "x.dmp"},
        {"OtherEntryClaimsOver4GB", Lh0Archive({{.name = "other.dmp", .data = "o", .packed = 0xFFFFFFFF}}),
         "x.dmp"},
        {"HeaderCutShort", good.substr(0, 12), "x.dmp"},
        {"DataCutShortInTheMember", Lh0Archive({{"x.dmp", Pattern(1000)}}).substr(0, 500), "x.dmp"},
        {"PackedDataCutShortInTheMember", testing_support::JlhaPack("x.dmp", Pattern(5000)).substr(0, 300),
         "x.dmp"},
        {"MemberClaimsPackedDataOver4GB",
         Lh0Archive({{.name = "x.dmp", .data = "data", .packed = 0xFFFFFFFF}}), "x.dmp"},
        {"MemberClaimsOver4GB", Lh0Archive({{.name = "x.dmp", .data = "data", .length = 0xFFFFFFFF}}),
         "x.dmp"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Extract(c.archive, c.member).ok());
        // After each failure "out" must be empty, so no partial file stays.
        EXPECT_TRUE(testing_support::EntriesOf(m_Dir.File("out")).empty());
        // A file next to the archive would show that a name escaped "out".
        EXPECT_FALSE(std::filesystem::exists(m_Dir.File("x.dmp")));
    }
}

TEST_F(LhaLibraryTest, NeverReplacesAFileOrFollowsALinkInTheFolder) {
    const std::string archive = Lh0Archive({{"x.dmp", "new"}});
    m_Dir.Write("out/x.dmp", "old");
    // An existing file with the member's name makes extraction fail and keeps its old contents.
    EXPECT_FALSE(Extract(archive, "x.dmp").ok());
    EXPECT_EQ(Out("x.dmp"), "old");
    std::filesystem::remove(m_Dir.File("out/x.dmp"));
    std::filesystem::create_symlink(m_Dir.File("target"), m_Dir.File("out/x.dmp"));
    EXPECT_FALSE(Extract(archive, "x.dmp").ok());
    // A link in the member's place is not followed: its target is never created.
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("target")));
}

TEST_F(LhaLibraryTest, ExtractsFromAByteRangeOfAFileAndAppendsToTheOutput) {
    const std::string archive = testing_support::JlhaPack("m.dmp", Pattern(3000));
    const std::string path = m_Dir.Write("block.bin", "lead" + archive + "tail");
    const core::File in = core::File::OpenRead(path);
    // The output is created inside "out" relative to that folder's descriptor.
    const core::File out = core::File::CreateAt(core::File::OpenRead(m_Dir.File("out")).Fd(), "dump");
    ASSERT_TRUE(out.IsOpen());
    ASSERT_TRUE(out.Write("before"));
    // The range skips the 4-byte "lead". The member's data is appended after "before" already in
    // the output.
    ASSERT_TRUE(m_Lha->ExtractRange(in, 4, archive.size(), "m.dmp", out).ok());
    EXPECT_EQ(Out("dump"), "before" + Pattern(3000));
    // A range 10 bytes short of the archive must fail.
    EXPECT_FALSE(m_Lha->ExtractRange(in, 4, archive.size() - 10, "m.dmp", out).ok()) << "range cut short";
}

TEST(LhaLibrary, MissingLibraryIsToldApart) {
    EXPECT_TRUE(LhaLibrary::IsPresent());
    // IsPresent and Load tell an absent library apart from the installed one.
    EXPECT_FALSE(LhaLibrary::IsPresent("liblhasa-absent.so.0"));
    EXPECT_FALSE(LhaLibrary::Load("liblhasa-absent.so.0"));
    // Load also fails for the name with a leading "./".
    EXPECT_FALSE(LhaLibrary::Load("./liblhasa.so.0"));
    // libc loads but lacks the lhasa entry points, so Load fails.
    EXPECT_FALSE(LhaLibrary::Load("libc.so.6")) << "a library without the entry points";
}

}  // namespace
