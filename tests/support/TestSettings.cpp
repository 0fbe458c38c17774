/*
 * Fills a settings record directly, without a file. The English names follow kModels and kBoxes in
 * key order, the Japanese names are derived from them, and every option is "on".
 * TestSettingsWithout starts from this record and switches chosen models off.
 */
#include "tests/support/TestSettings.h"

#include <array>
#include <string>

namespace testing_support {
namespace {

const std::array<const char*, 9> kModels = {"ORN210",   "ORN230",   "ORN250",   "ORN QX",  "OKT R210",
                                            "OKT R220", "OKT R240", "OKT R260", "OKT R280"};
const std::array<const char*, 6> kBoxes = {"QLE", "QLA", "QLI", "QLO", "QLY", "QL72"};

// Prefixes "j" and drops blanks, so "OKT R210" becomes "jOKTR210".
std::string JapaneseName(const std::string& english) {
    std::string name = "j";
    for (char c : english)
        if (c != ' ') name += c;
    return name;
}

// Pointers into s in key order, so index i holds model i + 1.
std::array<std::string*, 9> JapaneseModels(CIniSetting& s) {
    return {&s.m_CJ1, &s.m_CJ2, &s.m_CJ3, &s.m_CJ4, &s.m_CJ5, &s.m_CJ6, &s.m_CJ7, &s.m_CJ8, &s.m_CJ9};
}

std::array<std::string*, 9> EnglishModels(CIniSetting& s) {
    return {&s.m_CE1, &s.m_CE2, &s.m_CE3, &s.m_CE4, &s.m_CE5, &s.m_CE6, &s.m_CE7, &s.m_CE8, &s.m_CE9};
}

}  // namespace

CIniSetting TestSettings() {
    CIniSetting s;
    const auto ja = JapaneseModels(s);
    const auto en = EnglishModels(s);
    for (std::size_t i = 0; i < kModels.size(); ++i) {
        *en[i] = kModels[i];
        *ja[i] = JapaneseName(kModels[i]);
    }
    const std::array<std::string*, 6> boxJa = {&s.m_DJ1, &s.m_DJ2, &s.m_DJ3, &s.m_DJ4, &s.m_DJ5, &s.m_DJ6};
    const std::array<std::string*, 6> boxEn = {&s.m_DE1, &s.m_DE2, &s.m_DE3, &s.m_DE4, &s.m_DE5, &s.m_DE6};
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        *boxEn[i] = kBoxes[i];
        *boxJa[i] = JapaneseName(kBoxes[i]);
    }
    s.m_SHOWJ = s.m_SHOWE = "on";
    s.m_360J = s.m_360E = "on";
    s.m_TRZJ = s.m_TRZE = "on";
    return s;
}

CIniSetting TestSettingsWithout(std::initializer_list<int> models) {
    CIniSetting s = TestSettings();
    const auto ja = JapaneseModels(s);
    const auto en = EnglishModels(s);
    // Models are numbered from 1, and the chained assignment sets both languages to "off".
    for (int m : models) *ja[m - 1] = *en[m - 1] = "off";
    return s;
}

}  // namespace testing_support
