/*
 * Tests how CFileOperation saves and loads the plan file. The file holds a five-field basic line,
 * a ten-field rack line, then one line per unit: logical path, logical height, rack, rack
 * position, type, unit id, serial and QLI mark. Saver and LoadBytes connect a CFileOperation to a
 * FourPathModel and a settings block before any call. Saving reads racks and units from
 * m_cls_ConstCtrl, and Load gathers the basic values, racks and units back through the getters.
 * The cases check the exact bytes of each edit mode's order, refusals that leave the old file and
 * no stray entry, bad loads that keep the previous plan, and round trips.
 */
#include "files/CFileOperation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "model/CConstCtrl_Base.h"
#include "tests/files/ConstFileFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace const_file_test;
using testing_support::ReadFile;
using testing_support::TempDir;
using Tweak = std::function<void(CIniSetting&)>;

// Replaces the model's racks with one record per size, numbered from 0 in list order; {42, 40}
// becomes {0, 42} and {1, 40}.
void SetRacks(CConstCtrl_Base& model, std::initializer_list<int> sizes) {
    model.m_RackData.clear();
    for (int size : sizes) model.m_RackData.push_back({static_cast<int>(model.m_RackData.size()), size});
}

// An ORN250 plan in the display names of settings: the controller outside the logical grid,
// a QLI box, two single boxes; listed out of order on purpose.
void FillPlan(CConstCtrl_Base& model, const CIniSetting& s) {
    SetRacks(model, {42, 42});
    // Arguments are type, logical path, logical height, rack, rack position, id, serial, QLI mark.
    // The controller sits at logical -2,-2. Box #03 is one QLI box: half B is at logical 0,1 and
    // half A at logical 3,0, both at rack 1 position 0. Index 1 is the controller and index 2 is
    // the QLE #01 unit; later tests reach them by these indices.
    model.m_ConstData = {
        Unit(s.m_DRIVE_BOX2, 1, 0, 0, 2, "#02"),
        Unit(s.m_CTL3, -2, -2, 0, 0, "#00", "ABC12345"),
        Unit(s.m_DRIVE_BOX1, 0, 0, 0, 1, "#01", "SER001"),
        Unit(s.m_DRIVE_BOX3, 0, 1, 1, 0, "#03", "", "B"),
        Unit(s.m_DRIVE_BOX3, 3, 0, 1, 0, "#03", "", "A"),
        Unit(s.m_DRIVE_BOX1, 2, 0, 1, 1, "#04", "123456789012345"),
    };
}

// Holds a model and an operation object that points at it, set up with a model code and an edit
// mode. SD_Control 1, HDD 0 and TRZ 0 become the last three basic fields, so Saver(5, 1, …) writes
// the basic line "5,1,1,0,0".
struct Saver {
    FourPathModel model;
    CFileOperation op;

    Saver(int modelCode, int editMode, const CIniSetting& settings) {
        // The pointer refers to this struct's own model, so a copy of a Saver would point at the
        // source's model.
        op.m_cls_ConstCtrl = &model;
        op.m_IniSetting = settings;
        op.Set_Model(modelCode);
        op.Set_Edit_Mode(editMode);
        op.Set_SD_Control(1);
        op.Set_ONOFF_HDD(0);
        op.Set_ONOFF_TRZ(0);
    }
};

// basic holds, in order, the model code, edit mode, SD_Control, HDD and TRZ as the getters give
// them after the load.
struct Loaded {
    int result;
    std::array<int, 5> basic;
    std::vector<RackRecord> racks;
    std::vector<UnitRecord> units;
};

Loaded Load(CFileOperation& op, const std::string& path) {
    // A braced initializer evaluates its elements left to right, so ConstFile_Load runs before any
    // getter reads the state it leaves.
    Loaded out{
        op.ConstFile_Load(path),
        {op.Get_Model(), op.Get_Edit_Mode(), op.Get_SD_Control(), op.Get_ONOFF_HDD(), op.Get_ONOFF_TRZ()},
        {},
        {}};
    // Racks are rebuilt with their index as the first field, so they compare equal to records made
    // by SetRacks.
    for (int i = 0; i < op.Get_Rack_Num(); ++i) out.racks.push_back({i, op.Get_Rack_Unitsize(i)});
    // Get_Const_Data_Array replaces what the vector held; the first test shows a one-element list
    // coming back empty.
    op.Get_Const_Data_Array(out.units);
    return out;
}

// Uses a fresh object, model and directory for each call; Loaded keeps only values, so it outlives
// all three.
Loaded LoadBytes(const std::string& bytes, const CIniSetting& settings = StandardSettings()) {
    TempDir dir;
    FourPathModel model;
    CFileOperation op;
    op.m_cls_ConstCtrl = &model;
    op.m_IniSetting = settings;
    return Load(op, dir.Write("plan.csv", bytes));
}

// Before any load, the model code is -1 and the edit mode 0. Rack index 0 already reports size 0
// because there are no racks.
TEST(CFileOperationObject, NewObjectHasNoModelAndNoRecords) {
    CFileOperation op;
    EXPECT_EQ(op.Get_Model(), -1);
    EXPECT_EQ(op.Get_Edit_Mode(), 0);
    EXPECT_EQ(op.Get_Rack_Num(), 0);
    EXPECT_EQ(op.Get_Rack_Unitsize(0), 0);
    std::vector<UnitRecord> list{Unit("QLA", 0, 0, 0, 0, "#00")};
    op.Get_Const_Data_Array(list);
    EXPECT_TRUE(list.empty());
}

TEST(CFileOperationObject, RackSizeOfAnUnreadRackIsZero) {
    CFileOperation op;
    FourPathModel model;
    op.m_cls_ConstCtrl = &model;
    op.m_IniSetting = StandardSettings();
    TempDir dir;
    // The empty middle field is skipped, so "42,,36" gives two racks and 36 lands at index 1.
    ASSERT_EQ(op.ConstFile_Load(dir.Write("p.csv", "0,0,1,0,0\r\n42,,36\r\n")), 0);
    EXPECT_EQ(op.Get_Rack_Num(), 2);
    EXPECT_EQ(op.Get_Rack_Unitsize(1), 36);
    // An index past the rack count, or a negative one, gives 0 rather than failing.
    EXPECT_EQ(op.Get_Rack_Unitsize(2), 0);
    EXPECT_EQ(op.Get_Rack_Unitsize(-1), 0);
}

TEST(ConstFileSave, WritesExactBytesInEachOrder) {
    struct Case {
        const char* name;
        int modelCode;
        int editMode;
        CIniSetting settings;
        std::string bytes;
    };
    // The rack line always has ten fields, with empty ones after the last rack. Edit mode 1 writes
    // the outside controller first, then path by path and height by height. Mode 0 on model 0 uses
    // the same order with the controller inside the grid at 0,2. Mode 2 goes rack by rack and
    // position by position, so both #03 halves follow each other at rack 1 position 0. Under
    // renamed settings the type column holds CTL251, E00, E01 and E02 in place of the renamed
    // display names.
    const Case cases[] = {
        {"LogicalWithControllerFirst", 5, 1, StandardSettings(),
         "5,1,1,0,0\r\n42,42,,,,,,,,\r\n"
         "-2,-2,0,0,ORN250,#00,ABC12345,\r\n"
         "0,0,0,1,QLE,#01,SER001,\r\n"
         "0,1,1,0,QLI,#03,,B\r\n"
         "1,0,0,2,QLA,#02,,\r\n"
         "2,0,1,1,QLE,#04,123456789012345,\r\n"
         "3,0,1,0,QLI,#03,,A\r\n"},
        {"NoneModeOfAModelWithControllerInTheGrid", 0, 0, StandardSettings(),
         "0,0,1,0,0\r\n42,42,,,,,,,,\r\n"
         "0,0,0,1,QLE,#01,SER001,\r\n"
         "0,1,1,0,QLI,#03,,B\r\n"
         "0,2,0,0,ORN250,#00,ABC12345,\r\n"
         "1,0,0,2,QLA,#02,,\r\n"
         "2,0,1,1,QLE,#04,123456789012345,\r\n"
         "3,0,1,0,QLI,#03,,A\r\n"},
        {"PhysicalWithBothQliHalves", 5, 2, StandardSettings(),
         "5,2,1,0,0\r\n42,42,,,,,,,,\r\n"
         "-2,-2,0,0,ORN250,#00,ABC12345,\r\n"
         "0,0,0,1,QLE,#01,SER001,\r\n"
         "1,0,0,2,QLA,#02,,\r\n"
         "0,1,1,0,QLI,#03,,B\r\n"
         "3,0,1,0,QLI,#03,,A\r\n"
         "2,0,1,1,QLE,#04,123456789012345,\r\n"},
        {"PhysicalWithRenamedNames", 5, 2, RenamedSettings(),
         "5,2,1,0,0\r\n42,42,,,,,,,,\r\n"
         "-2,-2,0,0,CTL251,#00,ABC12345,\r\n"
         "0,0,0,1,E00,#01,SER001,\r\n"
         "1,0,0,2,E01,#02,,\r\n"
         "0,1,1,0,E02,#03,,B\r\n"
         "3,0,1,0,E02,#03,,A\r\n"
         "2,0,1,1,E00,#04,123456789012345,\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Saver saver(c.modelCode, c.editMode, c.settings);
        FillPlan(saver.model, c.settings);
        // A model whose controller stands in the grid has it there, not outside.
        if (c.modelCode == 0) {
            // Index 1 is FillPlan's controller; path 0 height 2 is a cell that no other unit uses.
            saver.model.m_ConstData[1].L_PathNo = 0;
            saver.model.m_ConstData[1].L_Height = 2;
        }
        // ConstFile_Save gives 0 when it writes and 1 when it refuses.
        ASSERT_EQ(saver.op.ConstFile_Save(dir.File("plan.csv")), 0);
        EXPECT_EQ(ReadFile(dir.File("plan.csv")), c.bytes);
    }
}

// Ten racks fill all ten fields of the rack line. A lone half marked "a" at rack 9 position 20 is
// written as one line; those are the highest rack and position values, since 10 and 21 are refused
// below.
TEST(ConstFileSave, WritesOneLineForALoneQliHalfAndTheRackLineOfEveryRackCount) {
    TempDir dir;
    Saver saver(11, 2, StandardSettings());
    SetRacks(saver.model, {42, 40, 38, 36, 34, 32, 30, 28, 26, 24});
    saver.model.m_ConstData = {Unit("QLI", 0, 0, 9, 20, "#00", "", "a")};
    ASSERT_EQ(saver.op.ConstFile_Save(dir.File("a.csv")), 0);
    EXPECT_EQ(ReadFile(dir.File("a.csv")),
              "11,2,1,0,0\r\n42,40,38,36,34,32,30,28,26,24\r\n0,0,9,20,QLI,#00,,a\r\n");

    SetRacks(saver.model, {});
    saver.model.m_ConstData.clear();
    // With no racks the rack line still has ten empty fields, which is nine commas.
    ASSERT_EQ(saver.op.ConstFile_Save(dir.File("b.csv")), 0);
    EXPECT_EQ(ReadFile(dir.File("b.csv")), "11,2,1,0,0\r\n,,,,,,,,,\r\n");
}

// Each case spoils one detail of an otherwise writable plan. The save must then return 1, leave
// the old file's bytes, and leave nothing else in the directory.
TEST(ConstFileSave, RefusalWritesNothingAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::function<void(Saver&)> spoil;
    };
    // Index 2 is the QLE unit #01 with serial SER001.
    auto unitAt = [](Saver& s) -> UnitRecord& { return s.model.m_ConstData[2]; };
    // The comma, CR and LF serials are eight characters long, the length of accepted serials, so
    // only the character can cause those refusals; the seven-character serial is refused for its
    // length.
    const Case cases[] = {
        {"NoModel", [](Saver& s) { s.op.m_cls_ConstCtrl = nullptr; }},
        {"EditModeThree", [](Saver& s) { s.op.Set_Edit_Mode(3); }},
        {"EditModeMinusOne", [](Saver& s) { s.op.Set_Edit_Mode(-1); }},
        {"ModelCodeNotSet", [](Saver& s) { s.op.Set_Model(-1); }},
        {"SingleWhileDualChoiceOff",
         [](Saver& s) { s.op.Set_SD_Control(0), s.op.m_IniSetting.m_DUAL = "off"; }},
        {"RackOf100",
         [](Saver& s) {
             SetRacks(s.model, {42, 100});
         }},
        {"SerialWithComma", [&](Saver& s) { unitAt(s).SerialNo = "AB,DEFGH"; }},
        {"SerialWithCarriageReturn", [&](Saver& s) { unitAt(s).SerialNo = "ABC\rEFGH"; }},
        {"SerialWithLineFeed", [&](Saver& s) { unitAt(s).SerialNo = "ABC\nEFGH"; }},
        {"SerialOfSeven", [&](Saver& s) { unitAt(s).SerialNo = "ABCDEFG"; }},
        {"UnitIdWithComma", [&](Saver& s) { unitAt(s).UnitID = "#0,"; }},
        {"UnitIdOf97", [&](Saver& s) { unitAt(s).UnitID = "#97"; }},
        {"QliMarkC", [&](Saver& s) { unitAt(s).QLI_ID = "C"; }},
        {"RackPositionAbove20", [&](Saver& s) { unitAt(s).P_Height = 21; }},
        {"RackNumberAbove9", [&](Saver& s) { unitAt(s).P_RackNo = 10; }},
        {"UnknownUnitType", [&](Saver& s) { unitAt(s).UnitData = "XYZ"; }},
        {"UnitTypeNotOffered", [](Saver& s) { s.op.m_IniSetting.m_DRIVE_BOX1 = "off"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("plan.csv", "old plan\r\n");
        Saver saver(5, 1, StandardSettings());
        FillPlan(saver.model, StandardSettings());
        c.spoil(saver);
        EXPECT_EQ(saver.op.ConstFile_Save(path), 1);
        EXPECT_EQ(ReadFile(path), "old plan\r\n");
        // Exactly one entry in the directory means no temporary or partial file was left beside
        // the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    }
}

// A directory in place of the file makes the write fail, and so does a missing parent directory;
// the directory must stay empty afterwards.
TEST(ConstFileSave, FailedWriteLeavesNoFileBehind) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.File("plan.csv").c_str(), 0700), 0);
    Saver saver(5, 1, StandardSettings());
    FillPlan(saver.model, StandardSettings());
    EXPECT_EQ(saver.op.ConstFile_Save(dir.File("plan.csv")), 1);
    EXPECT_EQ(saver.op.ConstFile_Save(dir.File("missing/plan.csv")), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("plan.csv")));
}

TEST(ConstFileLoad, ReadsWhatTheLinesGive) {
    struct Case {
        const char* name;
        std::string bytes;
        std::array<int, 5> basic;
        std::vector<int> racks;
        std::vector<UnitRecord> units;
    };
    // Shown here: a fourth and fifth basic field may be missing and read as 0, a sixth is ignored,
    // "-0" reads as 0, and leading zeros are allowed. A blank or commas-only rack line gives no
    // racks. Up to twelve racks load, with 99 accepted. Bare LF endings and a missing final line
    // end are accepted. The file code CTL251 loads as ORN250 and E02 as QLI. A unit id may be
    // empty, a serial of eight blanks is kept as is, and a ninth drive field is ignored.
    const Case cases[] = {
        {"TwoLinesNoUnits", "5,2,1,0,0\r\n42,42,,,,,,,,\r\n", {5, 2, 1, 0, 0}, {42, 42}, {}},
        {"EmptyRackLine", "0,0,1,0,0\r\n\r\n", {0, 0, 1, 0, 0}, {}, {}},
        {"CommasOnlyRackLine", "0,0,1,0,0\r\n,,,,\r\n", {0, 0, 1, 0, 0}, {}, {}},
        {"BareLineFeedsAndNoEndAtLastLine",
         "3,2,0,1,1\n42\n0,0,0,0,QLA,#00,,\n1,0,0,1,QLA,#01,,",
         {3, 2, 0, 1, 1},
         {42},
         {Unit("QLA", 0, 0, 0, 0, "#00"), Unit("QLA", 1, 0, 0, 1, "#01")}},
        {"FourBasicFields", "13,1,1,1\r\n\r\n", {13, 1, 1, 1, 0}, {}, {}},
        {"ThreeBasicFields", "1,1,0\r\n\r\n", {1, 1, 0, 0, 0}, {}, {}},
        {"SixBasicFieldsIgnoreTheSixth", "1,1,1,0,0,x\r\n\r\n", {1, 1, 1, 0, 0}, {}, {}},
        {"MinusZeroAndLeadingZeros", "005,-0,01,0,0\r\n\r\n", {5, 0, 1, 0, 0}, {}, {}},
        {"RackGapAndLeadingZero", "0,0,1,0,0\r\n42,,042,0\r\n", {0, 0, 1, 0, 0}, {42, 42, 0}, {}},
        {"TwelveRacks",
         "0,0,1,0,0\r\n1,2,3,4,5,6,7,8,9,10,11,99\r\n",
         {0, 0, 1, 0, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99},
         {}},
        {"ControllerOutsideTheGridAndEveryHalfMark",
         "5,1,1,0,0\r\n42\r\n-2,-2,-1,-1,CTL251,,ABCDEF,\r\n8,20,9,20,QLI,#96,ABCDEFGH,A\r\n"
         "0,0,0,0,E02,#96,,B\r\n0,1,0,1,QLI,#07,,a\r\n",
         {5, 1, 1, 0, 0},
         {42},
         {Unit("ORN250", -2, -2, -1, -1, "", "ABCDEF"), Unit("QLI", 8, 20, 9, 20, "#96", "ABCDEFGH", "A"),
          Unit("QLI", 0, 0, 0, 0, "#96", "", "B"), Unit("QLI", 0, 1, 0, 1, "#07", "", "a")}},
        {"FileCodeAndStandardNameOfQly",
         "0,0,1,0,0\r\n42\r\n0,0,0,0,E04,#00,,\r\n0,1,0,1,QLY,#01,,\r\n",
         {0, 0, 1, 0, 0},
         {42},
         {Unit("QLY", 0, 0, 0, 0, "#00"), Unit("QLY", 0, 1, 0, 1, "#01")}},
        {"NineDriveFieldsBlankSerial",
         "0,0,1,0,0\r\n42\r\n0,0,0,0,QLO,#00,        ,,extra\r\n",
         {0, 0, 1, 0, 0},
         {42},
         {Unit("QLO", 0, 0, 0, 0, "#00", "        ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded plan = LoadBytes(c.bytes);
        ASSERT_EQ(plan.result, 0);
        EXPECT_EQ(plan.basic, c.basic);
        std::vector<int> racks;
        for (const RackRecord& r : plan.racks) racks.push_back(r.RackUnitSize);
        EXPECT_EQ(racks, c.racks);
        EXPECT_EQ(plan.units, c.units);
    }
}

TEST(ConstFileLoad, GivesTheDisplayNamesOfTheSettings) {
    // Both the standard name QLI and the file code E02 load as the renamed display name Twin;
    // CTL251 loads as Big250 and E01 as Wide.
    const Loaded plan = LoadBytes(
        "5,1,1,0,0\r\n42\r\n-2,-2,0,0,CTL251,#00,,\r\n0,0,0,1,QLI,#01,,A\r\n"
        "1,0,0,1,E02,#01,,B\r\n2,0,0,2,E01,#02,,\r\n",
        RenamedSettings());
    ASSERT_EQ(plan.result, 0);
    std::vector<std::string> types;
    for (const UnitRecord& u : plan.units) types.push_back(u.UnitData);
    EXPECT_EQ(types, (std::vector<std::string>{"Big250", "Twin", "Twin", "Wide"}));
}

// A minimal valid basic line and one 42-unit rack, used as the head of every bad drive-line case.
const std::string kGood = "0,0,1,0,0\r\n42\r\n";

TEST(ConstFileLoad, RefusesEveryBadLineAndKeepsThePreviousPlan) {
    struct Case {
        const char* name;
        std::string bytes;
        Tweak tweak = nullptr;
    };
    const std::string fill(9, ',');
    // A blank line is accepted only as the rack line, so a trailing or interior blank drive line
    // is refused. 4294967296 is 2^32, which a 32-bit truncation would turn into 0. The
    // byte-counted string constructors in the last two cases keep their embedded NUL bytes, which
    // a C string would end at.
    const Case cases[] = {
        {"EmptyFile", ""},
        {"OnlyBasicLine", "0,0,1,0,0\r\n"},
        {"BlankBasicLine", "\r\n42\r\n"},
        {"TwoBasicFields", "0,0\r\n\r\n"},
        {"BlankBeforeDigit", "0, 0,1,0,0\r\n\r\n"},
        {"BlankAfterDigit", "0,0 ,1,0,0\r\n\r\n"},
        {"PlusSign", "+0,0,1,0,0\r\n\r\n"},
        {"MinusAlone", "-,0,1,0,0\r\n\r\n"},
        {"EmptyNumber", "0,,1,0,0\r\n\r\n"},
        {"ModelFourteen", "14,0,1,0,0\r\n\r\n"},
        {"EditModeThree", "0,3,1,0,0\r\n\r\n"},
        {"ModelBeyond32Bits", "4294967296,0,1,0,0\r\n\r\n"},
        {"EditModeOfManyDigits", "0,100000000000000000000000000000002,1,0,0\r\n\r\n"},
        {"SdControlTwo", "0,0,2,0,0\r\n\r\n"},
        {"TrzMinusOne", "0,0,1,0,-1\r\n\r\n"},
        {"SingleWhileDualChoiceOff", "0,0,0,0,0\r\n\r\n", [](CIniSetting& s) { s.m_DUAL = "off"; }},
        {"HddWhile360HddOff", "0,0,1,1,0\r\n\r\n", [](CIniSetting& s) { s.m_360HDD = "off"; }},
        {"TrzWhileTrzOff", "0,0,1,0,1\r\n\r\n", [](CIniSetting& s) { s.m_TRZ = "off"; }},
        {"Rack100", "0,0,1,0,0\r\n42,100\r\n"},
        {"RackNegative", "0,0,1,0,0\r\n-1\r\n"},
        {"RackWithBlank", "0,0,1,0,0\r\n42, 42\r\n"},
        {"EleventhRackNotANumber", "0,0,1,0,0\r\n1,2,3,4,5,6,7,8,9,10,x\r\n"},
        {"TwelfthRackOf100", "0,0,1,0,0\r\n1,2,3,4,5,6,7,8,9,10,11,100\r\n"},
        {"EmptyDriveLineBetween", kGood + "0,0,0,0,QLA,#00,,\r\n\r\n0,1,0,1,QLA,#01,,\r\n"},
        {"TrailingBlankLine", kGood + "0,0,0,0,QLA,#00,,\r\n\r\n"},
        {"DriveLineOfCommasOnly", kGood + ",,,,,,,\r\n"},
        {"SevenDriveFields", kGood + "0,0,0,0,QLA,#00,\r\n"},
        {"PathNine", kGood + "9,0,0,0,QLA,#00,,\r\n"},
        {"PathMinusThree", kGood + "-3,0,0,0,QLA,#00,,\r\n"},
        {"HeightTwentyOne", kGood + "0,21,0,0,QLA,#00,,\r\n"},
        {"RackTen", kGood + "0,0,10,0,QLA,#00,,\r\n"},
        {"RackPositionMinusTwo", kGood + "0,0,0,-2,QLA,#00,,\r\n"},
        {"PositionWithPlus", kGood + "0,0,+1,0,QLA,#00,,\r\n"},
        {"LowerCaseType", kGood + "0,0,0,0,qla,#00,,\r\n"},
        {"TypeWithBlank", kGood + "0,0,0,0,QLA ,#00,,\r\n"},
        {"TypeNotOffered", kGood + "0,0,0,0,QLA,#00,,\r\n", [](CIniSetting& s) { s.m_DRIVE_BOX2 = "off"; }},
        {"TypeWithoutDisplayName", kGood + "0,0,0,0,QLA,#00,,\r\n",
         [](CIniSetting& s) { s.m_DRIVE_BOX2 = ""; }},
        {"UnitId97", kGood + "0,0,0,0,QLA,#97,,\r\n"},
        {"UnitIdOfThreeDigits", kGood + "0,0,0,0,QLA,#100,,\r\n"},
        {"UnitIdOfOneDigit", kGood + "0,0,0,0,QLA,#1,,\r\n"},
        {"UnitIdWithoutHash", kGood + "0,0,0,0,QLA,00,,\r\n"},
        {"QliMarkLowerB", kGood + "0,0,0,0,QLI,#00,,b\r\n"},
        {"SerialOfThree", kGood + "0,0,0,0,QLA,#00,ABC,\r\n"},
        {"SerialOfSeven", kGood + "0,0,0,0,QLA,#00,ABCDEFG,\r\n"},
        {"SerialOfSixteen", kGood + "0,0,0,0,QLA,#00,ABCDEFGHIJKLMNOP,\r\n"},
        {"SerialWithCarriageReturn", "0,0,1,0,0\n42\n0,0,0,0,QLA,#00,ABC\rEFGH,\n"},
        {"CarriageReturnAtEndOfFile", kGood + "0,0,0,0,QLA,#00,,\r"},
        {"Binary", std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0\r\n\xff\xfe,\0,\n\x01,2",
                               21)},
        {"NulInANumber", std::string("0,0\0,1,0,0\r\n\r\n", 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        FourPathModel model;
        CFileOperation op;
        op.m_cls_ConstCtrl = &model;
        op.m_IniSetting = StandardSettings();
        if (c.tweak) c.tweak(op.m_IniSetting);
        // Model 13, racks 40 and 38 and one unit all differ from what a bad file might leave, so a
        // partial overwrite would show in the comparison.
        const std::string previous = "13,2,1,0,0\r\n40,38\r\n0,0,0,0,QLE,#00,SER001,\r\n";
        ASSERT_EQ(op.ConstFile_Load(dir.Write("previous.csv", previous)), 0);
        // Reloads the same previous file through Load so that before holds the getters' values in
        // the same shape as after.
        const Loaded before = Load(op, dir.File("previous.csv"));
        const Loaded after = Load(op, dir.Write("bad.csv", c.bytes));
        EXPECT_EQ(after.result, 1);
        EXPECT_EQ(after.basic, before.basic);
        EXPECT_EQ(after.racks, before.racks);
        EXPECT_EQ(after.units, before.units);
    }
}

TEST(ConstFileLoad, RefusesPathsThatAreNoReadableSmallFile) {
    TempDir dir;
    // The FIFO has no writer; the case expects a refusal and a return, not a wait for a writer.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    std::string huge = kGood;
    while (huge.size() < 8u << 20) huge += "0,0,0,0,QLA,#00,,\r\n";
    const std::string paths[] = {dir.Path(), dir.File("missing.csv"), dir.File("fifo"),
                                 dir.Write("huge.csv", huge), "/dev/zero"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        FourPathModel model;
        CFileOperation op;
        op.m_cls_ConstCtrl = &model;
        op.m_IniSetting = StandardSettings();
        EXPECT_EQ(op.ConstFile_Load(path), 1);
        // A refused load leaves the model code at its initial -1.
        EXPECT_EQ(op.Get_Model(), -1);
    }
}

TEST(ConstFileLoad, RefusesWithoutAModel) {
    TempDir dir;
    CFileOperation op;
    op.m_IniSetting = StandardSettings();
    // Without m_cls_ConstCtrl even a valid file is refused.
    EXPECT_EQ(op.ConstFile_Load(dir.Write("p.csv", kGood)), 1);
    EXPECT_EQ(op.Get_Model(), -1);
}

TEST(ConstFileRoundTrip, LoadGivesBackWhatWasSaved) {
    struct Case {
        const char* name;
        int modelCode;
        int editMode;
        CIniSetting settings;
    };
    const Case cases[] = {
        {"LogicalStandardNames", 5, 1, StandardSettings()},
        {"NoneModeRenamedNames", 12, 0, RenamedSettings()},
        {"PhysicalStandardNames", 4, 2, StandardSettings()},
        {"PhysicalRenamedNames", 5, 2, RenamedSettings()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Saver saver(c.modelCode, c.editMode, c.settings);
        FillPlan(saver.model, c.settings);
        // A third rack of 30 and the options flipped to SD_Control 0, HDD 1 and TRZ 1 make every
        // basic field and rack differ from Saver's defaults.
        saver.model.m_RackData.push_back({2, 30});
        saver.op.Set_SD_Control(0);
        saver.op.Set_ONOFF_HDD(1);
        saver.op.Set_ONOFF_TRZ(1);
        ASSERT_EQ(saver.op.ConstFile_Save(dir.File("plan.csv")), 0);

        CFileOperation reader;
        // The reader uses the saver's model, so its units and racks come from the file just
        // written.
        reader.m_cls_ConstCtrl = &saver.model;
        reader.m_IniSetting = c.settings;
        const Loaded plan = Load(reader, dir.File("plan.csv"));
        ASSERT_EQ(plan.result, 0);
        EXPECT_EQ(plan.basic, (std::array<int, 5>{c.modelCode, c.editMode, 0, 1, 1}));
        EXPECT_EQ(plan.racks, saver.model.m_RackData);
        // The file follows the walk order, not the list order, so both lists are sorted before
        // comparing; the (UnitID, QLI_ID) pair is unique among FillPlan's units, since #03 appears
        // once as A and once as B.
        auto sorted = [](std::vector<UnitRecord> units) {
            std::sort(units.begin(), units.end(), [](const UnitRecord& a, const UnitRecord& b) {
                return std::tie(a.UnitID, a.QLI_ID) < std::tie(b.UnitID, b.QLI_ID);
            });
            return units;
        };
        EXPECT_EQ(sorted(plan.units), sorted(saver.model.m_ConstData));
    }
}

}  // namespace
