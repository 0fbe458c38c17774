// Color.h: a colour of the system's windows. The system writes colours blue first (0x00BBGGRR,
// so 0x0000FF is red); FromColorRef turns that form into a Color once, here.
#pragma once

#include <cstdint>

namespace ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

constexpr Color FromColorRef(std::uint32_t colorRef) {
    return RGB(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

constexpr std::uint32_t ToColorRef(Color c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
           static_cast<std::uint32_t>(c.b) << 16;
}

// The colour of dialog and button faces.
Color ButtonFaceColor();

}  // namespace ui
