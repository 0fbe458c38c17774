// CConstCtrl_PQ500M_M3.h: the OKT R260 variant of its model family: the family's rules with these limits.
#pragma once

#include <string>

#include "model/CConstCtrl_PQ500M.h"
#include "model/PQ500Limits.h"

class CConstCtrl_PQ500M_M3 : public CConstCtrl_PQ500M {
  public:
    CConstCtrl_PQ500M_M3();
    ~CConstCtrl_PQ500M_M3() override;

    std::string Get_Ctl_Name() const override;
    int Get_Box_Max() const override;
    int Get_Path_Box_Max() const override;
    int Get_QLA_Max() const override;
    int Get_QLE_Max() const override;
    int Get_QLY_Max() const override;
    int Get_QL72_Max() const override;

    // The limits the variant operations give.
    const PQ500Limits& Limits() const;
};
