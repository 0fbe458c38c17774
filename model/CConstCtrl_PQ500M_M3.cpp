/*
 * Gives this variant's fixed limits from one static table that Limits returns by reference;
 * Get_Path_Box_Max reads the per-path box limit from that table.
 */
#include "model/CConstCtrl_PQ500M_M3.h"

CConstCtrl_PQ500M_M3::CConstCtrl_PQ500M_M3() = default;
CConstCtrl_PQ500M_M3::~CConstCtrl_PQ500M_M3() = default;

const PQ500Limits& CConstCtrl_PQ500M_M3::Limits() const {
    // Each count limit here is 24 and each path or QL72 limit is 12.
    static constexpr PQ500Limits kLimits{
        .controllerName = &CIniSetting::m_CTL8,
        .boxMax = 24,
        .pathBoxMax = 12,
        .qlaMax = 24,
        .qleMax = 24,
        .qlyMax = 24,
        .ql72Max = 12,
    };
    return kLimits;
}

int CConstCtrl_PQ500M_M3::Get_Path_Box_Max() const {
    return Limits().pathBoxMax;
}
