// CConstPhysiMH10Dlg.h: the ORN250 physical diagram of ten racks: five over-limit marks and the blue mark.
#pragma once

#include "views/CConstPhysiTenRackDlg.h"

class CConstPhysiMH10Dlg : public CConstPhysiTenRackDlg {
  public:
    CConstPhysiMH10Dlg();
};
