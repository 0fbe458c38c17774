// CConstPhysiMH9Dlg.h: the physical diagram of 9 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH9Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH9Dlg() : CConstPhysiTwentyHeightDlg(9) {}
};
