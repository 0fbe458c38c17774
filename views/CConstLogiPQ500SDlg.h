// CConstLogiPQ500SDlg.h: the logical diagram of the OKT R210 and R220: one path of 21 heights, the
// controller at the bottom; the count block of the shared template stays hidden.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiPQ500SDlg : public LogicalDiagramView {
  public:
    CConstLogiPQ500SDlg();
};
