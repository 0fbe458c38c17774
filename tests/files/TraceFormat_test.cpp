/*
 * Checks how FormatTrace fills printf-style conversions with the listed values. Each conversion
 * takes the next value, whatever its type, and a missing or null value still gives text instead of
 * a failure.
 */
#include "files/TraceFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTrace, ReplacesEachConversionByTheNextValue) {
    const std::string path = "/x/plan.csv";
    EXPECT_EQ(FormatTrace("CFileOperation::Get_Model, called. param=%d", {-1}),
              "CFileOperation::Get_Model, called. param=-1");
    EXPECT_EQ(FormatTrace("RACK[%d] is invalid. value=%s", {3, "100"}), "RACK[3] is invalid. value=100");
    EXPECT_EQ(FormatTrace("path=%s code=%x", {path, 255}), "path=/x/plan.csv code=ff");
    EXPECT_EQ(FormatTrace("no conversion", {}), "no conversion");
}

TEST(FormatTrace, SurvivesFormatsThatDoNotMatchTheirValues) {
    EXPECT_EQ(FormatTrace("%d and %s", {7}), "7 and %s");
    EXPECT_EQ(FormatTrace("%s", {42}), "42");
    EXPECT_EQ(FormatTrace("%d", {"text"}), "text");
    // %% gives one percent sign, while %n and a lone trailing % are copied as they stand.
    EXPECT_EQ(FormatTrace("100%% %n %", {1}), "100% %n %");
    EXPECT_EQ(FormatTrace("%s", {static_cast<const char*>(nullptr)}), "");
}

}  // namespace
