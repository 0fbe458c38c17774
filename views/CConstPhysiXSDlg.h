// CConstPhysiXSDlg.h: the ORN210 physical diagram of two racks of 21 heights (and that of any
// model whose configuration has two racks, but the OKT R210/R220): one over-limit mark painted.
#pragma once

#include "views/PhysicalRackView.h"

class CConstPhysiXSDlg : public PhysicalRackView {
  public:
    CConstPhysiXSDlg();
};
