/*
 * Keeps one array configuration as a flat list of unit records, each with a logical cell (path,
 * row) and a physical place (rack, position), plus a list of racks. Searches return the first
 * record at a place in list order. Placement methods add, replace or erase records, and keep a QLI
 * unit as two halves: an "A" and a "B" in consecutive logical cells at one shared physical
 * position. Id numbering walks cells in fill order or positions in rack order, then copies ids
 * into the over-limit and blue marks. Most operations run inside Guarded, which traces the last
 * step and loop values on an exception and rethrows it.
 */
#include "model/CConstCtrl_Base.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "model/ModelConsistencyError.h"
#include "model/ResultCodes.h"
#include "platform/core/TraceLog.h"

namespace {

// Where an operation was when it failed: its step and the loop values of that step.
struct Progress {
    // Step 0 means the body failed before it recorded a step; -1 in first or second means no loop
    // value was recorded.
    int step = 0;
    int first = -1;
    int second = -1;
};

// Builds "CConstCtrl_Base::<op>  exception. step=S (F, S)"; for example, InitRackData failing at
// {1, 2} traces "step=1 (2, -1)".
void TraceException(std::string_view op, const Progress& p) {
    std::string text = "CConstCtrl_Base::";
    text += op;
    text += "  exception. step=" + std::to_string(p.step) + " (" + std::to_string(p.first) + ", " +
            std::to_string(p.second) + ")";
    TraceLog(text);
}

// Runs the body of a model operation; a failure is traced with the progress values and passed on.
template <class Body>
decltype(auto) Guarded(std::string_view op, const Progress& progress, Body&& body) {
    // The progress is taken by reference, so the trace shows the values the body last wrote, not
    // the values at entry; the bare throw keeps the original exception type.
    try {
        return body();
    } catch (...) {
        TraceException(op, progress);
        throw;
    }
}

// The cells of the logical grid in fill order: rows from the bottom, paths within a row.
std::vector<LogicalPos> CellsInFillOrder(int paths) {
    // Holds (kTopRow + 1) x paths cells, and is empty for zero paths; with 2 paths the order is
    // (0,0), (1,0), (0,1), (1,1), which is the same order NextCell steps through.
    std::vector<LogicalPos> cells;
    for (int row = 0; row <= kTopRow; ++row)
        for (int path = 0; path < paths; ++path) cells.push_back({path, row});
    return cells;
}

// The positions of the physical diagram in rack order, from the bottom of each rack
// (Path holds the rack, Row the position).
std::vector<LogicalPos> PositionsInRackOrder(int racks) {
    // The mirror of the logical walk: every position of rack 0 from the bottom, then rack 1, and
    // so on; no racks gives an empty list.
    std::vector<LogicalPos> positions;
    for (int rack = 0; rack < racks; ++rack)
        for (int position = 0; position <= kTopPosition; ++position) positions.push_back({rack, position});
    return positions;
}

// A lone "a" and an unmarked unit both count as unpaired.
bool HasNoPartner(const UnitRecord& unit) {
    return unit.QLI_ID == kQliLoneA || unit.QLI_ID.empty();
}

// The first unit at a physical position that is the half looked for (mode 1 the "A" half, mode 0
// any unit that is neither "A" nor "a"), never the unit at skip; a lone "a" met first ends the
// search, since it has no partner.
int FindPhysicalHalf(const std::vector<UnitRecord>& units, int rack, int position, int mode, int skip) {
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        const UnitRecord& u = units[i];
        if (i == skip || u.P_RackNo != rack || u.P_Height != position) continue;
        // This test comes before the mode test, so a lone "a" ends the search in either mode; only
        // the skipped index is passed over before it.
        if (u.QLI_ID == kQliLoneA) return -1;
        const bool isA = u.QLI_ID == kQliHalfA;
        if (mode == 1 ? isA : !isA) return i;
    }
    return -1;
}

// The index of the other half of the QLI unit at index at its physical position; -1 for a unit
// that has no partner ("a" or no half mark). A half whose partner is missing breaks the pairing.
int PhysicalPartner(const std::vector<UnitRecord>& units, int index) {
    const UnitRecord& u = units.at(index);
    if (HasNoPartner(u)) return -1;
    // A "B" looks for the "A" (mode 1); any other mark looks for the first unit at the position
    // that is not an "A" or "a".
    const int mode = u.QLI_ID == kQliHalfB ? 1 : 0;
    const int partner = FindPhysicalHalf(units, u.P_RackNo, u.P_Height, mode, index);
    // The error goes up through the caller's Guarded, which traces it and throws it on.
    if (partner < 0)
        throw ModelConsistencyError("QLI half without partner at rack " + std::to_string(u.P_RackNo) +
                                    ", position " + std::to_string(u.P_Height));
    return partner;
}

// Deletes the physical partner of the unit at index; returns the unit's index afterwards.
int ErasePhysicalPartner(std::vector<UnitRecord>& units, int index) {
    const int partner = PhysicalPartner(units, index);
    if (partner < 0) return index;
    units.erase(units.begin() + partner);
    // Erasing a record below index shifts the unit down by one: with index 5 and partner 3, the
    // result is 4.
    return partner < index ? index - 1 : index;
}

}  // namespace

CConstCtrl_Base::CConstCtrl_Base() = default;

// The lists hold their records by value, so nothing is left to release by hand and nothing throws.
CConstCtrl_Base::~CConstCtrl_Base() = default;

// The base defaults change nothing; Get_Rack_Limit leaves both out parameters as the caller set
// them.
void CConstCtrl_Base::AddRackDefault() {}
void CConstCtrl_Base::Create_LP_Data_Default(const std::string&) {}
void CConstCtrl_Base::Get_Rack_Limit(int&, int&) const {}

// Returns 1 when size is above m_MaxUnitSize (42 unless changed), whatever the index; returns 2
// when the first rack is given 0 or 1 units; otherwise returns 0.
int CConstCtrl_Base::Check_RackUnitSize(int rackIndex, int size) const {
    if (size > m_MaxUnitSize) return 1;
    if (rackIndex == 0 && size <= 1) return 2;
    return 0;
}

int CConstCtrl_Base::AddRack(int, int) {
    return 0;
}
int CConstCtrl_Base::Is_Dual_Enable() const {
    return 0;
}
int CConstCtrl_Base::Is_360HDD_Enable() const {
    return 0;
}
int CConstCtrl_Base::Is_TRZ_Enable() const {
    return 0;
}
int CConstCtrl_Base::Get_Path_Num() const {
    return 0;
}
int CConstCtrl_Base::Create_LP_Data_Base(int, int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Get_BaseDrive_Layout() const {
    return 0;
}
int CConstCtrl_Base::Check_LP_Data_Base(int, int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Check_Logical_Data() {
    return 0;
}
int CConstCtrl_Base::Check_Physical_Data() {
    return 0;
}
int CConstCtrl_Base::Create_Logical_Data() {
    return 0;
}
void CConstCtrl_Base::Create_Physical_Data() {}
int CConstCtrl_Base::Get_SelectDrive_Menu(int, int, int, const std::string&) const {
    return 0;
}
int CConstCtrl_Base::Check_Logical_Data_Phy() {
    return 0;
}

void CConstCtrl_Base::Create_UnitID_for_Logical() {
    Progress p;
    Guarded("Create_UnitID_for_Logical", p, [&] {
        int n = 0;
        int kept = 0;
        for (const auto& [path, row] : CellsInFillOrder(Get_Path_Num())) {
            p = {1, path, row};
            const int i = Search_Logical_Data(path, row);
            if (i < 0) continue;
            UnitRecord& unit = m_ConstData[i];
            // Both halves of a pair share one id. An "A" or "a" saves its number, and a "B" takes
            // that number back. For example, cells X, A, B, Y get #00, #01, #01, #02, because n
            // goes back to 1 at B and is 2 again after it.
            if (IsQliUnit(unit)) {
                if (unit.QLI_ID == kQliHalfA || unit.QLI_ID == kQliLoneA)
                    kept = n;
                else if (unit.QLI_ID == kQliHalfB)
                    n = kept;
            }
            unit.UnitID = UnitIdText(n);
            ++n;
        }
        // This runs after the numbering, so the over-limit ids are copied from the new numbers.
        p = {2};
        Create_UnitID_for_OverLimit();
    });
}

// Unlike the method above, each occupied cell gets its own number, even a "B" half.
void CConstCtrl_Base::Create_UnitID_for_Logical_PQ() {
    Progress p;
    Guarded("Create_UnitID_for_Logical_PQ", p, [&] {
        int n = 0;
        for (const auto& [path, row] : CellsInFillOrder(Get_Path_Num())) {
            p = {1, path, row};
            if (const int i = Search_Logical_Data(path, row); i >= 0) m_ConstData[i].UnitID = UnitIdText(n++);
        }
    });
}

void CConstCtrl_Base::Create_UnitID_for_Physical() {
    Progress p;
    Guarded("Create_UnitID_for_Physical", p, [&] {
        int n = 0;
        for (const auto& [rack, position] : PositionsInRackOrder(GetRackNum())) {
            p = {1, rack, position};
            const int i = Search_Physical_Data(rack, position);
            if (i < 0) continue;
            const std::string id = UnitIdText(n++);
            m_ConstData[i].UnitID = id;
            // The partner shares the position, but the position search only returns the first
            // record there, so the partner has to be numbered here or it keeps its old id.
            if (!IsQliUnit(m_ConstData[i])) continue;
            if (const int partner = PhysicalPartner(m_ConstData, i); partner >= 0)
                m_ConstData[partner].UnitID = id;
        }
        p = {2};
        // Only the first three of the five over-limit marks are refreshed here;
        // Create_PhysiMark_for_OverLimit does all five.
        for (int k = 0; k < 3; ++k) MarkByUnitId(m_OverLimit_UnitID[k], m_OverLimitMark_Physi[k]);
    });
}

void CConstCtrl_Base::Set_IniSetting(const CIniSetting&) {}
int CConstCtrl_Base::Check_Exist_BaseUnit() {
    return 0;
}
int CConstCtrl_Base::Reserve_A(int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Reserve_B(int, int, int, int, int) {
    return 0;
}
std::string CConstCtrl_Base::Get_BaseUnit_SerialNo() const {
    return {};
}
int CConstCtrl_Base::GetENC_CableNum(int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_CableNum_CTL(int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_BetweenRack(int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_SelectDrive_Cable_Rack(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::GetENC_SelectDrive_Cable_Path(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_Path_slot() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_1Path() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_1Path_OFFHDD() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_Array_slot() {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_OFFHDD(int, int, int) {
    return 0;
}
int CConstCtrl_Base::Check_Drive_Num_For_Save() {
    return 0;
}
void CConstCtrl_Base::Clear_Over_Limit_Mark() {}
int CConstCtrl_Base::Check_Logical_QLO_360HDD() {
    return 0;
}
int CConstCtrl_Base::Check_Physical_QLO_360HDD() {
    return 0;
}
int CConstCtrl_Base::Check_Logical_Data_Path() {
    return 0;
}

int CConstCtrl_Base::Search_Logical_Data_QLI(int path, int row, int mode) const {
    // A move to the cell before fails at (0, 0). Any other mode moves forward. With a mode other
    // than 0 or 1, only a lone "a" in that cell is reported.
    if (mode == 1) {
        if (!PrevCell(path, row)) return -1;
    } else {
        NextCell(path, row);
    }
    for (int i = 0; i < static_cast<int>(m_ConstData.size()); ++i) {
        const UnitRecord& u = m_ConstData[i];
        if (u.L_PathNo != path || u.L_Height != row) continue;
        if (u.QLI_ID == kQliLoneA) return 0;  // callers only tell found from not found
        const bool isA = u.QLI_ID == kQliHalfA;
        if (mode == 1 ? isA : (mode == 0 && !isA)) return i;
    }
    return -1;
}

int CConstCtrl_Base::Check_Enable_Set_Path(int, int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Get_Enable_RackPoint(int&, int&, int&, int) const {
    return 0;
}
int CConstCtrl_Base::Reserve_C(int, int, int, int, int) {
    return 0;
}
int CConstCtrl_Base::Create_LP_Data_Base_Optimize(int, int, int) {
    return 0;
}
int CConstCtrl_Base::Get_SelDrive_CableRack_Sub(int, int, int) const {
    return 0;
}
int CConstCtrl_Base::Get_SelDrive_CablePath_Sub(int, int) const {
    return 0;
}
void CConstCtrl_Base::Backup_BaseUnit(std::vector<UnitRecord>&) const {}

int CConstCtrl_Base::GetRackNum() const {
    return static_cast<int>(m_RackData.size());
}

int CConstCtrl_Base::GetRackUnitSize(int rackNo) const {
    // Uses the RackNo projection, so the first rack in list order with that number wins.
    auto it = std::ranges::find(m_RackData, rackNo, &RackRecord::RackNo);
    return it == m_RackData.end() ? -1 : it->RackUnitSize;
}

int CConstCtrl_Base::Get_Rack_MaxUnitNum(int rackNo) const {
    // Integer halving: size 42 gives 21, size 5 gives 2, and a missing rack gives -1 / 2, which is
    // 0.
    return GetRackUnitSize(rackNo) / 2;
}

int CConstCtrl_Base::ModifyRackUnitSize(int rackNo, int size) {
    auto it = std::ranges::find(m_RackData, rackNo, &RackRecord::RackNo);
    if (it == m_RackData.end()) return 1;
    *it = {rackNo, size};
    return 0;
}

int CConstCtrl_Base::DeleteRack(int rackNo) {
    auto it = std::ranges::find(m_RackData, rackNo, &RackRecord::RackNo);
    if (it == m_RackData.end()) return 1;
    m_RackData.erase(it);
    return 0;
}

void CConstCtrl_Base::Set_Drive_Size(int size) {
    m_Drive_Size = size;
}
void CConstCtrl_Base::Set_SD_Control(int control) {
    m_SD_Control = control;
}
int CConstCtrl_Base::Get_SD_Control() const {
    return m_SD_Control;
}
void CConstCtrl_Base::Set_ONOFF_HDD(int onOff) {
    m_ONOFF_HDD = onOff;
}
int CConstCtrl_Base::Get_ONOFF_HDD() const {
    return m_ONOFF_HDD;
}
void CConstCtrl_Base::Set_ONOFF_TRZ(int onOff) {
    m_ONOFF_TRZ = onOff;
}
int CConstCtrl_Base::Get_ONOFF_TRZ() const {
    return m_ONOFF_TRZ;
}

// Must run before InitConstData or InitRackData; until it runs, both snapshots are empty and a
// restore would empty the lists.
void CConstCtrl_Base::Create_Default_Info() {
    Progress p;
    Guarded("Create_Default_Info", p, [&] {
        m_DefaultConstData = m_ConstData;
        m_DefaultRackData = m_RackData;
    });
}

// Only the three option states go back to their start values; the modes and marks stay.
void CConstCtrl_Base::InitConstData() {
    Progress p;
    // Only the list copy is guarded; the three option resets after it cannot throw.
    Guarded("InitConstData", p, [&] { m_ConstData = m_DefaultConstData; });
    m_SD_Control = 1;
    m_ONOFF_HDD = 0;
    m_ONOFF_TRZ = 0;
}

// Racks are deleted by number, the count taken once: a gap in the numbers stops it half done.
int CConstCtrl_Base::InitRackData() {
    Progress p;
    return Guarded("InitRackData", p, [&] {
        const int count = GetRackNum();
        for (int rackNo = 0; rackNo < count; ++rackNo) {
            p = {1, rackNo};
            // For example, racks numbered 0, 1 and 3 give a count of 3; racks 0 and 1 are deleted,
            // rack 2 is not found, and rack 3 stays while the snapshot is not restored.
            if (DeleteRack(rackNo) != 0) return rc::kSystemError;
        }
        p = {2};
        // On success the whole rack list becomes the snapshot, whatever the deletes left behind.
        m_RackData = m_DefaultRackData;
        return rc::kOk;
    });
}

void CConstCtrl_Base::Set_Base_IniSetting(const CIniSetting& setting) {
    m_Base_IniSetting = setting;
}

int CConstCtrl_Base::Check_QLO_Mix(int, int, int, int, int) const {
    return rc::kOk;
}

int CConstCtrl_Base::Search_Logical_Data(int path, int row) const {
    auto it = std::ranges::find_if(
        m_ConstData, [&](const UnitRecord& u) { return u.L_PathNo == path && u.L_Height == row; });
    return it == m_ConstData.end() ? -1 : static_cast<int>(it - m_ConstData.begin());
}

// Both halves of a physical QLI pair stand at one position, so this returns whichever half comes
// first in the list; the QLI setters put "A" directly before "B".
int CConstCtrl_Base::Search_Physical_Data(int rack, int position) const {
    auto it = std::ranges::find_if(
        m_ConstData, [&](const UnitRecord& u) { return u.P_RackNo == rack && u.P_Height == position; });
    return it == m_ConstData.end() ? -1 : static_cast<int>(it - m_ConstData.begin());
}

// Looks only at rack 0, from the bottom, and returns the first unit whose UnitData equals
// unitType.
int CConstCtrl_Base::Search_BaseUnit_By_Physical_Data(const std::string& unitType) const {
    for (int position = 0; position <= kTopPosition; ++position) {
        const int i = Search_Physical_Data(0, position);
        if (i >= 0 && m_ConstData[i].UnitData == unitType) return i;
    }
    return -1;
}

int CConstCtrl_Base::Get_Logical_Data(UnitRecord* record) const {
    if (record == nullptr) return 0;
    const int i = Search_Logical_Data(record->L_PathNo, record->L_Height);
    if (i < 0) return 0;
    UnitRecord found = m_ConstData[i];
    found.L_PathNo = record->L_PathNo;
    found.L_Height = record->L_Height;
    *record = found;
    return 1;
}

int CConstCtrl_Base::Get_Physical_Data(UnitRecord* record) const {
    if (record == nullptr) return 0;
    const int i = Search_Physical_Data(record->P_RackNo, record->P_Height);
    if (i < 0) return 0;
    UnitRecord found = m_ConstData[i];
    found.P_RackNo = record->P_RackNo;
    found.P_Height = record->P_Height;
    *record = found;
    return 1;
}

int CConstCtrl_Base::Get_Physical_Data_QLI(UnitRecord* record) const {
    // A lone "a" or unmarked record has no partner to find and returns 0.
    if (record == nullptr || HasNoPartner(*record)) return 0;
    // An "A" looks for its other half (mode 0); any other half looks for the "A" (mode 1). The
    // whole record, position included, is replaced by the partner.
    const int mode = record->QLI_ID == kQliHalfA ? 0 : 1;
    const int i = Search_Physical_Data_QLI(record->P_RackNo, record->P_Height, mode);
    if (i < 0) return 0;
    *record = m_ConstData[i];
    return 1;
}

void CConstCtrl_Base::Set_Logical_Data(const UnitRecord& record) {
    Progress p{0, record.L_PathNo, record.L_Height};
    Guarded("Set_Logical_Data", p, [&] {
        // If the unit in the cell has a logical partner, only the partner is erased. The search is
        // then repeated because the erase can shift indices. On the next pass the unit has no
        // partner, Delete_QLI_Pair_for_Logical returns 1, and the unit is replaced or erased. For
        // example, "A" at (0,3) with "B" at (1,3): the first pass erases B, the second overwrites
        // A.
        for (;;) {
            p.step = 1;
            const int i = Search_Logical_Data(record.L_PathNo, record.L_Height);
            if (i < 0) {
                // An empty record for an empty cell has nothing to remove, so the list is
                // unchanged.
                if (!record.UnitData.empty()) m_ConstData.push_back(record);
                return;
            }
            p.step = 2;
            if (IsQliUnit(m_ConstData[i]) && Delete_QLI_Pair_for_Logical(i) == 0) continue;
            p.step = 3;
            if (record.UnitData.empty())
                m_ConstData.erase(m_ConstData.begin() + i);
            else
                m_ConstData[i] = record;
            return;
        }
    });
}

int CConstCtrl_Base::Set_Logical_Data_QLI(const UnitRecord& record) {
    return record.QLI_ID == kQliHalfB ? Set_Logical_QLI_B(record) : Set_Logical_QLI_A(record);
}

int CConstCtrl_Base::Set_Logical_QLI_A(const UnitRecord& record) {
    Progress p{0, record.L_PathNo, record.L_Height};
    return Guarded("Set_Logical_QLI_A", p, [&] {
        UnitRecord a = record;
        a.QLI_ID = kQliHalfA;
        UnitRecord b = record;
        b.QLI_ID = kQliHalfB;
        NextCell(b.L_PathNo, b.L_Height);
        // With 2 paths, a target of (1, kTopRow) gives a "B" cell of (0, kTopRow + 1), which is
        // off the grid.
        if (b.L_Height > kTopRow) return 2;
        p.step = 1;
        // A "B" already in the next cell is allowed, because the loop below clears it.
        if (const int next = Search_Logical_Data(b.L_PathNo, b.L_Height);
            next >= 0 && m_ConstData[next].QLI_ID != kQliHalfB)
            return 1;
        for (;;) {
            p.step = 2;
            const int i = Search_Logical_Data(a.L_PathNo, a.L_Height);
            // Clears the target's old pair first; as in Set_Logical_Data, the erase can shift
            // indices, so the search starts again.
            if (i >= 0 && IsQliUnit(m_ConstData[i]) && Delete_QLI_Pair_for_Logical(i) == 0) continue;
            // A "B" still in the next cell has lost its "A" half (it was moved alone); it goes, so
            // that the new pair does not share the cell with it.
            p.step = 3;
            if (const int stale = Search_Logical_Data(b.L_PathNo, b.L_Height);
                stale >= 0 && m_ConstData[stale].QLI_ID == kQliHalfB) {
                m_ConstData.erase(m_ConstData.begin() + stale);
                continue;
            }
            p.step = 4;
            if (i < 0) {
                m_ConstData.push_back(a);
                m_ConstData.push_back(b);
            } else {
                m_ConstData[i] = a;
                // "B" goes directly after "A" so the halves stay next to each other in list order.
                m_ConstData.insert(m_ConstData.begin() + i + 1, b);
            }
            return 0;
        }
    });
}

int CConstCtrl_Base::Set_Logical_QLI_B(const UnitRecord& record) {
    Progress p{0, record.L_PathNo, record.L_Height};
    return Guarded("Set_Logical_QLI_B", p, [&] {
        UnitRecord b = record;
        b.QLI_ID = kQliHalfB;
        UnitRecord a = record;
        a.QLI_ID = kQliHalfA;
        // A "B" at (0, 0) has no cell for its "A", so nothing is changed.
        if (!PrevCell(a.L_PathNo, a.L_Height)) return 1;
        // The target and the cell before it are both cleared, each unit with its own pair, so
        // the new pair stands alone in its two cells.
        for (const UnitRecord* cell : {&b, &a}) {
            for (;;) {
                p.step = cell == &b ? 1 : 2;
                const int i = Search_Logical_Data(cell->L_PathNo, cell->L_Height);
                if (i < 0) break;
                // A unit with no partner, including any non-QLI unit, returns 1 and falls through
                // to the erase of the unit itself.
                if (Delete_QLI_Pair_for_Logical(i) == 0) continue;
                m_ConstData.erase(m_ConstData.begin() + i);
                break;
            }
        }
        p.step = 3;
        // Both cells are empty now, so the new halves are appended, "A" before "B".
        m_ConstData.push_back(a);
        m_ConstData.push_back(b);
        return 0;
    });
}

// A plain replace, erase or append at the record's cell, with no pair handling; a half placed this
// way leaves its partner where it was.
void CConstCtrl_Base::Set_Logical_Data_DaD(const UnitRecord& record) {
    Progress p{0, record.L_PathNo, record.L_Height};
    Guarded("Set_Logical_Data_DaD", p, [&] {
        const int i = Search_Logical_Data(record.L_PathNo, record.L_Height);
        if (record.UnitData.empty()) {
            if (i >= 0) m_ConstData.erase(m_ConstData.begin() + i);
        } else if (i < 0) {
            m_ConstData.push_back(record);
        } else {
            m_ConstData[i] = record;
        }
    });
}

void CConstCtrl_Base::Set_Physical_Data(const UnitRecord& record) {
    Progress p{0, record.P_RackNo, record.P_Height};
    Guarded("Set_Physical_Data", p, [&] {
        int i = Search_Physical_Data(record.P_RackNo, record.P_Height);
        if (i < 0) {
            if (!record.UnitData.empty()) m_ConstData.push_back(record);
            return;
        }
        p.step = 1;
        // The partner sits at the same position. Erasing it first leaves only the first half to
        // replace or remove, and the index is corrected for the shift. A half with no partner
        // throws here, and the trace shows step 1.
        if (IsQliUnit(m_ConstData[i])) i = ErasePhysicalPartner(m_ConstData, i);
        p.step = 2;
        if (record.UnitData.empty())
            m_ConstData.erase(m_ConstData.begin() + i);
        else
            m_ConstData[i] = record;
    });
}

void CConstCtrl_Base::Set_Physical_Data_QLI(const UnitRecord& record) {
    // Passing the record's own UnitID gives both halves the same id.
    Set_Physical_Data_QLI_PQ(record, record.UnitID);
}

void CConstCtrl_Base::Set_Physical_Data_QLI_PQ(const UnitRecord& record, const std::string& unitIdB) {
    Progress p{0, record.P_RackNo, record.P_Height};
    Guarded("Set_Physical_Data_QLI_PQ", p, [&] {
        UnitRecord a = record;
        a.QLI_ID = kQliHalfA;
        UnitRecord b = record;
        b.QLI_ID = kQliHalfB;
        b.UnitID = unitIdB;
        int i = Search_Physical_Data(record.P_RackNo, record.P_Height);
        if (i < 0) {
            m_ConstData.push_back(a);
            m_ConstData.push_back(b);
            return;
        }
        p.step = 1;
        // Whatever pair held the position is cut down to its first half, which becomes "A"; the
        // new "B" is inserted directly after it.
        if (IsQliUnit(m_ConstData[i])) i = ErasePhysicalPartner(m_ConstData, i);
        p.step = 2;
        m_ConstData[i] = a;
        m_ConstData.insert(m_ConstData.begin() + i + 1, b);
    });
}

void CConstCtrl_Base::Set_P_Data_QLI_Array(const UnitRecord& record) {
    Progress p{0, record.P_RackNo, record.P_Height};
    // Appended as given; there is no search for a unit already at that position.
    Guarded("Set_P_Data_QLI_Array", p, [&] { m_ConstData.push_back(record); });
}

void CConstCtrl_Base::Delete_Logical_Data() {
    for (UnitRecord& u : m_ConstData)
        if (u.P_RackNo != kNotPlaced) u.L_PathNo = u.L_Height = kNotPlaced;
    std::erase_if(m_ConstData, [](const UnitRecord& u) { return u.P_RackNo == kNotPlaced; });
}

void CConstCtrl_Base::Delete_Physical_Data() {
    for (UnitRecord& u : m_ConstData)
        if (u.L_PathNo != kNotPlaced) u.P_RackNo = u.P_Height = kNotPlaced;
    std::erase_if(m_ConstData, [](const UnitRecord& u) { return u.L_PathNo == kNotPlaced; });
}

void CConstCtrl_Base::Create_UnitID_for_OverLimit() {
    // A mark position of (0, 0) clears the matching id, and a marked cell with no unit leaves the
    // id as it was.
    for (int k = 0; k < 5; ++k) CopyUnitIdAt(m_OverLimit_Pos[k], m_OverLimit_UnitID[k]);
}

void CConstCtrl_Base::Create_PhysiMark_for_OverLimit() {
    Progress p;
    Guarded("Create_PhysiMark_for_OverLimit", p, [&] {
        for (int k = 0; k < 5; ++k) MarkByUnitId(m_OverLimit_UnitID[k], m_OverLimitMark_Physi[k]);
    });
}

void CConstCtrl_Base::Create_UnitID_for_Blue() {
    CopyUnitIdAt(m_Blue_Pos, m_Blue_UnitID);
}

void CConstCtrl_Base::Create_PhysiMark_for_Blue() {
    Progress p;
    Guarded("Create_PhysiMark_for_Blue", p, [&] { MarkByUnitId(m_Blue_UnitID, m_BlueMark_Physi); });
}

int CConstCtrl_Base::Search_Physical_Data_QLI(int rack, int position, int mode) const {
    // A skip of -1 matches no index, so no record is passed over.
    return FindPhysicalHalf(m_ConstData, rack, position, mode, -1);
}

// Only the partner is erased, never the unit at index, whose index may shift down as a result;
// callers search again afterwards.
int CConstCtrl_Base::Delete_QLI_Pair_for_Logical(int index) {
    Progress p{0, index};
    return Guarded("Delete_QLI_Pair_for_Logical", p, [&] {
        const int partner = LogicalPartner(index);
        if (partner < 0) return 1;
        m_ConstData.erase(m_ConstData.begin() + partner);
        return 0;
    });
}

// The corrected index from ErasePhysicalPartner is not needed here. A half with no partner throws.
void CConstCtrl_Base::Delete_QLI_Pair_for_Physical(int index) {
    Progress p{0, index};
    Guarded("Delete_QLI_Pair_for_Physical", p, [&] { ErasePhysicalPartner(m_ConstData, index); });
}

// Gives a physical QLI pair two consecutive logical cells from the cursor (path, row) and leaves
// the cursor past both. For a "B" with 2 paths and the cursor at (1,4): the "A" partner gets
// (1,4), the "B" gets (0,5), and the cursor ends at (1,5). An "A" record is stored with the cell
// it already carries, and its partner gets the cell after the cursor. oldRecord is only used in
// the trace.
int CConstCtrl_Base::Create_Logical_Data_QLI(int index, int& path, int& row, UnitRecord& newRecord,
                                             const UnitRecord& oldRecord) {
    Progress p{0, index, oldRecord.P_RackNo};
    return Guarded("Create_Logical_Data_QLI", p, [&] {
        // Unpaired records are left to the caller, and the cursor does not move.
        if (HasNoPartner(newRecord)) return rc::kOk;
        const bool isA = newRecord.QLI_ID == kQliHalfA;
        if (isA) {
            p.step = 1;
            m_ConstData.at(index) = newRecord;
            NextCell(path, row);
        }
        p.step = 2;
        const int partner = Search_Physical_Data_QLI(newRecord.P_RackNo, newRecord.P_Height, isA ? 0 : 1);
        if (partner < 0) return rc::kSystemError;
        m_ConstData[partner].L_PathNo = path;
        m_ConstData[partner].L_Height = row;
        NextCell(path, row);
        if (!isA) {
            p.step = 3;
            newRecord.L_PathNo = path;
            newRecord.L_Height = row;
            m_ConstData.at(index) = newRecord;
            NextCell(path, row);
        }
        return rc::kOk;
    });
}

// Appends to backup without clearing it. A logical walk first takes what Backup_BaseUnit adds,
// which is nothing in the base.
int CConstCtrl_Base::Backup_ConstData(std::vector<UnitRecord>& backup, int mode) const {
    Progress p{0, mode};
    return Guarded("Backup_ConstData", p, [&] {
        if (mode == 0 || mode == 1) {
            Backup_BaseUnit(backup);
            for (const auto& [path, row] : CellsInFillOrder(Get_Path_Num())) {
                p = {1, path, row};
                const int i = Search_Logical_Data(path, row);
                if (i < 0) continue;
                UnitRecord copy = m_ConstData[i];
                copy.L_PathNo = path;
                copy.L_Height = row;
                backup.push_back(copy);
            }
            return rc::kOk;
        }
        for (const auto& [rack, position] : PositionsInRackOrder(GetRackNum())) {
            p = {2, rack, position};
            const int i = Search_Physical_Data(rack, position);
            if (i < 0) continue;
            UnitRecord copy = m_ConstData[i];
            copy.P_RackNo = rack;
            copy.P_Height = position;
            backup.push_back(copy);
            if (!IsQliUnit(copy) || copy.QLI_ID.empty()) continue;
            // Get_Physical_Data_QLI has replaced copy with the partner. A lone "a" or a missing
            // partner returns an error and leaves the backup partly filled.
            if (copy.QLI_ID == kQliLoneA || Get_Physical_Data_QLI(&copy) == 0) return rc::kSystemError;
            // The partner's place is set to the walked position, so both halves of the pair are
            // stored at the same rack position.
            copy.P_RackNo = rack;
            copy.P_Height = position;
            backup.push_back(copy);
        }
        return rc::kOk;
    });
}

void CConstCtrl_Base::Free_BackupConstData(std::vector<UnitRecord>& backup) const {
    backup.clear();
}

// Turns each lone "a" into a full pair, with "A" in its cell and "B" in the next one.
int CConstCtrl_Base::Check_Logical_Data_QLI_a() {
    Progress p;
    return Guarded("Check_Logical_Data_QLI_a", p, [&] {
        for (const auto& [path, row] : CellsInFillOrder(Get_Path_Num())) {
            p = {1, path, row};
            const int i = Search_Logical_Data(path, row);
            if (i < 0 || !IsQliUnit(m_ConstData[i]) || m_ConstData[i].QLI_ID != kQliLoneA) continue;
            // -1 only when the next cell is empty or holds only "A" halves; any other unit there
            // is an error.
            if (Search_Logical_Data_QLI(path, row, 0) != -1) return rc::kSystemError;
            p.step = 2;
            // A copy, because Set_Logical_Data_QLI changes m_ConstData, which would invalidate a
            // reference into it. The "a" mark is not "B", so the "A" path runs and can fail when
            // the cell is past the top row or already taken.
            const UnitRecord lone = m_ConstData[i];
            if (Set_Logical_Data_QLI(lone) != 0) return rc::kSystemError;
        }
        return rc::kOk;
    });
}

// For each path, walks rows upward. Once the first QLO is met, each later occupied row counts;
// empty rows and units below the QLO do not count. For example, a QLO at row 2 with units at rows
// 3, 5 and 7 fails on the third one.
int CConstCtrl_Base::Check_QLO_after_cnt() const {
    for (int path = 0; path < Get_Path_Num(); ++path) {
        bool qloMet = false;
        int after = 0;
        for (int row = 0; row <= kTopRow; ++row) {
            const int i = Search_Logical_Data(path, row);
            if (i < 0) continue;
            if (qloMet) {
                if (++after > 2) return rc::kQloFollowersOver;
            } else {
                qloMet = IsQloUnit(m_ConstData[i]);
            }
        }
    }
    return rc::kOk;
}

bool CConstCtrl_Base::IsQliUnit(const UnitRecord& unit) const {
    return unit.UnitData == m_Base_IniSetting.m_DRIVE_BOX3;
}

bool CConstCtrl_Base::IsQloUnit(const UnitRecord& unit) const {
    return unit.UnitData == m_Base_IniSetting.m_DRIVE_BOX4;
}

// There is no top-row bound, and callers check row themselves. With 4 paths, (3,5) becomes (0,6).
// With the base's 0 paths, each call moves to path 0 of the next row.
void CConstCtrl_Base::NextCell(int& path, int& row) const {
    if (path + 1 >= Get_Path_Num()) {
        path = 0;
        ++row;
    } else {
        ++path;
    }
}

bool CConstCtrl_Base::PrevCell(int& path, int& row) const {
    if (path == 0 && row == 0) return false;
    if (path == 0) {
        path = Get_Path_Num() - 1;
        --row;
    } else {
        --path;
    }
    return true;
}

std::string CConstCtrl_Base::UnitIdText(int number) {
    char text[16];
    // Pads to two digits and grows when needed: 7 gives "#07", 123 gives "#123". Sixteen bytes
    // hold any int.
    std::snprintf(text, sizeof text, "#%02d", number);
    return text;
}

int CConstCtrl_Base::PhysicalCellCode(int rack, int position) {
    // For example, rack 2, position 3 gives 5000 + 42 + 3 = 5045.
    return 5000 + 21 * rack + position;
}

// The true logical partner of the unit at index: for an "A" half the first unit of the cell after
// when it is a QLI "B" half, for a "B" half the first unit of the cell before when it is a QLI
// "A" or "a" half; -1 for every other unit, which has no partner.
int CConstCtrl_Base::LogicalPartner(int index) const {
    const UnitRecord& unit = m_ConstData.at(index);
    int path = unit.L_PathNo;
    int row = unit.L_Height;
    // path and row are captured by reference, so the lambda sees the cell after NextCell or
    // PrevCell has moved them. Only the first unit in that cell is tested.
    auto firstAt = [&](auto isPartner) {
        const int i = Search_Logical_Data(path, row);
        return i >= 0 && IsQliUnit(m_ConstData[i]) && isPartner(m_ConstData[i].QLI_ID) ? i : -1;
    };
    if (!IsQliUnit(unit)) return -1;
    if (unit.QLI_ID == kQliHalfA) {
        NextCell(path, row);
        return firstAt([](const std::string& mark) { return mark == kQliHalfB; });
    }
    if (unit.QLI_ID == kQliHalfB && PrevCell(path, row))
        return firstAt([](const std::string& mark) { return mark == kQliHalfA || mark == kQliLoneA; });
    return -1;
}

// A mark keyed by unit id: the physical cell code of the last first-unit of a position that
// carries the id; left as it is when the id is empty or no unit carries it.
void CConstCtrl_Base::MarkByUnitId(const std::string& unitId, int& mark) const {
    if (unitId.empty()) return;
    // Every position is visited and the last match wins. For example, id "#03" at rack 0 position
    // 3 and at rack 1 position 0 gives 5021.
    for (const auto& [rack, position] : PositionsInRackOrder(GetRackNum())) {
        const int i = Search_Physical_Data(rack, position);
        if (i >= 0 && m_ConstData[i].UnitID == unitId) mark = PhysicalCellCode(rack, position);
    }
}

// The unit id of the unit at a marked logical position: empty for no mark (0, 0), unchanged when
// no unit stands there.
void CConstCtrl_Base::CopyUnitIdAt(const LogicalPos& pos, std::string& unitId) const {
    // Because (0, 0) means no mark, a unit in cell (0, 0) cannot be marked this way.
    if (pos == LogicalPos{}) {
        unitId.clear();
        return;
    }
    if (const int i = Search_Logical_Data(pos.Path, pos.Row); i >= 0) unitId = m_ConstData[i].UnitID;
}
