// CWiringPQ500M_M2Dlg.h: the ten-rack figure of the OKT R240, its controller named by m_CTL7.
#pragma once

#include "cable/CWiringPQ500Dlg.h"

class CWiringPQ500M_M2Dlg : public CWiringPQ500Dlg {
  public:
    CWiringPQ500M_M2Dlg();
};
