// Paint.h: the drawing calls of a device context as a list, which is both what the layer paints
// (replayed on a Qt painter) and what the test library reads; inside the layer only.
#pragma once

#include <QPainter>
#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace ui::detail {

struct PaintOp {
    enum class Kind { Line, Polyline, Rectangle, Ellipse, Fill, Text, Bitmap };
    Kind kind = Kind::Line;
    Pen pen;                    // as drawn: a styled pen wider than 1 pixel is solid
    Brush brush;                // Rectangle, Ellipse, Fill
    Rect rect;                  // Rectangle, Ellipse, Fill, Text
    std::vector<Point> points;  // Line (two), Polyline
    std::string text;           // Text: as shown, mnemonic marks resolved
    Font font;
    Color textColor, bkColor;
    bool opaque = true;  // Text: the background is filled
    unsigned format = 0;
    Bitmap bitmap;  // Bitmap, drawn at rect's left top
};

struct PaintList {
    std::vector<PaintOp> ops;
};

void Replay(const PaintList& list, QPainter& painter);

}  // namespace ui::detail
