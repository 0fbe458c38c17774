/*
 * Checks the unit and rack records as plain values. A default unit has four empty texts and four
 * positions of -1. A copy changes independently of its source and compares equal after
 * reassignment. A default rack is zero in both fields.
 */
#include "model/UnitRecord.h"

#include <gtest/gtest.h>

#include "model/RackRecord.h"

namespace {

TEST(UnitRecord, DefaultHasEmptyTextsAndNoPosition) {
    const UnitRecord unit;
    EXPECT_EQ(unit, (UnitRecord{"", "", "", "", -1, -1, -1, -1}));
}

TEST(UnitRecord, CopyIsIndependent) {
    UnitRecord first{"QLE", "#01", "SN1", "", 1, 2, 0, 3};
    UnitRecord copy = first;
    copy.UnitID = "#07";
    EXPECT_EQ(first.UnitID, "#01");
    copy = first;
    EXPECT_EQ(copy, first);
}

TEST(RackRecord, StartsWithBothFieldsZero) {
    EXPECT_EQ(RackRecord{}, (RackRecord{0, 0}));
}

}  // namespace
