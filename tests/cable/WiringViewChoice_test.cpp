/*
 * Checks WiringViewFor, which picks the cable figure view first by rack count and then by model
 * code. A code whose figure belongs to another rack count gives None.
 */
#include "cable/WiringViewChoice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    int racks, code;
    WiringViewKind kind;
};

TEST(WiringViewChoice, ByRackCountThenModelCode) {
    const Case kCases[] = {
        {"TwoRacksOktR210", 2, 7, WiringViewKind::PQ500S_S0},
        {"TwoRacksOktR220", 2, 10, WiringViewKind::PQ500S_S1},
        {"TwoRacksOrn210", 2, 0, WiringViewKind::XS},
        {"ThreeRacksOrn230", 3, 3, WiringViewKind::S},
        {"ThreeRacksOrnQx", 3, 4, WiringViewKind::None},
        {"FourRacksOrn250", 4, 5, WiringViewKind::None},
        {"NineRacksOrn250", 9, 5, WiringViewKind::None},
        {"TenRacksOrn250", 10, 5, WiringViewKind::MH10},
        {"TenRacksOktR240", 10, 11, WiringViewKind::PQ500M_M2},
        {"TenRacksOktR260", 10, 12, WiringViewKind::PQ500M_M3},
        {"TenRacksOrnQx", 10, 4, WiringViewKind::PQ},
        {"TenRacksOrnQxQl72", 10, 6, WiringViewKind::PQ},
        {"OneRackOrnQx", 1, 4, WiringViewKind::PQ},
    };
    // In these cases codes 4 and 6 give PQ at both 1 and 10 racks. Code 5 gives None at 4 and 9
    // racks and MH10 at 10.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WiringViewFor(c.racks, c.code), c.kind);
    }
}

TEST(WiringViewChoice, AnotherFamilysViewGivesNone) {
    const Case kCases[] = {
        {"Orn230TwoRacksNotTheOrn210Figure", 2, 2, WiringViewKind::None},
        {"Orn250TwoRacks", 2, 5, WiringViewKind::None},
        {"OktR240TwoRacks", 2, 11, WiringViewKind::None},
        {"Orn210TenRacksNotTheOrnQxFigure", 10, 0, WiringViewKind::None},
        {"OktR220OneRack", 1, 9, WiringViewKind::None},
        {"EightPathModel", 10, 13, WiringViewKind::None},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WiringViewFor(c.racks, c.code), c.kind);
    }
}

}  // namespace
