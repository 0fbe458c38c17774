// CConstLogiPQ500HDlg.h: the logical diagram of the OKT R280: eight paths of 21 heights, paths 4-7
// only while the model offers the TRZ option, scrolled sideways, also while a box is dragged
// near either edge. It shows no marks.
#pragma once

#include "views/LogicalDiagramView.h"

class CConstLogiPQ500HDlg : public LogicalDiagramView {
  public:
    CConstLogiPQ500HDlg();
    // Scrolls one line left while the pointer is at client x 0..74, one line right above 380.
    ui::DropEffect OnDragOver(const ui::DataObject& data, ui::Point point) override;
};
