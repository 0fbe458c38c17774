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
// A path holds more units than the path before it: 8, 9, 10 for paths 1, 2, 3.
inline constexpr int kPathAboveBefore = 8;
// A path holds two or more units more than the next path: 11, 12, 13 for paths 0, 1, 2.
inline constexpr int kPathBeyondNext = 11;
// A unit of a path follows an empty cell: 14 to 17 for paths 0 to 3.
inline constexpr int kPathGap = 14;
// The mounted units exceed the size of the racks.
inline constexpr int kRackOver = 18;
// The controller box must be set (it is missing, or another unit stands in its spot).
inline constexpr int kSetController = 25;
// No drive box is set.
inline constexpr int kSetDriveBox = 28;
// A second controller box in rack 0.
inline constexpr int kSecondController = 33;
// A box stands below the controller box in rack 0.
inline constexpr int kBoxBelowController = 47;
// One logical path holds more boxes than allowed.
inline constexpr int kPathBoxesOver = 48;
// More QLO boxes than the model allows.
inline constexpr int kQloOver = 51;
// QLO boxes outside 360HDD mode.
inline constexpr int kQloOutside360Hdd = 52;
// A path carries more than two units after its first QLO unit.
inline constexpr int kQloFollowersOver = 54;
// More QLY boxes than the model allows.
inline constexpr int kQlyOver = 55;
// More QL72 boxes than the model allows.
inline constexpr int kQl72Over = 56;
// The balance and gap rules of paths 4-7: 57-59 as 8-10, 60-62 as 11-13, 63-66 as 14-17.
inline constexpr int kTrzPathAboveBefore = 57;
inline constexpr int kTrzPathBeyondNext = 60;
inline constexpr int kTrzPathGap = 63;
// Units on paths 4-7 while the TRZ option is off.
inline constexpr int kTrzPathUnused = 67;
// The data cannot be handled (a QLI half without its partner, a lone half that cannot be completed).
inline constexpr int kSystemError = 99;

}  // namespace rc
