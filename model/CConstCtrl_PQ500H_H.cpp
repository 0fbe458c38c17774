/*
 * Supplies one family variant's limits by choosing one of two static tables through Get_ONOFF_TRZ.
 * With TRZ on, the total, Qla, Qle and Qly caps double from 24 to 48, while the path cap stays 6
 * and Ql72 stays 24.
 */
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

int CConstCtrl_PQ500H_H::Get_Path_Box_Max() const {
    return Limits().pathBoxMax;
}
