/*
 * Tests the editor's setup functions without a dialog. The functions give the window title per
 * model code and language, the mounting-note id from the code and drive-box settings, which codes
 * show slot counters, and the counters a new configuration or given check results produce.
 * Settings come from TestSettings with a language chosen, where 1 gives English and 0 Japanese.
 * ModelWith fills a bare model with counter values, so ArraySlotCounters can be checked per family
 * without running the rule checks.
 */
#include "editor/EditorSetup.h"

#include <gtest/gtest.h>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "tests/support/TestSettings.h"

namespace {

CIniSetting Settings(int language) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(language);
    return s;
}

TEST(EditorSetup, TitleOfEveryModelCodeInEnglish) {
    const CIniSetting s = Settings(1);
    const char* const kTitles[] = {
        "ORN210(2.5\" drive deployment) Configuration",
        "ORN210(3.5\" drive deployment) Configuration",
        "ORN230(2.5\" drive deployment) Configuration",
        "ORN230(3.5\" drive deployment) Configuration",
        "ORN QX Configuration",
        "ORN250 Configuration",
        "ORN QX(QL72 deployment) Configuration",
        "OKT R210(2.5\" drive deployment) Configuration",
        "OKT R210(3.5\" drive deployment) Configuration",
        "OKT R220(2.5\" drive deployment) Configuration",
        "OKT R220(3.5\" drive deployment) Configuration",
        "OKT R240 Configuration",
        "OKT R260 Configuration",
        "OKT R280 Configuration",
    };
    // Checks every code from 0 to 13, one title each.
    for (int code = 0; code < 14; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(EditorTitle(code, 1, s), kTitles[code]);
    }
}

TEST(EditorSetup, TitleInJapaneseAndOfUnknownCodes) {
    const CIniSetting ja = Settings(0);
    EXPECT_EQ(EditorTitle(3, 0, ja), "jORN230(3.5”ﾄﾞﾗｲﾌﾞ搭載)構成図");
    EXPECT_EQ(EditorTitle(6, 0, ja), "jORNQX(QL72搭載)構成図");
    EXPECT_EQ(EditorTitle(11, 0, ja), "jOKTR240構成図");
    const CIniSetting en = Settings(1);
    // Codes outside 0–13 fall back to the title of code 5.
    for (int code : {-1, 14, 99}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(EditorTitle(code, 1, en), "ORN250 Configuration");
    }
}

TEST(EditorSetup, MountingNoteByCodeAndBoxNames) {
    struct Case {
        const char* name;
        int code;
        bool qloOff;
        bool ql72Off;
        int note;
    };
    // qloOff sets m_DRIVE_BOX4 and ql72Off sets m_DRIVE_BOX6 to "off". In OktIgnoresQlo, code 11
    // keeps its note with box 4 off, while code 13 with box 6 off shows none.
    const Case kCases[] = {
        {"Orn210Hidden", 0, false, false, 0},     {"Orn210Hidden35", 1, false, false, 0},
        {"Orn230WithQlo", 2, false, false, 6103}, {"Orn230WithoutQlo", 3, true, false, 6642},
        {"OrnQx", 4, false, false, 6642},         {"OrnQxWithoutQlo", 4, true, true, 6642},
        {"Orn250WithQlo", 5, false, false, 6103}, {"Orn250WithoutQlo", 5, true, false, 6642},
        {"Ql72WithQlo", 6, false, false, 6649},   {"Ql72WithoutQlo", 6, true, false, 6642},
        {"OktWithQl72", 7, false, false, 6649},   {"OktWithoutQl72", 13, false, true, 0},
        {"OktIgnoresQlo", 11, true, false, 6649},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CIniSetting s = Settings(1);
        if (c.qloOff) s.m_DRIVE_BOX4 = "off";
        if (c.ql72Off) s.m_DRIVE_BOX6 = "off";
        EXPECT_EQ(MountingNoteId(c.code, s), c.note);
    }
}

TEST(EditorSetup, SlotCountersShownForOrnModelsButOrnQx) {
    for (int code = -1; code <= 14; ++code) {
        SCOPED_TRACE(code);
        // Shown for codes 0–3, 5 and 6. Code 4, the OKT codes and out-of-range codes show none.
        const bool shown = (code >= 0 && code <= 3) || code == 5 || code == 6;
        EXPECT_EQ(ShowsSlotCounters(code), shown);
    }
}

TEST(EditorSetup, NewConfigurationStartsWithTheCountersOfItsCode) {
    const CIniSetting s = Settings(1);
    struct Case {
        int code;
        SlotCounters shown;
    };
    // In every row the third counter is the sum of the first two, for example {24, 0, 24}.
    const Case kCases[] = {
        {0, {24, 0, 24}}, {1, {12, 0, 12}}, {2, {24, 0, 24}}, {3, {12, 0, 12}}, {4, {0, 0, 0}},
        {5, {24, 0, 24}}, {6, {24, 0, 24}}, {7, {0, 0, 0}},   {10, {0, 0, 0}},  {13, {0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const auto model = CreateNewConfiguration(c.code, s, "");
        EXPECT_EQ(ArraySlotCounters(*model, c.code), c.shown);
    }
}

// Counters as the rule checks leave them.
struct Counters {
    int usable;
    std::array<int, 4> arrayOver;  // m_Array_Slot_Over_Path
    std::array<int, 4> pathOver;   // Over of m_Path_Slot
    std::array<int, 4> pathUsable;
};

// Each m_Path_Slot entry takes its path's usable and over values, in that order.
CConstCtrl_Base ModelWith(const Counters& c) {
    CConstCtrl_Base m;
    m.m_Array_Slot_Usable = c.usable;
    m.m_Array_Slot_Over_Path = c.arrayOver;
    for (std::size_t p = 0; p < 4; ++p) m.m_Path_Slot[p] = {c.pathUsable[p], c.pathOver[p]};
    return m;
}

TEST(EditorSetup, ArraySlotCountersFollowTheRulesOfEachFamily) {
    struct Case {
        const char* name;
        int code;
        Counters in;
        SlotCounters shown;
    };
    // Two worked rows. Orn250PathOverOnly gives usable 480 − 24 = 456, over 24 and total 480.
    // OrnQxQl72SumsPaths ignores the 999 and sums the paths: usable 10 + 20 + 30 + 40 = 100 and
    // over 1 + 2 + 3 + 4 = 10.
    const Case kCases[] = {
        {"Orn210PathOver", 0, {120, {}, {12, 0, 0, 0}, {}}, {120, 12, 132}},
        {"Orn230PathOversOnly", 2, {96, {}, {0, 12, 0, 0}, {}}, {96, 12, 108}},
        {"Orn230ArrayShareAlone", 3, {96, {24, 0, 0, 0}, {}, {}}, {96, 24, 120}},
        {"Orn230SecondShareWins", 2, {96, {24, 36, 0, 0}, {}, {}}, {96, 36, 132}},
        {"Orn230ShareWithOtherPathOver", 2, {96, {24, 0, 0, 0}, {0, 12, 0, 0}, {}}, {96, 0, 96}},
        {"Orn230ShareAndOwnPathOver", 2, {96, {24, 0, 0, 0}, {6, 12, 0, 0}, {}}, {96, 18, 114}},
        {"Orn250PathOverOnly", 5, {480, {}, {24, 0, 0, 0}, {}}, {456, 24, 480}},
        {"Orn250ShareReplacesPathOver", 5, {480, {0, 30, 0, 0}, {24, 12, 0, 0}, {}}, {456, 54, 510}},
        {"OrnQxQl72SumsPaths", 6, {999, {}, {1, 2, 3, 4}, {10, 20, 30, 40}}, {100, 10, 110}},
        {"OrnQxAlwaysZero", 4, {999, {5, 5, 5, 5}, {1, 2, 3, 4}, {10, 20, 30, 40}}, {0, 0, 0}},
        {"OktAlwaysZero", 12, {999, {}, {1, 2, 3, 4}, {}}, {0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArraySlotCounters(ModelWith(c.in), c.code), c.shown);
    }
}

}  // namespace
