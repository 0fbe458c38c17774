/*
 * Produces LHA archive bytes for tests in two ways. One runs an external archiver through the
 * shell in a temporary folder. The other writes level-0 headers by hand, so that a test can make
 * CRC, lengths and method differ from the data.
 */
#include "tests/support/LhaArchive.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/support/TempDir.h"

namespace testing_support {
namespace {

// Appends the value low byte first: 0x1234 with 2 bytes gives 0x34, then 0x12.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string JlhaPack(const std::string& member, std::string_view data) {
    TempDir dir;
    dir.Write(member, data);
    const std::string command =
        "cd '" + dir.Path() + "' && jlha aq packed.lzh '" + member + "' >/dev/null 2>&1";
    // A nonzero exit throws, with the command in the message.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("jlha failed: " + command);
    return ReadFile(dir.File("packed.lzh"));
}

std::uint16_t LhaCrc(std::string_view data) {
    std::uint16_t crc = 0;
    for (unsigned char c : data) {
        // Reflected CRC-16 with polynomial 0xA001, starting from zero; each byte is shifted out
        // low bit first.
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

std::string Lh0Archive(const std::vector<Lh0Entry>& entries) {
    std::string out;
    for (const Lh0Entry& e : entries) {
        std::string header = e.method;
        PutLe(header, e.packed.value_or(static_cast<std::uint32_t>(e.data.size())), 4);
        PutLe(header, e.length.value_or(static_cast<std::uint32_t>(e.data.size())), 4);
        PutLe(header, 0x5A8B2100, 4);  // a DOS time stamp
        header += '\x20';              // attribute: archive
        header += '\0';                // header level 0
        header += static_cast<char>(e.name.size());
        header += e.name;
        PutLe(header, e.crc.value_or(LhaCrc(e.data)), 2);
        // The checksum is the low byte of the sum of the header bytes. The size and checksum bytes
        // come before the header and are not counted in it.
        unsigned sum = 0;
        for (unsigned char c : header) sum += c;
        out += static_cast<char>(header.size());
        out += static_cast<char>(sum & 0xFF);
        out += header;
        out += e.data;
    }
    // A header size of zero ends the archive.
    out += '\0';
    return out;
}

}  // namespace testing_support
