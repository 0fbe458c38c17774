/*
 * Maps a model code and the model's path or rack count to the name of a diagram view class through
 * fixed switches and if chains. Model codes 7 to 10 select the small variants, and codes 11 and 12
 * select the middle ones.
 */
#include "editor/ViewChoice.h"

#include <array>

namespace {

bool IsOktSmall(int modelCode) {
    return modelCode >= 7 && modelCode <= 10;
}

bool IsOktMiddle(int modelCode) {
    return modelCode == 11 || modelCode == 12;
}

// Indexed by rack count. PhysicalViewName reads it only for counts 3 to 9, so the first three
// entries are never returned.
constexpr std::array<std::string_view, 10> kRackViews = {
    "",
    "",
    "",
    "CConstPhysiMH3Dlg",
    "CConstPhysiMH4Dlg",
    "CConstPhysiMH5Dlg",
    "CConstPhysiMH6Dlg",
    "CConstPhysiMH7Dlg",
    "CConstPhysiMH8Dlg",
    "CConstPhysiMH9Dlg",
};

}  // namespace

// Any path count other than 1, 2 or 8 falls to the default case. For example, 4 paths with model 5
// gives "CConstLogiMHDlg".
std::string_view LogicalViewName(int modelCode, int paths) {
    switch (paths) {
        case 1:
            return IsOktSmall(modelCode) ? "CConstLogiPQ500SDlg" : "CConstLogiXSDlg";
        case 2:
            return IsOktMiddle(modelCode) ? "CConstLogiPQ500MDlg" : "CConstLogiSDlg";
        case 8:
            return modelCode == 13 ? "CConstLogiPQ500HDlg" : "";
        default:
            return modelCode == 5 ? "CConstLogiMHDlg" : "CConstLogiPQDlg";
    }
}

std::string_view PhysicalViewName(int modelCode, int racks) {
    if (racks == 2) return IsOktSmall(modelCode) ? "CConstPhysiPQ500SDlg" : "CConstPhysiXSDlg";
    // Three racks reach the table below only for models other than 2 and 3, giving
    // "CConstPhysiMH3Dlg".
    if (racks == 3 && (modelCode == 2 || modelCode == 3)) return "CConstPhysiSDlg";
    if (racks >= 3 && racks <= 9) return kRackViews[static_cast<std::size_t>(racks)];
    if (modelCode == 5) return "CConstPhysiMH10Dlg";
    if (IsOktMiddle(modelCode)) return "CConstPhysiPQ500MDlg";
    if (modelCode == 13) return "CConstPhysiPQ500HDlg";
    return "CConstPhysiPQDlg";
}
