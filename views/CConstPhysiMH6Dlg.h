// CConstPhysiMH6Dlg.h: the physical diagram of 6 racks of 20 heights.
#pragma once

#include "views/CConstPhysiTwentyHeightDlg.h"

class CConstPhysiMH6Dlg : public CConstPhysiTwentyHeightDlg {
  public:
    CConstPhysiMH6Dlg() : CConstPhysiTwentyHeightDlg(6) {}
};
