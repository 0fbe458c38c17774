/*
 * Validates an optional box code as at most a given number of ASCII letters and digits. It also
 * pads a code with blanks to a fixed length. A six-character code for model code 4 or 6 is the one
 * case kept as it is.
 */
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

bool IsValidBoxCode(std::string_view code, std::size_t maxLength) {
    return code.size() <= maxLength && std::all_of(code.begin(), code.end(), IsAsciiAlnum);
}

std::string PadBoxCodeTo(std::string_view code, std::size_t length) {
    std::string padded(code);
    // "AB12" padded to 8 becomes "AB12" followed by four blanks. An empty code stays empty, so
    // blanks never stand for an absent code.
    if (!code.empty() && code.size() < length) padded.resize(length, ' ');
    return padded;
}

std::string PadBoxCode(std::string_view code, int modelCode) {
    if (code.size() == kOrnQxCodeLength && IsOrnQx(modelCode)) return std::string(code);
    return PadBoxCodeTo(code, kBoxCodeMaxLength);
}
