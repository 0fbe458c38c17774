// CConstCtrl_PQ500M_M2.h: the OKT R240 variant of its model family: the family's rules with these limits.
#pragma once

#include "model/CConstCtrl_PQ500M.h"
#include "model/PQ500Limits.h"
#include "model/PQ500Variant.h"

class CConstCtrl_PQ500M_M2 : public PQ500Variant<CConstCtrl_PQ500M, CConstCtrl_PQ500M_M2> {
  public:
    CConstCtrl_PQ500M_M2();
    ~CConstCtrl_PQ500M_M2() override;

    int Get_Path_Box_Max() const override;

    // The limits the variant operations give.
    const PQ500Limits& Limits() const;
};
