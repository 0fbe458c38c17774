/*
 * Turns a font description into a QFont: a face name with a known replacement is swapped for that
 * family, the point size becomes a pixel size at 96 pixels per inch, and the bold flag is copied.
 */
#include "platform/ui/Font.h"

#include <cmath>

#include "platform/ui/detail/QtText.h"

namespace ui {
namespace {

struct Substitute {
    std::string_view face;
    std::string_view family;
};

constexpr Substitute kSubstitutes[] = {
    {"Courier New", "Liberation Mono"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

}  // namespace

std::string SubstituteFace(std::string_view face) {
    // Only exact face names are replaced; any other face passes unchanged.
    for (const Substitute& s : kSubstitutes) {
        if (s.face == face) return std::string(s.family);
    }
    return std::string(face);
}

int PointsToPixels(double points) {
    // 9 points give 9 * 96 / 72 = 12 pixels; 10 points give 13.33, rounded to 13.
    return static_cast<int>(std::lround(points * 96 / 72));
}

namespace detail {

QFont ToQFont(const Font& font) {
    QFont q(ToQ(SubstituteFace(font.face)));
    q.setPixelSize(PointsToPixels(font.points));
    q.setBold(font.bold);
    // PreferMatch asks Qt's font matcher to keep the exact pixel size requested.
    q.setStyleStrategy(QFont::PreferMatch);
    return q;
}

}  // namespace detail
}  // namespace ui
