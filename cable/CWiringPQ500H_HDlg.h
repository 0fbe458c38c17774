// CWiringPQ500H_HDlg.h: the eight-path figure of the OKT R280: ten racks, the controller named by
// m_CTL9 in a 42-pixel box, rack 0 raised by 22 pixels with 20 rows.
#pragma once

#include "cable/CWiringPQ500HDlg.h"

class CWiringPQ500H_HDlg : public CWiringPQ500HDlg {
  public:
    CWiringPQ500H_HDlg();
};
