// SelectDriveRules.h: what the box selection dialog decides without a window: the entries a menu
// code offers and the one selected first, the box code's check and padding, and the placement of
// the chosen unit into the model.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/UnitRecord.h"

class CConstCtrl_Base;
class CIniSetting;

// The box kind of a menu entry: a drive box type, no box, or the controller box.
namespace box_kind {
inline constexpr int kQle = 0;
inline constexpr int kQla = 1;
inline constexpr int kQli = 2;
inline constexpr int kEmpty = 3;
inline constexpr int kController = 4;
inline constexpr int kQlo = 5;
inline constexpr int kQly = 6;
inline constexpr int kQl72 = 7;
}  // namespace box_kind

// Menu code of a position where only the controller box may stand.
inline constexpr int kControllerMenu = 2;

struct MenuEntry {
    int kind;
    std::string text;  // the display name; emptyText for no box
    bool operator==(const MenuEntry&) const = default;
};

// The entries of menuCode in their order: each box type whose display name (names, the
// current-language block) is not "off", then the "Empty" entry; the controller entry alone for
// menu code 2. A menu code without box types offers "Empty" alone.
std::vector<MenuEntry> MenuEntries(int menuCode, const CIniSetting& names, const std::string& controllerName,
                                   const std::string& emptyText);

// The entry selected when the dialog opens: the controller entry for menu code 2, else the first
// entry whose text is unitData, else the "Empty" entry; -1 when there is none.
int InitialSelection(const std::vector<MenuEntry>& entries, int menuCode, const std::string& unitData);

// The unit type a kind places: its display name, unitData for the controller, empty for no box.
std::string UnitTypeOf(int kind, const CIniSetting& names, const std::string& unitData);

// The longest box code of a kind: 15 for a QLO box, else 8.
std::size_t BoxCodeLimit(int kind);

// The message of a refused box code: 6108 for a QLO box, else 6646 (Japanese ids).
int BoxCodeMessage(int kind);

// The box code as it is stored for a unit of kind and unitType, or nothing when it is refused
// (a character that is no ASCII letter or digit, or more than BoxCodeLimit). A shorter code is
// padded with blanks to the limit, except a 6-character code of a unit named exactly "ORN QX".
std::optional<std::string> StoredBoxCode(std::string_view code, int kind, const std::string& unitType);

// Trailing blanks, tabs and line ends removed.
std::string TrimTrailingWhitespace(std::string_view text);

// One position of a diagram and what is to stand there.
struct Placement {
    int width = 0;         // logical path, or rack number
    int height = 0;        // logical row, or position in the rack
    int constKind = 0;     // 0 logical diagram, 1 physical diagram
    std::string unitType;  // empty: the position is cleared
    std::string serialNo;
    std::string qliId;  // the half mark of the unit that stood there
};

// The record that PlaceUnit places: the unit at the position of its diagram, (-1, -1) in the
// other one, without unit id; the half mark only for a QLI box (qliName).
UnitRecord RecordOf(const Placement& placement, const std::string& qliName);

// Places the unit into the model; 0 done, else the Japanese id of the refusal's message, with the
// model unchanged: 6637 when the other half of a QLI box would land on another box, 6633 when it
// would leave the diagram (after row 20, or before the first cell for a "B" half).
int PlaceUnit(CConstCtrl_Base& model, const Placement& placement, const std::string& qliName);
