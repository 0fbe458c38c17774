/*
 * Gives this variant's limits from one static table, with a per-path box limit that depends on how
 * many QL72 boxes the path holds.
 */
#include "model/CConstCtrl_PQ500S_S1.h"

CConstCtrl_PQ500S_S1::CConstCtrl_PQ500S_S1() = default;
CConstCtrl_PQ500S_S1::~CConstCtrl_PQ500S_S1() = default;

const PQ500Limits& CConstCtrl_PQ500S_S1::Limits() const {
    static constexpr PQ500Limits kLimits{
        .controllerName = &CIniSetting::m_CTL6,
        .boxMax = 8,
        .pathBoxMax = 8,
        .qlaMax = 7,
        .qleMax = 7,
        .qlyMax = 7,
        .ql72Max = 4,
        .pathBoxMaxFullQl72 = 9,
        .boxMenu = 8,
    };
    return kLimits;
}

int CConstCtrl_PQ500S_S1::Get_Path_Box_Max(int ql72OnPath) const {
    // When a path's QL72 count equals Get_QL72_Max, the limit is 9; otherwise it is 8.
    return ql72OnPath == Get_QL72_Max() ? Limits().pathBoxMaxFullQl72 : Limits().pathBoxMax;
}

int CConstCtrl_PQ500S_S1::Get_SelectDrive_Box_Menu() const {
    return Limits().boxMenu;
}
