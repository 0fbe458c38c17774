// CConstPhysiMH5Dlg.h: the physical diagram of 5 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH5Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH5Dlg() : CConstPhysiTwentyHeightDlg(5) {}
};
