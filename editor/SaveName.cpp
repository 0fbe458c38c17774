/*
 * Builds the file name Save proposes, from the display name of the model code and a sanitized
 * serial, working throughout in code page 932 bytes.
 */
#include "editor/SaveName.h"

#include <array>
#include <cstring>

#include "settings/CIniSetting.h"

namespace {

constexpr int kModelCodeCount = 14;

// Indexed by model code. Code 6 is named by the sixth box type rather than by a controller name.
constexpr std::array<std::string CIniSetting::*, kModelCodeCount> kNames{
    &CIniSetting::m_CTL1, &CIniSetting::m_CTL1, &CIniSetting::m_CTL2,       &CIniSetting::m_CTL2,
    &CIniSetting::m_CTL4, &CIniSetting::m_CTL3, &CIniSetting::m_DRIVE_BOX6, &CIniSetting::m_CTL5,
    &CIniSetting::m_CTL5, &CIniSetting::m_CTL6, &CIniSetting::m_CTL6,       &CIniSetting::m_CTL7,
    &CIniSetting::m_CTL8, &CIniSetting::m_CTL9,
};

bool IsLeadByte(unsigned char c) {
    // These are the code page 932 lead-byte ranges. A lead byte and its trail byte are copied
    // together, so a trail byte equal to a reserved character is not replaced.
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsUnsafe(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::strchr("\\/:*?\"<>|", c) != nullptr;
}

std::string TrimRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    // An empty or all-whitespace serial becomes empty.
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace

std::string SaveDisplayName(int modelCode, const CIniSetting& settings) {
    if (modelCode < 0 || modelCode >= kModelCodeCount) return {};
    return settings.*kNames[modelCode];
}

std::string SerialForFileName(std::string_view serial) {
    const std::string trimmed = TrimRight(serial);
    std::string safe;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const auto c = static_cast<unsigned char>(trimmed[i]);
        // A lead byte in the last position has no trail byte and is tested as a single byte.
        if (IsLeadByte(c) && i + 1 < trimmed.size()) {
            safe += trimmed.substr(i, 2);
            ++i;
        } else if (c == '.' && i + 1 < trimmed.size() && trimmed[i + 1] == '.') {
            safe += '_';
            ++i;
        } else {
            safe += IsUnsafe(c) ? '_' : static_cast<char>(c);
        }
    }
    return safe;
}

std::string ProposedFileName(int modelCode, const CIniSetting& settings, std::string_view serial) {
    const std::string name = SaveDisplayName(modelCode, settings);
    const std::string safeSerial = SerialForFileName(serial);
    // For example, a serial of "12 " gives NAME_12.csv, and an empty serial gives NAME.csv.
    return safeSerial.empty() ? name + ".csv" : name + "_" + safeSerial + ".csv";
}
