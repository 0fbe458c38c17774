// CConstPhysiPQ500SDlg.h: the OKT R210/R220 physical diagram of two racks of 21 heights: one
// over-limit mark painted.
#pragma once

#include "views/PhysicalRackView.h"

class CConstPhysiPQ500SDlg : public PhysicalRackView {
  public:
    CConstPhysiPQ500SDlg();
};
