// CWiringPQ500S_S1Dlg.h: the two-rack figure of the OKT R220, its controller named by m_CTL6.
#pragma once

#include "cable/CWiringPQ500Dlg.h"

class CWiringPQ500S_S1Dlg : public CWiringPQ500Dlg {
  public:
    CWiringPQ500S_S1Dlg();
};
