/*
 * Exercises the box selection dialog that opens on one diagram position. The tests cover which
 * unit types its combo box offers for each model code and cell, how OK writes the chosen unit and
 * its padded box code into the model, and which codes or QLI placements it refuses with a message.
 * Fixture builds a new configuration whose serial is AB12 padded to eight. Prepare attaches that
 * model and the settings, calls Initalize with a Cell and then sets the language, so it must run
 * before t::Open. Plan and Units turn units to and from short text forms, so expectations read as
 * lists of strings.
 */
#include "editor/CSelectDriveDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/ui/testing/Testing.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/TestSettings.h"
#include "views/DragValues.h"

namespace {

namespace t = ui::test;

// Control ids of the type combo box and the box-code edit; the kMsg constants are English message
// ids as the harness records them.
constexpr int kBoxTypes = 1027, kBoxCode = 1009;
constexpr int kMsgBoxCodeEn = 7670, kMsgQloBoxCodeEn = 7132;
constexpr int kMsgNotHereEn = 7657, kMsgRightTakenEn = 7661;
constexpr int kSystemErrorEn = 7723;

// Copies the base settings and switches them to the given language, 1 for English and 0 for
// Japanese as the caption test shows.
CIniSetting Settings(int language, const CIniSetting& base = testing_support::TestSettings()) {
    CIniSetting s = base;
    s.SelectLanguage(language);
    return s;
}

// A position and what the cell hands over for it.
struct Cell {
    // width and height become the first and second coordinates of the unit, and kind 0 or 1 picks
    // the L or P coordinates. For example, {1, 0, 0} places "QLE L1,0" and {0, 3, 1} places "QLI.A
    // P0,3". unit, qli and serial are the cell's current unit text, QLI half and stored code.
    int width, height, kind;
    std::string unit, qli, serial;
};

// A new plan of a model code with a box selection dialog on one of its positions.
struct Fixture {
    // Reset runs before the model is built so each fixture starts with no recorded messages; the
    // "AB12    " serial ends up on the controller unit.
    explicit Fixture(int code, const CIniSetting& settings = Settings(1)) : s(settings), names(s) {
        t::Reset();
        model = CreateNewConfiguration(code, s, "AB12    ");
        modelCode = code;
    }

    // The model and settings must be set before Initalize, and the language comes after it;
    // dadModelCode is not a fixture member, and it receives the model code.
    void Prepare(CSelectDriveDlg& d, const Cell& c, int language = 1) const {
        d.m_cls_ConstCtrl = model.get();
        d.m_IniSetting = s;
        d.Initalize(c.width, c.height, c.kind, c.unit, c.qli, c.serial);
        d.Set_Language(language);
        dadModelCode = modelCode;
    }

    // Replaces the units with these texts, in this order.
    void Plan(const std::vector<std::string>& units) const { model->m_ConstData = names.Units(units); }

    // Returns the units in the form Plan accepts, e.g. "QLE L1,0 s=AB12    " for a logical QLE at
    // 1,0 with an eight-character code.
    std::vector<std::string> Units() const { return names.Describe(model->m_ConstData); }

    CIniSetting s;
    model_test::UnitText names;
    std::unique_ptr<CConstCtrl_Base> model;
    int modelCode = 0;
};

std::vector<std::string> Entries(const CSelectDriveDlg& d) {
    std::vector<std::string> entries;
    for (int i = 0; i < d.ComboCount(kBoxTypes); ++i) entries.push_back(d.ComboText(kBoxTypes, i));
    return entries;
}

// Chooses the entry of that text, as the user does.
bool Choose(CSelectDriveDlg& d, const std::string& text) {
    // Selects through the harness so the dialog sees a user's choice; returns false when no entry
    // has that text.
    for (int i = 0; i < d.ComboCount(kBoxTypes); ++i)
        if (d.ComboText(kBoxTypes, i) == text) return t::Select(d, kBoxTypes, i);
    return false;
}

void EnterCode(CSelectDriveDlg& d, std::string_view code) {
    // The edit is cleared first because Type appends, and typed text still obeys the edit's length
    // limit, unlike SetItemText.
    d.SetItemText(kBoxCode, "");
    t::Type(d, kBoxCode, code);
}

TEST(SelectDriveDlg, EachMenuOffersItsEntriesAndSelectsTheUnitThere) {
    struct Case {
        const char* name;
        int code;
        int hddMode;
        Cell cell;
        std::vector<std::string> entries;
        int selected;
    };
    // Controller cells offer only the controller's name; other cells offer that model's box types
    // plus Empty. selected is the index of the cell's unit, or of Empty when the cell is blank.
    // For example, code 2 offers QLO only when the 360 HDD mode is on or the cell already holds a
    // QLO.
    const Case kCases[] = {
        {"Orn250EmptyLogicalCell",
         5,
         0,
         {1, 3, 0, "", "", ""},
         {"QLE", "QLA", "QLI", "QLO", "QLY", "Empty"},
         5},
        {"Orn250LogicalQla", 5, 0, {0, 0, 0, "QLA", "", ""}, {"QLE", "QLA", "QLI", "QLO", "QLY", "Empty"}, 1},
        {"Orn250Controller", 5, 0, {0, 0, 1, "ORN250", "", "AB12"}, {"ORN250"}, 0},
        {"Orn250Rack1", 5, 0, {1, 0, 1, "", "", ""}, {"QLE", "QLA", "QLI", "QLO", "QLY", "Empty"}, 5},
        {"Orn210ControllerCell", 0, 0, {0, 0, 0, "ORN210", "", ""}, {"ORN210"}, 0},
        {"Orn210BoxCell", 0, 0, {0, 2, 0, "QLE", "", ""}, {"QLE", "QLA", "Empty"}, 0},
        {"Orn230", 2, 0, {0, 1, 0, "", "", ""}, {"QLE", "QLA", "QLI", "Empty"}, 3},
        {"Orn230ControllerCell", 2, 0, {1, 0, 0, "ORN230", "", ""}, {"ORN230"}, 0},
        {"Orn230With360Hdd", 2, 1, {0, 1, 0, "", "", ""}, {"QLE", "QLA", "QLI", "QLO", "Empty"}, 4},
        {"Orn230QloBox", 2, 0, {0, 1, 0, "QLO", "", ""}, {"QLE", "QLA", "QLI", "QLO", "Empty"}, 3},
        {"OrnQx", 4, 0, {2, 0, 0, "QLY", "", ""}, {"QLE", "QLA", "QLI", "QLY", "Empty"}, 3},
        {"OrnQxQl72", 6, 0, {2, 0, 0, "QL72", "", ""}, {"QLE", "QLA", "QLY", "QL72", "Empty"}, 3},
        {"OktR210", 7, 0, {0, 1, 0, "QLY", "", ""}, {"QLE", "QLA", "QL72", "Empty"}, 3},
        {"OktR220", 9, 0, {0, 1, 0, "", "", ""}, {"QLE", "QLA", "QLY", "QL72", "Empty"}, 4},
        {"OktR280Controller", 13, 0, {0, 0, 1, "OKT R280", "", ""}, {"OKT R280"}, 0},
        {"OktR240Rack1", 11, 0, {1, 4, 1, "QLA", "", ""}, {"QLE", "QLA", "QLY", "QL72", "Empty"}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.code);
        f.model->m_360HDD_Mode = c.hddMode;
        CSelectDriveDlg d;
        f.Prepare(d, c.cell);
        ASSERT_TRUE(t::Open(d));
        EXPECT_EQ(Entries(d), c.entries);
        EXPECT_EQ(d.ComboSel(kBoxTypes), c.selected);
        // The edit starts with the cell's serial; it is empty in these rows except the ORN250
        // controller.
        EXPECT_EQ(d.ItemText(kBoxCode), c.cell.serial);
    }
}

TEST(SelectDriveDlg, TypesSwitchedOffAreNotOffered) {
    CIniSetting base = testing_support::TestSettings();
    base.m_DE3 = "off";
    base.m_DE5 = "off";
    // With m_DE3 and m_DE5 off, the code 5 list loses QLI and QLY and keeps the rest in order.
    Fixture f(5, Settings(1, base));
    CSelectDriveDlg d;
    f.Prepare(d, {1, 3, 0, "", "", ""});
    ASSERT_TRUE(t::Open(d));
    EXPECT_EQ(Entries(d), (std::vector<std::string>{"QLE", "QLA", "QLO", "Empty"}));
}

TEST(SelectDriveDlg, CaptionsAreOfTheLanguageAndTheSerialLosesItsTrailingBlanks) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Fixture f(5, Settings(language));
        CSelectDriveDlg d;
        // The stored serial "AB12    " shows trimmed in the edit, and the controller entry follows
        // m_CTL3 of the chosen language.
        f.Prepare(d, {0, 0, 1, f.s.m_CTL3, "", "AB12    "}, language);
        ASSERT_TRUE(t::Open(d));
        const char* title = language == 1 ? "Select Box" : "筐体選択";
        EXPECT_EQ(d.GetWindowText(), title);
        EXPECT_EQ(d.ItemText(1000), title);
        EXPECT_EQ(d.ItemText(1008), language == 1 ? "Enter box code(Optional)" : "筐体情報入力(任意)");
        EXPECT_EQ(d.ItemText(ui::kIdCancel), language == 1 ? "Cancel" : "ｷｬﾝｾﾙ");
        EXPECT_EQ(Entries(d), (std::vector<std::string>{language == 1 ? "ORN250" : "jORN250"}));
        EXPECT_EQ(d.ItemText(kBoxCode), "AB12");
    }
}

TEST(SelectDriveDlg, OkPlacesTheChosenUnitWithItsPaddedCode) {
    struct Case {
        const char* name;
        int code;
        std::vector<std::string> start;
        Cell cell;
        const char* choice;
        const char* boxCode;
        std::vector<std::string> after;
    };
    // Codes get blanks up to 8 characters, or up to 15 for QLO, so 10 characters get 5 blanks.
    // Empty removes the box and ignores the code. A QLI takes two cells, A at the chosen one and B
    // at the next, so column 3 of row 2 wraps to column 0 of row 3. On a B half the pair starts
    // one cell earlier. On a physical position both halves share it. An ORN QX controller keeps
    // six characters while ORN250 pads to eight.
    const Case kCases[] = {
        {"QleOnAnEmptyCell",
         5,
         {"QLA L0,0"},
         {1, 0, 0, "", "", ""},
         "QLE",
         "AB12",
         {"QLA L0,0", "QLE L1,0 s=AB12    "}},
        {"QloWithTenCharacters",
         5,
         {},
         {1, 0, 0, "", "", ""},
         "QLO",
         "ABCDE12345",
         {"QLO L1,0 s=ABCDE12345     "}},
        {"EmptyRemovesTheBoxAndIgnoresTheCode",
         5,
         {"QLA L0,0", "QLE L1,0"},
         {1, 0, 0, "QLE", "", ""},
         "Empty",
         "AB-1",
         {"QLA L0,0"}},
        {"EmptyWithACodeOnAnEmptyCellChangesNothing",
         5,
         {"QLA L0,0"},
         {2, 0, 0, "", "", ""},
         "Empty",
         "AB12",
         {"QLA L0,0"}},
        {"QliOverARowEnd", 5, {}, {3, 2, 0, "", "", ""}, "QLI", "", {"QLI.A L3,2", "QLI.B L0,3"}},
        {"QliOnItsBHalfStaysAPair",
         5,
         {"QLI.A L0,0", "QLI.B L1,0"},
         {1, 0, 0, "QLI", "B", ""},
         "QLI",
         "CD34",
         {"QLI.A L0,0 s=CD34    ", "QLI.B L1,0 s=CD34    "}},
        {"PhysicalQliPair",
         5,
         {"ORN250 P0,0"},
         {0, 3, 1, "", "", ""},
         "QLI",
         "",
         {"ORN250 P0,0", "QLI.A P0,3", "QLI.B P0,3"}},
        {"OrnQxControllerKeepsSixCharacters",
         4,
         {},
         {0, 0, 1, "ORN QX", "", ""},
         "ORN QX",
         "ABC123",
         {"ORN_QX P0,0 s=ABC123"}},
        {"Orn250ControllerPadsSixCharacters",
         5,
         {},
         {0, 0, 1, "ORN250", "", ""},
         "ORN250",
         "ABC123",
         {"ORN250 P0,0 s=ABC123  "}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.code);
        f.Plan(c.start);
        CSelectDriveDlg d;
        f.Prepare(d, c.cell);
        ASSERT_TRUE(t::Open(d));
        ASSERT_TRUE(Choose(d, c.choice));
        EnterCode(d, c.boxCode);
        ASSERT_TRUE(t::Click(d, ui::kIdOk));
        EXPECT_TRUE(t::Messages().empty());
        EXPECT_EQ(t::Result(d), ui::kIdOk);
        EXPECT_EQ(f.Units(), c.after);
    }
}

// Reopening a cell whose code is already stored padded and pressing OK stores the same eight
// characters again.
TEST(SelectDriveDlg, AStoredCodeShownAgainIsStoredAsBefore) {
    Fixture f(5);
    f.Plan({"QLE L1,0 s=AB12    "});
    CSelectDriveDlg d;
    f.Prepare(d, {1, 0, 0, "QLE", "", "AB12    "});
    ASSERT_TRUE(t::Open(d));
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    EXPECT_EQ(t::Result(d), ui::kIdOk);
    EXPECT_EQ(f.Units(), (std::vector<std::string>{"QLE L1,0 s=AB12    "}));
}

// Renaming the code 4 controller through m_CE4 changes its entry text, and a six-character code is
// then padded to eight, unlike the unrenamed controller in the table above.
TEST(SelectDriveDlg, ARenamedOrnQxControllerIsPaddedToEight) {
    CIniSetting base = testing_support::TestSettings();
    base.m_CE4 = "QX100";
    Fixture f(4, Settings(1, base));
    f.Plan({});
    CSelectDriveDlg d;
    f.Prepare(d, {0, 0, 1, "QX100", "", ""});
    ASSERT_TRUE(t::Open(d));
    EXPECT_EQ(Entries(d), (std::vector<std::string>{"QX100"}));
    EnterCode(d, "ABC123");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    EXPECT_EQ(f.model->m_ConstData.at(0).SerialNo, "ABC123  ");
}

// Codes reach the edit through SetItemText, past the typing limit, so the check on OK is what
// refuses them. Blanks, hyphens, line breaks, non-ASCII text and lengths over 8 are refused, or
// over 15 for QLO, which has its own message.
TEST(SelectDriveDlg, RefusedCodesShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        const char* choice;
        std::string pasted;  // reaches the edit past the typing limit
        int message;
    };
    const Case kCases[] = {
        {"Hyphen", "QLE", "AB-12", kMsgBoxCodeEn},
        {"InnerBlank", "QLA", "AB 12", kMsgBoxCodeEn},
        {"LineBreak", "QLI", "AB\r\n12", kMsgBoxCodeEn},
        {"NonAscii", "QLY", "ＡＢ12", kMsgBoxCodeEn},
        {"NineCharacters", "QLE", "ABCDE1234", kMsgBoxCodeEn},
        {"SixteenForQlo", "QLO", "ABCDE12345abcdef", kMsgQloBoxCodeEn},
        {"BlankInQlo", "QLO", "AB 12", kMsgQloBoxCodeEn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f(5);
        f.Plan({"QLA L0,0"});
        CSelectDriveDlg d;
        f.Prepare(d, {1, 0, 0, "", "", ""});
        ASSERT_TRUE(t::Open(d));
        ASSERT_TRUE(Choose(d, c.choice));
        d.SetItemText(kBoxCode, c.pasted);
        ASSERT_TRUE(t::Click(d, ui::kIdOk));
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, c.message);
        EXPECT_EQ(t::Messages()[0].icon, ui::Icon::Stop);
        EXPECT_FALSE(t::Result(d).has_value());
        // A refused OK neither ends the dialog nor changes the model.
        EXPECT_EQ(f.Units(), (std::vector<std::string>{"QLA L0,0"}));
    }
}

// The edit limit is 8 for most types and 15 once QLO is chosen. Switching back to QLE lowers the
// limit without cutting the 12 characters already typed, so OK then refuses them.
TEST(SelectDriveDlg, TheCodeLimitFollowsTheChosenTypeWithoutCuttingText) {
    Fixture f(5);
    CSelectDriveDlg d;
    f.Prepare(d, {1, 0, 0, "", "", ""});
    ASSERT_TRUE(t::Open(d));
    t::Type(d, kBoxCode, "ABCDEFGH12");
    EXPECT_EQ(d.ItemText(kBoxCode), "ABCDEFGH");
    ASSERT_TRUE(Choose(d, "QLO"));
    EnterCode(d, "ABCDEF123456XYZW");
    EXPECT_EQ(d.ItemText(kBoxCode), "ABCDEF123456XYZ");
    EnterCode(d, "ABCDEF123456");
    ASSERT_TRUE(Choose(d, "QLE"));
    EXPECT_EQ(d.ItemText(kBoxCode), "ABCDEF123456");
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kMsgBoxCodeEn);
    // The model is still the new configuration as the fixture built it, controller and first QLA
    // included.
    EXPECT_EQ(f.Units(), (std::vector<std::string>{"ORN250 L-2,-2 P0,0 s=AB12    ", "QLA L0,0 P0,1 #00"}));
}

TEST(SelectDriveDlg, AReturnTypedInsideTheCodeIsRefused) {
    Fixture f(5);
    CSelectDriveDlg d;
    f.Prepare(d, {1, 0, 0, "", "", ""});
    ASSERT_TRUE(t::Open(d));
    ASSERT_TRUE(Choose(d, "QLE"));
    t::Type(d, kBoxCode, "AB");
    // Return in the edit inserts a line break instead of pressing OK, so the dialog stays open and
    // the code is refused later.
    t::PressKey(d, ui::vk::kReturn);
    t::Type(d, kBoxCode, "12");
    EXPECT_EQ(d.ItemText(kBoxCode), "AB\r\n12");
    EXPECT_FALSE(t::Result(d).has_value());
    ASSERT_TRUE(t::Click(d, ui::kIdOk));
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kMsgBoxCodeEn);
}

TEST(SelectDriveDlg, AQloPositionStartsWithTheLongLimit) {
    Fixture f(5);
    CSelectDriveDlg d;
    // A cell that already holds a QLO starts with the 15-character limit before any choice is
    // made.
    f.Prepare(d, {1, 0, 0, "QLO", "", ""});
    ASSERT_TRUE(t::Open(d));
    t::Type(d, kBoxCode, "ABCDEFGH1234567");
    EXPECT_EQ(d.ItemText(kBoxCode), "ABCDEFGH1234567");
}

TEST(SelectDriveDlg, RefusedQliPairsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> start;
        Cell cell;
        int message;
    };
    // A QLI pair needs its next cell free: a taken cell gives the right-taken message, while
    // column 3 of row 20 and a B half at the first cell give the not-here message.
    const Case kCases[] = {
        {"NextCellHoldsABox", {"QLE L0,3"}, {3, 2, 0, "", "", ""}, kMsgRightTakenEn},
        {"EndOfRow20", {"QLE L0,3"}, {3, 20, 0, "", "", ""}, kMsgNotHereEn},
        // A "B" half has no cell before the first one: the pair would leave the diagram.
        {"BHalfAtTheFirstCell", {"QLI.B L0,0"}, {0, 0, 0, "QLI", "B", ""}, kMsgNotHereEn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f(5);
        f.Plan(c.start);
        CSelectDriveDlg d;
        f.Prepare(d, c.cell);
        ASSERT_TRUE(t::Open(d));
        ASSERT_TRUE(Choose(d, "QLI"));
        ASSERT_TRUE(t::Click(d, ui::kIdOk));
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, c.message);
        EXPECT_FALSE(t::Result(d).has_value());
        EXPECT_EQ(f.Units(), c.start);
        // After the refusal, Cancel still ends the dialog, and the model keeps its starting units.
        ASSERT_TRUE(t::Click(d, ui::kIdCancel));
        EXPECT_EQ(t::Result(d), ui::kIdCancel);
        EXPECT_EQ(f.Units(), c.start);
    }
}

TEST(SelectDriveDlg, EscAndTheRightButtonDoNothing) {
    Fixture f(5);
    CSelectDriveDlg d;
    f.Prepare(d, {1, 0, 0, "", "", ""});
    ASSERT_TRUE(t::Open(d));
    // Escape and right clicks on Cancel or on the edit must not end the dialog.
    t::PressKey(d, ui::vk::kEscape);
    t::RightClick(d, ui::kIdCancel);
    t::RightClick(d, kBoxCode);
    EXPECT_FALSE(t::Result(d).has_value());
}

TEST(SelectDriveDlg, ADialogWithoutAModelShowsTheSystemError) {
    t::Reset();
    CSelectDriveDlg d;
    d.m_IniSetting = Settings(1);
    d.Set_Language(1);
    // Without a model the dialog reports the system error while opening; the open result itself is
    // not checked.
    t::Open(d);
    ASSERT_FALSE(t::Messages().empty());
    EXPECT_EQ(t::Messages()[0].id, kSystemErrorEn);
}

}  // namespace
