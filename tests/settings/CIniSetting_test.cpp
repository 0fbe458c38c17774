/*
 * Checks how the settings record reads its INI file, finds it in a folder, fills the current block
 * for one language and converts names. Most tests build a valid file with IniText, change or drop
 * single keys, and read it from a temporary folder through Read. A file counts as loaded when
 * m_ErrorCount ends at zero. Tests that look at m_CTLn, m_DRIVE_BOXn, the option fields or name
 * conversion call SelectLanguage after reading.
 */
#include "settings/CIniSetting.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

// Key -> value of a valid file; a row of Changes replaces a value, nullopt removes the key.
using Changes = std::map<std::string, std::optional<std::string>>;

// Writes the sections in table order with CRLF line ends. A change row replaces its key's value,
// or drops the line when it is nullopt, and rows naming keys outside the table add nothing. For
// example, {{"CJ1", "X"}} gives "[CTL]\r\nCJ1=X\r\nCJ2=ORN230\r\n...".
std::string IniText(const Changes& changes = {}) {
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections = {
        {"CTL", {{"CJ1", "ORN210"},   {"CJ2", "ORN230"},   {"CJ3", "ORN250"},   {"CJ4", "ORN QX"},
                 {"CJ5", "OKT R210"}, {"CJ6", "OKT R220"}, {"CJ7", "OKT R240"}, {"CJ8", "OKT R260"},
                 {"CJ9", "OKT R280"}, {"CE1", "ORN210"},   {"CE2", "ORN230"},   {"CE3", "ORN250"},
                 {"CE4", "ORN QX"},   {"CE5", "OKT R210"}, {"CE6", "OKT R220"}, {"CE7", "OKT R240"},
                 {"CE8", "OKT R260"}, {"CE9", "OKT R280"}}},
        {"DRIVE_BOX", {{"DJ1", "QLE"}, {"DJ2", "QLA"}, {"DJ3", "QLI"}, {"DJ4", "QLO"}, {"DJ5", "QLY"},
                       {"DJ6", "QL72"}, {"DE1", "QLE"}, {"DE2", "QLA"}, {"DE3", "QLI"}, {"DE4", "QLO"},
                       {"DE5", "QLY"}, {"DE6", "QL72"}}},
        {"DUAL", {{"SHOWJ", "on"}, {"SHOWE", "on"}}},
        {"360HDD", {{"360J", "on"}, {"360E", "off"}}},
        {"TRZ", {{"TRZJ", "off"}, {"TRZE", "on"}}},
    };
    std::string text;
    for (const auto& [section, keys] : sections) {
        text += "[" + section + "]\r\n";
        // Binding by value lets a change overwrite value without touching the table.
        for (auto [key, value] : keys) {
            if (auto it = changes.find(key); it != changes.end()) {
                if (!it->second) continue;
                value = *it->second;
            }
            text += key + "=" + value + "\r\n";
        }
    }
    return text;
}

// Each call gets its own folder, which is removed when Read returns, so tests only look at the
// returned record.
CIniSetting Read(const std::string& text) {
    TempDir dir;
    CIniSetting s;
    s.ReadIniFile(dir.Write("a.ini", text));
    return s;
}

struct Case {
    const char* name;
    Changes changes;
    bool loads;
};

// Covers checks on single values (present, not empty, length per column, allowed characters,
// options exactly "on" or "off") and on the whole record (all English models or all Japanese boxes
// off, a model named like a box, a name repeated within one language unless it is "off", boxes
// that some models need). Per the case names, CJ1 takes at most six characters, CJ5 eight and DJ1
// four.
TEST(CIniSettingRead, ValueAndRecordChecks) {
    const std::string longName8 = "OKT R21X";
    const Case kCases[] = {
        {"Standard", {}, true},
        {"KeyMissing", {{"DE6", std::nullopt}}, false},
        {"ValueEmpty", {{"CJ2", ""}}, false},
        {"SevenCharsInSixColumn", {{"CJ1", "ORN2100"}}, false},
        {"SevenCharsInEightColumn", {{"CJ5", "OKT R21"}}, true},
        {"EightCharsInEightColumn", {{"CJ5", longName8}}, true},
        {"NineCharsInEightColumn", {{"CJ5", "OKT R2100"}}, false},
        {"FiveCharBoxName", {{"DJ1", "QLEXX"}}, false},
        {"FourCharBoxName", {{"DJ1", "QLEX"}}, true},
        {"Colon", {{"CJ1", "OR:N"}}, false},
        {"DoubleQuoteInside", {{"CJ1", "OR\"N"}}, false},
        {"Asterisk", {{"DJ2", "Q*A"}}, false},
        {"Tab", {{"CJ1", "OR\tN"}}, false},
        {"HighByte", {{"CJ1", "OR\x82\xa0"}}, false},
        {"InnerBlankAllowed", {{"CE1", "OR N"}}, true},
        {"OptionCapitalised", {{"SHOWJ", "On"}}, false},
        {"OptionUpperCase", {{"TRZE", "OFF"}}, false},
        {"OptionOneLetter", {{"360J", "o"}}, false},
        {"OptionEmpty", {{"360J", ""}}, false},
        {"AllEnglishModelsOff",
         {{"CE1", "off"}, {"CE2", "off"}, {"CE3", "off"}, {"CE4", "off"}, {"CE5", "off"}, {"CE6", "off"},
          {"CE7", "off"}, {"CE8", "off"}, {"CE9", "off"}},
         false},
        {"AllJapaneseBoxesOff",
         {{"DJ1", "off"}, {"DJ2", "off"}, {"DJ3", "off"}, {"DJ4", "off"}, {"DJ5", "off"}, {"DJ6", "off"}},
         false},
        {"ModelNameEqualsBoxName", {{"CE1", "QLA"}}, false},
        {"SameNameInBothLanguages", {{"CJ1", "X1"}, {"CE1", "X1"}}, true},
        {"DuplicateModelNames", {{"CJ2", "ORN210"}}, false},
        {"DuplicateOffNamesAllowed", {{"CJ1", "off"}, {"CJ2", "off"}}, true},
        {"Orn250WithOnlyQl72",
         {{"DE1", "off"}, {"DE2", "off"}, {"DE3", "off"}, {"DE4", "off"}, {"DE5", "off"}},
         false},
        {"Orn250OffWithOnlyQl72AllowsOktWithQl72",
         {{"CE3", "off"}, {"CE4", "off"}, {"DE1", "off"}, {"DE2", "off"}, {"DE3", "off"}, {"DE4", "off"},
          {"DE5", "off"}},
         true},
        {"OrnQxNeedsQleQlaOrQly",
         {{"CJ3", "off"}, {"CJ7", "off"}, {"CJ8", "off"}, {"CJ9", "off"}, {"DJ1", "off"}, {"DJ2", "off"},
          {"DJ5", "off"}},
         false},
        {"Okt280NeedsBoxes",
         {{"CJ3", "off"}, {"CJ4", "off"}, {"CJ7", "off"}, {"CJ8", "off"}, {"DJ1", "off"}, {"DJ2", "off"},
          {"DJ5", "off"}, {"DJ6", "off"}},
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(IniText(c.changes)).m_ErrorCount == 0, c.loads);
    }
}

// CJ1 is too long and SHOWJ "ON" is not exactly "on", which makes 2 errors. CE1 equal to the box
// name QLA would fail the record checks, but those do not run once a value has failed. A rejected
// value is left empty, while an accepted one is kept. An empty file misses all 36 keys (18 CTL, 12
// DRIVE_BOX, 2 each of DUAL, 360HDD and TRZ), one error each.
TEST(CIniSettingRead, CountsEveryBadValueAndSkipsRecordChecksAfterThem) {
    CIniSetting s = Read(IniText({{"CJ1", "ORN2100"}, {"SHOWJ", "ON"}, {"CE1", "QLA"}}));
    EXPECT_EQ(s.m_ErrorCount, 2);
    EXPECT_EQ(s.m_CJ1, "");
    EXPECT_EQ(s.m_CE1, "QLA");
    EXPECT_EQ(Read("").m_ErrorCount, 36);
}

TEST(CIniSettingRead, SurvivesBrokenFiles) {
    std::string binary;
    // Because 37 is odd, i * 37 % 256 runs through all 256 byte values in every 256 steps.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);
    // Binary bytes, NULs, one very long line, an unclosed section header, empty key and section
    // names, and a file given twice. The loop only requires that the read finishes with a
    // non-negative count.
    const std::string kFiles[] = {binary, std::string(1000, '\0'), "[CTL]" + std::string(100000, 'x'),
                                  "[CTL\nCJ1", "=\n=\n[]\n", IniText() + IniText({{"CJ1", "OTHER"}})};
    for (const std::string& text : kFiles) {
        CIniSetting s = Read(text);
        EXPECT_GE(s.m_ErrorCount, 0);
    }
    // A doubled file: the first of each section and key is read.
    CIniSetting doubled = Read(IniText() + IniText({{"CJ1", "OTHER"}}));
    EXPECT_EQ(doubled.m_ErrorCount, 0);
    EXPECT_EQ(doubled.m_CJ1, "ORN210");
    // With every LF removed, only CR separates the lines, and the file still reads without errors.
    CIniSetting crOnly = Read([] {
        std::string t = IniText();
        std::erase(t, '\n');
        return t;
    }());
    EXPECT_EQ(crOnly.m_ErrorCount, 0);
}

// Records each message id the loader reports. The lambda holds this, so a Shown must outlive the
// call that uses it.
struct Shown {
    std::vector<int> ids;
    CIniSetting::MessageFn Fn() {
        return [this](int id) { ids.push_back(id); };
    }
};

// LoadIniFile returns 1 only for a single valid .ini file, matched without regard to case. No
// file, only other endings (".ini.bak" does not count), a faulty file or two files each return 0
// and report the one message id listed in the table.
TEST(CIniSettingLoad, FindsExactlyOneSettingsFileInTheFolder) {
    struct LoadCase {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        int result;
        std::vector<int> messages;
    };
    const LoadCase kCases[] = {
        {"None", {}, 0, {7668}},
        {"OtherEndingsOnly", {{"a.txt", IniText()}, {"a.ini.bak", IniText()}}, 0, {7668}},
        {"One", {{"TARNTool.ini", IniText()}}, 1, {}},
        {"OneUpperCase", {{"TOOL.INI", IniText()}}, 1, {}},
        {"OneFaulty", {{"a.ini", IniText({{"DE6", std::nullopt}})}}, 0, {7667}},
        {"Two", {{"a.ini", IniText()}, {"b.ini", IniText()}}, 0, {7669}},
    };
    for (const LoadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const auto& [name, text] : c.files) dir.Write(name, text);
        Shown shown;
        CIniSetting s;
        EXPECT_EQ(s.LoadIniFile(dir.Path(), shown.Fn()), c.result);
        EXPECT_EQ(shown.ids, c.messages);
    }
}

CIniSetting Selected(const Changes& changes, int language) {
    CIniSetting s = Read(IniText(changes));
    s.SelectLanguage(language);
    return s;
}

// Language 0 takes the J keys (CJ1 "J210", DJ3 "JQLI", 360J "on", TRZJ "off"), while 7 takes the E
// keys (CE1 "ORN210", 360E "off", TRZE "on"). DUAL is "on" in both.
TEST(CIniSettingLanguage, FillsTheCurrentBlockFromTheChosenLanguage) {
    CIniSetting ja = Selected({{"CJ1", "J210"}, {"DJ3", "JQLI"}}, 0);
    EXPECT_EQ(ja.m_CTL1, "J210");
    EXPECT_EQ(ja.m_DRIVE_BOX3, "JQLI");
    EXPECT_EQ(ja.m_360HDD, "on");
    EXPECT_EQ(ja.m_TRZ, "off");
    CIniSetting en = Selected({{"CJ1", "J210"}}, 7);
    EXPECT_EQ(en.m_CTL1, "ORN210");
    EXPECT_EQ(en.m_360HDD, "off");
    EXPECT_EQ(en.m_TRZ, "on");
    EXPECT_EQ(en.m_DUAL, "on");
}

// Switching QLA off, and then QLE, moves the default to the next box. Other entries go off with
// them so the file still passes the record checks, which the ASSERT on zero errors guards.
TEST(CIniSettingLanguage, DefaultBoxPrefersQlaThenQleThenTheRest) {
    struct DefaultCase {
        const char* name;
        Changes changes;
        const char* box;
    };
    const DefaultCase kCases[] = {
        {"Qla", {}, "QLA"},
        {"QleWhenQlaOff", {{"DE2", "off"}}, "QLE"},
        {"QliWhenQlaQleOff", {{"CE4", "off"}, {"CE7", "off"}, {"CE8", "off"}, {"CE9", "off"}, {"DE1", "off"},
                              {"DE2", "off"}},
         "QLI"},
        {"Ql72WhenAllOthersOff",
         {{"CE3", "off"}, {"CE4", "off"}, {"DE1", "off"}, {"DE2", "off"}, {"DE3", "off"}, {"DE4", "off"},
          {"DE5", "off"}},
         "QL72"},
    };
    for (const DefaultCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CIniSetting s = Selected(c.changes, 1);
        ASSERT_EQ(s.m_ErrorCount, 0);
        EXPECT_EQ(s.m_DefaultDriveBox, c.box);
    }
}

// With English selected, box names pad to 4 columns and CE5's renamed "OKTR21" pads to 8, gaining
// two blanks. "ORN QX" already fills its 6 columns. Names that are not current entries, such as
// "ORN21" and "UNKNOWN", come back unchanged, and an empty name gives four blanks.
TEST(CIniSettingNames, PadsToTheColumnWidth) {
    CIniSetting s = Selected({{"CE5", "OKTR21"}}, 1);
    EXPECT_EQ(s.PadDisplayName("QLA"), "QLA ");
    EXPECT_EQ(s.PadDisplayName("QL72"), "QL72");
    EXPECT_EQ(s.PadDisplayName("OKTR21"), "OKTR21  ");
    EXPECT_EQ(s.PadDisplayName("ORN QX"), "ORN QX");
    EXPECT_EQ(s.PadDisplayName("ORN21"), "ORN21");
    EXPECT_EQ(s.PadDisplayName("UNKNOWN"), "UNKNOWN");
    EXPECT_EQ(s.PadDisplayName(""), "    ");
}

// A name that sits on its standard entry stays as it is, and a renamed entry becomes a code. CE1
// "MY210" gives "CTL211". "ORN210" placed on CE2 gives "CTL231", so a standard name on another
// entry is coded too. Renamed QLY and QL72 give "E04" and "E05", and an unknown name also gives
// "E05".
TEST(CIniSettingNames, InternalCodeKeepsStandardNamesAndCodesTheRest) {
    struct CodeCase {
        const char* name;
        Changes changes;
        const char* in;
        const char* out;
    };
    const CodeCase kCases[] = {
        {"RenamedModel", {{"CE1", "MY210"}}, "MY210", "CTL211"},
        {"StandardBox", {}, "QLI", "QLI"},
        {"StandardModel", {}, "OKT R280", "OKT R280"},
        {"RenamedQl72", {{"DE6", "BIG"}}, "BIG", "E05"},
        {"StandardQl72", {}, "QL72", "QL72"},
        {"StandardNameOnOtherEntry", {{"CE1", "ORN9"}, {"CE2", "ORN210"}}, "ORN210", "CTL231"},
        {"RenamedQly", {{"DE5", "Y5"}}, "Y5", "E04"},
        {"Unknown", {}, "NOPE", "E05"},
    };
    for (const CodeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CIniSetting s = Selected(c.changes, 1);
        ASSERT_EQ(s.m_ErrorCount, 0);
        EXPECT_EQ(s.ToInternalCode(c.in), c.out);
    }
}

// Codes and standard names both give the entry's current English name, so "CTL211" and "ORN210"
// both give "MY210". Unmatched input such as "other" or "" gives DE5's "Y5".
TEST(CIniSettingNames, DisplayNameOfFileValues) {
    CIniSetting s = Selected({{"CE1", "MY210"}, {"DE5", "Y5"}, {"DE6", "BIG"}, {"CE9", "R280X"}}, 1);
    const std::pair<const char*, const char*> kRows[] = {
        {"ORN210", "MY210"}, {"CTL211", "MY210"}, {"CTL328", "R280X"}, {"OKT R280", "R280X"},
        {"E02", "QLI"},      {"QLO", "QLO"},      {"E05", "BIG"},      {"QL72", "BIG"},
        {"E04", "Y5"},       {"QLY", "Y5"},       {"other", "Y5"},     {"", "Y5"},
    };
    for (const auto& [in, out] : kRows) {
        SCOPED_TRACE(in);
        EXPECT_EQ(s.ToDisplayName(in), out);
    }
}

// After assignment, changing b.m_CTL1 leaves a's "ORN210", and b keeps the selected DRIVE_BOX6.
TEST(CIniSetting, CopyIsIndependent) {
    CIniSetting a = Selected({}, 1);
    CIniSetting b;
    b = a;
    b.m_CTL1 = "changed";
    EXPECT_EQ(a.m_CTL1, "ORN210");
    EXPECT_EQ(b.m_DRIVE_BOX6, "QL72");
}

}  // namespace
