#include "platform/ui/Font.h"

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
    for (const Substitute& s : kSubstitutes) {
        if (s.face == face) return std::string(s.family);
    }
    return std::string(face);
}

int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

namespace detail {

QFont ToQFont(const Font& font) {
    QFont q(ToQ(SubstituteFace(font.face)));
    q.setPixelSize(PointsToPixels(font.points));
    q.setBold(font.bold);
    q.setStyleStrategy(QFont::PreferMatch);
    return q;
}

}  // namespace detail
}  // namespace ui
