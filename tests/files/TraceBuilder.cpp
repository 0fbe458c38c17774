/*
 * Builds trace parts byte by byte for tests. Bytes is a growable, zero-filled buffer whose setters
 * chain. The dump builders place values at fixed offsets in it. Header builds the start of a part.
 * Block wraps a dump in the "MM" length-prefixed mark that the import walks, with BlockName giving
 * the dump's name, and PackedBlock packs it first.
 */
#include "tests/files/TraceBuilder.h"

#include <array>
#include <cstdio>

#include "tests/support/LhaArchive.h"

namespace trace_test {

Bytes& Bytes::Put(std::size_t at, std::string_view bytes) {
    // Writing past the end grows the buffer with zero bytes, so offsets may be set in any order.
    if (m_Bytes.size() < at + bytes.size()) m_Bytes.resize(at + bytes.size(), '\0');
    m_Bytes.replace(at, bytes.size(), bytes);
    return *this;
}

std::string Chkf(const std::string& serialA, std::uint8_t flagA, const std::string& serialB,
                 std::uint8_t flagB) {
    // The last zero byte follows eight bytes of serialB, so the dump reaches at least 0x21289
    // bytes.
    return Bytes()
        .Byte(0xF074, flagA)
        .Put(0xF0C0, serialA)
        .Byte(0x21234, flagB)
        .Put(0x21280, serialB)
        .Byte(0x21280 + 8, 0)
        .Str();
}

std::string Uwwn(const std::vector<std::string>& boxCodes) {
    Bytes b;
    // Setting the final byte of 97 slots of 160 bytes after a 16-byte lead (offset 15535) gives
    // the full size even with few codes. Box code 2 lands at 336.
    b.Byte(16 + 160 * 97 - 1, 0);
    for (std::size_t i = 0; i < boxCodes.size(); ++i) b.Put(16 + 160 * i, boxCodes[i]);
    return b.Str();
}

std::string Bkrt(int modelKind, const std::vector<BkrtEntry>& entries) {
    // Bases differ for model kinds 10 and 11; any other kind uses the third.
    const std::size_t base = modelKind == 10 ? 0x82E7C0 : modelKind == 11 ? 0x82E9C0 : 0x82EDC0;
    Bytes b;
    b.Byte(base, 0);
    for (const BkrtEntry& e : entries) {
        // Each entry spans 10368 bytes in two halves of 5184. For example, entry 1, half 1 starts
        // at base + 15552.
        const std::size_t half = base + 10368 * static_cast<std::size_t>(e.entry) + 5184 * e.half;
        b.Byte(half + 14, e.half == 0 ? '0' : '1').Byte(half + 81, e.unitNo).Byte(half + 84, e.path);
        b.Byte(half + 98, e.type);
    }
    return b.Str();
}

std::string Di2o(const std::vector<Di2oRecord>& records) {
    Bytes b;
    b.Byte(31, 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records are 16 bytes after a 32-byte lead, so record 2 starts at 64. Writing its byte 15
        // gives each record its full length.
        const std::size_t at = 32 + 16 * i;
        b.Byte(at, records[i].code).Byte(at + 1, records[i].unitNo).Byte(at + 2, 0xEE);
        b.Byte(at + 3, records[i].boxIndex).Byte(at + 15, 0);
    }
    return b.Str();
}

std::string Header(const PartHeader& h) {
    return Bytes()
        .Put(0, "TRC01")
        .Put(5, h.mark)
        .Byte(36, h.byte36)
        .Byte(37, h.more)
        .Byte(38, h.partNo)
        .Byte(40, h.traceNo)
        .Put(44, h.version)
        .Put(52, "IDENT-01")
        .Byte(63, 0)
        .Str();
}

std::string Block(const std::string& name, std::string_view data, std::int64_t size) {
    std::array<char, 32> number{};
    std::snprintf(number.data(), number.size(), " 0x1f 0x%llx",
                  static_cast<unsigned long long>(size < 0 ? static_cast<std::int64_t>(data.size()) : size));
    const std::string text = name + number.data();
    std::array<char, 8> length{};
    // The prefix is the text's length in two upper-case hex digits. For example, "CHKF100000.dmp
    // 0x1f 0x10" is 24 characters, giving "MM18 ".
    std::snprintf(length.data(), length.size(), "MM%02X ", static_cast<unsigned>(text.size()));
    return std::string(length.data()) + text + std::string(data);
}

std::string BlockName(const std::string& tag, int traceNo, int k, const char* extension) {
    std::array<char, 64> name{};
    // k is printed as five hex digits. For example, ("CHKF", 3, 26, "dmp") gives "CHKF30001a.dmp".
    std::snprintf(name.data(), name.size(), "%s%d%05x.%s", tag.c_str(), traceNo, k, extension);
    return name.data();
}

std::string PlainBlock(const std::string& tag, int traceNo, int k, std::string_view data) {
    return Block(BlockName(tag, traceNo, k, "dmp"), data);
}

std::string PackedBlock(const std::string& tag, int traceNo, int k, std::string_view data) {
    // The archive member is named with the .dmp form of the block name.
    return Block(BlockName(tag, traceNo, k, "lzh"),
                 testing_support::JlhaPack(BlockName(tag, traceNo, k, "dmp"), data));
}

CIniSetting Orn210Settings() {
    CIniSetting s;
    s.m_CTL1 = "ORN210";
    s.m_DRIVE_BOX1 = "QLE";
    s.m_360HDD = "on";
    return s;
}

}  // namespace trace_test
