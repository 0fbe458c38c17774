// The rule chains and the physical check of the ORN QX model with QL72 boxes.
#include "model/CConstCtrl_PQ310.h"
#include "model/ChainSteps.h"
#include "model/ResultCodes.h"
#include "model/RuleChain.h"

namespace {

// The same set as kTotalled in the tables of this model: every kind but Qlo.
constexpr KindSet kCounted = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) |
                             KindBit(UnitKind::Qly) | KindBit(UnitKind::Ql72);

// The controller box stands outside the grid and takes its 5 units of rack 0 first.
constexpr chain_steps::LogicalFit kLogicalFit{
    .startHeight = 5,
    .heights = {.qle = 2, .qla = 2, .qli = 4, .qlo = 2, .qly = 2, .ql72 = 4, .controller = 2},
    .qliByHalves = true,
};

// Ql72 and Qli are 4 high in both fits. The controller is 5 here, while the logical fit counts it
// as 2 and starts at height 5.
constexpr chain_steps::PhysicalFit kPhysicalFit{
    .heights = {.qle = 2, .qla = 2, .qli = 4, .qlo = 2, .qly = 2, .ql72 = 4, .controller = 5}};

}  // namespace

int CConstCtrl_PQ310::Check_Logical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    // CountLogical fills n before BoxNum reads it. Check_1Path_Box_Max runs only after the box
    // counts, and the path rules sit between the array-slot and path-slot checks.
    chain_steps::LogicalCounts n;
    return chain::Run("CConstCtrl_PQ310::Check_Logical_Data",
                      {
                          {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return chain_steps::CountLogical(*this, names, kCounted, n); }},
                          {[&] { return chain_steps::BoxNum(*this, n.boxes); },
                           chain::From(rc::kNoDriveBox, rc::kSetDriveBox)},
                          {[&] { return Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                          {[&] { return Check_Drive_Num_Array_slot(); }},
                          {[&] { return Check_Logical_Data_Path(); }},
                          {[&] { return Check_Drive_Num_Path_slot(); }},
                          {[&] { return chain_steps::LogicalRackFit(*this, names, kLogicalFit); }},
                      });
}

// Unlike the logical chain, this one counts nothing and fits no racks. It adds the Qlo follower
// check and the Qli pairing check.
int CConstCtrl_PQ310::Check_Logical_Data_Phy() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    return chain::Run("CConstCtrl_PQ310::Check_Logical_Data_Phy",
                      {
                          {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return Check_QLO_after_cnt(); }, chain::AnyTo(rc::kQloFollowersOver)},
                          {[&] { return Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                          {[&] { return chain_steps::CheckQliPairs(*this, names); }},
                          {[&] { return Check_Drive_Num_Array_slot(); }},
                          {[&] { return Check_Drive_Num_Path_slot(); }},
                      });
}

int CConstCtrl_PQ310::Check_Physical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    return chain_steps::CheckPhysicalData(
        *this, names,
        {
            .name = "CConstCtrl_PQ310::Check_Physical_Data",
            .counted = kCounted,
            .boxNum = [&](const chain_steps::BoxCounts& c) { return chain_steps::BoxNum(*this, c); },
            .boxNumMap = chain::From(rc::kNoDriveBox, rc::kSetDriveBox),
            .extra =
                [&](const chain_steps::BoxCounts& c) {
                    // Check_LP_Data_Base has no drive-number step, so the physical counts meet the
                    // 1152 limit here.
                    return Check_Drive_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
                },
            .fit = kPhysicalFit,
        });
}

// Runs the same shared four-path rules as the PQ300 model.
int CConstCtrl_PQ310::Check_Logical_Data_Path() {
    return chain_steps::CheckPathRules(*this, chain_steps::FourPathRules());
}
