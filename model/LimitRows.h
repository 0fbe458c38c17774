// LimitRows.h: the rows of box-count and drive-slot limits that a model rule class owns; the
// counting rules read them and are written once for all classes.
#pragma once

// What a unit is for the counting rules, from its display name.
enum class UnitKind { Other, Qle, Qla, Qli, Qlo, Qly, Ql72, Controller };

// A set of unit kinds.
using KindSet = unsigned;
constexpr KindSet KindBit(UnitKind kind) {
    return 1u << static_cast<unsigned>(kind);
}
constexpr KindSet kNoKinds = 0;

// One number per drive box kind and the controller box.
struct PerKind {
    int qle = 0;
    int qla = 0;
    int qli = 0;
    int qlo = 0;
    int qly = 0;
    int ql72 = 0;
    int controller = 0;

    constexpr int Of(UnitKind kind) const {
        switch (kind) {
            case UnitKind::Qle:
                return qle;
            case UnitKind::Qla:
                return qla;
            case UnitKind::Qli:
                return qli;
            case UnitKind::Qlo:
                return qlo;
            case UnitKind::Qly:
                return qly;
            case UnitKind::Ql72:
                return ql72;
            case UnitKind::Controller:
                return controller;
            case UnitKind::Other:
                return 0;
        }
        return 0;
    }
};

// A type limit of BoxLimits for a type the model does not carry.
inline constexpr int kNotCarried = -1;

// The box-count limits of a model in its current mode: the largest count of each type, and of the
// drive boxes in all.
struct BoxLimits {
    int qle = kNotCarried;
    int qla = kNotCarried;
    int qli = kNotCarried;
    int qlo = kNotCarried;
    int qly = kNotCarried;
    int ql72 = kNotCarried;
    int total = 0;
    int ql72InTotal = 1;         // what one QL72 box counts in the total
    int controllerInTotal = 0;   // the controller box counted in the total
    bool needsDriveBox = false;  // no drive box at all is refused
};

// How many boxes one logical path may hold: the weight of each kind, and the path maximum
// (0 where the model's variant operation gives it).
struct PathBoxRule {
    PerKind weights{};
    int pathMax = 0;
};

// A walk that adds up drive slots box by box in fill order and marks the box that passes its
// limit; limit 0 means the class has no such walk.
struct SlotWalk {
    int limit = 0;
    KindSet counted = kNoKinds;
    // A QLO box that takes the total above the limit passes only as the n-th counted box when all n
    // are QLO boxes (0: never): in the array walk as the crossing box, in the path walk by raising
    // that path's limit to its total.
    int allQloBoxes = 0;
    bool marksCell = true;         // the crossing box gets its logical cell mark
    bool booksPathShare = true;    // the array excess is booked to the crossing box's path
    bool mirrorsPathSlot = false;  // the array counters are path 0's counters as well
};

// A limit that depends on the drive size (index 0 2.5-inch, 1 3.5-inch), used when a count reaches
// a given number; count 0 means the limit never changes.
struct RaisedLimit {
    int atQliCount = 0;
    int bySize[2] = {0, 0};
};

// Drive slots of each path against a path limit, without counters or marks; limit 0: none.
struct PathSlotTotal {
    int limit = 0;
    KindSet counted = kNoKinds;
    RaisedLimit raised{};  // when the path holds that many QLI halves
};

// Drive slots of box counts against a limit; limit 0: none.
struct DriveNumRule {
    int limit = 0;
    KindSet counted = kNoKinds;  // of QLA, QLE, QLI and QLY, the products tested one by one
    bool testsSum = false;
    RaisedLimit raised{};  // of the sum, when the QLI count is reached and only the controller is added
};

// Every drive-slot rule of a class.
struct DriveSlotRules {
    int logicalCellBase = 4000;  // cell id of path 0, row 0 of the logical view
    int overLimitEntries = 0;    // mark entries the class clears (0: it keeps no marks)
    SlotWalk arrayWalk{};
    SlotWalk pathWalk{};
    PathSlotTotal pathTotal{};
    DriveNumRule driveNum{};
};
