// CConstCtrl_PQ500S_S0.h: the OKT R210 variant of its model family: the family's rules with these limits.
#pragma once

#include <string>

#include "model/CConstCtrl_PQ500S.h"
#include "model/PQ500Limits.h"

class CConstCtrl_PQ500S_S0 : public CConstCtrl_PQ500S {
  public:
    CConstCtrl_PQ500S_S0();
    ~CConstCtrl_PQ500S_S0() override;

    std::string Get_Ctl_Name() const override;
    int Get_Box_Max() const override;
    int Get_Path_Box_Max(int ql72OnPath) const override;
    int Get_QLA_Max() const override;
    int Get_QLE_Max() const override;
    int Get_QLY_Max() const override;
    int Get_QL72_Max() const override;
    int Get_SelectDrive_Box_Menu() const override;
    int Get_BaseDrive_Layout() const override;

    // The limits the variant operations give.
    const PQ500Limits& Limits() const;
};
