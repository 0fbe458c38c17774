// CWiringPQ500S_S0Dlg.h: the two-rack figure of the OKT R210, its controller named by m_CTL5.
#pragma once

#include "cable/CWiringPQ500Dlg.h"

class CWiringPQ500S_S0Dlg : public CWiringPQ500Dlg {
  public:
    CWiringPQ500S_S0Dlg();
};
