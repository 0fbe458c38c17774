/*
 * Checks that core::Utf8ToCp932 and core::Cp932ToUtf8 convert the same text in both directions and
 * leave ASCII unchanged. Byte sequences they cannot convert give an empty optional.
 */
#include "platform/core/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, ConvertsJapaneseBothWays) {
    const std::string utf8 = "ＭＳ ゴシック";
    const std::string sjis = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
    EXPECT_EQ(core::Utf8ToCp932(utf8), sjis);
    EXPECT_EQ(core::Cp932ToUtf8(sjis), utf8);
    EXPECT_EQ(core::Cp932ToUtf8("ORN210"), "ORN210");
}

TEST(TextCodec, RefusesBrokenInput) {
    EXPECT_FALSE(core::Cp932ToUtf8("\x82").has_value());
    EXPECT_FALSE(core::Utf8ToCp932("\xff\xfe").has_value());
}

}  // namespace
