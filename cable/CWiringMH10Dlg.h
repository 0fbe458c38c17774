// CWiringMH10Dlg.h: the cable figure view of the ORN250: ten racks whose boxes are stacked by
// their height in units, QLI boxes and QLO boxes with two N/A ports, on the ten-rack frame.
#pragma once

#include "cable/CWiringPQDlg.h"

class CWiringMH10Dlg : public CWiringPQDlg {
  public:
    CWiringMH10Dlg();
};
