// CConstLogiSDlg.h: the logical diagram of the ORN230: two paths, the controller in the
// full-width bottom cell, and the drive slot counts of both paths.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiSDlg : public LogicalDiagramView {
  public:
    CConstLogiSDlg();
};
