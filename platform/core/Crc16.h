// Crc16.h: the CRC-16 that LHA archives carry for each member (polynomial 0x8005, reflected,
// starting at 0), computed eight bytes at a time through tables.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

// The CRC of size bytes of data, continued from crc (0 for a new member).
std::uint16_t Crc16(std::uint16_t crc, const void* data, std::size_t size);

}  // namespace core
