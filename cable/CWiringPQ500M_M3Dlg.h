// CWiringPQ500M_M3Dlg.h: the ten-rack figure of the OKT R260, its controller named by m_CTL8.
#pragma once

#include "cable/CWiringPQ500Dlg.h"

class CWiringPQ500M_M3Dlg : public CWiringPQ500Dlg {
  public:
    CWiringPQ500M_M3Dlg();
};
