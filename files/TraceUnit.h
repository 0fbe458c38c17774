// TraceUnit.h: one unit entry read from the dumps of a maintenance trace.
#pragma once

#include <cstdint>
#include <string>

struct TraceUnit {
    std::uint8_t UnitNo = 0;    // the entry's own index once it is filled
    std::uint8_t PathNo = 0;    // logical path 0 to 3
    char Half = '\0';           // 'A' or 'B' for a half of a QLI box, else '\0'
    std::uint8_t TypeCode = 0;  // the type code of the dump; 0 marks an empty entry
    std::string BoxCode;        // at most 15 characters
    std::string TypeName;       // the display name of the unit's type
};
