// ResultCodes.h: the result codes of the model's operations; 0 is success, and a value never
// changes, since the editor's message table and the callers rely on it.
#pragma once

namespace rc {

inline constexpr int kOk = 0;
// More QLE boxes than the model allows.
inline constexpr int kQleOver = 1;
// More QLA boxes than the model allows.
inline constexpr int kQlaOver = 2;
// More QLI boxes than the model allows.
inline constexpr int kQliOver = 3;
// More drive boxes in all than the model allows.
inline constexpr int kBoxTotalOver = 4;
// Check_Exist_BaseUnit only, and not an error code of its own: no controller box was found
// (the rule chains report it as 25).
inline constexpr int kNoController = 1;
// The array's drive slots exceed the model's limit.
inline constexpr int kArraySlotsOver = 5;
// The drive slots of one path exceed the path limit.
inline constexpr int kPathSlotsOver = 6;
// No drive box at all.
inline constexpr int kNoDriveBox = 7;
// A second controller box in rack 0.
inline constexpr int kSecondController = 33;
// A box stands below the controller box in rack 0.
inline constexpr int kBoxBelowController = 47;
// One logical path holds more boxes than allowed.
inline constexpr int kPathBoxesOver = 48;
// More QLO boxes than the model allows.
inline constexpr int kQloOver = 51;
// A path carries more than two units after its first QLO unit.
inline constexpr int kQloFollowersOver = 54;
// More QLY boxes than the model allows.
inline constexpr int kQlyOver = 55;
// More QL72 boxes than the model allows.
inline constexpr int kQl72Over = 56;
// The data cannot be handled (a QLI half without its partner, a lone half that cannot be completed).
inline constexpr int kSystemError = 99;

}  // namespace rc
