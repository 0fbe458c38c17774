// FigureRow.h: the numbers in which the cable figure views differ: how many racks, how the slots
// of a rack stand, how tall the controller box is, and which settings name is the controller's.
// The layout and the routing are written once over such a row.
#pragma once

#include <string>

#include "settings/CIniSetting.h"

struct FigureRow {
    int racks = 10;
    int paths = 4;
    int originX = 5, originY = 500;  // left top of slot 0 of an ordinary rack, in the figure
    int rackPitch = 305;
    int boxWidth = 300;
    int slotPitch = 23;
    int slotHeight = 20;
    int tallHeight = 43;  // a box over two slots
    int tallHitHeight = 40;
    int rack0Raise = 33;  // rack 0 stands this much higher, to seat the controller box
    int rack0Slots = 19;
    int rackSlots = 21;
    int controllerHeight = 53;
    std::string CIniSetting::*controllerName = &CIniSetting::m_CTL4;
};

// The ten-rack figure of four paths and two controllers.
inline const FigureRow& TenRackRow() {
    static const FigureRow row{};
    return row;
}
