// Ids.h: the command ids every dialog shares and the results of a modal run.
#pragma once

namespace ui {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
// DoModal's result when the dialog cannot be made.
inline constexpr int kModalFailed = -1;

}  // namespace ui
