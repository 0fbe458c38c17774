/*
 * Checks the 16-bit CRC in two ways. It compares it with fixed known values. It also compares it
 * with the bitwise reference LhaCrc on long data, on a piece-then-rest split that seeds the second
 * call with the first result, and on every short slice.
 */
#include "platform/core/Crc16.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LhaArchive.h"

namespace {

TEST(Crc16, GivesTheCrcOfTheArchiveFormat) {
    struct Case {
        const char* name;
        std::string data;
        std::uint16_t crc;
    };
    const Case kCases[] = {
        {"Empty", "", 0x0000},
        {"CheckString", "123456789", 0xBB3D},
        {"OneByte", "A", 0x30C0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::Crc16(0, c.data.data(), c.data.size()), c.crc);
    }
}

TEST(Crc16, AgreesWithTheBitwiseCrcOfTheTestArchivesInPiecesOrWhole) {
    std::string data;
    // 70000 bytes of a slowly shifting pattern, longer than 64K.
    for (int i = 0; i < 70000; ++i) data += static_cast<char>((i * 7 + i / 300) & 0xFF);
    const std::uint16_t whole = core::Crc16(0, data.data(), data.size());
    EXPECT_EQ(whole, testing_support::LhaCrc(data));
    const std::uint16_t first = core::Crc16(0, data.data(), 1234);
    // Passing the CRC of the first 1234 bytes as the start value must give the same result as one
    // call over all the data.
    EXPECT_EQ(core::Crc16(first, data.data() + 1234, data.size() - 1234), whole);
}

TEST(Crc16, AgreesWithTheBitwiseCrcForEveryLengthAndStartAroundEightBytes) {
    // The explicit count of 24 keeps the embedded "\x00" and the two bytes after it, which a plain
    // C string would drop.
    const std::string data = std::string(
        "\x01\xFF\x80\x7F"
        "abcdefghijklmnopq"
        "\x00\x55\xAA",
        24);
    // Starts 0 to 7 with every length that fits, so each start offset and tail length is compared
    // against the reference.
    for (std::size_t start = 0; start < 8; ++start)
        for (std::size_t length = 0; start + length <= data.size(); ++length) {
            SCOPED_TRACE(std::to_string(start) + "+" + std::to_string(length));
            EXPECT_EQ(core::Crc16(0, data.data() + start, length),
                      testing_support::LhaCrc(data.substr(start, length)));
        }
}

}  // namespace
