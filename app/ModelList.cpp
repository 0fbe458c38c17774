/*
 * Builds the model list from a fixed table. Each row names a display-name string of the settings,
 * an optional suffix string id and the model code the entry stands for. A row whose name is "off"
 * is skipped; otherwise the suffix text in the chosen language is appended. One name can therefore
 * give two entries, such as m_CTL5 with 6001 for code 7 and with 6002 for code 8.
 */
#include "app/ModelList.h"

#include "settings/CIniSetting.h"
#include "resources/StringTable.h"

namespace {

constexpr int kNoSuffix = 0;

struct Row {
    // A pointer to member, read from whichever settings object is passed to ModelListEntries.
    std::string CIniSetting::*name;
    int suffixId;
    int modelCode;
};

// The list order is fixed (the list is not sorted): OKT models first, then ORN.
constexpr Row kRows[] = {
    {&CIniSetting::m_CTL5, 6001, 7},       {&CIniSetting::m_CTL5, 6002, 8},
    {&CIniSetting::m_CTL6, 6001, 9},       {&CIniSetting::m_CTL6, 6002, 10},
    {&CIniSetting::m_CTL7, kNoSuffix, 11}, {&CIniSetting::m_CTL8, kNoSuffix, 12},
    {&CIniSetting::m_CTL9, kNoSuffix, 13}, {&CIniSetting::m_CTL1, 6001, 0},
    {&CIniSetting::m_CTL1, 6002, 1},       {&CIniSetting::m_CTL2, 6003, 2},
    {&CIniSetting::m_CTL2, 6004, 3},       {&CIniSetting::m_CTL3, kNoSuffix, 5},
    {&CIniSetting::m_CTL4, kNoSuffix, 4},  {&CIniSetting::m_CTL4, 6110, 6},
};

}  // namespace

std::vector<ModelListEntry> ModelListEntries(const CIniSetting& settings, int language) {
    std::vector<ModelListEntry> entries;
    for (const Row& row : kRows) {
        const std::string& name = settings.*row.name;
        if (name == "off") continue;
        std::string text = name;
        if (row.suffixId != kNoSuffix) text += res::StringText(res::LanguageId(row.suffixId, language));
        entries.push_back({std::move(text), row.modelCode});
    }
    return entries;
}

bool IsTraceImportModel(int modelCode) {
    return modelCode == 0 || modelCode == 1 || modelCode == 2 || modelCode == 3 || modelCode == 5;
}
