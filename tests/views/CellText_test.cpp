/*
 * Checks the exact text a diagram cell shows for a unit record. LogicalCellText covers the
 * four-path logical view, PhysicalCellText covers each physical view family with an optional
 * partner unit and a model code, and CutCp932 and ShortSerial cut strings by bytes. Cases build
 * records through Unit or InRack and compare whole padded strings, so the widths of the type, id
 * and serial columns are fixed here by example.
 */
#include "views/CellText.h"

#include <gtest/gtest.h>

#include "tests/support/TestSettings.h"

namespace {

// Test settings with language 1 selected; the display names of controllers used in the expected
// texts come from the same object.
CIniSetting Settings() {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(1);
    return s;
}

// Fills only the four fields the texts read; an empty half means the unit carries no half mark.
UnitRecord Unit(const std::string& type, const std::string& id, const std::string& serial,
                const std::string& half = "") {
    UnitRecord u;
    u.UnitData = type;
    u.UnitID = id;
    u.SerialNo = serial;
    u.QLI_ID = half;
    return u;
}

TEST(CellText, LogicalTextsOfTheFourPathView) {
    const CIniSetting s = Settings();
    struct Case {
        const char* name;
        UnitRecord unit;
        std::string own;
    };
    // The type is padded to six characters, then the id, then "  " or "-" with the half mark, then
    // "/" and the serial. An empty serial becomes eight blanks. A QLO serial longer than eight
    // characters becomes its first five plus "---". "ABCDEFGH " keeps all eight because the
    // trailing blank does not count toward the limit.
    const Case kCases[] = {
        {"DriveBox", Unit("QLA", "#03", "BOX1"), "QLA   #03  /BOX1"},
        {"EmptySerial", Unit("QLA", "#03", ""), "QLA   #03  /        "},
        {"QliHalfA", Unit("QLI", "#05", "B", "A"), "QLI   #05-A/B"},
        {"QliWithoutHalfMark", Unit("QLI", "#05", "B"), "QLI   #05-/B"},
        {"QloLongSerialIsCut", Unit("QLO", "#07", "ABCDEFGHIJKLMNO"), "QLO   #07  /ABCDE---"},
        {"QloNineCharacters", Unit("QLO", "#07", "ABCDEFGHI"), "QLO   #07  /ABCDE---"},
        {"QloEightAndBlank", Unit("QLO", "#07", "ABCDEFGH "), "QLO   #07  /ABCDEFGH"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const LogicalTexts t = LogicalCellText(c.unit, s);
        EXPECT_EQ(t.own, c.own);
        // None of these units gives a text for the following cell.
        EXPECT_FALSE(t.next);
    }
    // A lowercase "a" marks a lone half: its own cell shows half A and the following cell gets the
    // same unit's half B text.
    const LogicalTexts lone = LogicalCellText(Unit("QLI", "#05", "B", "a"), s);
    EXPECT_EQ(lone.own, "QLI   #05-A/B");
    EXPECT_EQ(lone.next, "QLI   #05-B/B");
}

TEST(CellText, PhysicalTextsOfTheTenRackFamilies) {
    const CIniSetting s = Settings();
    using F = PhysicalFamily;
    // Two QLI halves that serve as each other's partner in the Qx cases below.
    UnitRecord halfB = Unit("QLI", "#09", "PQ", "B");
    UnitRecord halfA = Unit("QLI", "#08", "PA", "A");
    struct Case {
        const char* name;
        F family;
        UnitRecord unit;
        std::optional<UnitRecord> partner;
        int model;
        std::string text;
    };
    // Controller serials are padded after the display name: 13 blanks for an empty R280 serial,
    // and for Qx 9 blanks plus the serial right-padded to eight with model 4, 10 blanks with model
    // 6. A Qx QLI with its partner joins the ids with A's id first whatever the unit is, and shows
    // the partner's serial. A lone lowercase half with no partner gets no text.
    const Case kCases[] = {
        {"R280Controller",
         F::OktR280,
         Unit(s.m_CTL9, "", ""),
         {},
         13,
         s.PadDisplayName(s.m_CTL9) + std::string(13, ' ')},
        {"R280Box", F::OktR280, Unit("QLA", "#01", ""), {}, 13, "QLA      #01/" + std::string(8, ' ')},
        {"R240Controller",
         F::OktR240,
         Unit(s.m_CTL8, "", "S1"),
         {},
         12,
         s.PadDisplayName(s.m_CTL8) + "     S1"},
        {"Orn250Controller", F::Orn250, Unit(s.m_CTL3, "", "SN"), {}, 5, "ORN250     SN"},
        {"Orn250Qlo", F::Orn250, Unit("QLO", "#02", "ABCDEFGHIJKLMNO"), {}, 5, "QLO     #02/ABCDE---"},
        {"Orn250Box", F::Orn250, Unit("QLA", "#02", "X"), {}, 5, "QLA     #02/X"},
        {"QxControllerEmpty",
         F::OrnQx,
         Unit(s.m_CTL4, "", ""),
         {},
         4,
         s.PadDisplayName(s.m_CTL4) + std::string(17, ' ')},
        {"QxControllerSix",
         F::OrnQx,
         Unit(s.m_CTL4, "", "123456"),
         {},
         4,
         s.PadDisplayName(s.m_CTL4) + std::string(9, ' ') + "123456  "},
        {"QxControllerEightCode4",
         F::OrnQx,
         Unit(s.m_CTL4, "", "12345678"),
         {},
         4,
         s.PadDisplayName(s.m_CTL4) + std::string(9, ' ') + "12345678"},
        {"QxControllerEightCode6",
         F::OrnQx,
         Unit(s.m_CTL4, "", "12345678"),
         {},
         6,
         s.PadDisplayName(s.m_CTL4) + std::string(10, ' ') + "12345678"},
        {"QxQliFoundA", F::OrnQx, halfA, halfB, 4, "QLI     #08&#09/PQ"},
        {"QxQliFoundB", F::OrnQx, halfB, halfA, 4, "QLI     #08&#09/PA"},
        {"QxQliWithoutIds", F::OrnQx, Unit("QLI", "", "", "A"), Unit("QLI", "", "", "B"), 4,
         "QLI         /" + std::string(8, ' ')},
        {"QxQliAlone", F::OrnQx, Unit("QLI", "#05", "", "a"), {}, 4, ""},
        {"QxBox", F::OrnQx, Unit("QLA", "#05", "Z"), {}, 4, "QLA     #05    /Z"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhysicalCellText(c.family, c.unit, c.partner, s, c.model), c.text);
    }
}

// Puts the unit at height 1 of the given rack; for some families the rack changes how a
// controller's name is padded.
UnitRecord InRack(UnitRecord unit, int rack) {
    unit.P_RackNo = rack;
    unit.P_Height = 1;
    return unit;
}

TEST(CellText, PhysicalTextsOfTheViewsOfTwoToNineRacks) {
    const CIniSetting s = Settings();
    using F = PhysicalFamily;
    const std::string blanks8(8, ' ');
    struct Case {
        const char* name;
        F family;
        UnitRecord unit;
        std::string text;
    };
    // Orn210 and R210 controllers get one blank after the name in rack 0 and a wider gap in rack
    // 1, while Orn230 keeps one blank in rack 2. R220 is read like R210. A QLO keeps its full
    // serial in Orn210 and TwentyHeights but is cut to five characters plus "---" in Orn230.
    const Case kCases[] = {
        {"Orn210Controller", F::Orn210, InRack(Unit("ORN210", "#00", "SN1"), 0), "ORN210 #00/SN1"},
        {"Orn210ControllerNameInRack1", F::Orn210, InRack(Unit("ORN210", "#00", "SN1"), 1),
         "ORN210    #00/SN1"},
        {"Orn210Box", F::Orn210, InRack(Unit("QLE", "#03", ""), 1), "QLE     #03/" + blanks8},
        {"Orn210Qlo", F::Orn210, InRack(Unit("QLO", "#03", "ABCDEFGHIJKLMNO"), 0),
         "QLO     #03/ABCDEFGHIJKLMNO"},
        {"R210Controller", F::OktR210, InRack(Unit("OKT R210", "#00", "S"), 0), "OKT R210 #00/S"},
        {"R220Controller", F::OktR210, InRack(Unit("OKT R220", "#00", ""), 0), "OKT R220 #00/" + blanks8},
        {"R210Box", F::OktR210, InRack(Unit("QLE", "#03", "XY123456"), 0), "QLE      #03/XY123456"},
        {"R210ControllerNameInRack1", F::OktR210, InRack(Unit("OKT R210", "#00", "S"), 1),
         "OKT R210     #00/S"},
        {"Orn230ControllerInRack2", F::Orn230, InRack(Unit("ORN230", "#00", "S"), 2), "ORN230 #00/S"},
        {"Orn230QloLong", F::Orn230, InRack(Unit("QLO", "#04", "ABCDEFGHIJKLMNO"), 1),
         "QLO     #04/ABCDE---"},
        {"Orn230QloEight", F::Orn230, InRack(Unit("QLO", "#04", "ABCDEFGH"), 1), "QLO     #04/ABCDEFGH"},
        {"Orn230QloEightAndBlanks", F::Orn230, InRack(Unit("QLO", "#04", "ABCDEFGH   "), 1),
         "QLO     #04/ABCDEFGH"},
        {"Orn230Box", F::Orn230, InRack(Unit("QLA", "#05", ""), 0), "QLA     #05/" + blanks8},
        {"TwentyController", F::TwentyHeights, InRack(Unit("ORN250", "", "XY123456"), 0),
         "ORN250     XY123456"},
        {"TwentyBox", F::TwentyHeights, InRack(Unit("QLA", "#01", ""), 3), "QLA      #01/" + blanks8},
        {"TwentyQloKeepsItsSerial", F::TwentyHeights, InRack(Unit("QLO", "#02", "ABCDEFGHIJKLMNO"), 4),
         "QLO      #02/ABCDEFGHIJKLMNO"},
        {"TwentyOtherController", F::TwentyHeights, InRack(Unit("ORN QX", "", "S"), 0), "ORN QX     /S"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // No partner and model 5 for every case here.
        EXPECT_EQ(PhysicalCellText(c.family, c.unit, std::nullopt, s, 5), c.text);
    }
}

// The cut keeps at most the given number of bytes but never ends between the two bytes of a
// character.
TEST(CellText, CutsNeverSplitADoubleByteCharacter) {
    // "AB" then two double-byte characters of code page 932.
    const std::string text = "AB\x82\xA0\x82\xA2";
    // With three bytes the third would be only the first byte of a two-byte character, so just
    // "AB" is kept; five bytes likewise stop at four.
    EXPECT_EQ(CutCp932(text, 3), "AB");
    EXPECT_EQ(CutCp932(text, 4), "AB\x82\xA0");
    EXPECT_EQ(CutCp932(text, 5), "AB\x82\xA0");
    EXPECT_EQ(CutCp932(text, 10), text);
    // ASCII serials are cut to five characters plus "---". Here the fifth byte starts a two-byte
    // character, so only "ABCD" remains before the dashes.
    EXPECT_EQ(ShortSerial("ABCD\x82\xA0\x82\xA2\x82\xA4"), "ABCD---");
}

}  // namespace
