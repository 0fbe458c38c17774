// The rule chains, the physical check and the 360HDD tests of the ORN230 model.
#include "model/CConstCtrl_KV420S.h"
#include "model/ChainSteps.h"
#include "model/ResultCodes.h"
#include "model/RuleChain.h"

namespace {

// QLO is counted here, unlike in kTotalled and kBoxes, while the controller box is not.
constexpr KindSet kCounted =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) | KindBit(UnitKind::Qlo);

// The controller box is a 2-unit cell of the grid, so the fit starts from 0.
constexpr chain_steps::LogicalFit kLogicalFit{
    .startHeight = 0,
    .heights = {.qle = 2, .qla = 2, .qli = 4, .qlo = 5, .qly = 2, .ql72 = 2, .controller = 2},
    .qliByHalves = true,
};

// Uses the same heights as kLogicalFit, without a start height or halving of QLI boxes.
constexpr chain_steps::PhysicalFit kPhysicalFit{
    .heights = {.qle = 2, .qla = 2, .qli = 4, .qlo = 5, .qly = 2, .ql72 = 2, .controller = 2}};

// Two paths; row 0 of path 0 is no cell, so path 0 counts it as held, and the controller box at
// path 1, row 0 counts on path 1.
constexpr chain_steps::Balance kBalance[] = {{0, 1, rc::kPathAboveBefore, rc::kPathBeyondNext}};
constexpr chain_steps::GapScan kGaps[] = {{0, 1, chain_steps::Expected::AllRecords, rc::kPathGap}};
// The first path starts at 1 and the first cell is skipped, matching kBalance, where row 0 of path
// 0 is no cell.
constexpr chain_steps::PathRules kPathRules{
    .firstPathStart = 1, .balance = kBalance, .gaps = kGaps, .skipsFirstCell = true};

constexpr const char* kOff = "off";

}  // namespace

int CConstCtrl_KV420S::Check_Logical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    // Declared outside the chain so that the counting step fills it and the later lambdas, which
    // capture it by reference, read the totals.
    chain_steps::LogicalCounts n;
    // Counting comes before every step that reads n. Base-unit and per-path failures are each
    // mapped to a single code, and the QLO follower check runs only in mode 1.
    return chain::Run(
        "CConstCtrl_KV420S::Check_Logical_Data",
        {
            {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
            {[&] { return chain_steps::CountLogicalFlaggingLoneHalf(*this, names, kCounted, n); }},
            {[&] { return m_360HDD_Mode == 1 ? Check_QLO_after_cnt() : rc::kOk; },
             chain::AnyTo(rc::kQloFollowersOver)},
            {[&] { return chain_steps::BoxNum(*this, n.boxes, n.loneHalves); }},
            {[&] {
                const chain_steps::BoxCounts& c = n.boxes;
                // QLY is passed as 0, and Check_QLO_OFFHDD reads only the QLO count anyway.
                return Check_QLO_OFFHDD(c.qla, c.qle, c.qli, c.qlo, 0);
            }},
            {[&] { return Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
            {[&] { return ArraySlotRules(n.boxes); }},
            {[&] { return Check_Logical_Data_Blue(); }},
            {[&] { return Check_Logical_Data_Path(); }},
            {[&] { return PathSlotRules(); }},
            {[&] { return chain_steps::LogicalRackFit(*this, names, kLogicalFit); }},
        });
}

int CConstCtrl_KV420S::Check_Logical_Data_Phy() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    chain_steps::LogicalCounts n;
    // A shorter chain than Check_Logical_Data: it has no box-count, QLO-outside, path or rack-fit
    // steps. It counts without flagging the lone half and runs the per-path box check before
    // counting.
    return chain::Run("CConstCtrl_KV420S::Check_Logical_Data_Phy",
                      {
                          {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return m_360HDD_Mode == 1 ? Check_QLO_after_cnt() : rc::kOk; },
                           chain::AnyTo(rc::kQloFollowersOver)},
                          {[&] { return Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                          {[&] { return chain_steps::CountLogical(*this, names, kCounted, n); }},
                          {[&] { return ArraySlotRules(n.boxes); }},
                          {[&] { return PathSlotRules(); }},
                          {[&] { return Check_Logical_Data_Blue(); }},
                      });
}

int CConstCtrl_KV420S::Check_Physical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    return chain_steps::CheckPhysicalData(
        *this, names,
        {
            .name = "CConstCtrl_KV420S::Check_Physical_Data",
            .counted = kCounted,
            .boxNum = [&](const chain_steps::BoxCounts& c) { return chain_steps::BoxNum(*this, c); },
            .boxNumMap = chain::kAsIs,
            .extra =
                [&](const chain_steps::BoxCounts& c) {
                    // Outside 360HDD mode, any QLO box fails the physical check with the same code
                    // the logical chain gives.
                    return Check_QLO_OFFHDD(c.qla, c.qle, c.qli, c.qlo, 0);
                },
            .fit = kPhysicalFit,
        });
}

int CConstCtrl_KV420S::Check_Logical_Data_Path() {
    return chain_steps::CheckPathRules(*this, kPathRules);
}

int CConstCtrl_KV420S::Check_Logical_Data_Blue() {
    chain_steps::MarkLoneHalf(*this, Constants().slots.logicalCellBase);
    return rc::kOk;
}

int CConstCtrl_KV420S::Check_QLO_OFFHDD(int, int, int, int qlo, int) const {
    // For example, one QLO box with mode 0 gives kQloOutside360Hdd, and the same box with mode 1
    // gives 0.
    return qlo != 0 && m_360HDD_Mode == 0 ? rc::kQloOutside360Hdd : rc::kOk;
}

int CConstCtrl_KV420S::Check_Logical_QLO_360HDD() {
    // Returns 1 only when the setting is exactly "off"; any other setting skips the scan.
    if (m_IniSetting.m_360HDD != kOff) return rc::kOk;
    // Scans every row up to and including kTopRow on each path; a negative search index means the
    // cell holds no record.
    for (int row = 0; row <= kTopRow; ++row)
        for (int path = 0; path < Get_Path_Num(); ++path)
            if (const int i = Search_Logical_Data(path, row);
                i >= 0 && m_ConstData[i].UnitData == m_IniSetting.m_DRIVE_BOX4)
                return 1;
    return rc::kOk;
}

int CConstCtrl_KV420S::Check_Physical_QLO_360HDD() {
    if (m_IniSetting.m_360HDD != kOff) return rc::kOk;
    // Unlike the logical test, checks every record in the unit list without regard to its
    // position.
    for (const UnitRecord& unit : m_ConstData)
        if (unit.UnitData == m_IniSetting.m_DRIVE_BOX4) return 1;
    return rc::kOk;
}

// In 360HDD mode the shared array-slot check stands alone. Otherwise the counts are copied, since
// they arrive as a const reference, and the controller box's drives are added to the copy.
int CConstCtrl_KV420S::ArraySlotRules(const chain_steps::BoxCounts& counts) {
    if (m_360HDD_Mode == 1) return Check_Drive_Num_Array_slot();
    chain_steps::BoxCounts c = counts;
    (m_Drive_Size == 0 ? c.qla : c.qle) += 1;  // the controller box's own drives
    // For example, 3 QLA and 2 QLE boxes with drive size 0 are checked as 4 QLA and 2 QLE.
    if (const int code = Check_Drive_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72); code != rc::kOk)
        return code;
    return Check_Drive_Num_OFFHDD(c.qla, c.qle, c.qli);
}

int CConstCtrl_KV420S::PathSlotRules() {
    // Outside 360HDD mode the one-path count check decides the result, and the display step after
    // it always returns 0.
    if (m_360HDD_Mode == 1) return Check_Drive_Num_Path_slot();
    if (const int code = Check_Drive_Num_1Path(); code != rc::kOk) return code;
    return Check_Drive_Num_1Path_OFFHDD();
}
