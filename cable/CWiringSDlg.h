// CWiringSDlg.h: the cable figure view of the ORN230: three racks whose boxes are stacked by their
// height in units, the two paths from a controller box in row 0 of both, QLI boxes over two
// paths and QLO boxes with two N/A ports.
#pragma once

#include "cable/CWiringPQDlg.h"

class CWiringSDlg : public CWiringPQDlg {
  public:
    CWiringSDlg();
};
