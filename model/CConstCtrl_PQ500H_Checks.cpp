// The rule chains and the physical check of the OKT R280 model family.
#include "model/CConstCtrl_PQ500H.h"
#include "model/OktChecks.h"

namespace {

constexpr PerKind kHeights{.qle = 2, .qla = 2, .qli = 2, .qlo = 2, .qly = 2, .ql72 = 4, .controller = 4};

// The controller box stands outside the grid and takes its 4 units of rack 0 first.
constexpr okt_checks::FamilyRules kRules{
    .className = "CConstCtrl_PQ500H",
    .boxNumMap = chain::From(rc::kNoDriveBox, rc::kSetDriveBox),
    .logicalFit = {.startHeight = 4, .heights = kHeights},
    .physicalFit = {.heights = kHeights},
};

// Paths 0-3 and, with the TRZ option, paths 4-7: each group in balance and without gaps.
constexpr chain_steps::Balance kBalance[] = {
    {0, 1, rc::kPathAboveBefore, rc::kPathBeyondNext},
    {1, 2, rc::kPathAboveBefore + 1, rc::kPathBeyondNext + 1},
    {2, 3, rc::kPathAboveBefore + 2, rc::kPathBeyondNext + 2},
    {4, 5, rc::kTrzPathAboveBefore, rc::kTrzPathBeyondNext},
    {5, 6, rc::kTrzPathAboveBefore + 1, rc::kTrzPathBeyondNext + 1},
    {6, 7, rc::kTrzPathAboveBefore + 2, rc::kTrzPathBeyondNext + 2},
};
constexpr chain_steps::GapScan kGaps[] = {
    {0, 3, chain_steps::Expected::GroupCounts, rc::kPathGap},
    {4, 7, chain_steps::Expected::GroupCounts, rc::kTrzPathGap},
};
constexpr chain_steps::PathRules kPathRules{.trzFromPath = 4, .balance = kBalance, .gaps = kGaps};

}  // namespace

int CConstCtrl_PQ500H::Check_Logical_Data() {
    return okt_checks::CheckLogicalData(*this, kRules, [this] { return Check_Logical_Data_Path(); });
}

int CConstCtrl_PQ500H::Check_Logical_Data_Phy() {
    return okt_checks::CheckLogicalDataPhy(*this, kRules);
}

int CConstCtrl_PQ500H::Check_Physical_Data() {
    return okt_checks::CheckPhysicalData(*this, kRules);
}

int CConstCtrl_PQ500H::Check_Logical_Data_Path() {
    return chain_steps::CheckPathRules(*this, kPathRules);
}
