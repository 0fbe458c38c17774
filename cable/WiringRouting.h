// WiringRouting.h: what a cable figure draws over its boxes: the port symbols of every unit and
// every cable, each twice (controller 0 on the left side of the boxes, controller 1 on the
// right), with the pen that the highlight mode gives it. Figure coordinates, as WiringLayout.
#pragma once

#include <vector>

#include "cable/WiringLayout.h"
#include "platform/ui/Geometry.h"

// Pens by index: 0 dotted red, 1 solid red, 2 dotted blue, 3 solid blue, 4 dotted green,
// 5 solid green, 6 dotted purple, 7 solid purple; a highlighted side uses the solid one. Paths
// 0, 1, 4, 5 are red and blue, paths 2, 3, 6, 7 green and purple.
inline constexpr int kPenCount = 8;

struct Cable {
    ui::Point from, to;
    int pen = 0;
    friend bool operator==(const Cable&, const Cable&) = default;
};

// A 10 x 10 port symbol: a square is an OUT port, a circle an IN port.
struct PortFigure {
    ui::Rect rect;
    bool square = true;
    bool filled = false;  // an N/A port
    friend bool operator==(const PortFigure&, const PortFigure&) = default;
};

// The port symbols, unit by unit in box order; of the controller those of its first
// controllerPaths paths, controller 0's before controller 1's.
std::vector<PortFigure> PortFigures(const WiringLayout& layout, int controllerPaths);

// Every cable in drawing order: the controller's first cable of each path, then the box-to-box
// cables box by box and path by path. A mode the row does not serve draws as Standard.
std::vector<Cable> RouteCables(const WiringLayout& layout, int mode, int selectUnit);

// The next unit after box id on path, with a box; 0 for none.
int NextUnit(const WiringLayout& layout, int id, int path);
