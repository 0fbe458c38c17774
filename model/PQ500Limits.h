// PQ500Limits.h: the constants of one variant of the OKT model families, which the family
// rules read through the variant operations.
#pragma once

#include <string>

#include "settings/CIniSetting.h"

struct PQ500Limits {
    std::string CIniSetting::*controllerName;
    int boxMax;      // drive boxes in all
    int pathBoxMax;  // boxes on one path
    int qlaMax;
    int qleMax;
    int qlyMax;
    int ql72Max;
    // OKT R210/R220 variants only: the path limit while the path holds ql72Max QL72 boxes, and
    // the box menu of a drive box position.
    int pathBoxMaxFullQl72 = 0;
    int boxMenu = 0;
};
