/*
 * Holds the rules behind the box selection dialog, apart from any window: which box types a menu
 * code lists, which entry starts selected, a box code's length limit and stored form, and how a
 * chosen unit is written into the model. Entries are built from the settings' display names,
 * looked up through a kind-to-member table. PlaceUnit turns a placement into a unit record and
 * routes it to the logical or physical setter, with QLI boxes going through their own calls.
 */
#include "editor/SelectDriveRules.h"

#include <algorithm>
#include <initializer_list>

#include "model/CConstCtrl_Base.h"
#include "settings/BoxCode.h"
#include "settings/CIniSetting.h"

namespace {

using namespace box_kind;

struct MenuRow {
    int menuCode;
    // The order here is the order of the list. Types whose name is "off" are dropped.
    std::initializer_list<int> kinds;  // the box types, before the "Empty" entry
};

// A menu code absent from this table lists only the Empty entry.
const MenuRow kMenus[] = {
    {0, {kQle, kQla, kQli}},
    {1, {kQle, kQla}},
    {4, {kQle, kQla, kQli, kQlo}},
    {6, {kQle, kQla, kQli, kQly}},
    {7, {kQle, kQla, kQli, kQlo, kQly}},
    {8, {kQle, kQla, kQly, kQl72}},
    {9, {kQle, kQla, kQl72}},
};

struct KindName {
    int kind;
    std::string CIniSetting::*name;
};

constexpr KindName kKindNames[] = {
    {kQle, &CIniSetting::m_DRIVE_BOX1}, {kQla, &CIniSetting::m_DRIVE_BOX2},
    {kQli, &CIniSetting::m_DRIVE_BOX3}, {kQlo, &CIniSetting::m_DRIVE_BOX4},
    {kQly, &CIniSetting::m_DRIVE_BOX5}, {kQl72, &CIniSetting::m_DRIVE_BOX6},
};

// Returns null for a kind without a name row, such as the controller or Empty.
const std::string* BoxName(int kind, const CIniSetting& names) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return &(names.*k.name);
    return nullptr;
}

constexpr std::size_t kQloCodeLimit = 15;
constexpr std::size_t kOrnQxCodeLength = 6;
constexpr const char* kOrnQxName = "ORN QX";

constexpr int kMsgQloBoxCode = 6108;
constexpr int kMsgBoxCode = 6646;
constexpr int kMsgNotHere = 6633;
constexpr int kMsgRightTaken = 6637;

// Set_Logical_QLI_A: 1 the next cell holds another box, 2 the next cell is beyond row 20.
constexpr int kNextCellTaken = 1;

bool IsQli(const Placement& p, const std::string& qliName) {
    // An empty unit type never counts as QLI.
    return !p.unitType.empty() && p.unitType == qliName;
}

int MessageOfQliResult(int result, const std::string& qliId) {
    if (result == 0) return 0;
    // A "B" half's only refusal is the missing cell before it, which lies outside the diagram.
    const bool rightTaken = result == kNextCellTaken && qliId != kQliHalfB;
    // For example, result 1 for an A half gives the right-taken message. Result 2, or result 1 for
    // a B half, gives the not-here message.
    return rightTaken ? kMsgRightTaken : kMsgNotHere;
}

}  // namespace

std::vector<MenuEntry> MenuEntries(int menuCode, const CIniSetting& names, const std::string& controllerName,
                                   const std::string& emptyText) {
    // The controller menu offers only the controller, with the name the caller passes, and has no
    // Empty entry.
    if (menuCode == kControllerMenu) return {{kController, controllerName}};
    std::vector<MenuEntry> entries;
    const auto row = std::find_if(std::begin(kMenus), std::end(kMenus),
                                  [menuCode](const MenuRow& r) { return r.menuCode == menuCode; });
    if (row != std::end(kMenus)) {
        for (int kind : row->kinds) {
            // Every kind listed in kMenus has a row in kKindNames, so the pointer here is not
            // null.
            const std::string& name = *BoxName(kind, names);
            if (name != "off") entries.push_back({kind, name});
        }
    }
    // Empty is always the last entry, so a box menu never yields -1 from InitialSelection.
    entries.push_back({kEmpty, emptyText});
    return entries;
}

int InitialSelection(const std::vector<MenuEntry>& entries, int menuCode, const std::string& unitData) {
    const auto indexOf = [&entries](auto pred) {
        const auto it = std::find_if(entries.begin(), entries.end(), pred);
        return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
    };
    if (menuCode == kControllerMenu) return indexOf([](const MenuEntry& e) { return e.kind == kController; });
    // A box is matched when its display text equals the unit's data. With no match, including a
    // matched type that was dropped as "off", Empty is selected.
    const int named =
        indexOf([&unitData](const MenuEntry& e) { return e.kind != kEmpty && e.text == unitData; });
    return named >= 0 ? named : indexOf([](const MenuEntry& e) { return e.kind == kEmpty; });
}

std::string UnitTypeOf(int kind, const CIniSetting& names, const std::string& unitData) {
    // The controller keeps the unit's existing data as its type. Empty has no name row and gives
    // an empty type.
    if (kind == kController) return unitData;
    const std::string* name = BoxName(kind, names);
    return name ? *name : std::string();
}

std::size_t BoxCodeLimit(int kind) {
    // QLO codes are limited to 15 characters; every other kind uses kBoxCodeMaxLength.
    return kind == kQlo ? kQloCodeLimit : kBoxCodeMaxLength;
}

int BoxCodeMessage(int kind) {
    return kind == kQlo ? kMsgQloBoxCode : kMsgBoxCode;
}

std::optional<std::string> StoredBoxCode(std::string_view code, int kind, const std::string& unitType) {
    const std::size_t limit = BoxCodeLimit(kind);
    if (!IsValidBoxCode(code, limit)) return std::nullopt;
    // A six-character code on a unit typed ORN QX is stored as entered. Every other valid code
    // goes through PadBoxCodeTo with the kind's limit.
    if (code.size() == kOrnQxCodeLength && unitType == kOrnQxName) return std::string(code);
    return PadBoxCodeTo(code, limit);
}

std::string TrimTrailingWhitespace(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n\v\f");
    // Text that is empty or all whitespace yields an empty string.
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

UnitRecord RecordOf(const Placement& placement, const std::string& qliName) {
    UnitRecord r;
    r.UnitData = placement.unitType;
    r.SerialNo = placement.serialNo;
    // The QLI id is recorded only for QLI units; other units keep the record's default.
    if (IsQli(placement, qliName)) r.QLI_ID = placement.qliId;
    // constKind 0 writes the logical path and row; any other value writes the rack and position.
    // For example, constKind 1 with width 2 and height 5 gives P_RackNo 2 and P_Height 5.
    int& first = placement.constKind == 0 ? r.L_PathNo : r.P_RackNo;
    int& second = placement.constKind == 0 ? r.L_Height : r.P_Height;
    first = placement.width;
    second = placement.height;
    return r;
}

int PlaceUnit(CConstCtrl_Base& model, const Placement& placement, const std::string& qliName) {
    const UnitRecord record = RecordOf(placement, qliName);
    const bool qli = IsQli(placement, qliName);
    if (placement.constKind == 0) {
        // Only the logical QLI setter's result is turned into a message id. The other setters'
        // results are not read, and 0 is returned for them.
        if (qli) return MessageOfQliResult(model.Set_Logical_Data_QLI(record), placement.qliId);
        model.Set_Logical_Data(record);
    } else if (qli) {
        model.Set_Physical_Data_QLI(record);
    } else {
        model.Set_Physical_Data(record);
    }
    return 0;
}
