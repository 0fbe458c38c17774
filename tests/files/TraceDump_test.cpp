#include "files/TraceDump.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

std::string Read(const TraceDump& dump, std::uint64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    bytes.resize(dump.ReadAt(offset, bytes.data(), size));
    return bytes;
}

// A dump of ranges of two files, an empty range between them, read at every offset and length.
TEST(TraceDump, ReadsItsRangesAsOneFileAcrossTheirBorders) {
    TempDir dir;
    const core::File part = core::File::OpenRead(dir.Write("part", "xxABCDyyEFz"));
    const core::File unpacked = core::File::OpenRead(dir.Write("unpacked", "GHIJ"));
    TraceDump dump;
    dump.Append(part, 2, 4);
    dump.Append(unpacked, 0, 0);
    dump.Append(unpacked, 1, 2);
    dump.Append(part, 8, 2);
    const std::string whole = "ABCDHIEF";
    ASSERT_EQ(dump.Size(), whole.size());
    for (std::size_t offset = 0; offset <= whole.size() + 1; ++offset)
        for (std::size_t size = 0; size <= whole.size() + 2; ++size) {
            SCOPED_TRACE(std::to_string(offset) + "+" + std::to_string(size));
            EXPECT_EQ(Read(dump, offset, size), offset < whole.size() ? whole.substr(offset, size) : "");
        }
    EXPECT_FALSE(dump.WasCut());
}

// A file that holds less than its range (cut short after the walk) ends the read there.
TEST(TraceDump, AReadStopsWhereAFileGivesLessThanItsRange) {
    TempDir dir;
    const core::File part = core::File::OpenRead(dir.Write("part", "ABC"));
    TraceDump dump;
    dump.Append(part, 0, 5);
    dump.Append(part, 0, 3);
    EXPECT_EQ(dump.Size(), 8u);
    EXPECT_EQ(Read(dump, 5, 8), "ABC");
    EXPECT_FALSE(dump.WasCut());
    EXPECT_EQ(Read(dump, 0, 8), "ABC");
    EXPECT_TRUE(dump.WasCut());
    EXPECT_EQ(Read(TraceDump(), 0, 8), "");
}

}  // namespace
