/*
 * Tests a buffered read stream over a byte range of an open file. Each test opens a file somewhat
 * over two buffers long. Reads must fill every request across buffer refills until the range ends,
 * then return -1. Skips succeed only within the range and move past bytes without their being
 * read.
 */
#include "platform/core/ArchiveStream.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace {

using core::ArchiveStream;

class ArchiveStreamTest : public ::testing::Test {
  protected:
    // A file of bytes whose value is their offset modulo 251.
    void SetUp() override {
        std::string bytes;
        // Each byte is its offset modulo 251, so HoldsFrom can check any slice from its start
        // offset alone.
        for (std::size_t i = 0; i < kFileSize; ++i) bytes += static_cast<char>(i % 251);
        m_File = core::File::OpenRead(m_Dir.Write("f", bytes));
        ASSERT_TRUE(m_File.IsOpen());
    }
    static bool HoldsFrom(const std::string& got, std::size_t offset) {
        for (std::size_t i = 0; i < got.size(); ++i)
            if (static_cast<unsigned char>(got[i]) != (offset + i) % 251) return false;
        return true;
    }
    // Two full buffers plus a remainder force reads to cross refills and end on a partial buffer.
    static constexpr std::size_t kFileSize = ArchiveStream::kBufferSize * 2 + 123;
    testing_support::TempDir m_Dir;
    core::File m_File;
};

TEST_F(ArchiveStreamTest, ReadsFillEveryRequestAcrossTheBufferUntilTheEndOfTheRange) {
    // The range runs from offset 7 to the end of the file.
    ArchiveStream stream(m_File, 7, kFileSize - 7);
    std::string got(ArchiveStream::kBufferSize + 5, '\0');
    ASSERT_EQ(stream.Read(got.data(), 3), 3);
    EXPECT_TRUE(HoldsFrom(got.substr(0, 3), 7));
    // A request larger than one buffer must still come back whole, starting at offset 10 after the
    // first 3 bytes.
    ASSERT_EQ(stream.Read(got.data(), got.size()), static_cast<int>(got.size()));
    EXPECT_TRUE(HoldsFrom(got, 10));
    // Bytes left in the file after offset 10 and the buffer-plus-5 just read.
    const std::size_t left = kFileSize - 10 - got.size();
    got.resize(2 * ArchiveStream::kBufferSize);
    // Asks for two buffers, but only the remainder is left, so the count is short only here.
    ASSERT_EQ(stream.Read(got.data(), got.size()), static_cast<int>(left)) << "short only at the end";
    EXPECT_TRUE(HoldsFrom(got.substr(0, left), 10 + ArchiveStream::kBufferSize + 5));
    EXPECT_EQ(stream.Read(got.data(), 1), -1) << "nothing left fails";
    EXPECT_EQ(stream.Read(got.data(), 1), -1);
}

TEST_F(ArchiveStreamTest, ARangeEndsBeforeTheEndOfTheFile) {
    ArchiveStream stream(m_File, 100, 10);
    std::string got(20, '\0');
    // Asking for 20 bytes of a 10-byte range gives 10, not bytes past the range.
    ASSERT_EQ(stream.Read(got.data(), got.size()), 10);
    EXPECT_TRUE(HoldsFrom(got.substr(0, 10), 100));
    EXPECT_EQ(stream.Read(got.data(), got.size()), -1);
}

TEST_F(ArchiveStreamTest, SkipsPastTheEndFailAndPassOverNothing) {
    ArchiveStream stream(m_File, 0, 1000);
    std::string got(4, '\0');
    ASSERT_EQ(stream.Read(got.data(), 4), 4);
    // After 4 of the 1000 bytes, 996 remain, so 997 fails. The next read at 504 shows the failed
    // skip moved nothing.
    EXPECT_FALSE(stream.Skip(997));
    EXPECT_TRUE(stream.Skip(500));
    ASSERT_EQ(stream.Read(got.data(), 4), 4);
    EXPECT_TRUE(HoldsFrom(got, 504));
    // The largest size_t count must fail rather than wrap around.
    EXPECT_FALSE(stream.Skip(static_cast<std::size_t>(-1)));
    // 1000 − 508 = 492 reaches the end exactly and succeeds; a skip of 0 there also succeeds.
    EXPECT_TRUE(stream.Skip(492)) << "up to the end exactly";
    EXPECT_EQ(stream.Read(got.data(), 1), -1);
    EXPECT_TRUE(stream.Skip(0));
    EXPECT_FALSE(stream.Skip(1));
}

TEST_F(ArchiveStreamTest, SkipsBeyondTheBufferReadOnFromTheFile) {
    ArchiveStream stream(m_File, 0, kFileSize);
    std::string got(2, '\0');
    ASSERT_EQ(stream.Read(got.data(), 2), 2);
    // Skips past everything buffered, so the next read comes from offset 2 + kBufferSize + 10.
    ASSERT_TRUE(stream.Skip(ArchiveStream::kBufferSize + 10));
    ASSERT_EQ(stream.Read(got.data(), 2), 2);
    EXPECT_TRUE(HoldsFrom(got, ArchiveStream::kBufferSize + 12));
}

}  // namespace
