// LhaArchive.h: LHA archives for tests, packed by the jlha tool or written byte by byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The bytes of an archive that jlha packs from one file named member holding data.
std::string JlhaPack(const std::string& member, std::string_view data);

// One entry of a hand-made archive with level-0 headers.
struct Lh0Entry {
    std::string name{};
    std::string data{};
    std::string method = "-lh0-";
    std::optional<std::uint16_t> crc{};     // the data's own CRC when not given
    std::optional<std::uint32_t> length{};  // the data's own length when not given
    std::optional<std::uint32_t> packed{};  // the packed length the header claims, the data's when not given
};
std::string Lh0Archive(const std::vector<Lh0Entry>& entries);

// The CRC-16 that LHA archives carry.
std::uint16_t LhaCrc(std::string_view data);

}  // namespace testing_support
