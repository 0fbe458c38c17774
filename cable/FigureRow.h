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
    FourPath,   // ids and codes after a 4-blank gap, QLI boxes with both ids
    FiveBlank,  // ids and codes after a 5-blank gap
    Stacked,    // ids after a 4-blank gap, codes padded to 15 where the QLO type is offered
    Separated,  // first 2 (controller) or 5 blanks before the id, after a relabel 1 or 4
};

struct FigureRow {
    int racks = 10;
    int paths = 4;
    int originX = 5, originY = 500;  // left top of slot 0 of an ordinary rack, in the figure
    int rackPitch = 305;
    int boxWidth = 300;
    int slotPitch = 23;
    int slotHeight = 20;
    int tallHeight = 43;  // the tall box: over two slots, or of 5 units when stacked
    int tallHitHeight = 40;
    std::string CIniSetting::*tallName = &CIniSetting::m_DRIVE_BOX6;
    // The tall box's ports: OUT squares, IN circles, filled N/A squares (when it has them), and
    // where cables leave and arrive, by side.
    Offset tallSquares[2] = {{45, 12}, {270, 18}};
    Offset tallCircles[2] = {{20, 12}, {245, 18}};
    bool tallHasNa = false;
    Offset tallNa[2] = {};
    Offset tallOut[2] = {{45, 20}, {270, 26}};
    Offset tallIn[2] = {{20, 20}, {245, 26}};
    int qliHitHeight = 43;
    // Stacked racks: boxes rise from the bottom by their height in units of the rack, with no
    // grid of slots: a tall box 5 units, a QLI box 4, the controller 3, any other 2.
    bool stacked = false;
    int rackUnits = 42;
    int rack0Raise = 33;  // rack 0 stands this much higher, to seat the controller box
    int rack0Rows = 19;   // rows of rack 0 looked at, double-height boxes below counted
    int rack0Slots = 19;
    int rackSlots = 21;
    int controllerHeight = 53;
    int controllerUnits = 3;  // the controller's height in rack units, when stacked
    std::string CIniSetting::*controllerName = &CIniSetting::m_CTL4;
    bool hasQli = true;
    bool hasTall = true;
    // The logical row of a path's first box: 1 where the controller stands in row 0 of the grid.
    int firstRow = 0;
    LabelRule labels = LabelRule::FourPath;
    // Of the five-blank rule: whether the controller's label carries its unit id, whether the
    // boxes are first labelled for the toggles (else with the unit id only), and whether an
    // empty position is labelled at all.
    bool controllerUnitId = false;
    bool initialFromToggles = false;
    bool emptyLabeled = true;
    // Of the separated rule: whether box codes are padded to 15 where the QLO type is offered.
    bool padCodes = false;
    // The controller's OUT port squares by path and side (controller 0, 1), relative to its box;
    // a cable leaves a square 5 pixels below its top.
    Offset controllerPorts[8][2] = {
        {{30, 27}, {240, 27}}, {{30, 13}, {240, 13}}, {{50, 27}, {260, 27}}, {{50, 13}, {260, 13}}};
    int portedPaths = 4;     // paths whose controller ports are drawn
    int trzPortedPaths = 4;  // the same with the TRZ option on
    int cabledPaths = 4;     // paths whose controller cables are drawn
    int maxMode = 9;         // higher modes draw as Standard
    // Whether the form scrolls over the figure; else the figure fits its frame without scroll bars.
    bool formScrolls = true;
    // Whether the controller's second port and its controller 1 cable need a Dual configuration.
    bool secondControllerByDual = false;
    // Whether Rack To Rack draws only the cables into a higher rack, and no other cable.
    bool rackToRackForwardOnly = false;
    // Whether, outside Standard and SelectUnit, a unit is near-white only when it is cabled to
    // another (else whenever a unit stands there).
    bool colourByCabling = false;
};

// The ten-rack figure of four paths and two controllers.
inline const FigureRow& TenRackRow() {
    static const FigureRow row{};
    return row;
}

// What the OKT figures share: no QLI boxes and the five-blank labels; of the ten-rack ones also
// rack 0 raised by 22 pixels with 20 rows over a 42-pixel controller box.
inline FigureRow OktRow(std::string CIniSetting::*controllerName, int racks) {
    FigureRow r;
    r.racks = racks;
    r.controllerName = controllerName;
    r.hasQli = false;
    r.labels = LabelRule::FiveBlank;
    r.rack0Raise = racks == 10 ? 22 : 0;
    r.rack0Rows = racks == 10 ? 20 : 21;
    r.rack0Slots = 21;
    r.controllerHeight = racks == 10 ? 42 : 20;
    return r;
}

// The ten-rack figure of eight paths (four of them with the TRZ option).
inline const FigureRow& EightPathRow() {
    static const FigureRow row = [] {
        FigureRow r = OktRow(&CIniSetting::m_CTL9, 10);
        r.paths = 8;
        r.initialFromToggles = true;
        r.emptyLabeled = false;
        constexpr int kPortX[8] = {230, 245, 265, 280, 10, 25, 45, 60};
        for (int p = 0; p < 8; ++p) {
            r.controllerPorts[p][0] = {kPortX[p], 23};
            r.controllerPorts[p][1] = {kPortX[p], 9};
        }
        r.trzPortedPaths = 8;
        r.cabledPaths = 8;
        r.maxMode = 13;
        return r;
    }();
    return row;
}

// The two-rack figure of the OKT R210 and R220: a 20-pixel controller box with one port for
// each controller, whose label carries its unit id.
inline FigureRow TwoRackOktRow(std::string CIniSetting::*controllerName) {
    FigureRow r = OktRow(controllerName, 2);
    r.controllerUnitId = true;
    r.controllerPorts[0][0] = {40, 5};
    r.controllerPorts[0][1] = {250, 5};
    r.portedPaths = r.trzPortedPaths = r.cabledPaths = 1;
    r.formScrolls = false;
    return r;
}

// The ten-rack figure of the OKT R240 and R260: a 42-pixel controller box with two ports for
// each controller at its right end.
inline FigureRow TenRackOktRow(std::string CIniSetting::*controllerName) {
    FigureRow r = OktRow(controllerName, 10);
    r.controllerPorts[0][0] = {265, 23};
    r.controllerPorts[1][0] = {280, 23};
    r.controllerPorts[0][1] = {265, 9};
    r.controllerPorts[1][1] = {280, 9};
    r.portedPaths = r.trzPortedPaths = r.cabledPaths = 2;
    return r;
}

// The ten-rack figure of the ORN250: stacked racks, QLO boxes as the tall boxes with two N/A
// ports, a 30-pixel controller box with controller 0's ports at its left end.
inline const FigureRow& StackedRow() {
    static const FigureRow row = [] {
        FigureRow r;
        r.stacked = true;
        r.controllerName = &CIniSetting::m_CTL3;
        r.controllerHeight = 30;
        r.tallName = &CIniSetting::m_DRIVE_BOX4;
        r.tallHeight = r.tallHitHeight = 53;
        r.qliHitHeight = 40;
        r.tallSquares[0] = {26, 19};
        r.tallSquares[1] = {265, 25};
        r.tallCircles[0] = {7, 19};
        r.tallCircles[1] = {246, 25};
        r.tallHasNa = true;
        r.tallNa[0] = {45, 19};
        r.tallNa[1] = {284, 25};
        r.tallOut[0] = {26, 24};
        r.tallOut[1] = {265, 30};
        r.tallIn[0] = {7, 24};
        r.tallIn[1] = {246, 30};
        const Offset ports[4][2] = {
            {{27, 17}, {240, 17}}, {{27, 3}, {240, 3}}, {{47, 17}, {260, 17}}, {{47, 3}, {260, 3}}};
        for (int p = 0; p < 4; ++p)
            for (int side = 0; side < 2; ++side) r.controllerPorts[p][side] = ports[p][side];
        r.labels = LabelRule::Stacked;
        return r;
    }();
    return row;
}

// What the ORN230 and ORN210 figures share: 20-pixel boxes and controller, the separated labels,
// the first box of a path in row 1 after the controller in row 0.
inline FigureRow SmallOrnRow(std::string CIniSetting::*controllerName, int racks, int paths) {
    FigureRow r;
    r.racks = racks;
    r.paths = r.portedPaths = r.trzPortedPaths = r.cabledPaths = paths;
    r.controllerName = controllerName;
    r.controllerHeight = 20;
    r.rack0Raise = 0;
    r.rack0Rows = r.rack0Slots = 21;
    r.labels = LabelRule::Separated;
    r.initialFromToggles = false;
    r.firstRow = 1;
    return r;
}

// The ORN230 figure: three stacked racks of two paths, a controller of 2 units with one port per
// path and side, QLO boxes of 5 units with two N/A ports, QLI boxes of 4 that select by 40 pixels.
inline const FigureRow& ThreeRackRow() {
    static const FigureRow row = [] {
        FigureRow r = SmallOrnRow(&CIniSetting::m_CTL2, 3, 2);
        const FigureRow& stacked = StackedRow();
        r.stacked = true;
        r.controllerUnits = 2;
        r.tallName = stacked.tallName;
        r.tallHeight = r.tallHitHeight = stacked.tallHeight;
        r.qliHitHeight = stacked.qliHitHeight;
        for (int side = 0; side < 2; ++side) {
            r.tallSquares[side] = stacked.tallSquares[side];
            r.tallCircles[side] = stacked.tallCircles[side];
            r.tallNa[side] = stacked.tallNa[side];
            r.tallOut[side] = stacked.tallOut[side];
            r.tallIn[side] = stacked.tallIn[side];
        }
        r.tallHasNa = true;
        r.controllerPorts[0][0] = {27, 5};
        r.controllerPorts[1][0] = {47, 5};
        r.controllerPorts[0][1] = {242, 5};
        r.controllerPorts[1][1] = {262, 5};
        r.padCodes = true;
        return r;
    }();
    return row;
}

// The ORN210 figure: two racks of 21 fixed positions and one path, ordinary boxes only; the
// controller's controller 1 port and cable only with two controllers.
inline const FigureRow& TwoRackRow() {
    static const FigureRow row = [] {
        FigureRow r = SmallOrnRow(&CIniSetting::m_CTL1, 2, 1);
        r.hasQli = false;
        r.hasTall = false;
        r.controllerPorts[0][0] = {40, 5};
        r.controllerPorts[0][1] = {250, 5};
        r.secondControllerByDual = true;
        r.rackToRackForwardOnly = true;
        r.colourByCabling = true;
        return r;
    }();
    return row;
}
