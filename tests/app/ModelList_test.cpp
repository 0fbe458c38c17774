/*
 * Checks ModelListEntries, which turns the settings and a language into the ordered list of
 * offered models with their texts, and IsTraceImportModel, which tells which model codes may
 * import a trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ModelList.h"
#include "tests/support/TestSettings.h"

namespace {

// Reduces the entries to their codes so that the order is compared in one expression.
std::vector<int> Codes(const std::vector<ModelListEntry>& entries) {
    std::vector<int> codes;
    for (const ModelListEntry& e : entries) codes.push_back(e.modelCode);
    return codes;
}

TEST(ModelList, StandardSettingsGiveFourteenEntriesInTheFixedOrder) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    const std::vector<ModelListEntry> entries = ModelListEntries(s, 1);
    EXPECT_EQ(Codes(entries), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 0, 1, 2, 3, 5, 4, 6}));
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[0].text, "OKT R210(2.5\" drive deployment)");
    EXPECT_EQ(entries[3].text, "OKT R220(3.5\" drive deployment)");
    EXPECT_EQ(entries[4].text, "OKT R240");
    EXPECT_EQ(entries[10].text, "ORN230(3.5\" drive deployment)");
    EXPECT_EQ(entries[11].text, "ORN250");
    EXPECT_EQ(entries[12].text, "ORN QX");
    EXPECT_EQ(entries[13].text, "ORN QX(QL72 deployment)");
}

TEST(ModelList, JapaneseUsesJapaneseNamesAndSuffixes) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(0);
    const std::vector<ModelListEntry> entries = ModelListEntries(s, 0);
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[7].text, "jORN210(2.5”ﾄﾞﾗｲﾌﾞ搭載)");
    EXPECT_EQ(entries[8].text, "jORN210(3.5”ﾄﾞﾗｲﾌﾞ搭載)");
    EXPECT_EQ(entries[13].text, "jORNQX(QL72搭載)");
}

TEST(ModelList, ModelsNamedOffAreLeftOut) {
    // Only ORN250 (m_CTL3) and OKT R280 (m_CTL9) offered.
    CIniSetting s = testing_support::TestSettingsWithout({1, 2, 4, 5, 6, 7, 8});
    s.SelectLanguage(1);
    const std::vector<ModelListEntry> entries = ModelListEntries(s, 1);
    // The two remaining codes keep their order from the full list, where 13 is index 6 and 5 is
    // index 11.
    EXPECT_EQ(Codes(entries), (std::vector<int>{13, 5}));
    EXPECT_EQ(entries[0].text, "OKT R280");
}

TEST(ModelList, TraceImportOnlyForOrn210Orn230AndOrn250) {
    // The range runs one past each end of the codes 0 to 13, so -1 and 14 must be refused too.
    for (int code = -1; code <= 14; ++code) {
        SCOPED_TRACE(code);
        const bool offered = code == 0 || code == 1 || code == 2 || code == 3 || code == 5;
        EXPECT_EQ(IsTraceImportModel(code), offered);
    }
}

}  // namespace
