// WiringRouting.h: what a cable figure draws over its boxes: the port symbols of every unit and
// every cable, each twice (controller 0 on the left side of the boxes, controller 1 on the
// right), with the pen that the highlight mode gives it. Figure coordinates, as WiringLayout.
#pragma once

#include <vector>

#include "cable/WiringLayout.h"
#include "platform/ui/Geometry.h"

// Pens by index: 0 dotted red, 1 solid red, 2 dotted blue, 3 solid blue, 4 dotted green,
// 5 solid green, 6 dotted purple, 7 solid purple; a highlighted side uses the solid one.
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
    friend bool operator==(const PortFigure&, const PortFigure&) = default;
};

// The port symbols, unit by unit in box order.
std::vector<PortFigure> PortFigures(const WiringLayout& layout);

// Every cable in drawing order: the controller's first cable of each path, then the box-to-box
// cables box by box and path by path. A mode outside 0 to 9 draws as Standard.
std::vector<Cable> RouteCables(const WiringLayout& layout, int mode, int selectUnit);

// The next unit after box id on path, with a box; 0 for none.
int NextUnit(const WiringLayout& layout, int id, int path);
