// TraceInfo.h: what the dump parsers read from a maintenance trace: the array's serial number,
// its model kind, the controller flag and the unit entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/TraceUnit.h"

struct TraceInfo {
    static constexpr int kUnitCount = 97;
    // Model kinds, from the model letter of the trace's version text.
    static constexpr std::uint8_t kOrn210 = 10, kOrn230 = 11, kOrn250 = 12;

    std::string CtlSerialNo;     // at most 8 characters
    std::uint8_t ModelKind = 0;  // kOrn210, kOrn230 or kOrn250
    std::uint8_t CtlFlag = 0;    // 0 or 1
    std::array<TraceUnit, kUnitCount> Unit{};
};
