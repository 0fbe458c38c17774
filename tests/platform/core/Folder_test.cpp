/*
 * Tests the folder helpers. ListFolder lists, in name order, the regular files whose names end in
 * the given ending in any letter case. ListFolderAnyKind lists entries of any kind with that
 * ending. Both give an empty list for a missing folder. ProgramFolder must name the executable's
 * folder, not the working one.
 */
#include "platform/core/Folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/TempDir.h"

namespace {

using Names = std::vector<std::string>;

TEST(ListFolder, ListsRegularFilesWithTheEndingWhateverItsCase) {
    testing_support::TempDir dir;
    EXPECT_EQ(core::ListFolder(dir.Path(), ".ini"), Names{});
    dir.Write("b.INI", "");
    // "b.INI" matches ".ini" in spite of its letter case.
    EXPECT_EQ(core::ListFolder(dir.Path(), ".ini"), Names{"b.INI"});
    dir.Write("a.ini", "");
    // "a.ini.bak" does not end in the ending, and "ini" lacks the dot, so neither is listed.
    dir.Write("a.ini.bak", "");
    dir.Write("ini", "");
    EXPECT_EQ(core::ListFolder(dir.Path(), ".ini"), (Names{"a.ini", "b.INI"}));
}

TEST(ListFolder, LeavesOutFoldersFifosAndLinks) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("x.ini").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(dir.File("y.ini").c_str(), 0600), 0);
    std::string target = dir.Write("target", "");
    // Even a link to a regular file is left out.
    ASSERT_EQ(::symlink(target.c_str(), dir.File("z.ini").c_str()), 0);
    EXPECT_EQ(core::ListFolder(dir.Path(), ".ini"), Names{});
    EXPECT_EQ(core::ListFolder(dir.File("missing"), ".ini"), Names{});
}

TEST(ListFolderAnyKind, ListsEveryEntryWithTheEndingWhateverItsKind) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("x.DAT").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(dir.File("y.dat").c_str(), 0600), 0);
    dir.Write("a.dat", "");
    dir.Write("a.dat.old", "");
    // The folder and the fifo are listed here too, in name order.
    EXPECT_EQ(core::ListFolderAnyKind(dir.Path(), ".dat"), (Names{"a.dat", "x.DAT", "y.dat"}));
    EXPECT_EQ(core::ListFolderAnyKind(dir.File("missing"), ".dat"), Names{});
}

TEST(ProgramFolder, IsTheExecutablesFolderNotTheWorkingFolder) {
    testing_support::TempDir dir;
    const auto before = std::filesystem::current_path();
    // The working folder moves to the temp folder only for the call and is restored before any
    // expectation can fail.
    std::filesystem::current_path(dir.Path());
    const std::string folder = core::ProgramFolder();
    std::filesystem::current_path(before);
    // The canonical /proc/self/exe path resolves the running test binary on Linux.
    EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_NE(folder, dir.Path());
}

}  // namespace
