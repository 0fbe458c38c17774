// The rule chains and the physical check of the OKT R240 and R260 model family.
#include "model/CConstCtrl_PQ500M.h"
#include "model/OktChecks.h"

namespace {

constexpr PerKind kHeights{.qle = 2, .qla = 2, .qli = 2, .qlo = 2, .qly = 2, .ql72 = 4, .controller = 4};

// The controller box stands outside the grid and takes its 4 units of rack 0 first.
constexpr okt_checks::FamilyRules kRules{
    .className = "CConstCtrl_PQ500M",
    .boxNumMap = chain::From(rc::kNoDriveBox, rc::kSetDriveBox),
    .logicalFit = {.startHeight = 4, .heights = kHeights},
    .physicalFit = {.heights = kHeights},
};

constexpr chain_steps::Balance kBalance[] = {{0, 1, rc::kPathAboveBefore, rc::kPathBeyondNext}};
constexpr chain_steps::GapScan kGaps[] = {{0, 1, chain_steps::Expected::RecordsLessController, rc::kPathGap}};
constexpr chain_steps::PathRules kPathRules{.balance = kBalance, .gaps = kGaps};

}  // namespace

int CConstCtrl_PQ500M::Check_Logical_Data() {
    return okt_checks::CheckLogicalData(*this, kRules, [this] { return Check_Logical_Data_Path(); });
}

int CConstCtrl_PQ500M::Check_Logical_Data_Phy() {
    return okt_checks::CheckLogicalDataPhy(*this, kRules);
}

int CConstCtrl_PQ500M::Check_Physical_Data() {
    return okt_checks::CheckPhysicalData(*this, kRules);
}

int CConstCtrl_PQ500M::Check_Logical_Data_Path() {
    return chain_steps::CheckPathRules(*this, kPathRules);
}
