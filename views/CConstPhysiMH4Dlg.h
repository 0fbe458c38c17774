// CConstPhysiMH4Dlg.h: the physical diagram of 4 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH4Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH4Dlg() : CConstPhysiTwentyHeightDlg(4) {}
};
