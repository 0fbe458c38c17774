// CConstPhysiPQDlg.h: the ORN QX physical diagram of ten racks (and of any model code whose rack count has no
// view of its own): five over-limit marks.
#pragma once

#include "views/CConstPhysiTenRackDlg.h"

class CConstPhysiPQDlg : public CConstPhysiTenRackDlg {
  public:
    CConstPhysiPQDlg();
};
