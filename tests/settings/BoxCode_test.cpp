/*
 * Checks box code rules: a valid code is empty or up to eight ASCII letters and digits, and
 * padding fills a code with blanks to eight characters, except that six-character codes of models
 * 4 and 6 are kept as they are.
 */
#include <gtest/gtest.h>

#include "settings/BoxCode.h"

namespace {

TEST(BoxCode, AcceptsEmptyAndUpToEightLettersAndDigits) {
    for (const char* code : {"", "A", "z", "0", "ABCdef12", "12345678", "abc"}) {
        SCOPED_TRACE(code);
        // Empty text passes, and so does a code of exactly eight characters.
        EXPECT_TRUE(IsValidBoxCode(code));
    }
}

TEST(BoxCode, RefusesSymbolsBlanksNonAsciiAndNineCharacters) {
    struct Case {
        const char* name;
        std::string code;
    };
    // Blanks, tabs, symbols, bytes outside ASCII, an inner NUL and a ninth character are each
    // refused.
    const Case kRefused[] = {
        {"Hyphen", "AB-12"},
        {"Percent", "%1"},
        {"InnerBlank", "AB 12"},
        {"TrailingBlank", "AB12 "},
        {"Tab", "AB\t1"},
        {"NineCharacters", "ABCDEFGH1"},
        {"FullWidthLetter", "\xEF\xBC\xA1"},  // "Ａ" in UTF-8
        {"Latin1Byte", "AB\xE9"},
        {"NulByte", std::string("AB\0C", 4)},
        {"Underscore", "A_B"},
    };
    for (const Case& c : kRefused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsValidBoxCode(c.code));
    }
}

TEST(BoxCode, PadsToEightExceptSixCharactersOfOrnQx) {
    struct Case {
        const char* name;
        const char* code;
        int model;
        const char* padded;
    };
    // Model 5 pads six characters to eight, while models 4 and 6 keep only exactly six unpadded;
    // five or seven still pad, and empty or eight characters stay as they are.
    const Case kCases[] = {
        {"FourOfOrn210", "AB12", 0, "AB12    "},       {"SixOfOrnQx", "ABC123", 4, "ABC123"},
        {"SixOfOrnQxQl72", "ABC123", 6, "ABC123"},     {"SixOfOrn250", "ABC123", 5, "ABC123  "},
        {"FiveOfOrnQx", "ABC12", 4, "ABC12   "},       {"SevenOfOrnQx", "ABC1234", 6, "ABC1234 "},
        {"OneCharacter", "A", 13, "A       "},         {"EmptyStaysEmpty", "", 0, ""},
        {"EightUnchanged", "ABCD1234", 4, "ABCD1234"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PadBoxCode(c.code, c.model), c.padded);
    }
}

}  // namespace
