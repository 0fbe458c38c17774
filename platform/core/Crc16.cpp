#include "platform/core/Crc16.h"

#include <array>

namespace core {
namespace {

using Table = std::array<std::uint16_t, 256>;

// kTables[0][b]: the CRC of the byte b; kTables[k][b]: the CRC of b followed by k zero bytes. With
// them eight bytes are taken in one step (the CRC is linear in its input).
constexpr std::array<Table, 8> MakeTables() {
    std::array<Table, 8> tables{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
        tables[0][byte] = static_cast<std::uint16_t>(crc);
    }
    for (std::size_t k = 1; k < tables.size(); ++k)
        for (unsigned byte = 0; byte < 256; ++byte) {
            const std::uint16_t prev = tables[k - 1][byte];
            tables[k][byte] = static_cast<std::uint16_t>((prev >> 8) ^ tables[0][prev & 0xFF]);
        }
    return tables;
}

constexpr std::array<Table, 8> kTables = MakeTables();

}  // namespace

std::uint16_t Crc16(std::uint16_t crc, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    const auto& t = kTables;
    for (; size >= 8; size -= 8, bytes += 8)
        crc = static_cast<std::uint16_t>(
            t[7][(crc ^ bytes[0]) & 0xFF] ^ t[6][((crc >> 8) ^ bytes[1]) & 0xFF] ^ t[5][bytes[2]] ^
            t[4][bytes[3]] ^ t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]]);
    for (; size > 0; --size, ++bytes)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ t[0][(crc ^ *bytes) & 0xFF]);
    return crc;
}

}  // namespace core
