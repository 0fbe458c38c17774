// CConstCtrl_PQ500H_H.h: the OKT R280 variant of its model family: the family's rules with these limits.
#pragma once

#include "model/CConstCtrl_PQ500H.h"
#include "model/PQ500Limits.h"
#include "model/PQ500Variant.h"

class CConstCtrl_PQ500H_H : public PQ500Variant<CConstCtrl_PQ500H, CConstCtrl_PQ500H_H> {
  public:
    CConstCtrl_PQ500H_H();
    ~CConstCtrl_PQ500H_H() override;

    int Get_Path_Box_Max() const override;

    // The limits the variant operations give, for the current TRZ state.
    const PQ500Limits& Limits() const;
};
