// ResultCodes.h: the result codes of the model's operations; 0 is success, and a value never
// changes, since the editor's message table and the callers rely on it.
#pragma once

namespace rc {

inline constexpr int kOk = 0;
// A path carries more than two units after its first QLO unit.
inline constexpr int kQloFollowersOver = 54;
// The data cannot be handled (a QLI half without its partner, a lone half that cannot be completed).
inline constexpr int kSystemError = 99;

}  // namespace rc
