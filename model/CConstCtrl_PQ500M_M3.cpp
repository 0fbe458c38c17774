#include "model/CConstCtrl_PQ500M_M3.h"

CConstCtrl_PQ500M_M3::CConstCtrl_PQ500M_M3() = default;
CConstCtrl_PQ500M_M3::~CConstCtrl_PQ500M_M3() = default;

const PQ500Limits& CConstCtrl_PQ500M_M3::Limits() const {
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

std::string CConstCtrl_PQ500M_M3::Get_Ctl_Name() const {
    return m_IniSetting.*Limits().controllerName;
}

int CConstCtrl_PQ500M_M3::Get_Box_Max() const {
    return Limits().boxMax;
}

int CConstCtrl_PQ500M_M3::Get_Path_Box_Max() const {
    return Limits().pathBoxMax;
}

int CConstCtrl_PQ500M_M3::Get_QLA_Max() const {
    return Limits().qlaMax;
}

int CConstCtrl_PQ500M_M3::Get_QLE_Max() const {
    return Limits().qleMax;
}

int CConstCtrl_PQ500M_M3::Get_QLY_Max() const {
    return Limits().qlyMax;
}

int CConstCtrl_PQ500M_M3::Get_QL72_Max() const {
    return Limits().ql72Max;
}
