// MoveMessages.h: the messages (Japanese ids) with which the move rules refuse a drop.
#pragma once

#include "views/MoveRules.h"

namespace move_message {

inline constexpr int kControllerMoved = 6619;  // the controller box location cannot be changed
inline constexpr int kNotBetweenQli = 6632;    // only exchanged between boxes of the "%1" type
inline constexpr int kCannotSetHere = 6633;    // unable to set at the specified location
inline constexpr int kRightSideTaken = 6634;   // a unit exists on the right side
inline constexpr int kCannotSetHereB = 6635;   // unable to set at the specified location (the "B" half)
inline constexpr int kLeftSideTaken = 6636;    // a unit exists on the left side
inline constexpr int kSystemError = 6699;

// Refused with message and without rewriting the view.
inline constexpr MoveOutcome Refused(int message) {
    return {1, message, false, false};
}

}  // namespace move_message
