// CConstCtrl_PQ500S_S1.h: the OKT R220 variant of its model family: the family's rules with these limits.
#pragma once

#include "model/CConstCtrl_PQ500S.h"
#include "model/PQ500Limits.h"
#include "model/PQ500Variant.h"

class CConstCtrl_PQ500S_S1 : public PQ500Variant<CConstCtrl_PQ500S, CConstCtrl_PQ500S_S1> {
  public:
    CConstCtrl_PQ500S_S1();
    ~CConstCtrl_PQ500S_S1() override;

    int Get_Path_Box_Max(int ql72OnPath) const override;
    int Get_SelectDrive_Box_Menu() const override;

    // The limits the variant operations give.
    const PQ500Limits& Limits() const;
};
