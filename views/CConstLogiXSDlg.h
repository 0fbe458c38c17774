// CConstLogiXSDlg.h: the logical diagram of the ORN210: one path of 21 heights, the controller
// at the bottom, and the drive slot counts of the path.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiXSDlg : public LogicalDiagramView {
  public:
    CConstLogiXSDlg();
};
