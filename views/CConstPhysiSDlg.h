// CConstPhysiSDlg.h: the ORN230 physical diagram of three racks of 21 heights: one over-limit
// mark and the blue mark painted; a rack past the third reads as size 0.
#pragma once

#include "views/PhysicalRackView.h"

class CConstPhysiSDlg : public PhysicalRackView {
  public:
    CConstPhysiSDlg();
};
