/*
 * Maps result codes to message string ids and builds the text shown. A few codes have fixed rows,
 * the rule codes use 6600 + code, and every other code falls back to the system error message.
 */
#include "editor/ResultMessage.h"

#include "resources/StringTable.h"
#include "settings/CIniSetting.h"

namespace {

// Codes whose message is not 6600 + code, or that insert a box name.
struct Row {
    int code;
    ResultMessage message;
};
// This table is searched before the plain rule ranges, so codes 1 to 3 and 32 get their box name
// here. Codes 55 and 56 share message 6109 but insert different box names.
constexpr Row kSpecialRows[] = {
    {1, {6601, 1}},  {2, {6602, 2}},  {3, {6603, 3}},  {32, {6632, 3}}, {51, {6104, 4}},
    {52, {6105, 0}}, {53, {6106, 0}}, {54, {6700, 0}}, {55, {6109, 5}}, {56, {6109, 6}},
};

bool IsPlainRuleCode(int code) {
    // For example, code 10 gives id 6610, while code 45 falls to 6699.
    return (code >= 1 && code <= 40) || code == 47 || code == 48 || (code >= 57 && code <= 67);
}

const std::string& BoxName(const CIniSetting& s, int entry) {
    const std::string* names[] = {&s.m_DRIVE_BOX1, &s.m_DRIVE_BOX2, &s.m_DRIVE_BOX3,
                                  &s.m_DRIVE_BOX4, &s.m_DRIVE_BOX5, &s.m_DRIVE_BOX6};
    // entry must be 1..6. ResultMessageText calls this only when boxEntry is non-zero, and the
    // table holds only 1..6.
    return *names[entry - 1];
}

}  // namespace

ResultMessage MessageForCode(int code) {
    for (const Row& row : kSpecialRows)
        if (row.code == code) return row.message;
    if (IsPlainRuleCode(code)) return {6600 + code, 0};
    return {kSystemErrorMessage, 0};
}

std::string ResultMessageText(int code, int language, const CIniSetting& settings) {
    const ResultMessage m = MessageForCode(code);
    const std::string_view text = res::StringText(res::LanguageId(m.id, language));
    if (m.boxEntry == 0) return std::string(text);
    return res::ReplacePercentOne(text, BoxName(settings, m.boxEntry));
}
