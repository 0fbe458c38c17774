// CConstPhysiMH8Dlg.h: the physical diagram of 8 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH8Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH8Dlg() : CConstPhysiTwentyHeightDlg(8) {}
};
