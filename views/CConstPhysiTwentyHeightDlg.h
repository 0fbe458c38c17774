// CConstPhysiTwentyHeightDlg.h: the physical diagram of three to nine racks of 20 heights, shown
// for every model whose configuration has that many racks (three racks of the ORN230 excepted).
// It keeps no marks and takes no selection colours; from four racks on it scrolls while a box is
// dragged near either edge. The classes CConstPhysiMH3Dlg to CConstPhysiMH9Dlg name its counts.
#pragma once

#include "views/PhysicalRackView.h"

class CConstPhysiTwentyHeightDlg : public PhysicalRackView {
  public:
    static constexpr int kHeights = 20;

    // racks: 3 to 9; the template is 114 + racks.
    explicit CConstPhysiTwentyHeightDlg(int racks);
};
