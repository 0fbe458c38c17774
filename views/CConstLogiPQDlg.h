// CConstLogiPQDlg.h: the logical diagram of the ORN QX: four paths of 21 heights, every box
// read alike, and the drive slot counts only for the model with QL72 boxes.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiPQDlg : public LogicalDiagramView {
  public:
    CConstLogiPQDlg();
    // The editor hands the kept over-limit ids only to the view of the model with QL72 boxes.
    int PresetOverLimitIdCount() const override;
};
