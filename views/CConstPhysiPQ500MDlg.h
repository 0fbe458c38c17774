// CConstPhysiPQ500MDlg.h: the OKT R240/R260 physical diagram of ten racks: three over-limit marks, of which
// the editor paints the first.
#pragma once

#include "views/CConstPhysiTenRackDlg.h"

class CConstPhysiPQ500MDlg : public CConstPhysiTenRackDlg {
  public:
    CConstPhysiPQ500MDlg();
};
