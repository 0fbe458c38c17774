// ModelConstants.h: the constants that set one model rule class apart (racks, paths, the
// controller box, the dialog codes and the default layout), one row per class.
#pragma once

#include <string>

#include "settings/CIniSetting.h"
#include "model/LimitRows.h"

// The drive box that the default layout of a new configuration puts above the controller box.
enum class DefaultDriveBox {
    None,                  // the controller box alone
    DefaultType,           // one box of the settings' default type, whatever that type is
    DefaultTypeOrQliPair,  // the same, but a QLI pair when the default type is the QLI type
};

struct ModelConstants {
    const char* className;  // the class name in traces
    // Largest rack count; a new configuration gets this many racks of the largest size.
    int maxRackNum;
    // Height units the rack rules count for the controller box; rack 0 must be at least this big.
    int controllerHeight;
    int pathNum;  // paths of the logical diagram
    // Logical spot of the controller box; kControllerSpot twice when it stands outside the grid.
    int controllerPath;
    int controllerRow;
    // Display name of the controller box in the settings; null where Get_Ctl_Name gives it.
    std::string CIniSetting::*controllerName;
    int layoutCode;  // count fields of the drive box count dialog
    int boxMenu;     // box menu of the box selection dialog for a drive box position
    DefaultDriveBox defaultBox;
    const char* qliHalfBUnitId;  // unit id of the "B" half of a default QLI pair
    PathBoxRule pathBox{};       // boxes on one logical path
    DriveSlotRules slots{};      // drive slots of the array and of each path

    bool ControllerInGrid() const { return controllerPath >= 0; }
};
