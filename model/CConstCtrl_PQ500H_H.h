// CConstCtrl_PQ500H_H.h: the OKT R280 variant of its model family: the family's rules with these limits.
#pragma once

#include <string>

#include "model/CConstCtrl_PQ500H.h"
#include "model/PQ500Limits.h"

class CConstCtrl_PQ500H_H : public CConstCtrl_PQ500H {
  public:
    CConstCtrl_PQ500H_H();
    ~CConstCtrl_PQ500H_H() override;

    std::string Get_Ctl_Name() const override;
    int Get_Box_Max() const override;
    int Get_Path_Box_Max() const override;
    int Get_QLA_Max() const override;
    int Get_QLE_Max() const override;
    int Get_QLY_Max() const override;
    int Get_QL72_Max() const override;

    // The limits the variant operations give, for the current TRZ state.
    const PQ500Limits& Limits() const;
};
