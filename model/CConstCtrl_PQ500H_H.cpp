#include "model/CConstCtrl_PQ500H_H.h"

CConstCtrl_PQ500H_H::CConstCtrl_PQ500H_H() = default;
CConstCtrl_PQ500H_H::~CConstCtrl_PQ500H_H() = default;

const PQ500Limits& CConstCtrl_PQ500H_H::Limits() const {
    static constexpr PQ500Limits kTrzOff{
        .controllerName = &CIniSetting::m_CTL9,
        .boxMax = 24,
        .pathBoxMax = 6,
        .qlaMax = 24,
        .qleMax = 24,
        .qlyMax = 24,
        .ql72Max = 24,
    };
    static constexpr PQ500Limits kTrzOn{
        .controllerName = &CIniSetting::m_CTL9,
        .boxMax = 48,
        .pathBoxMax = 6,
        .qlaMax = 48,
        .qleMax = 48,
        .qlyMax = 48,
        .ql72Max = 24,
    };
    return Get_ONOFF_TRZ() == 1 ? kTrzOn : kTrzOff;
}

std::string CConstCtrl_PQ500H_H::Get_Ctl_Name() const {
    return m_IniSetting.*Limits().controllerName;
}

int CConstCtrl_PQ500H_H::Get_Box_Max() const {
    return Limits().boxMax;
}

int CConstCtrl_PQ500H_H::Get_Path_Box_Max() const {
    return Limits().pathBoxMax;
}

int CConstCtrl_PQ500H_H::Get_QLA_Max() const {
    return Limits().qlaMax;
}

int CConstCtrl_PQ500H_H::Get_QLE_Max() const {
    return Limits().qleMax;
}

int CConstCtrl_PQ500H_H::Get_QLY_Max() const {
    return Limits().qlyMax;
}

int CConstCtrl_PQ500H_H::Get_QL72_Max() const {
    return Limits().ql72Max;
}
