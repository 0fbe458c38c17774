/*
 * Tests which logical and physical view class names LogicalViewName and PhysicalViewName give for
 * a model code and a count. For code 5 the physical name follows the count, and counts 0 and 11
 * both give the name for 10. Code 6 has no logical view.
 */
#include "editor/ViewChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewChoice, TheViewClassFollowsTheModelCodeAndTheCount) {
    struct Case {
        int code, count;
        const char* logical;
        const char* physical;
    };
    const Case kCases[] = {
        {0, 1, "CConstLogiXSDlg", "CConstPhysiPQDlg"},
        {0, 2, "CConstLogiSDlg", "CConstPhysiXSDlg"},
        {7, 1, "CConstLogiPQ500SDlg", "CConstPhysiPQDlg"},
        {9, 2, "CConstLogiSDlg", "CConstPhysiPQ500SDlg"},
        {2, 3, "CConstLogiPQDlg", "CConstPhysiSDlg"},
        {5, 3, "CConstLogiMHDlg", "CConstPhysiMH3Dlg"},
        {5, 4, "CConstLogiMHDlg", "CConstPhysiMH4Dlg"},
        {4, 9, "CConstLogiPQDlg", "CConstPhysiMH9Dlg"},
        {5, 10, "CConstLogiMHDlg", "CConstPhysiMH10Dlg"},
        {5, 0, "CConstLogiMHDlg", "CConstPhysiMH10Dlg"},
        {5, 11, "CConstLogiMHDlg", "CConstPhysiMH10Dlg"},
        {11, 10, "CConstLogiPQDlg", "CConstPhysiPQ500MDlg"},
        {12, 1, "CConstLogiXSDlg", "CConstPhysiPQ500MDlg"},
        {13, 8, "CConstLogiPQ500HDlg", "CConstPhysiMH8Dlg"},
        {13, 10, "CConstLogiPQDlg", "CConstPhysiPQ500HDlg"},
        {6, 8, "", "CConstPhysiMH8Dlg"},
        {4, 10, "CConstLogiPQDlg", "CConstPhysiPQDlg"},
    };
    for (const Case& c : kCases) {
        // The trace joins code and count into one number, e.g. code 5 with count 10 shows 510.
        SCOPED_TRACE(c.code * 100 + c.count);
        EXPECT_EQ(LogicalViewName(c.code, c.count), c.logical);
        EXPECT_EQ(PhysicalViewName(c.code, c.count), c.physical);
    }
    // Two more logical cases that have no row in the table.
    EXPECT_EQ(LogicalViewName(11, 2), "CConstLogiPQ500MDlg");
    EXPECT_EQ(LogicalViewName(2, 2), "CConstLogiSDlg");
}

}  // namespace
