/*
 * Checks the process-wide bitmap table: an unknown id finds no bytes, an id can be registered only
 * once and keeps its first bytes in place, and empty data is refused without taking the id.
 */
#include "resources/BitmapTable.h"

#include <gtest/gtest.h>

namespace {

// Ids far from the program's own, each used by one test only: the table lives for the process.
constexpr int kFirst = 900001, kSecond = 900002, kEmpty = 900003;

TEST(BitmapTable, UnknownIdGivesNoBytes) {
    EXPECT_TRUE(res::FindBitmap(kFirst + 100).empty());
}

TEST(BitmapTable, RegisteredPictureKeepsItsFirstBytes) {
    ASSERT_TRUE(res::RegisterBitmap(kFirst, {1, 2, 3}));
    const auto first = res::FindBitmap(kFirst);
    // The second registration fails and the first bytes stay.
    EXPECT_FALSE(res::RegisterBitmap(kFirst, {9})) << "an id is registered once";
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2], 3);
    // Both finds point at the same storage, so the bytes were not moved or copied by the lookup.
    EXPECT_EQ(res::FindBitmap(kFirst).data(), first.data()) << "the bytes stay where they were";
    ASSERT_TRUE(res::RegisterBitmap(kSecond, {7}));
    EXPECT_EQ(res::FindBitmap(kFirst).size(), 3u) << "another id leaves the first in place";
}

TEST(BitmapTable, EmptyFileIsRefused) {
    // Empty data is refused and leaves the id unregistered.
    EXPECT_FALSE(res::RegisterBitmap(kEmpty, {}));
    EXPECT_TRUE(res::FindBitmap(kEmpty).empty());
    EXPECT_TRUE(res::RegisterBitmap(kEmpty, {1})) << "the id is still free";
}

}  // namespace
