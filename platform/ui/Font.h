// Font.h: a font by the system's face name and point size; the layer draws it with the
// substitute that exists on Linux ("Courier New" as Liberation Mono, "ＭＳ ゴシック" as IPAGothic,
// "ＭＳ Ｐゴシック" as IPAPGothic).
#pragma once

#include <string>
#include <string_view>

namespace ui {

struct Font {
    std::string face;   // the system's face name, UTF-8
    double points = 9;  // tenths count (7.5)
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// The Linux family that stands in for the system's face; other faces are kept as given.
std::string SubstituteFace(std::string_view face);

// The character height in pixels of points on the system's 96-dot-per-inch screen.
int PointsToPixels(double points);

}  // namespace ui
