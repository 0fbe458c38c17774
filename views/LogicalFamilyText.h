// LogicalFamilyText.h: the cell texts of the logical views by model family: how the controller,
// a QLI half, a QLO box and any other unit read in the logical diagram of each family.
#pragma once

#include "views/CellText.h"

enum class LogicalFamily {
    Orn250,    // QLI halves with their letter, the short serial of a QLO box
    Orn230,    // as the ORN250, with the controller in the wide bottom cell
    Orn210,    // the controller; every box alike
    OrnQx,     // every unit alike, no half letter
    OktSmall,  // the controller; five blanks before a box's unit id
    OktLarge,  // one blank before the unit id
};

// The texts of unit in the logical view of family: its own cell's, and for a lone "a" QLI half
// of the ORN250 and ORN230 also the B text of the next cell in fill order.
LogicalTexts LogicalFamilyCellText(LogicalFamily family, const UnitRecord& unit, const CIniSetting& settings);
