/*
 * Tests the result-code messages. It checks MessageForCode's table of codes to ids, with unmapped
 * codes falling back to 6699, and checks that ResultMessageText gives non-empty text for every
 * code from -2 to 100 in both languages. It also checks that the box name of the chosen language
 * goes into the message and that ReplacePercentOne replaces only the exact "%1" marker.
 */
#include "editor/ResultMessage.h"

#include <gtest/gtest.h>

#include <climits>

#include "settings/CIniSetting.h"

namespace {

// Every box slot gets a different name in each language, so the text shows which slot and language
// a message used. "Q%1I" carries a marker to show that an inserted name is not substituted a
// second time.
CIniSetting Settings(int language) {
    CIniSetting s;
    s.m_DJ1 = "JE";
    s.m_DJ2 = "JA";
    s.m_DJ3 = "JI";
    s.m_DJ4 = "JO";
    s.m_DJ5 = "JY";
    s.m_DJ6 = "J72";
    s.m_DE1 = "QLE";
    s.m_DE2 = "QLA";
    s.m_DE3 = "Q%1I";
    s.m_DE4 = "QLO";
    s.m_DE5 = "QLY";
    s.m_DE6 = "QL72";
    s.SelectLanguage(language);
    return s;
}

TEST(ResultMessage, CodesMapToTheirMessageIds) {
    // Several codes inside the range share the fallback 6699 with the unmapped ones, for example
    // 41 to 46, 49, 50 and 68. Zero, negatives and the int extremes land on it too.
    const std::pair<int, int> kRows[] = {
        {1, 6601},  {18, 6618}, {40, 6640}, {41, 6699},      {46, 6699},      {47, 6647},
        {48, 6648}, {49, 6699}, {50, 6699}, {51, 6104},      {52, 6105},      {53, 6106},
        {54, 6700}, {55, 6109}, {56, 6109}, {57, 6657},      {67, 6667},      {68, 6699},
        {99, 6699}, {0, 6699},  {-1, 6699}, {INT_MIN, 6699}, {INT_MAX, 6699},
    };
    for (const auto& [code, id] : kRows) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MessageForCode(code).id, id);
    }
}

TEST(ResultMessage, EveryShownTextExistsInBothLanguages) {
    // The loop runs one code past each end of the mapped range so the fallback text is checked as
    // well.
    for (int code = -2; code <= 100; ++code) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(ResultMessageText(code, 0, Settings(0)).empty());
        EXPECT_FALSE(ResultMessageText(code, 1, Settings(1)).empty());
    }
}

TEST(ResultMessage, InsertsTheBoxNameOfTheLanguage) {
    struct Case {
        int code;
        int language;
        const char* text;
    };
    // Code 1 uses the first box name, 55 the fifth, 56 the sixth and 51 the fourth, while codes 3
    // and 32 use the third. Codes 0, 45 and 99 all give the system error text.
    const Case kCases[] = {
        {1, 1, "QLE has more rack-mountable numbers than allowed."},
        {1, 0, "JEが搭載可能な台数を超えています。"},
        {55, 1, "QLY has more rack-mountable numbers than allowed."},
        {56, 1, "QL72 has more rack-mountable numbers than allowed."},
        {51, 1, "QLO has more rack-mountable numbers than allowed."},
        {32, 1, "Non-exchangeable because of the exchange not between the Q%1I's."},
        {3, 1, "Q%1I has more rack-mountable numbers than allowed."},
        {99, 1, "System error has occurred. Exit the tool and execute it once again."},
        {45, 1, "System error has occurred. Exit the tool and execute it once again."},
        {0, 1, "System error has occurred. Exit the tool and execute it once again."},
        {54, 1, "The number of Drive Boxes after QLO is over the limit."},
        {30, 1, "Rack height or a number of racks is in sufficient."},
        {35, 1, "Unable to set at the specified location. "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ResultMessageText(c.code, c.language, Settings(c.language)), c.text);
    }
}

TEST(ResultMessage, ReplacesPercentOneLiterally) {
    // The replacement goes in as is, so its own "%1" is not replaced again. A "%" without a
    // following "1", even at the end, stays.
    EXPECT_EQ(ReplacePercentOne("%1 and %1", "%s%1"), "%s%1 and %s%1");
    EXPECT_EQ(ReplacePercentOne("100% %", "x"), "100% %");
    EXPECT_EQ(ReplacePercentOne("end %", "x"), "end %");
}

}  // namespace
