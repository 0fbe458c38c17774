/*
 * Checks core::ReadWholeFile, which reads a regular file into a string up to a byte limit and
 * reports failure in a Status with a detail text. Also checks core::ReplaceFile, which writes new
 * content at a path. A replacement keeps the old file's permission bits, and a failure keeps the
 * old content. EntryCount counts directory entries to prove that no other file is left behind
 * either way.
 */
#include "platform/core/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

std::size_t EntryCount(const std::string& folder) {
    std::size_t n = 0;
    // Counts every entry, files and folders alike, without descending into subfolders; the
    // attribute marks the loop variable as deliberately unused.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(ReadWholeFile, ReadsEveryByteUpToTheLimit) {
    TempDir dir;
    // The bytes include a NUL and a CR LF, so the check shows the file is read raw. There are six
    // bytes, exactly the limit.
    const std::string bytes("a\0b\r\nc", 6);
    std::string read;
    EXPECT_TRUE(core::ReadWholeFile(dir.Write("f", bytes), 6, read).ok());
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(core::ReadWholeFile(dir.Write("empty", ""), 6, read).ok());
    EXPECT_EQ(read, "");
}

TEST(ReadWholeFile, RefusesLongFilesFoldersFifosAndMissingPaths) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // Refused paths: a seven-byte file over the six-byte limit, a folder, a FIFO, a missing path,
    // and a device that never ends.
    const std::string refused[] = {dir.Write("long", "1234567"), dir.Path(), dir.File("fifo"),
                                   dir.File("missing"), "/dev/zero"};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // Preset so each case proves that a failure clears the output instead of leaving what it
        // held.
        std::string read = "stale";
        core::Status st = core::ReadWholeFile(path, 6, read);
        EXPECT_FALSE(st.ok());
        EXPECT_FALSE(st.detail.empty());
        EXPECT_EQ(read, "");
    }
}

TEST(ReplaceFile, WritesANewFileAndReplacesAnOldOneLeavingNothingElse) {
    TempDir dir;
    const std::string path = dir.File("plan.csv");
    ASSERT_TRUE(core::ReplaceFile(path, "first").ok());
    EXPECT_EQ(ReadFile(path), "first");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(core::ReplaceFile(path, "second\r\n").ok());
    EXPECT_EQ(ReadFile(path), "second\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(ReplaceFile, FailureLeavesWhatStoodThereAndNoTemporaryFile) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0700), 0);
    const std::string old = dir.Write("folder/inner", "keep");
    EXPECT_FALSE(core::ReplaceFile(dir.File("folder"), "new").ok());
    EXPECT_EQ(ReadFile(old), "keep");
    EXPECT_FALSE(core::ReplaceFile(dir.File("missing/plan.csv"), "new").ok());
    // A path ending in a slash names a folder, not a file.
    EXPECT_FALSE(core::ReplaceFile(dir.Path() + "/", "new").ok());
    const std::string readOnly = dir.Write("read-only.csv", "keep");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EXPECT_FALSE(core::ReplaceFile(readOnly, "new").ok());
    EXPECT_EQ(ReadFile(readOnly), "keep");
    // Only folder and read-only.csv remain, so none of the failed calls left a temporary file
    // behind.
    EXPECT_EQ(EntryCount(dir.Path()), 2u);
    EXPECT_EQ(EntryCount(dir.File("folder")), 1u);
}

}  // namespace
