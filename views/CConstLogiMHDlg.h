// CConstLogiMHDlg.h: the logical diagram of the ORN250: four paths of 21 heights, the path
// captions below and the drive slot counts of every path above the grid.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiMHDlg : public LogicalDiagramView {
  public:
    CConstLogiMHDlg();
};
