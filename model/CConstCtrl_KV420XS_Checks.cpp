// The rule chains and the physical check of the ORN210 model.
#include "model/CConstCtrl_KV420XS.h"
#include "model/ChainSteps.h"
#include "model/ResultCodes.h"
#include "model/RuleChain.h"

namespace {

// Only Qla and Qle boxes are counted here, and both the logical count and the physical check read
// this same set.
constexpr KindSet kCounted = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle);

// Every kind is given height 2, the controller included, and the logical fit and the physical fit
// both read this one table.
constexpr PerKind kHeights{.qle = 2, .qla = 2, .qli = 2, .qlo = 2, .qly = 2, .ql72 = 2, .controller = 2};

// Every unit counts 2; the one path is filled from the controller box at row 0 upwards.
constexpr chain_steps::LogicalFit kLogicalFit{
    .startHeight = 0, .heights = kHeights, .stopsAtFirstEmpty = true};
constexpr chain_steps::PhysicalFit kPhysicalFit{.heights = kHeights};
// The scan covers paths 0 through 0, so only the single path is examined; it expects all records
// and reports kPathGap.
constexpr chain_steps::GapScan kGaps{0, 0, chain_steps::Expected::AllRecords, rc::kPathGap};

}  // namespace

int CConstCtrl_KV420XS::Check_Logical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    // CountLogical fills n, and the BoxNum step then reads n.boxes, so the counting step has to
    // stay ahead of BoxNum in the list.
    chain_steps::LogicalCounts n;
    return chain::Run("CConstCtrl_KV420XS::Check_Logical_Data",
                      {
                          {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                          {[&] { return chain_steps::CountLogical(*this, names, kCounted, n); }},
                          {[&] { return chain_steps::BoxNum(*this, n.boxes); }},
                          {[&] { return Check_Drive_Num_Array_slot(); }},
                          {[&] { return chain_steps::CheckGaps(*this, kGaps); }},
                          {[&] { return chain_steps::LogicalRackFit(*this, names, kLogicalFit); }},
                      });
}

// Keeps only the first two guarded steps and the array-slot check of Check_Logical_Data, with no
// counting, gap scan or rack fit.
int CConstCtrl_KV420XS::Check_Logical_Data_Phy() {
    return chain::Run("CConstCtrl_KV420XS::Check_Logical_Data_Phy",
                      {
                          {[&] { return Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                          {[&] { return Check_Drive_Num_Array_slot(); }},
                      });
}

int CConstCtrl_KV420XS::Check_Physical_Data() {
    const chain_steps::Names names{m_IniSetting, ControllerName()};
    // Box-number codes pass through unmapped (kAsIs) and no extra step runs, so the physical check
    // adds no drive-count rule.
    return chain_steps::CheckPhysicalData(
        *this, names,
        {
            .name = "CConstCtrl_KV420XS::Check_Physical_Data",
            .counted = kCounted,
            .boxNum = [&](const chain_steps::BoxCounts& c) { return chain_steps::BoxNum(*this, c); },
            .boxNumMap = chain::kAsIs,
            .extra = {},
            .fit = kPhysicalFit,
        });
}
