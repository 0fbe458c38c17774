#include "settings/BoxCode.h"

#include <algorithm>

namespace {

constexpr std::size_t kOrnQxCodeLength = 6;

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsOrnQx(int modelCode) {
    return modelCode == 4 || modelCode == 6;
}

}  // namespace

bool IsValidBoxCode(std::string_view code) {
    return code.size() <= kBoxCodeMaxLength && std::all_of(code.begin(), code.end(), IsAsciiAlnum);
}

std::string PadBoxCode(std::string_view code, int modelCode) {
    std::string padded(code);
    if (code.empty() || code.size() >= kBoxCodeMaxLength) return padded;
    if (code.size() == kOrnQxCodeLength && IsOrnQx(modelCode)) return padded;
    padded.resize(kBoxCodeMaxLength, ' ');
    return padded;
}
