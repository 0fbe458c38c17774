// UnitRecord.h: one placed unit (the controller box, a drive box, or one half of a QLI box)
// with its position in the logical and in the physical diagram at once.
#pragma once

#include <string>

// Coordinates of a unit that stands in no cell of a diagram.
inline constexpr int kNotPlaced = -1;
// Logical coordinates of the controller box drawn outside the logical grid.
inline constexpr int kControllerSpot = -2;
// Highest logical row and highest position in a rack (both counted from 0 at the bottom).
inline constexpr int kTopRow = 20;
inline constexpr int kTopPosition = 20;

// Half marks of a QLI box: first half, second half, and a first half whose second half is missing.
inline constexpr const char* kQliHalfA = "A";
inline constexpr const char* kQliHalfB = "B";
inline constexpr const char* kQliLoneA = "a";

struct UnitRecord {
    std::string UnitData;  // the unit's type as its current display name
    std::string UnitID;    // "#%02d", both halves of a QLI box share it
    std::string SerialNo;  // box code or serial number
    std::string QLI_ID;    // "A", "B", "a" or empty
    int L_PathNo = kNotPlaced;
    int L_Height = kNotPlaced;
    int P_RackNo = kNotPlaced;
    int P_Height = kNotPlaced;

    bool operator==(const UnitRecord&) const = default;
};
