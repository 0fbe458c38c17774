// CConstPhysiPQ500HDlg.h: the OKT R280 physical diagram of ten racks: no marks.
#pragma once

#include "views/CConstPhysiTenRackDlg.h"

class CConstPhysiPQ500HDlg : public CConstPhysiTenRackDlg {
  public:
    CConstPhysiPQ500HDlg();
};
