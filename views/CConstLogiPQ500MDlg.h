// CConstLogiPQ500MDlg.h: the logical diagram of the OKT R240 and R260: two paths of 21 heights and
// their captions, no counts.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiPQ500MDlg : public LogicalDiagramView {
  public:
    CConstLogiPQ500MDlg();
};
