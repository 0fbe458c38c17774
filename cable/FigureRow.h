// FigureRow.h: the numbers in which the cable figure views differ: how many racks and paths, how
// the slots of a rack stand, how tall the controller box is and where its ports are, which
// settings name is the controller's, whether QLI boxes take two slots, which label rule and
// which highlight modes apply. The layout and the routing are written once over such a row.
#pragma once

#include <string>

#include "settings/CIniSetting.h"

struct Offset {
    int x = 0, y = 0;
};

enum class LabelRule {
    FourPath,   // ids and codes after a 4-blank gap; empty positions 8 blanks
    EightPath,  // ids and codes after a 5-blank gap; empty positions no text
};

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
    int rack0Rows = 19;   // rows of rack 0 looked at, double-height boxes below counted
    int rack0Slots = 19;
    int rackSlots = 21;
    int controllerHeight = 53;
    std::string CIniSetting::*controllerName = &CIniSetting::m_CTL4;
    bool hasQli = true;
    LabelRule labels = LabelRule::FourPath;
    // The controller's OUT port squares by path and side (controller 0, 1), relative to its box;
    // a cable leaves a square 5 pixels below its top.
    Offset controllerPorts[8][2] = {
        {{30, 27}, {240, 27}}, {{30, 13}, {240, 13}}, {{50, 27}, {260, 27}}, {{50, 13}, {260, 13}}};
    int portedPaths = 4;     // paths whose controller ports are drawn
    int trzPortedPaths = 4;  // the same with the TRZ option on
    int maxMode = 9;         // higher modes draw as Standard
};

// The ten-rack figure of four paths and two controllers.
inline const FigureRow& TenRackRow() {
    static const FigureRow row{};
    return row;
}

// The ten-rack figure of eight paths (four of them with the TRZ option).
inline const FigureRow& EightPathRow() {
    static const FigureRow row = [] {
        FigureRow r;
        r.paths = 8;
        r.rack0Raise = 22;
        r.rack0Rows = 20;
        r.rack0Slots = 21;
        r.controllerHeight = 42;
        r.controllerName = &CIniSetting::m_CTL9;
        r.hasQli = false;
        r.labels = LabelRule::EightPath;
        constexpr int kPortX[8] = {230, 245, 265, 280, 10, 25, 45, 60};
        for (int p = 0; p < 8; ++p) {
            r.controllerPorts[p][0] = {kPortX[p], 23};
            r.controllerPorts[p][1] = {kPortX[p], 9};
        }
        r.trzPortedPaths = 8;
        r.maxMode = 13;
        return r;
    }();
    return row;
}
