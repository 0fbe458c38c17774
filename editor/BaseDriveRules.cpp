/*
 * Decides the drive box count fields and preset from the kLayouts table and each type's display
 * name, parses typed counts, and rebuilds the model's unit list from a backup. kNames maps each
 * BoxType, by its enum value, to its name field, and IsOff tests that field for "off".
 */
#include "editor/BaseDriveRules.h"

#include <charconv>
#include <initializer_list>

#include "model/CConstCtrl_Base.h"
#include "settings/CIniSetting.h"

namespace {

using enum BoxType;

struct LayoutRow {
    std::initializer_list<BoxType> fields;
    // Tried in order, each when its name is not "off"; the last one applies in any case. Empty:
    // no preset.
    std::initializer_list<BoxType> preset;
};

// By layout code: the models whose default layout holds one drive box preset one count.
const LayoutRow kLayouts[] = {
    {{Qle, Qla}, {}},
    {{Qle, Qla, Qli}, {}},
    {{Qle, Qla, Qli, Qly}, {Qla, Qle, Qli, Qly}},
    {{Qle, Qla, Qli, Qlo}, {}},
    {{Qle, Qla, Qli, Qlo, Qly}, {Qla, Qle, Qli, Qlo, Qly}},
    {{Qle, Qla, Qly, Ql72}, {Qla, Qle, Ql72, Qly}},
    {{Qle, Qla, Qly, Ql72}, {}},
    {{Qle, Qla, Ql72}, {}},
};

constexpr std::array<std::string CIniSetting::*, kBoxTypeCount> kNames = {
    &CIniSetting::m_DRIVE_BOX1, &CIniSetting::m_DRIVE_BOX2, &CIniSetting::m_DRIVE_BOX3,
    &CIniSetting::m_DRIVE_BOX4, &CIniSetting::m_DRIVE_BOX5, &CIniSetting::m_DRIVE_BOX6,
};

bool IsOff(const CIniSetting& names, BoxType type) {
    return names.*kNames[static_cast<std::size_t>(type)] == "off";
}

std::optional<BoxType> PresetOf(const LayoutRow& row, const CIniSetting& names) {
    if (row.preset.size() == 0) return std::nullopt;
    for (BoxType type : row.preset)
        if (!IsOff(names, type)) return type;
    // Falls back to the last preset entry even when it is off. E.g. the row {Qla, Qle, Ql72, Qly}
    // with all four off presets Qly.
    return *(row.preset.end() - 1);
}

}  // namespace

CountFields FieldsOfLayout(int layoutCode, const CIniSetting& names) {
    const bool known = layoutCode >= 0 && layoutCode < static_cast<int>(std::size(kLayouts));
    // An unknown code reads row 0, so only Qle and Qla can show. Types not in the row stay false
    // in the zeroed array.
    const LayoutRow& row = kLayouts[known ? layoutCode : 0];
    CountFields fields;
    for (BoxType type : row.fields) fields.shown[static_cast<std::size_t>(type)] = !IsOff(names, type);
    fields.preset = PresetOf(row, names);
    return fields;
}

int ReadCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus, so a minus is rejected here. A trailing non-digit leaves
    // stop short of end, and an out-of-range value sets error; both give 0. So "12" gives 12,
    // while "1a", "-3" and "" give 0.
    const bool allDigits = !text.empty() && text.front() != '-' && error == std::errc{} && stop == end;
    return allDigits ? value : 0;
}

void RestoreBackup(CConstCtrl_Base& model, const std::vector<UnitRecord>& backup, int editMode,
                   const std::string& qliName) {
    model.m_ConstData.clear();
    // The edit mode is checked once. Each record then goes to the setter for its placement, with
    // QLI halves matched by their exact UnitData name.
    const bool logical = editMode == 0 || editMode == 1;
    for (const UnitRecord& record : backup) {
        if (logical)
            model.Set_Logical_Data(record);
        else if (record.UnitData == qliName)
            model.Set_P_Data_QLI_Array(record);
        else
            model.Set_Physical_Data(record);
    }
}
