/*
 * Writes and reads the editor's configuration file: a basic line of five numbers, a rack line of
 * unit sizes, then one comma-separated drive line per unit. Saving walks the model in logical or
 * physical order by edit mode, composes every line in memory and runs each one through the
 * reader's checks before the file is replaced. Loading reads the whole file, checks each line into
 * a local Plan and copies the Plan into the members only when every line passes. TraceFile_Load
 * hands the trace import to TraceImport, with the LHA library loaded when the object is made.
 */
#include "files/CFileOperation.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <tuple>

#include "files/TraceImport.h"
#include "model/CConstCtrl_Base.h"
#include "platform/core/WholeFile.h"

namespace {

// A configuration file of the largest plan is a few kilobytes; anything far larger is refused
// before it is read.
constexpr std::size_t kMaxFileBytes = 1 << 20;
// Lines are written with CR LF. NextLine reads lines ended by LF or CR LF.
constexpr std::string_view kLineEnd = "\r\n";
// On save the rack line is padded to at least ten fields; a longer line is only warned about.
constexpr std::size_t kRackFields = 10;
// A drive line needs at least eight fields; extra ones are warned about and ignored.
constexpr std::size_t kDriveFields = 8;
// The walk loops and range checks use these bounds: paths 0..8, racks 0..9, heights 0..20.
constexpr int kLastPath = 8;
constexpr int kLastRack = 9;
constexpr int kLastHeight = 20;
// The position given to the controller box that stands outside the logical grid. It equals the
// lowest value that L_PathNo and L_Height accept.
constexpr int kOutsideGrid = -2;

// A number field and the values it accepts, both ends included.
struct NumberField {
    const char* name;
    int min;
    int max;
};

// Listed in file order. The index matches plan.basic and the members Model, Edit_Mode, SD_Control,
// ONOFF_HDD and ONOFF_TRZ.
constexpr std::array<NumberField, 5> kBasicFields{{
    {"Model", 0, 13},
    {"EditMode", 0, 2},
    {"SD_Control", 0, 1},
    {"HDD", 0, 1},
    {"TRZ", 0, 1},
}};

// The first four drive fields. Physical fields also accept -1, the value RecordOf gives in the
// diagram where a unit does not stand.
constexpr std::array<NumberField, 4> kPositionFields{{
    {"L_PathNo", -2, kLastPath},
    {"L_Height", -2, kLastHeight},
    {"P_RackNo", -1, kLastRack},
    {"P_Height", -1, kLastHeight},
}};

// Each rack field is a unit size from 0 to 99. Empty fields are removed before this check, on both
// read and save.
constexpr NumberField kRackSize{"RACK", 0, 99};

// The standard names and the file codes that ToInternalCode gives: every accepted unit type.
constexpr std::array<std::string_view, 30> kUnitTypes{
    "ORN210",   "ORN230",   "ORN250", "ORN QX", "QL72",   "OKT R210", "OKT R220", "OKT R240",
    "OKT R260", "OKT R280", "QLA",    "QLE",    "QLI",    "QLO",      "QLY",      "CTL211",
    "CTL231",   "CTL251",   "CTL291", "CTL321", "CTL322", "CTL324",   "CTL326",   "CTL328",
    "E01",      "E00",      "E02",    "E03",    "E04",    "E05"};
constexpr std::array<std::string_view, 4> kQliMarks{"A", "a", "B", ""};
constexpr std::array<std::size_t, 4> kSerialLengths{0, 6, 8, 15};
constexpr int kLastUnitId = 96;

// Models whose controller box stands outside the logical grid and is written first.
constexpr std::array<int, 6> kControllerOutsideModels{4, 5, 6, 11, 12, 13};

// Indices of the drive fields that follow the four position fields.
enum Drive { kUnitData = 4, kUnitID = 5, kSerialNo = 6, kQliId = 7 };

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional "-" and one or more digits, nothing else. Values far beyond any accepted range
// are held at a bound that is out of range as well, so no length of digits can overflow.
std::optional<long long> isNumber(std::string_view text) {
    // Each step is capped by std::min, so value * 10 + 9 stays below 10^13 + 9 and never
    // overflows. Example: "-5" gives -5, "12a" and "-" give nothing, and twenty nines give 10^12,
    // which is outside every range.
    constexpr long long kBound = 1'000'000'000'000LL;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
    long long value = 0;
    for (char c : text) value = std::min(kBound, value * 10 + (c - '0'));
    return negative ? -value : value;
}

// A text that is not a number is false. The comparison is made in long long, so a capped value
// stays out of range rather than wrapping.
bool isInRange(std::string_view text, const NumberField& field) {
    const std::optional<long long> value = isNumber(text);
    return value && *value >= field.min && *value <= field.max;
}

// An exact, case-sensitive match, so "qli" is not in the list while "QLI" is.
template <std::size_t N>
bool isInStringList(std::string_view text, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Empty, or one of "#00" .. "#96" as "#%02d" forms them.
bool IsUnitId(std::string_view text) {
    // An empty id is a unit without a unit id.
    if (text.empty()) return true;
    if (text.size() != 3 || text[0] != '#' || !IsDigit(text[1]) || !IsDigit(text[2])) return false;
    // Example: "#07" gives 7 and is accepted; "#97" is refused.
    return (text[1] - '0') * 10 + (text[2] - '0') <= kLastUnitId;
}

// Gives 0 for a non-number. It is used only on fields that have already passed their range checks.
int ToInt(std::string_view text) {
    return static_cast<int>(isNumber(text).value_or(0));
}

// Fields are joined without quoting, which is why checkDriveForSave refuses any field holding a
// comma or a line end.
void AppendLine(std::string& bytes, const CFileOperation::Fields& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) bytes += ',';
        bytes += fields[i];
    }
    bytes += kLineEnd;
}

// The next line of bytes from pos, without its LF or CR LF end; false when no line is left.
bool NextLine(std::string_view bytes, std::size_t& pos, std::string_view& line) {
    // A file ending in a line feed gives no empty last line. Example: "a\r\nb\n" gives "a" then
    // "b".
    if (pos >= bytes.size()) return false;
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    line = bytes.substr(pos, end - pos);
    // A CR is removed only when an LF follows it, so a last line without an LF keeps a trailing
    // CR.
    if (end < bytes.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    // After the last line pos can be one past the end, and the next call then returns false.
    pos = end + 1;
    return true;
}

// Whether both lists hold the same units, each as often, in any order.
bool SameUnits(std::vector<UnitRecord> a, std::vector<UnitRecord> b) {
    if (a.size() != b.size()) return false;
    // The key covers every field the file holds. After sorting by it, equal collections of units
    // compare equal element by element.
    auto key = [](const UnitRecord& u) {
        return std::tie(u.L_PathNo, u.L_Height, u.P_RackNo, u.P_Height, u.UnitData, u.UnitID, u.SerialNo,
                        u.QLI_ID);
    };
    auto less = [&](const UnitRecord& x, const UnitRecord& y) { return key(x) < key(y); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

// Trace details are limited to 1023 characters.
std::string Cut(const std::string& text, std::size_t limit) {
    return text.substr(0, limit);
}

}  // namespace

// What a read gives, kept apart until every line has passed.
struct CFileOperation::Plan {
    // The basic values in kBasicFields order.
    std::array<int, 5> basic{};
    std::vector<RackRecord> racks;
    std::vector<UnitRecord> units;
};

int CFileOperation::Get_Model() const {
    // These trace calls use kCalled, which trace drops, so the getters and setters write no trace
    // line.
    trace(kCalled, "CFileOperation::Get_Model, called. param=%d", m_Model);
    return m_Model;
}

void CFileOperation::Set_Model(int model) {
    trace(kCalled, "CFileOperation::Set_Model, called. param=%d", model);
    m_Model = model;
}

int CFileOperation::Get_Edit_Mode() const {
    trace(kCalled, "CFileOperation::Get_Edit_Mode, called. param=%d", m_Edit_Mode);
    return m_Edit_Mode;
}

void CFileOperation::Set_Edit_Mode(int editMode) {
    trace(kCalled, "CFileOperation::Set_Edit_Mode, called. param=%d", editMode);
    m_Edit_Mode = editMode;
}

int CFileOperation::Get_SD_Control() const {
    trace(kCalled, "CFileOperation::Get_SD_Control, called. param=%d", m_SD_Control);
    return m_SD_Control;
}

void CFileOperation::Set_SD_Control(int sdControl) {
    trace(kCalled, "CFileOperation::Set_SD_Control, called. param=%d", sdControl);
    m_SD_Control = sdControl;
}

int CFileOperation::Get_ONOFF_HDD() const {
    trace(kCalled, "CFileOperation::Get_ONOFF_HDD, called. param=%d", m_ONOFF_HDD);
    return m_ONOFF_HDD;
}

void CFileOperation::Set_ONOFF_HDD(int onOff) {
    trace(kCalled, "CFileOperation::Set_ONOFF_HDD, called. param=%d", onOff);
    m_ONOFF_HDD = onOff;
}

int CFileOperation::Get_ONOFF_TRZ() const {
    trace(kCalled, "CFileOperation::Get_ONOFF_TRZ, called. param=%d", m_ONOFF_TRZ);
    return m_ONOFF_TRZ;
}

void CFileOperation::Set_ONOFF_TRZ(int onOff) {
    trace(kCalled, "CFileOperation::Set_ONOFF_TRZ, called. param=%d", onOff);
    m_ONOFF_TRZ = onOff;
}

// The number of rack records, one for each non-empty field of the rack line that was read.
int CFileOperation::Get_Rack_Num() const {
    const int count = static_cast<int>(m_RackData.size());
    trace(kCalled, "CFileOperation::Get_Rack_Num, called. param=%d", count);
    return count;
}

// A linear search that returns the first match.
int CFileOperation::Get_Rack_Unitsize(int rackNo) const {
    trace(kCalled, "CFileOperation::Get_Rack_Unitsize, called. param=%d", rackNo);
    for (const RackRecord& rack : m_RackData)
        if (rack.RackNo == rackNo) return rack.RackUnitSize;
    trace(kWarning, "rackno not found. rackno=%d, rackDataCount=%d", rackNo, m_RackData.size());
    return 0;
}

void CFileOperation::Get_Const_Data_Array(std::vector<UnitRecord>& list) const {
    trace(kCalled, "CFileOperation::Get_Const_Data_Array, called. param=%d", m_ConstData.size());
    list.clear();
    // If a copy throws, list keeps the units appended so far.
    try {
        for (const UnitRecord& unit : m_ConstData) list.push_back(unit);
    } catch (...) {
        trace(kError, "CFileOperation::Get_Const_Data_Array, exception.");
    }
}

// Examples: with keepEmpty, "1,,2" gives {"1","","2"}; without it, {"1","2"}. An empty line gives
// no fields either way, so an empty basic or drive line is refused as short.
CFileOperation::Fields CFileOperation::splitLine(std::string_view line, bool keepEmpty) {
    Fields fields;
    line = line.substr(0, line.find('\n'));
    for (;;) {
        const std::size_t comma = line.find(',');
        const std::string_view piece = line.substr(0, comma);
        if (keepEmpty || !piece.empty()) fields.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    if (fields.size() == 1 && fields.front().empty()) fields.clear();
    return fields;
}

bool CFileOperation::checkBasic(Fields& fields) const {
    // Model, EditMode and SD_Control are required. HDD and TRZ are filled with "0" below; for
    // example, "5,1,1" is checked as "5,1,1,0,0".
    if (fields.size() < 3) {
        trace(kError, "CFileOperation::checkBasic, BASE data is short. itemNum=%d", fields.size());
        return false;
    }
    if (fields.size() > kBasicFields.size())
        trace(kWarning, "CFileOperation::checkBasic, BASE data is too many. itemNum=%d", fields.size());
    // resize never shrinks the list: extra fields stay in place but are not checked.
    fields.resize(std::max(fields.size(), kBasicFields.size()), "0");
    for (std::size_t i = 0; i < kBasicFields.size(); ++i) {
        if (isInRange(fields[i], kBasicFields[i])) continue;
        trace(kError, "CFileOperation::checkBasic, %s is invalid. value=%s", kBasicFields[i].name, fields[i]);
        return false;
    }
    const int sdControl = ToInt(fields[2]), hdd = ToInt(fields[3]), trz = ToInt(fields[4]);
    // Options are also measured against the settings: each one is refused when its setting is
    // exactly "off", so a valid number can still fail.
    if (sdControl == 0 && m_IniSetting.m_DUAL == "off") {
        trace(kError, "CFileOperation::checkBasic, %s is invalid. value=%s", "SD_Control", fields[2]);
        return false;
    }
    if (hdd == 1 && m_IniSetting.m_360HDD == "off") {
        trace(kError, "CFileOperation::checkBasic, %s is invalid. value=%d", "ConstData 360HDD", hdd);
        return false;
    }
    if (trz == 1 && m_IniSetting.m_TRZ == "off") {
        trace(kError, "CFileOperation::checkBasic, %s is invalid. value=%d", "ConstData TRZ", trz);
        return false;
    }
    return true;
}

// Every field is checked, not only the first ten: each one becomes a rack record.
bool CFileOperation::checkRack(const Fields& fields) const {
    if (fields.size() > kRackFields)
        trace(kWarning, "CFileOperation::checkRack, RACK data is too many. itemNum=%d", fields.size());
    // Each field becomes a rack record on read, so each is range-checked.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (isInRange(fields[i], kRackSize)) continue;
        trace(kError, "CFileOperation::checkRack, RACK[%d] is invalid. value=%s", i, fields[i]);
        return false;
    }
    return true;
}

bool CFileOperation::checkDrive(Fields& fields) const {
    constexpr std::string_view kInvalid = "CFileOperation::checkDrive, %s is invalid. value=%s";
    if (fields.size() < kDriveFields) {
        trace(kError, "CFileOperation::checkDrive, DRIVE data is short. itemNum=%d", fields.size());
        return false;
    }
    if (fields.size() > kDriveFields)
        trace(kWarning, "CFileOperation::checkDrive, DRIVE data is too many. itemNum=%d", fields.size());
    // The four positions are checked in file order; the first failure is traced and refused.
    for (std::size_t i = 0; i < kPositionFields.size(); ++i) {
        if (isInRange(fields[i], kPositionFields[i])) continue;
        trace(kError, kInvalid, kPositionFields[i].name, fields[i]);
        return false;
    }
    // UnitData must be an internal code from kUnitTypes. It is turned into a display name further
    // down.
    if (!isInStringList(fields[kUnitData], kUnitTypes)) {
        trace(kError, kInvalid, "UnitData", fields[kUnitData]);
        return false;
    }
    if (!IsUnitId(fields[kUnitID])) {
        trace(kError, kInvalid, "UnitID", fields[kUnitID]);
        return false;
    }
    if (!isInStringList(fields[kQliId], kQliMarks)) {
        trace(kError, kInvalid, "QLI_ID", fields[kQliId]);
        return false;
    }
    // An empty name would read as a request to remove a unit, so it is refused like "off".
    const std::string displayName = m_IniSetting.ToDisplayName(fields[kUnitData]);
    if (displayName == "off" || displayName.empty()) {
        trace(kError, kInvalid, "UnitData", fields[kUnitData]);
        return false;
    }
    // After this, the caller sees the display name, which is what the units and the save
    // round-trip check compare.
    fields[kUnitData] = displayName;
    // A CR inside a serial number could never be written back, so it is refused here too.
    const std::string& serial = fields[kSerialNo];
    // Accepted lengths are 0, 6, 8 and 15. For example, a 5-character serial is refused.
    if (std::find(kSerialLengths.begin(), kSerialLengths.end(), serial.size()) == kSerialLengths.end() ||
        serial.find('\r') != std::string::npos) {
        trace(kError, "CFileOperation::checkDrive, SerialNo is short. value=%s", serial);
        return false;
    }
    return true;
}

int CFileOperation::ConstFile_Save(const std::string& path) {
    trace(kCalled, "CFileOperation::ConstFile_Save, called. path=%s", path);
    try {
        std::string bytes;
        // The whole file is composed in memory first, so a failed check never touches the existing
        // file.
        if (!composeFile(bytes)) {
            trace(kError, "CFileOperation::ConstFile_Save, exception.");
            return 1;
        }
        const core::Status written = core::ReplaceFile(path, bytes);
        if (!written.ok()) {
            trace(kError, "CFileOperation::ConstFile_Save, exception. : %s", Cut(written.detail, 1023));
            return 1;
        }
        return 0;
    } catch (...) {
        trace(kError, "CFileOperation::ConstFile_Save, exception.");
        return 1;
    }
}

bool CFileOperation::composeFile(std::string& bytes) const {
    if (!m_cls_ConstCtrl) {
        trace(kError, "CFileOperation::ConstFile_Save, m_cls_ConstCtrl is null.");
        return false;
    }
    // The edit mode chooses the walk order below, so it is checked before anything is composed.
    if (m_Edit_Mode < 0 || m_Edit_Mode > 2) {
        trace(kError, "CFileOperation::ConstFile_Save, m_Edit_Mode is invalid. m_Edit_Mode=%d", m_Edit_Mode);
        return false;
    }
    const Fields basic{std::to_string(m_Model), std::to_string(m_Edit_Mode), std::to_string(m_SD_Control),
                       std::to_string(m_ONOFF_HDD), std::to_string(m_ONOFF_TRZ)};
    // checkBasic may pad its argument, so it works on a copy. The written line is always the five
    // held values. It also refuses options that the settings turn off.
    Fields checked = basic;
    if (!checkBasic(checked)) return false;
    AppendLine(bytes, basic);
    return composeRackLine(bytes) && composeDriveLines(bytes);
}

bool CFileOperation::composeRackLine(std::string& bytes) const {
    Fields rack;
    const int count = m_cls_ConstCtrl->GetRackNum();
    for (int i = 0; i < count; ++i) {
        // A size of -1 is written as an empty field.
        const int size = m_cls_ConstCtrl->GetRackUnitSize(i);
        rack.push_back(size == -1 ? std::string() : std::to_string(size));
    }
    // Example: two racks of size 12 are written as "12,12,,,,,,,," with ten fields.
    if (rack.size() < kRackFields) rack.resize(kRackFields);
    Fields sizes;
    // The reader splits the rack line without empty fields, so the check sees only the non-empty
    // sizes, as the reader would.
    std::copy_if(rack.begin(), rack.end(), std::back_inserter(sizes),
                 [](const std::string& f) { return !f.empty(); });
    if (!checkRack(sizes)) return false;
    AppendLine(bytes, rack);
    return true;
}

bool CFileOperation::composeDriveLines(std::string& bytes) const {
    // Edit mode 2 writes units in rack order; modes 0 and 1 write them in logical path order.
    const std::vector<UnitRecord> units = m_Edit_Mode == 2 ? unitsInPhysicalOrder() : unitsInLogicalOrder();
    // The walk finds the first unit at each position only: a unit off its grid or sharing a
    // position would be lost without a word, so such a plan is not saved.
    if (!SameUnits(units, m_cls_ConstCtrl->m_ConstData)) {
        trace(kError, "CFileOperation::ConstFile_Save, units are not written once each. written=%d, units=%d",
              units.size(), m_cls_ConstCtrl->m_ConstData.size());
        return false;
    }
    // The first line that fails its check stops the save, and nothing is written.
    for (const UnitRecord& unit : units) {
        const Fields fields = makeDriveLine(unit);
        if (!checkDriveForSave(unit, fields)) return false;
        AppendLine(bytes, fields);
    }
    return true;
}

std::vector<UnitRecord> CFileOperation::unitsInLogicalOrder() const {
    std::vector<UnitRecord> units;
    auto take = [&](int path, int height) {
        UnitRecord unit;
        unit.L_PathNo = path;
        unit.L_Height = height;
        // Get_Logical_Data is given the position, and 1 means a unit was found there and copied
        // into unit.
        if (m_cls_ConstCtrl->Get_Logical_Data(&unit) == 1) units.push_back(unit);
    };
    // For these models the controller at (-2, -2) is looked up first, so it becomes the first
    // drive line.
    if (std::find(kControllerOutsideModels.begin(), kControllerOutsideModels.end(), m_Model) !=
        kControllerOutsideModels.end())
        take(kOutsideGrid, kOutsideGrid);
    // Path-major order: every height of path 0, then path 1, and so on.
    for (int path = 0; path <= kLastPath; ++path)
        for (int height = 0; height <= kLastHeight; ++height) take(path, height);
    return units;
}

// A QLI box is recognised by the QLI display name of this object's settings, whatever it is.
std::vector<UnitRecord> CFileOperation::unitsInPhysicalOrder() const {
    std::vector<UnitRecord> units;
    for (int rack = 0; rack <= kLastRack; ++rack)
        for (int height = 0; height <= kLastHeight; ++height) {
            UnitRecord unit;
            unit.P_RackNo = rack;
            unit.P_Height = height;
            if (m_cls_ConstCtrl->Get_Physical_Data(&unit) != 1) continue;
            units.push_back(unit);
            // For a QLI box, Get_Physical_Data_QLI is asked with a copy of the unit. When it
            // returns 1, its record follows directly after the box.
            if (unit.UnitData != m_IniSetting.m_DRIVE_BOX3) continue;
            UnitRecord partner = unit;
            if (m_cls_ConstCtrl->Get_Physical_Data_QLI(&partner) == 1) units.push_back(partner);
        }
    return units;
}

CFileOperation::Fields CFileOperation::makeDriveLine(const UnitRecord& unit) const {
    // The field order matches kPositionFields and the Drive indices. The display name is turned
    // back into the file's internal code.
    return {std::to_string(unit.L_PathNo),
            std::to_string(unit.L_Height),
            std::to_string(unit.P_RackNo),
            std::to_string(unit.P_Height),
            m_IniSetting.ToInternalCode(unit.UnitData),
            unit.UnitID,
            unit.SerialNo,
            unit.QLI_ID};
}

// A line is written only when the reader would give back the same unit from it.
bool CFileOperation::checkDriveForSave(const UnitRecord& unit, const Fields& fields) const {
    // A comma would split the field and a line end would break the line on read.
    for (const std::string& field : fields)
        if (field.find_first_of(",\r\n") != std::string::npos) {
            trace(kError, "CFileOperation::ConstFile_Save, field is invalid. value=%s", field);
            return false;
        }
    Fields read = fields;
    // The check runs on a copy, which turns the code back into a display name.
    if (!checkDrive(read)) return false;
    // The internal code must give back the same display name, or the reader would load a different
    // unit type.
    if (read[kUnitData] != unit.UnitData) {
        trace(kError, "CFileOperation::ConstFile_Save, UnitData is invalid. value=%s", unit.UnitData);
        return false;
    }
    return true;
}

int CFileOperation::ConstFile_Load(const std::string& path) {
    trace(kCalled, "CFileOperation::ConstFile_Load, called. path=%s", path);
    try {
        Plan plan;
        // The read goes into a local Plan, and the members below are assigned only after every
        // line has passed.
        if (!readFile(path, plan)) return 1;
        m_Model = plan.basic[0];
        m_Edit_Mode = plan.basic[1];
        m_SD_Control = plan.basic[2];
        m_ONOFF_HDD = plan.basic[3];
        m_ONOFF_TRZ = plan.basic[4];
        m_RackData = std::move(plan.racks);
        m_ConstData = std::move(plan.units);
        return 0;
    } catch (...) {
        trace(kError, "CFileOperation::ConstFile_Load, exception.");
        return 1;
    }
}

bool CFileOperation::readFile(const std::string& path, Plan& plan) const {
    if (!m_cls_ConstCtrl) {
        trace(kError, "CFileOperation::ConstFile_Load, m_cls_ConstCtrl is null.");
        return false;
    }
    std::string bytes;
    // Files larger than kMaxFileBytes are refused by the read itself.
    const core::Status read = core::ReadWholeFile(path, kMaxFileBytes, bytes);
    if (!read.ok()) {
        trace(kError, "CFileOperation::ConstFile_Load, exception. : %s", Cut(read.detail, 1023));
        return false;
    }
    if (readLines(bytes, plan)) return true;
    trace(kError, "CFileOperation::ConstFile_Load, exception.");
    return false;
}

bool CFileOperation::readLines(std::string_view bytes, Plan& plan) const {
    std::size_t pos = 0;
    std::string_view line;
    if (!NextLine(bytes, pos, line)) {
        trace(kError, "CFileOperation::ConstFile_Load, BASIC data is not exist.");
        return false;
    }
    // The first line is always the basic line, the second the rack line, and every later line a
    // drive line.
    Fields basic = splitLine(line, true);
    if (!checkBasic(basic)) return false;
    // Only the first five fields are kept; extra fields are ignored.
    for (std::size_t i = 0; i < plan.basic.size(); ++i) plan.basic[i] = ToInt(basic[i]);

    if (!NextLine(bytes, pos, line)) {
        trace(kError, "CFileOperation::ConstFile_Load, RACK data is not exist.");
        return false;
    }
    // Empty fields are dropped here, so checkRack never sees them.
    const Fields rack = splitLine(line, false);
    if (!checkRack(rack)) return false;
    // Racks are numbered by their position among the non-empty fields. For example, "10,,20" gives
    // rack 0 of size 10 and rack 1 of size 20.
    for (std::size_t i = 0; i < rack.size(); ++i)
        plan.racks.push_back(RackRecord{static_cast<int>(i), ToInt(rack[i])});

    // A file without drive lines is still valid and loads with no units.
    if (pos >= bytes.size()) trace(kWarning, "CFileOperation::ConstFile_Load, DRIVE data is not exist.");
    while (NextLine(bytes, pos, line)) {
        Fields drive = splitLine(line, true);
        // Any invalid drive line fails the whole load.
        if (!checkDrive(drive)) return false;
        plan.units.push_back(UnitRecord{.UnitData = drive[kUnitData],
                                        .UnitID = drive[kUnitID],
                                        .SerialNo = drive[kSerialNo],
                                        .QLI_ID = drive[kQliId],
                                        .L_PathNo = ToInt(drive[0]),
                                        .L_Height = ToInt(drive[1]),
                                        .P_RackNo = ToInt(drive[2]),
                                        .P_Height = ToInt(drive[3])});
    }
    return true;
}

// This is the default initializer of m_hUnlha32, so an exception here becomes a null library
// instead of a failed construction.
std::unique_ptr<core::LhaLibrary> CFileOperation::LoadLhaLibrary() noexcept {
    try {
        return core::LhaLibrary::Load();
    } catch (...) {
        TraceLog("CFileOperation::CFileOperation, exception.");
        return nullptr;
    }
}

bool CFileOperation::IsLhaLibraryPresent() {
    return core::LhaLibrary::IsPresent();
}

int CFileOperation::TraceFile_Load(const std::string& path) {
    trace(kCalled, "CFileOperation::TraceFile_Load, called. path=%s", path);
    try {
        // The raw library pointer may be null; m_hUnlha32 outlives the import object.
        TraceImport import(m_IniSetting, m_hUnlha32.get());
        const int code = import.TraceFile_Load(path);
        // These three values are taken before the result is checked, so they change even when the
        // import fails.
        m_TraceVersion = import.TraceVersion();
        m_ONOFF_HDD = import.Get_ONOFF_HDD();
        m_DumpFileName = import.DumpFileName();
        if (code != 0) {
            trace(kError, "CFileOperation::TraceFile_Load, failed. result=%d", code);
            return code;
        }
        // The units, model code, edit mode and SD_Control are set only on success. m_ONOFF_TRZ is
        // never changed here.
        std::vector<UnitRecord> units = import.ConstData();
        m_Model = import.Get_Model();
        m_Edit_Mode = import.Get_Edit_Mode();
        m_SD_Control = import.Get_SD_Control();
        m_ConstData = std::move(units);
        return 0;
    } catch (...) {
        trace(kError, "CFileOperation::TraceFile_Load, exception.");
        return 1;  // a failure, never the last result
    }
}
