// CWiringPQ500Dlg.h: the cable figure view of the OKT R210 to R260 arrays: the ten-rack frame
// without QLI boxes, with the controller box, its ports and its label as the array's row says.
// The final classes name the row.
#pragma once

#include "cable/CWiringPQDlg.h"

class CWiringPQ500Dlg : public CWiringPQDlg {
  protected:
    explicit CWiringPQ500Dlg(const FigureRow& row) : CWiringPQDlg(kFormTemplate, row) {}

  private:
    static constexpr int kFormTemplate = 131;
};
