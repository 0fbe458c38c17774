/*
 * Checks core::ProfileFile, which parses settings text into sections and keys and answers
 * Get(section, key, size) with a string. One table-driven test loads each text through LoadText
 * and reads one value back. A second test loads from disk through Load, which returns a status,
 * and shows that refused loads leave nothing readable while a later good load does. Each row
 * builds a fresh ProfileFile, so nothing carries over from one case to the next.
 */
#include "platform/core/ProfileFile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace {

using core::ProfileFile;

// One row of the table: the text to load, the section and key asked for, and the string Get must
// return. The name is shown by SCOPED_TRACE when the row fails.
struct Case {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::string expected;
};

TEST(ProfileFile, ReadsValuesAsTheSystemReaderDoes) {
    // Section and key names match regardless of case, while values keep their case. Blanks and one
    // pair of quotes are stripped, the first duplicate wins, and any line end counts. A NUL ends
    // the value; the NulEndsValue row uses an explicit length of 16 so the NUL stays inside the
    // text.
    const Case kCases[] = {
        {"Plain", "[CTL]\nCJ1=ORN210\n", "CTL", "CJ1", "ORN210"},
        {"SectionAndKeyIgnoreCase", "[ctl]\ncj1=ORN210\n", "CTL", "CJ1", "ORN210"},
        {"ValueKeepsCase", "[CTL]\nCJ1=orn210\n", "CTL", "CJ1", "orn210"},
        {"BlanksAroundTrimmed", "[ CTL ]\n  CJ1 =  ORN QX  \n", "CTL", "CJ1", "ORN QX"},
        {"QuotesStripped", "[CTL]\nCJ1=\"ORN QX\"\n", "CTL", "CJ1", "ORN QX"},
        {"AbsentKeyEmpty", "[CTL]\nCJ2=x\n", "CTL", "CJ1", ""},
        {"AbsentSectionEmpty", "[TRZ]\nCJ1=x\n", "CTL", "CJ1", ""},
        {"KeyInOtherSectionIgnored", "[DUAL]\nCJ1=x\n[CTL]\n", "CTL", "CJ1", ""},
        {"EmptyValue", "[CTL]\nCJ1=\n", "CTL", "CJ1", ""},
        {"LongValueCutToNine", "[CTL]\nCJ1=ABCDEFGHIJKL\n", "CTL", "CJ1", "ABCDEFGHI"},
        {"FirstDuplicateKeyWins", "[CTL]\nCJ1=a\nCJ1=b\n", "CTL", "CJ1", "a"},
        {"FirstDuplicateSectionWins", "[CTL]\nCJ2=a\n[CTL]\nCJ1=b\n", "CTL", "CJ1", ""},
        {"CrLf", "[CTL]\r\nCJ1=ORN\r\n", "CTL", "CJ1", "ORN"},
        {"CrOnly", "[CTL]\rCJ1=ORN\rCJ2=X\r", "CTL", "CJ2", "X"},
        {"NoLineEnd", "[CTL]\nCJ1=ORN", "CTL", "CJ1", "ORN"},
        {"LineWithoutEqualsSkipped", "[CTL]\nnonsense\nCJ1=ORN\n", "CTL", "CJ1", "ORN"},
        {"CommentSkipped", "[CTL]\n;CJ1=x\nCJ1=y\n", "CTL", "CJ1", "y"},
        {"NulEndsValue", std::string("[CTL]\nCJ1=AB\0CD\n", 16), "CTL", "CJ1", "AB"},
        {"BinaryBytesKept", "[CTL]\nCJ1=\x82\xa0\n", "CTL", "CJ1", "\x82\xa0"},
        {"NoText", "", "CTL", "CJ1", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ProfileFile profile;
        profile.LoadText(c.text);
        // The size 10 caps the result at one character less, as LongValueCutToNine shows:
        // ABCDEFGHIJKL comes back as ABCDEFGHI.
        EXPECT_EQ(profile.Get(c.section, c.key, 10), c.expected);
    }
}

TEST(ProfileFile, RefusesWhatIsNoSettingsFile) {
    testing_support::TempDir dir;
    ProfileFile profile;
    EXPECT_FALSE(profile.Load(dir.Path()).ok());
    EXPECT_FALSE(profile.Load(dir.File("missing.ini")).ok());
    // The file starts with a valid setting but is kMaxBytes plus that header long, so it exceeds
    // the limit and Load refuses all of it.
    std::string huge = "[CTL]\nCJ1=x\n" + std::string(ProfileFile::kMaxBytes, 'x');
    EXPECT_FALSE(profile.Load(dir.Write("huge.ini", huge)).ok());
    // None of the refused loads made anything readable, not even the setting at the head of the
    // huge file.
    EXPECT_EQ(profile.Get("CTL", "CJ1", 10), "");
    EXPECT_TRUE(profile.Load(dir.Write("good.ini", "[CTL]\nCJ1=x\n")).ok());
    EXPECT_EQ(profile.Get("CTL", "CJ1", 10), "x");
}

}  // namespace
