// TraceBuilder.h: maintenance traces for tests, written byte by byte: the four dumps, MM blocks
// (plain, or packed by jlha) and trace parts with their 64-byte header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/CIniSetting.h"

namespace trace_test {

// Bytes put at offsets, zeros between.
class Bytes {
  public:
    Bytes& Put(std::size_t at, std::string_view bytes);
    Bytes& Byte(std::size_t at, std::uint8_t value) {
        return Put(at, std::string(1, static_cast<char>(value)));
    }
    const std::string& Str() const { return m_Bytes; }

  private:
    std::string m_Bytes;
};

std::string Chkf(const std::string& serialA, std::uint8_t flagA, const std::string& serialB = "",
                 std::uint8_t flagB = 0);
// Box code of record i at index i; the first record is record 0.
std::string Uwwn(const std::vector<std::string>& boxCodes);

struct BkrtEntry {
    int entry;
    int half;  // 0: first half marked "0", 1: second half marked "1"
    std::uint8_t unitNo, path, type;
};
std::string Bkrt(int modelKind, const std::vector<BkrtEntry>& entries);

struct Di2oRecord {
    std::uint8_t code, unitNo, boxIndex;
};
std::string Di2o(const std::vector<Di2oRecord>& records);

struct PartHeader {
    std::string version = "V920000W";
    std::uint8_t traceNo = 1, partNo = 0, more = 0, byte36 = 0;
    std::string mark = "FILE_INFO";
};
std::string Header(const PartHeader& header);

// An MM block with the header text "<name> 0x0 0x<size>"; size defaults to the data's.
std::string Block(const std::string& name, std::string_view data, std::int64_t size = -1);
// "<tag><traceNo><k as 5 hex digits>.dmp"
std::string BlockName(const std::string& tag, int traceNo, int k, const char* extension);
std::string PlainBlock(const std::string& tag, int traceNo, int k, std::string_view data);
// An archive block packed by jlha, holding the member named like a plain block.
std::string PackedBlock(const std::string& tag, int traceNo, int k, std::string_view data);

// Settings that offer the ORN210 model and the QLE box type, with 360HDD on.
CIniSetting Orn210Settings();

}  // namespace trace_test
