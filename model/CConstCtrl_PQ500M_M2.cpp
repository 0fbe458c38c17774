/*
 * Gives this variant's fixed limits from one static table that Limits returns by reference;
 * Get_Path_Box_Max reads the per-path box limit from that table.
 */
#include "model/CConstCtrl_PQ500M_M2.h"

CConstCtrl_PQ500M_M2::CConstCtrl_PQ500M_M2() = default;
CConstCtrl_PQ500M_M2::~CConstCtrl_PQ500M_M2() = default;

const PQ500Limits& CConstCtrl_PQ500M_M2::Limits() const {
    // The controllerName entry is a pointer to a CIniSetting member, not a name.
    static constexpr PQ500Limits kLimits{
        .controllerName = &CIniSetting::m_CTL7,
        .boxMax = 16,
        .pathBoxMax = 8,
        .qlaMax = 16,
        .qleMax = 16,
        .qlyMax = 16,
        .ql72Max = 8,
    };
    return kLimits;
}

int CConstCtrl_PQ500M_M2::Get_Path_Box_Max() const {
    return Limits().pathBoxMax;
}
