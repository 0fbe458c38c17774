/*
 * Checks core::TempFolder. Each Create call makes a new folder with mode 0700, and the folder goes
 * away with every file in it once the object leaves scope. Files inside are only ever created new
 * and never through a symbolic link.
 */
#include "platform/core/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using core::TempFolder;

TEST(TempFolder, IsPrivateAndGoesWithEverythingInIt) {
    std::string path;
    {
        auto folder = TempFolder::Create();
        ASSERT_TRUE(folder);
        path = folder->Path();
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_TRUE(folder->Create("a.dmp").Write("abc"));
        EXPECT_TRUE(folder->Create("b.lzh").IsOpen());
        // A second folder made while the first still exists gets a different path; it is destroyed
        // at the end of this statement.
        EXPECT_NE(TempFolder::Create()->Path(), path);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TempFolder, CreatesOnlyNewFilesAndFollowsNoLink) {
    auto folder = TempFolder::Create();
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->Create("a.dmp").IsOpen());
    EXPECT_FALSE(folder->Create("a.dmp").IsOpen());
    const std::string outside = folder->Path() + "-outside";
    ASSERT_EQ(::symlink(outside.c_str(), (folder->Path() + "/link.dmp").c_str()), 0);
    // The link points to a path that does not exist. Refusing it means nothing is created outside
    // the folder, which the next line checks.
    EXPECT_FALSE(folder->Create("link.dmp").IsOpen());
    EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
