// CConstPhysiMH3Dlg.h: the physical diagram of 3 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH3Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH3Dlg() : CConstPhysiTwentyHeightDlg(3) {}
};
