/*
 * Checks LogicalFamilyCellText, which turns one unit record into the text of its own cell and, for
 * some families, the text of the following cell. Each table case names a family and a unit and
 * gives both texts exactly, so the cases show where families differ in padding, half marks and
 * serial cutting.
 */
#include "views/LogicalFamilyText.h"

#include <gtest/gtest.h>

#include "tests/support/TestSettings.h"

namespace {

// Eight blanks, the text an empty serial becomes.
const std::string k8(8, ' ');

struct Case {
    const char* name;
    LogicalFamily family;
    UnitRecord unit;
    std::string own;
    std::optional<std::string> next;
};

// Builds a record with only the fields the texts read; qli defaults to empty, meaning no half
// mark.
UnitRecord Unit(const char* type, const char* id, const char* serial, const char* qli = "") {
    return {.UnitData = type, .UnitID = id, .SerialNo = serial, .QLI_ID = qli};
}

TEST(LogicalFamilyText, EachFamilyReadsItsUnitsByItsOwnRule) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    // Orn250 and Orn230 write a QLI's half letter, and a lone lowercase half gives a following
    // "-B" text. Orn210 pads a QLI like any box, and OrnQx drops the letter and gives no following
    // text. Orn230 cuts a nine-character QLO serial to five plus "---" while Orn210 keeps it.
    // OktSmall treats only R210 and R220 as controllers, so an R240 is padded like a box. OktLarge
    // uses a narrower type column.
    const Case kCases[] = {
        {"Orn250QliHalf", LogicalFamily::Orn250, Unit("QLI", "#05", "S1", "A"), "QLI   #05-A/S1", {}},
        {"Orn230Controller", LogicalFamily::Orn230, Unit("ORN230", "#00", ""), "ORN230 #00/" + k8, {}},
        {"Orn230LoneHalf", LogicalFamily::Orn230, Unit("QLI", "#02", "S2", "a"), "QLI   #02-A/S2",
         "QLI   #02-B/S2"},
        {"Orn230QloShortSerial",
         LogicalFamily::Orn230,
         Unit("QLO", "#03", "123456789"),
         "QLO   #03  /12345---",
         {}},
        {"Orn210Controller", LogicalFamily::Orn210, Unit("ORN210", "#00", "SN1"), "ORN210 #00/SN1", {}},
        {"Orn210QliLikeAnyBox", LogicalFamily::Orn210, Unit("QLI", "#01", "S3", "a"), "QLI   #01  /S3", {}},
        {"Orn210QloKeepsItsSerial",
         LogicalFamily::Orn210,
         Unit("QLO", "#01", "123456789"),
         "QLO   #01  /123456789",
         {}},
        {"OrnQxQliWithoutHalfLetter",
         LogicalFamily::OrnQx,
         Unit("QLI", "#04", "S4", "B"),
         "QLI   #04/S4",
         {}},
        {"OrnQxLoneHalfHasNoBText", LogicalFamily::OrnQx, Unit("QLI", "#04", "", "a"), "QLI   #04/" + k8, {}},
        {"OktR210Controller", LogicalFamily::OktSmall, Unit("OKT R210", "#00", "C1"), "OKT R210 #00/C1", {}},
        {"OktR220ControllerToo",
         LogicalFamily::OktSmall,
         Unit("OKT R220", "#00", "C2"),
         "OKT R220 #00/C2",
         {}},
        {"OktSmallDriveBox", LogicalFamily::OktSmall, Unit("QLA", "#01", "D1"), "QLA      #01/D1", {}},
        {"OktSmallOtherControllerIsABox",
         LogicalFamily::OktSmall,
         Unit("OKT R240", "#00", "C3"),
         "OKT R240     #00/C3",
         {}},
        {"OktLargeDriveBox", LogicalFamily::OktLarge, Unit("QLE", "#07", ""), "QLE  #07/" + k8, {}},
    };
    // A family that gives no following text must yield an empty optional, not an empty string.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const LogicalTexts texts = LogicalFamilyCellText(c.family, c.unit, s);
        EXPECT_EQ(texts.own, c.own);
        EXPECT_EQ(texts.next, c.next);
    }
}

}  // namespace
