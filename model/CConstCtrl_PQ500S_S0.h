// CConstCtrl_PQ500S_S0.h: the OKT R210 variant of its model family: the family's rules with these limits.
#pragma once

#include "model/CConstCtrl_PQ500S.h"
#include "model/PQ500Limits.h"
#include "model/PQ500Variant.h"

class CConstCtrl_PQ500S_S0 : public PQ500Variant<CConstCtrl_PQ500S, CConstCtrl_PQ500S_S0> {
  public:
    CConstCtrl_PQ500S_S0();
    ~CConstCtrl_PQ500S_S0() override;

    int Get_Path_Box_Max(int ql72OnPath) const override;
    int Get_SelectDrive_Box_Menu() const override;
    int Get_BaseDrive_Layout() const override;

    // The limits the variant operations give.
    const PQ500Limits& Limits() const;
};
