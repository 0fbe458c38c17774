// CWiringXSDlg.h: the cable figure view of the ORN210: two racks of 21 fixed positions and one
// path; the controller's controller 1 port and cable show only with two controllers.
#pragma once

#include "cable/CWiringPQDlg.h"

class CWiringXSDlg : public CWiringPQDlg {
  public:
    CWiringXSDlg();
};
