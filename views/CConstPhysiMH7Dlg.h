// CConstPhysiMH7Dlg.h: the physical diagram of 7 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH7Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH7Dlg() : CConstPhysiTwentyHeightDlg(7) {}
};
