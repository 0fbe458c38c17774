// The rule chain and the physical check of the ORN QX model.
#include "model/CConstCtrl_PQ300.h"
#include "model/ChainSteps.h"
#include "model/ResultCodes.h"
#include "model/RuleChain.h"

namespace {

// The same four kinds as the tables of this model; Qlo and Ql72 stay out.
constexpr KindSet kCounted =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli) | KindBit(UnitKind::Qly);

// The controller box stands outside the grid and takes its 5 units of rack 0 first.
constexpr chain_steps::LogicalFit kLogicalFit{
    .startHeight = 5,
    .heights = {.qle = 2, .qla = 2, .qli = 4, .qlo = 2, .qly = 2, .ql72 = 2, .controller = 2},
    .qliByHalves = true,
};

// The physical fit gives the controller its height 5. The logical fit instead starts at height 5
// and counts the controller as 2.
constexpr chain_steps::PhysicalFit kPhysicalFit{
    .heights = {.qle = 2, .qla = 2, .qli = 4, .qlo = 2, .qly = 2, .ql72 = 2, .controller = 5}};

// Adapts a BoxCounts record to the six-argument Check_Drive_Num, so the logical chain and the
// physical extra step run one drive-count rule.
int DriveNum(const CConstCtrl_PQ300& model, const chain_steps::BoxCounts& c) {
    return model.Check_Drive_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
}

}  // namespace

int CConstCtrl_PQ300::Check_Logical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    // CountLogical fills n, and the BoxNum and DriveNum steps read n.boxes, so both must follow
    // it. Only the BoxNum step turns kNoDriveBox into kSetDriveBox.
    chain_steps::LogicalCounts n;
    return chain::Run("CConstCtrl_PQ300::Check_Logical_Data",
                      {
                          {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return chain_steps::CountLogical(*this, names, kCounted, n); }},
                          {[&] { return chain_steps::BoxNum(*this, n.boxes); },
                           chain::From(rc::kNoDriveBox, rc::kSetDriveBox)},
                          {[&] { return DriveNum(*this, n.boxes); }},
                          {[&] { return Check_Logical_Data_Path(); }},
                          {[&] { return Check_Drive_Num_1Path(); }},
                          {[&] { return chain_steps::LogicalRackFit(*this, names, kLogicalFit); }},
                      });
}

int CConstCtrl_PQ300::Check_Physical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    return chain_steps::CheckPhysicalData(
        *this, names,
        {
            .name = "CConstCtrl_PQ300::Check_Physical_Data",
            .counted = kCounted,
            .boxNum = [&](const chain_steps::BoxCounts& c) { return chain_steps::BoxNum(*this, c); },
            .boxNumMap = chain::From(rc::kNoDriveBox, rc::kSetDriveBox),
            .extra = [&](const chain_steps::BoxCounts& c) { return DriveNum(*this, c); },
            .fit = kPhysicalFit,
        });
}

// Runs the shared four-path rules; Check_Logical_Data also calls this as one of its steps.
int CConstCtrl_PQ300::Check_Logical_Data_Path() {
    return chain_steps::CheckPathRules(*this, chain_steps::FourPathRules());
}
