/*
 * Tests the names proposed when a configuration is saved. SaveDisplayName maps model codes 0 to 13
 * to English display names and any other code to an empty string. ProposedFileName joins that name
 * and the cleaned box serial with "_" and adds ".csv".
 */
#include "editor/SaveName.h"

#include <gtest/gtest.h>

#include "tests/support/TestSettings.h"

namespace {

TEST(SaveName, DisplayNameOfEveryModelCode) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    const char* const kNames[] = {"ORN210",   "ORN210",   "ORN230",   "ORN230",   "ORN QX",
                                  "ORN250",   "QL72",     "OKT R210", "OKT R210", "OKT R220",
                                  "OKT R220", "OKT R240", "OKT R260", "OKT R280"};
    // Some code pairs share a name, for example 0 and 1, 2 and 3, 7 and 8, and 9 and 10.
    for (int code = 0; code < 14; ++code) EXPECT_EQ(SaveDisplayName(code, s), kNames[code]) << code;
    EXPECT_EQ(SaveDisplayName(14, s), "");
    EXPECT_EQ(SaveDisplayName(-1, s), "");
}

TEST(SaveName, ProposedNameWithAndWithoutSerial) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    struct Case {
        const char* name;
        int code;
        std::string serial;
        std::string proposed;
    };
    // Trailing blanks are cut, and a serial of blanks only drops the "_" part. Path parts, the
    // forbidden characters and control characters turn into underscores, while single dots stay.
    // The control-character serial is built with an explicit length of 6 and a split literal so
    // that "\x01" and "c" stay two characters. After lead byte 0x83, the 0x5c byte is kept as part
    // of a double-byte character.
    const Case kCases[] = {
        {"EmptySerial", 5, "", "ORN250.csv"},
        {"BlanksOnly", 0, "        ", "ORN210.csv"},
        {"TrailingBlanksGo", 0, "AB12    ", "ORN210_AB12.csv"},
        {"InnerBlankStays", 0, "AB 12", "ORN210_AB 12.csv"},
        {"Ql72ModelTakesTheBoxName", 6, "ABC123", "QL72_ABC123.csv"},
        {"PathOutsideTheFolder", 5, "../../x", "ORN250_____x.csv"},
        {"AbsolutePath", 5, "/etc/passwd", "ORN250__etc_passwd.csv"},
        {"ForbiddenCharacters", 5, "a\\b:c*d?e\"f<g>h|i", "ORN250_a_b_c_d_e_f_g_h_i.csv"},
        {"ControlCharacters", 5,
         std::string("a\tb\x01"
                     "c\x7f",
                     6),
         "ORN250_a_b_c_.csv"},
        {"SingleDotsStay", 5, "v1.2.3", "ORN250_v1.2.3.csv"},
        {"DoubleByteTrailBackslashKept", 5,
         "\x83\x5c"
         "A",
         "ORN250_\x83\x5c"
         "A.csv"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposedFileName(c.code, s, c.serial), c.proposed);
    }
}

}  // namespace
