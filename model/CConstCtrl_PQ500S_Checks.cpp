// The rule chains and the physical check of the OKT R210 and R220 model family.
#include "model/CConstCtrl_PQ500S.h"
#include "model/OktChecks.h"

namespace {

constexpr PerKind kHeights{.qle = 2, .qla = 2, .qli = 2, .qlo = 2, .qly = 2, .ql72 = 4, .controller = 2};

// The controller box is a 2-unit cell of the one path, so the fit starts from 0.
constexpr okt_checks::FamilyRules kRules{
    .className = "CConstCtrl_PQ500S",
    .boxNumMap = chain::kAsIs,
    .logicalFit = {.startHeight = 0, .heights = kHeights},
    .physicalFit = {.heights = kHeights},
};

constexpr chain_steps::GapScan kGaps{0, 0, chain_steps::Expected::AllRecords, rc::kPathGap};

}  // namespace

int CConstCtrl_PQ500S::Check_Logical_Data() {
    return okt_checks::CheckLogicalData(*this, kRules,
                                        [this] { return chain_steps::CheckGaps(*this, kGaps); });
}

int CConstCtrl_PQ500S::Check_Logical_Data_Phy() {
    return okt_checks::CheckLogicalDataPhy(*this, kRules);
}

int CConstCtrl_PQ500S::Check_Physical_Data() {
    return okt_checks::CheckPhysicalData(*this, kRules);
}
