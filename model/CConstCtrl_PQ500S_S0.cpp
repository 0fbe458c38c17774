/*
 * Gives this variant's limits from one static table. The per-path box limit depends on whether the
 * path holds the variant's full QL72 count, and the base drive layout is a fixed constant.
 */
#include "model/CConstCtrl_PQ500S_S0.h"

CConstCtrl_PQ500S_S0::CConstCtrl_PQ500S_S0() = default;
CConstCtrl_PQ500S_S0::~CConstCtrl_PQ500S_S0() = default;

namespace {

// Offers QL72 boxes but no QLY boxes.
constexpr int kBaseDriveLayout = 7;

}  // namespace

const PQ500Limits& CConstCtrl_PQ500S_S0::Limits() const {
    static constexpr PQ500Limits kLimits{
        .controllerName = &CIniSetting::m_CTL5,
        .boxMax = 5,
        .pathBoxMax = 5,
        .qlaMax = 4,
        .qleMax = 4,
        .qlyMax = 0,
        .ql72Max = 2,
        .pathBoxMaxFullQl72 = 5,
        .boxMenu = 9,
    };
    return kLimits;
}

int CConstCtrl_PQ500S_S0::Get_Path_Box_Max(int ql72OnPath) const {
    // With this table, both branches give 5; the choice matters only where pathBoxMaxFullQl72
    // differs from pathBoxMax.
    return ql72OnPath == Get_QL72_Max() ? Limits().pathBoxMaxFullQl72 : Limits().pathBoxMax;
}

int CConstCtrl_PQ500S_S0::Get_SelectDrive_Box_Menu() const {
    return Limits().boxMenu;
}

int CConstCtrl_PQ500S_S0::Get_BaseDrive_Layout() const {
    return kBaseDriveLayout;
}
