// CWiringPQ500HDlg.h: the cable figure view of the eight-path model: the ten-rack figure with
// eight paths, the ports of paths 4 to 7 on the controller with the TRZ option on, no QLI boxes,
// its own label rule and the highlight modes 0 to 13. Its concrete class names the row.
#pragma once

#include "cable/CWiringPQDlg.h"

class CWiringPQ500HDlg : public CWiringPQDlg {
  protected:
    CWiringPQ500HDlg(int templateId, const FigureRow& row) : CWiringPQDlg(templateId, row) {}
};
