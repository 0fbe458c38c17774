// OktChecks.h: the rule chains and the physical check that the three OKT model families run the
// same way, each family with its own box-count rules, path step and rack heights.
#pragma once

#include <functional>
#include <string>

#include "model/ChainSteps.h"
#include "model/ResultCodes.h"
#include "model/RuleChain.h"

namespace okt_checks {

// The box kinds that the logical count and the physical check count; QLI and QLO boxes are not in
// the set.
constexpr KindSet kCounted =
    KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qly) | KindBit(UnitKind::Ql72);

// What sets a family's chains apart.
struct FamilyRules {
    const char* className;
    chain::Map boxNumMap;  // whether "no drive box" is reported as 28
    // Passed to LogicalRackFit as the last step of the logical chain.
    chain_steps::LogicalFit logicalFit;
    // Handed to chain_steps::CheckPhysicalData as its fit rule.
    chain_steps::PhysicalFit physicalFit;
};

// The steps run in order and the first failure wins. Any failure of the controller check reports
// 25, and any failure of the per-path box check reports 48. CountLogical fills n, which BoxNum
// reads next, so the counting step must stay before it. pathStep is the family's own rule and is
// reported unmapped.
template <class Family>
int CheckLogicalData(Family& model, const FamilyRules& rules, const std::function<int()>& pathStep) {
    const std::string controller = model.Get_Ctl_Name();
    const chain_steps::Names names{model.m_IniSetting, controller};
    chain_steps::LogicalCounts n;
    // The chain name is a temporary, and its c_str stays valid only until Run returns.
    return chain::Run((std::string(rules.className) + "::Check_Logical_Data").c_str(),
                      {
                          {[&] { return model.Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return chain_steps::CountLogical(model, names, kCounted, n); }},
                          {[&] { return chain_steps::BoxNum(model, n.boxes); }, rules.boxNumMap},
                          {[&] { return model.Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                          {pathStep},
                          {[&] { return chain_steps::LogicalRackFit(model, names, rules.logicalFit); }},
                      });
}

// The physical-diagram variant checks only for the controller (25) and the per-path box maximum
// (48), with no counts or rack fit.
template <class Family>
int CheckLogicalDataPhy(Family& model, const FamilyRules& rules) {
    return chain::Run((std::string(rules.className) + "::Check_Logical_Data_Phy").c_str(),
                      {
                          {[&] { return model.Check_Exist_BaseUnit(); }, chain::AnyTo(rc::kSetController)},
                          {[&] { return model.Check_1Path_Box_Max(); }, chain::AnyTo(rc::kPathBoxesOver)},
                      });
}

template <class Family>
int CheckPhysicalData(const Family& model, const FamilyRules& rules) {
    const std::string controller = model.Get_Ctl_Name();
    // The name is kept in a local so that the pointer from name.c_str() outlives the call below.
    const std::string name = std::string(rules.className) + "::Check_Physical_Data";
    return chain_steps::CheckPhysicalData(
        model, {model.m_IniSetting, controller},
        {
            .name = name.c_str(),
            .counted = kCounted,
            .boxNum = [&](const chain_steps::BoxCounts& c) { return chain_steps::BoxNum(model, c); },
            .boxNumMap = rules.boxNumMap,
            .extra = {},
            .fit = rules.physicalFit,
        });
}

}  // namespace okt_checks
