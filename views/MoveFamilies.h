// MoveFamilies.h: what sets the move rules of one model family apart, as one row per family, and
// which family and controller names a model code has. The rules themselves are written once.
#pragma once

#include <array>
#include <string>

#include "settings/CIniSetting.h"

struct MoveFamily {
    const char* name;  // the family's operation name, for the trace
    // The path of the controller's logical cell at height 0; -1 when it stands outside the grid.
    int controllerSpotPath;
    // QLI boxes take two consecutive logical cells and move as pairs.
    bool qliPairs;
    // A physical position is read through the "A" half of a QLI box standing there.
    bool readsQliThroughA;
};

struct MoveModel {
    const MoveFamily* family;
    // Either name counts as the controller box; the second may be null.
    std::array<std::string CIniSetting::*, 2> controllerNames;
};

// The row of a model code; null for a code outside 0..13.
const MoveModel* MoveModelOf(int modelCode);
