/*
 * Tests the window-free rules behind the box selection dialog: which kinds each menu code offers
 * and what they are called, which entry starts selected, how a typed box code is checked and
 * padded, and how PlaceUnit puts a chosen kind into a test model. Placement cases go through
 * model_test::RunListCases. Each case gives the starting units, an action, the expected result
 * code and the units afterwards.
 */
#include "editor/SelectDriveRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace box_kind;
using model_test::ListCase;
using model_test::StandardSettings;
using model_test::TestModel;
using model_test::UnitText;

// Only the kinds are kept, so the menu tables compare the kinds and their order but not the names.
std::vector<int> Kinds(const std::vector<MenuEntry>& entries) {
    std::vector<int> kinds;
    for (const MenuEntry& e : entries) kinds.push_back(e.kind);
    return kinds;
}

TEST(SelectDriveMenu, EachMenuCodeOffersItsTypesThenEmpty) {
    struct Case {
        int menuCode;
        std::vector<int> kinds;
    };
    // Each box menu ends with Empty. Code 2 offers only the controller, with no Empty, and codes 3
    // and -1 offer Empty alone.
    const Case kCases[] = {
        {0, {kQle, kQla, kQli, kEmpty}},
        {1, {kQle, kQla, kEmpty}},
        {2, {kController}},
        {4, {kQle, kQla, kQli, kQlo, kEmpty}},
        {6, {kQle, kQla, kQli, kQly, kEmpty}},
        {7, {kQle, kQla, kQli, kQlo, kQly, kEmpty}},
        {8, {kQle, kQla, kQly, kQl72, kEmpty}},
        {9, {kQle, kQla, kQl72, kEmpty}},
        {3, {kEmpty}},
        {-1, {kEmpty}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.menuCode);
        EXPECT_EQ(Kinds(MenuEntries(c.menuCode, StandardSettings(), "ORN250", "Empty")), c.kinds);
    }
}

TEST(SelectDriveMenu, EntriesShowTheDisplayNamesAndLeaveOutTypesSwitchedOff) {
    CIniSetting names = StandardSettings();
    // The text "off" leaves a type out of the menu and any other text renames it. Here QLI
    // disappears and QLO shows as "BIG5".
    names.m_DRIVE_BOX3 = "off";
    names.m_DRIVE_BOX4 = "BIG5";
    const std::vector<MenuEntry> expected = {
        {kQle, "QLE"}, {kQla, "QLA"}, {kQlo, "BIG5"}, {kQly, "QLY"}, {kEmpty, "Leer"}};
    // The Empty entry shows the text passed in, here "Leer".
    EXPECT_EQ(MenuEntries(7, names, "ORN250", "Leer"), expected);
    // The controller entry shows the model name passed in.
    EXPECT_EQ(MenuEntries(2, names, "ORN250", "Leer"), (std::vector<MenuEntry>{{kController, "ORN250"}}));
}

TEST(SelectDriveMenu, ControllerEntryNamesTheModelOfTheCode) {
    CIniSetting names = StandardSettings();
    names.m_CTL4 = "QX";
    names.m_CTL9 = "R280";
    // Renaming m_CTL4 changes codes 4 and 6, and m_CTL9 changes code 13; every other code keeps
    // its standard name.
    const char* const kNames[] = {"ORN210",   "ORN210",   "ORN230",   "ORN230",   "QX",
                                  "ORN250",   "QX",       "OKT R210", "OKT R210", "OKT R220",
                                  "OKT R220", "OKT R240", "OKT R260", "R280"};
    for (int code = 0; code < kModelCodeCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ControllerDisplayName(code, names), kNames[code]);
    }
}

TEST(SelectDriveMenu, InitialSelectionIsTheControllerTheExactNameOrEmpty) {
    const std::vector<MenuEntry> boxes = MenuEntries(7, StandardSettings(), "ORN250", "Empty");
    const std::vector<MenuEntry> controller = MenuEntries(2, StandardSettings(), "ORN250", "Empty");
    struct Case {
        const char* name;
        const std::vector<MenuEntry>* entries;
        int menuCode;
        const char* unitData;
        int selected;
    };
    // A controller menu always selects index 0. A box menu selects the entry whose name equals
    // unitData exactly, or else Empty at index 5 of the six entries of menu 7. "QLO" gives 3,
    // while "QLE " with its blank and the text "Empty" both give 5.
    const Case kCases[] = {
        {"ControllerMenu", &controller, 2, "", 0},
        {"ControllerMenuWithOtherType", &controller, 2, "QLE", 0},
        {"SameName", &boxes, 7, "QLO", 3},
        {"EmptyPosition", &boxes, 7, "", 5},
        {"TypeNotOffered", &boxes, 7, "QL72", 5},
        {"NameWithBlankIsNotTheName", &boxes, 7, "QLE ", 5},
        {"EmptyTextIsNoType", &boxes, 7, "Empty", 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InitialSelection(*c.entries, c.menuCode, c.unitData), c.selected);
    }
}

TEST(SelectDriveMenu, KindsPlaceTheirTypeTheGivenControllerOrNothing) {
    const CIniSetting names = StandardSettings();
    // A box kind gives its display name, the controller gives the name passed in, and kEmpty gives
    // an empty string whatever is passed.
    EXPECT_EQ(UnitTypeOf(kQle, names, "ORN250"), "QLE");
    EXPECT_EQ(UnitTypeOf(kQli, names, "ORN250"), "QLI");
    EXPECT_EQ(UnitTypeOf(kQl72, names, "ORN250"), "QL72");
    EXPECT_EQ(UnitTypeOf(kController, names, "ORN250"), "ORN250");
    EXPECT_EQ(UnitTypeOf(kEmpty, names, "QLE"), "");
}

TEST(SelectDriveBoxCode, AcceptedCodesArePaddedToTheLimitOfTheKind) {
    struct Case {
        const char* name;
        const char* code;
        int kind;
        const char* unitType;
        const char* stored;
    };
    // Codes are padded with blanks to 8 for QLE and 15 for QLO, e.g. "AB12" gains four blanks. For
    // unit type "ORN QX", six characters stay unpadded while seven pad to eight. Renamed "ORNQX"
    // pads six characters to eight, and an empty code stays empty.
    const Case kCases[] = {
        {"EmptyStaysEmpty", "", kQle, "QLE", ""},
        {"FourForQle", "AB12", kQle, "QLE", "AB12    "},
        {"EightForQle", "ABCD1234", kQle, "QLE", "ABCD1234"},
        {"TenForQlo", "ABCDE12345", kQlo, "QLO", "ABCDE12345     "},
        {"FifteenForQlo", "ABCDE12345abcde", kQlo, "QLO", "ABCDE12345abcde"},
        {"SixForOrnQx", "ABC123", kController, "ORN QX", "ABC123"},
        {"SixForRenamedOrnQx", "ABC123", kController, "ORNQX", "ABC123  "},
        {"SevenForOrnQx", "ABC1234", kController, "ORN QX", "ABC1234 "},
        {"SixForQloBox", "ABC123", kQlo, "QLO", "ABC123         "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredBoxCode(c.code, c.kind, c.unitType), std::optional<std::string>(c.stored));
    }
}

TEST(SelectDriveBoxCode, RefusedCodesAndTheirMessages) {
    struct Case {
        const char* name;
        std::string code;
        int kind;
    };
    // Refused codes are either longer than the kind's limit or contain a hyphen, blank, line break
    // or non-ASCII bytes; every case passes unit type "QLE".
    const Case kRefused[] = {
        {"NineForQle", "ABCDE1234", kQle},
        {"TwelveForQleAfterQlo", "ABCDEF123456", kQle},
        {"SixteenForQlo", "ABCDE12345abcdef", kQlo},
        {"Hyphen", "AB-12", kQla},
        {"InnerBlank", "AB 12", kQli},
        {"LineBreak", "AB\r\n12", kQle},
        {"LineBreakInQlo", "AB\r\n", kQlo},
        {"NonAscii", "AB\xC3\xA9", kQly},
        {"FullWidthDigit", "\xEF\xBC\x91", kController},
    };
    for (const Case& c : kRefused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredBoxCode(c.code, c.kind, "QLE"), std::nullopt);
    }
    // A refused QLO code shows 6108 and every other kind shows 6646, matching the limits of 15 for
    // QLO and 8 for QLE.
    EXPECT_EQ(BoxCodeMessage(kQlo), 6108);
    for (int kind : {kQle, kQla, kQli, kEmpty, kController, kQly, kQl72})
        EXPECT_EQ(BoxCodeMessage(kind), 6646);
    EXPECT_EQ(BoxCodeLimit(kQlo), 15u);
    EXPECT_EQ(BoxCodeLimit(kQle), 8u);
}

TEST(SelectDriveBoxCode, TrailingWhiteSpaceIsRemoved) {
    // Only trailing blanks, tabs, carriage returns and line feeds go; inner and leading blanks
    // stay.
    EXPECT_EQ(TrimTrailingWhitespace("AB12    "), "AB12");
    EXPECT_EQ(TrimTrailingWhitespace("AB 12\t\r\n"), "AB 12");
    EXPECT_EQ(TrimTrailingWhitespace("  "), "");
    EXPECT_EQ(TrimTrailingWhitespace(""), "");
    EXPECT_EQ(TrimTrailingWhitespace(" AB"), " AB");
}

// Places the type at a position of a diagram with the half mark of the unit that stood there.
std::function<int(TestModel&, const UnitText&)> Place(const char* type, int constKind, int width, int height,
                                                      const char* qliId = "", const char* serial = "") {
    // An empty type stands for Empty and passes no unit type. Names go through the UnitText
    // display names, and PlaceUnit also gets the QLI display name.
    return [=](TestModel& m, const UnitText& t) {
        const std::string unitType = *type ? t.Display(type) : std::string();
        return PlaceUnit(m, {width, height, constKind, unitType, serial, qliId}, t.Display("QLI"));
    };
}

TEST(SelectDrivePlacement, PlacesEachKindAsTheDiagramWants) {
    // A logical QLI pair fills two cells in a row of four: A at 3,2 puts B at 0,3, and a B at 0,4
    // puts A at 3,3. Empty or QLE on either half removes the whole pair. A physical pair shares
    // one position.
    model_test::RunListCases({
        {"QleOnEmptyLogicalCell", {}, Place("QLE", 0, 1, 0, "", "AB12    "), 0, {"QLE L1,0 s=AB12    "}},
        {"QlaReplacesQle", {"QLE L1,0 #00", "QLO L0,0"}, Place("QLA", 0, 1, 0), 0, {"QLA L1,0", "QLO L0,0"}},
        {"EmptyRemovesTheBox", {"QLE L1,0", "QLO L0,0"}, Place("", 0, 1, 0), 0, {"QLO L0,0"}},
        {"EmptyOnEmptyCellChangesNothing", {"QLO L0,0"}, Place("", 0, 1, 0), 0, {"QLO L0,0"}},
        {"EmptyRemovesAWholeQliPair", {"QLI.A L1,0", "QLI.B L2,0"}, Place("", 0, 2, 0, "B"), 0, {}},
        {"QliPairOverARowEnd", {}, Place("QLI", 0, 3, 2), 0, {"QLI.A L3,2", "QLI.B L0,3"}},
        {"QliBHalfPutsItsAHalfBefore", {}, Place("QLI", 0, 0, 4, "B"), 0, {"QLI.A L3,3", "QLI.B L0,4"}},
        {"QleOnQliBHalfRemovesThePair",
         {"QLI.A L1,0", "QLI.B L2,0"},
         Place("QLE", 0, 2, 0, "B"),
         0,
         {"QLE L2,0"}},
        {"QliOnPhysicalPosition", {"QLE P1,3"}, Place("QLI", 1, 1, 3), 0, {"QLI.A P1,3", "QLI.B P1,3"}},
        {"QleOnPhysicalQliPair", {"QLI.A P0,2", "QLI.B P0,2"}, Place("QLE", 1, 0, 2, "A"), 0, {"QLE P0,2"}},
        {"ControllerIntoRack0", {}, Place("ORN250", 1, 0, 0, "", "ABC123  "), 0, {"ORN250 P0,0 s=ABC123  "}},
    });
}

TEST(SelectDrivePlacement, RefusedQliPairsLeaveTheModelUnchanged) {
    model_test::RunListCases({
        {"NextCellHoldsABox", {"QLE L0,3"}, Place("QLI", 0, 3, 2), 6637, {"QLE L0,3"}},
        {"PairWouldLeaveRow20", {}, Place("QLI", 0, 3, 20), 6633, {}},
        {"BHalfAtTheFirstCell", {"QLI.B L0,0"}, Place("QLI", 0, 0, 0, "B"), 6633, {"QLI.B L0,0"}},
    });
}

}  // namespace
