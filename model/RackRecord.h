// RackRecord.h: one rack of a configuration, its number and its size in height units.
#pragma once

struct RackRecord {
    int RackNo = 0;
    int RackUnitSize = 0;

    bool operator==(const RackRecord&) const = default;
};
