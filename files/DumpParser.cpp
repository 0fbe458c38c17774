#include "files/DumpParser.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/TraceResultCodes.h"

// One type code of a dump: the settings name it stands for, its QLI half and the drive size
// that a controller code gives.
struct DumpParser::TypeRow {
    std::uint8_t code;
    bool controller;
    std::string CIniSetting::*boxName;
    char half;
    int driveSize;
};

namespace {

using Row = DumpParser::TypeRow;

// The parsers read through this: missing bytes beyond the end of a short dump read as 0. The
// dump is read in windows of 64 KiB, as the parsers take a few bytes at a time.
class DumpBytes {
  public:
    explicit DumpBytes(const TraceDump& dump) : m_Dump(dump) {}
    std::uint8_t Byte(std::uint64_t offset) {
        const std::string_view byte = Span(offset, 1);
        return byte.empty() ? 0 : static_cast<std::uint8_t>(byte.front());
    }
    // A text of at most size bytes, ending at its first zero byte.
    std::string Text(std::uint64_t offset, std::size_t size) {
        const std::string_view text = Span(offset, size);
        return std::string(text.substr(0, text.find('\0')));
    }

  private:
    static constexpr std::size_t kWindow = 64 * 1024;

    // The bytes from offset on, size of them or fewer at the end of the dump.
    std::string_view Span(std::uint64_t offset, std::size_t size) {
        const std::uint64_t end = m_Start + m_Length;
        const bool inWindow = offset >= m_Start && (offset + size <= end || (m_AtEnd && offset <= end));
        if (!inWindow) {
            m_Window.resize(std::max(kWindow, size));
            m_Start = offset;
            m_Length = m_Dump.ReadAt(offset, m_Window.data(), m_Window.size());
            m_AtEnd = m_Length < m_Window.size();
        }
        const std::size_t from = static_cast<std::size_t>(offset - m_Start);
        return std::string_view(m_Window.data() + from, std::min(size, m_Length - from));
    }

    const TraceDump& m_Dump;
    std::string m_Window;
    std::uint64_t m_Start = 0;
    std::size_t m_Length = 0;
    bool m_AtEnd = false;  // the window reaches the end of the dump
};

// Serials and box codes go into the comma-separated configuration file.
bool IsFileSafe(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == ','; });
}

constexpr int kChkfFlagA = 0xF074, kChkfSerialA = 0xF0C0, kChkfFlagB = 0x21234, kChkfSerialB = 0x21280;
constexpr int kSerialSize = 8;
constexpr int kUwwnStart = 16, kUwwnRecord = 160;
constexpr int kBkrtEntry = 10368, kBkrtHalf = 5184;
constexpr int kBkrtMark = 14, kBkrtUnitNo = 81, kBkrtPath = 84, kBkrtType = 98;
constexpr int kDi2oStart = 32, kDi2oRecord = 16;

struct KindRow {
    std::uint8_t kind;
    std::uint32_t bkrtBase;
    int di2oRecords, pathMax, pathStart;
    int model25, model35;                // model code for 2.5-inch and other drive sizes
    std::string CIniSetting::*ctlName;   // the controller record's name
    int ctlPath, ctlHeight, firstEntry;  // controller position and the first entry converted
    std::array<int, 4> heights;          // path height counters after the controller
};

constexpr int kNotInGrid = -2;
const KindRow kKinds[] = {
    {TraceInfo::kOrn210, 0x82E7C0, 12, 0, 0, 0, 1, &CIniSetting::m_CTL1, 0, 0, 1, {1, 0, 0, 0}},
    {TraceInfo::kOrn230, 0x82E9C0, 24, 1, 1, 2, 3, &CIniSetting::m_CTL2, 1, 0, 1, {1, 1, 0, 0}},
    {TraceInfo::kOrn250,
     0x82EDC0,
     97,
     3,
     0,
     5,
     5,
     &CIniSetting::m_CTL3,
     kNotInGrid,
     kNotInGrid,
     0,
     {0, 0, 0, 0}},
};

const KindRow& KindOf(int kind) {
    for (const KindRow& row : kKinds)
        if (row.kind == kind) return row;
    return kKinds[0];
}

const Row kBkrtTypes[] = {
    {0x49, true, nullptr, '\0', 25},
    {0x4A, true, nullptr, '\0', 35},
    {0xD1, false, &CIniSetting::m_DRIVE_BOX3, 'A', 0},
    {0xD2, false, &CIniSetting::m_DRIVE_BOX3, 'B', 0},
    {0xD9, false, &CIniSetting::m_DRIVE_BOX2, '\0', 0},
    {0xDA, false, &CIniSetting::m_DRIVE_BOX1, '\0', 0},
};

const Row kDi2oTypes[] = {
    {1, false, &CIniSetting::m_DRIVE_BOX3, 'B', 0},
    {2, false, &CIniSetting::m_DRIVE_BOX3, 'A', 0},
    {18, false, &CIniSetting::m_DRIVE_BOX2, '\0', 0},
    {19, false, &CIniSetting::m_DRIVE_BOX1, '\0', 0},
    {20, true, nullptr, '\0', 25},
    {21, true, nullptr, '\0', 35},
    {22, false, &CIniSetting::m_DRIVE_BOX5, '\0', 0},
    {34, false, &CIniSetting::m_DRIVE_BOX4, '\0', 0},
};

// DI2O codes that are skipped but whose unit number is still checked.
bool IsCheckedSkip(std::uint8_t code) {
    return code == 33 || (code >= 35 && code <= 37);
}

template <std::size_t N>
const Row* Lookup(const Row (&table)[N], std::uint8_t code) {
    for (const Row& row : table)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

DumpParser::DumpParser(const CIniSetting& settings, int modelKind, bool oldLayout)
    : m_IniSetting(settings), m_OldLayout(oldLayout) {
    m_TraceInfo.ModelKind = static_cast<std::uint8_t>(modelKind);
}

// 6: both serial texts empty, both set and different, or one holding a byte the file cannot take.
int DumpParser::parseCHKF(const TraceDump& dump) {
    DumpBytes bytes(dump);
    const std::string a = bytes.Text(kChkfSerialA, kSerialSize);
    const std::string b = bytes.Text(kChkfSerialB, kSerialSize);
    if (a.empty() && b.empty()) return trace_rc::kRefused;
    if (!a.empty() && !b.empty() && a != b) return trace_rc::kRefused;
    m_TraceInfo.CtlSerialNo = a.empty() ? b : a;
    if (!IsFileSafe(m_TraceInfo.CtlSerialNo)) return trace_rc::kRefused;
    const std::uint8_t flag = bytes.Byte(a.empty() ? kChkfFlagB : kChkfFlagA);
    m_TraceInfo.CtlFlag = (flag & 0x40) ? 1 : 0;
    return trace_rc::kOk;
}

int DumpParser::parseUWWN(const TraceDump& dump) {
    DumpBytes bytes(dump);
    m_BoxCode.fill({});
    const int first = m_TraceInfo.ModelKind == TraceInfo::kOrn250 ? 0 : 1;
    for (int i = first; i < TraceInfo::kUnitCount; ++i) {
        const std::uint64_t at = kUwwnStart + std::uint64_t{kUwwnRecord} * static_cast<std::uint64_t>(i);
        if (m_OldLayout)
            m_TraceInfo.Unit[i].BoxCode = bytes.Text(at, 8);
        else
            m_BoxCode[i] = bytes.Text(at, 15);
    }
    return trace_rc::kOk;
}

// 6: a path value of 4 or more, an unknown type code, a type the settings do not offer, or a unit
// number outside the entry table; 8: the dump is empty.
int DumpParser::parseBKRT(const TraceDump& dump) {
    if (dump.Size() == 0) return trace_rc::kUnpackFailed;
    DumpBytes bytes(dump);
    const std::uint64_t base = KindOf(m_TraceInfo.ModelKind).bkrtBase;
    for (int e = 0; e < TraceInfo::kUnitCount; ++e) {
        std::uint64_t half = base + std::uint64_t{kBkrtEntry} * static_cast<std::uint64_t>(e);
        if (bytes.Byte(half + kBkrtMark) != '0') {
            half += kBkrtHalf;
            if (bytes.Byte(half + kBkrtMark) != '1') continue;
        }
        const int unitNo = bytes.Byte(half + kBkrtUnitNo);
        int path = bytes.Byte(half + kBkrtPath);
        if (path >= 4) return trace_rc::kRefused;
        const Row* row = Lookup(kBkrtTypes, bytes.Byte(half + kBkrtType));
        if (!row) return trace_rc::kRefused;
        if (m_TraceInfo.ModelKind == TraceInfo::kOrn230) path = path == 0 ? 1 : 0;
        if (int code = takeUnit(*row, unitNo, path, nullptr); code != trace_rc::kOk) return code;
    }
    findLastUnit(TraceInfo::kUnitCount);
    return makeUnitRecords();
}

// 6: a unit number not below the number of records read, or a type the settings do not offer;
// 8: the dump is empty.
int DumpParser::parseDI2O(const TraceDump& dump) {
    const KindRow& kind = KindOf(m_TraceInfo.ModelKind);
    m_ScanUnitNum = kind.di2oRecords;
    m_PathMax = kind.pathMax;
    m_PathNo = kind.pathStart;
    if (dump.Size() == 0) return trace_rc::kUnpackFailed;
    DumpBytes bytes(dump);
    for (int i = 0; i < m_ScanUnitNum; ++i) {
        const std::uint64_t at = kDi2oStart + std::uint64_t{kDi2oRecord} * static_cast<std::uint64_t>(i);
        const std::uint8_t code = bytes.Byte(at);
        const int unitNo = bytes.Byte(at + 1);
        const int boxIndex = bytes.Byte(at + 3);
        const Row* row = Lookup(kDi2oTypes, code);
        if ((row || IsCheckedSkip(code)) && unitNo >= m_ScanUnitNum) return trace_rc::kRefused;
        if (!row) continue;
        static const std::string kNoBoxCode;
        const std::string& boxCode = boxIndex < TraceInfo::kUnitCount ? m_BoxCode[boxIndex] : kNoBoxCode;
        if (SettingsName(*row) == "off") return trace_rc::kRefused;
        if (int result = takeUnit(*row, unitNo, nextPathNo(), &boxCode); result != trace_rc::kOk)
            return result;
    }
    findLastUnit(m_ScanUnitNum);
    return makeUnitRecords();
}

const std::string& DumpParser::SettingsName(const TypeRow& row) const {
    if (!row.controller) return m_IniSetting.*row.boxName;
    return m_TraceInfo.ModelKind == TraceInfo::kOrn210 ? m_IniSetting.m_CTL1 : m_IniSetting.m_CTL2;
}

// Fills entry unitNo; boxCode null keeps the entry's box code (the old layout reads it into the
// entry directly). 6: the settings do not offer the type, or the unit number is out of the table.
int DumpParser::takeUnit(const TypeRow& row, int unitNo, int pathNo, const std::string* boxCode) {
    const std::string& name = SettingsName(row);
    if (name == "off" || unitNo >= TraceInfo::kUnitCount) return trace_rc::kRefused;
    TraceUnit& unit = m_TraceInfo.Unit[unitNo];
    unit.UnitNo = static_cast<std::uint8_t>(unitNo);
    unit.TypeCode = row.code;
    unit.PathNo = static_cast<std::uint8_t>(pathNo);
    unit.TypeName = name;
    unit.Half = row.half;
    if (boxCode) unit.BoxCode = *boxCode;
    if (row.controller) m_DriveSize = row.driveSize;
    return trace_rc::kOk;
}

int DumpParser::nextPathNo() {
    const int path = m_PathNo;
    if (++m_PathNo > m_PathMax) m_PathNo = 0;
    return path;
}

void DumpParser::findLastUnit(int bound) {
    m_LastUnitNo = bound - 1;
    for (int d = 0; d < bound; ++d) {
        if (m_TraceInfo.Unit[d].TypeCode == 0) {
            m_LastUnitNo = d - 1;  // -1 when the first entry is empty: no last unit
            return;
        }
    }
}

// Builds the records from the entries, the controller first; the first empty entry ends the list.
// 6: a serial or box code holds a byte that the configuration file cannot take.
int DumpParser::makeUnitRecords() {
    const KindRow& kind = KindOf(m_TraceInfo.ModelKind);
    std::vector<UnitRecord> records;
    UnitRecord ctl;
    ctl.UnitData = m_IniSetting.*kind.ctlName;
    ctl.SerialNo = m_TraceInfo.CtlSerialNo;
    ctl.L_PathNo = kind.ctlPath;
    ctl.L_Height = kind.ctlHeight;
    records.push_back(ctl);
    std::array<int, 4> heights = kind.heights;
    for (int i = kind.firstEntry; i < TraceInfo::kUnitCount && m_TraceInfo.Unit[i].TypeCode != 0; ++i) {
        const TraceUnit& unit = m_TraceInfo.Unit[i];
        if (!IsFileSafe(unit.BoxCode)) return trace_rc::kRefused;
        UnitRecord record;
        record.UnitData = unit.TypeName;
        record.SerialNo = unit.BoxCode;
        record.L_PathNo = unit.PathNo;
        record.L_Height = heights[unit.PathNo]++;
        if (unit.Half == 'A') record.QLI_ID = i == m_LastUnitNo ? kQliLoneA : kQliHalfA;
        if (unit.Half == 'B') record.QLI_ID = kQliHalfB;
        records.push_back(record);
    }
    m_Edit_Mode = 0;
    m_SD_Control = m_TraceInfo.CtlFlag;
    m_Model = m_DriveSize == 25 ? kind.model25 : kind.model35;
    m_ConstData = std::move(records);
    return trace_rc::kOk;
}
