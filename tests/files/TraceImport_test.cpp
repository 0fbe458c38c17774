/*
 * Runs TraceImport::TraceFile_Load end to end on traces written byte by byte, in one part or split
 * over several, with their dumps in plain or packed MM blocks. Passing traces check the model
 * code, the options and the unit records built from the CHKF, UWWN, DI2O or BKRT dumps. Broken
 * traces check their result code and that no record is kept. Every load runs with TMPDIR and the
 * working folder pointed at empty private folders, and Load checks afterwards that nothing was
 * added anywhere, whatever the result.
 */
#include "files/TraceImport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

#include "files/TraceResultCodes.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"

// Readable failures of record comparisons.
void PrintTo(const UnitRecord& r, std::ostream* os) {
    *os << "{" << r.UnitData << "," << r.UnitID << "," << r.SerialNo << "," << r.QLI_ID << "," << r.L_PathNo
        << "," << r.L_Height << "," << r.P_RackNo << "," << r.P_Height << "}";
}

namespace {

using namespace trace_test;
using testing_support::TempDir;

// Names each controller and box slot as the expected records spell them, with 360HDD on; cases
// that test refusals change a copy of this.
CIniSetting Settings() {
    CIniSetting s;
    s.m_CTL1 = "ORN210";
    s.m_CTL2 = "ORN230";
    s.m_CTL3 = "ORN250";
    s.m_DRIVE_BOX1 = "QLE";
    s.m_DRIVE_BOX2 = "QLA";
    s.m_DRIVE_BOX3 = "QLI";
    s.m_DRIVE_BOX4 = "QLO";
    s.m_DRIVE_BOX5 = "QLY";
    s.m_360HDD = "on";
    return s;
}

// An expected record with only the type, serial, QLI letter, logical path and height set; the
// other fields stay as a default-made UnitRecord has them.
UnitRecord U(const char* type, const char* serial, int path, int height, const char* qli = "") {
    UnitRecord r;
    r.UnitData = type;
    r.SerialNo = serial;
    r.QLI_ID = qli;
    r.L_PathNo = path;
    r.L_Height = height;
    return r;
}

// Runs every import with a private temporary root and a private working folder, so that a file
// left behind anywhere is seen.
class TraceImportTest : public ::testing::Test {
  protected:
    // Saves TMPDIR and the working folder before replacing them, so TearDown can put both back.
    // Each TraceImport here is given this library, so a failed load ends the test at once.
    void SetUp() override {
        const char* old = std::getenv("TMPDIR");
        m_OldTmp = old ? old : "";
        ::setenv("TMPDIR", m_Tmp.Path().c_str(), 1);
        m_OldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_Cwd.Path());
        m_Lha = core::LhaLibrary::Load();
        ASSERT_TRUE(m_Lha);
    }
    // Restores the working folder first, then TMPDIR; an old value that was empty and one that was
    // absent both end unset.
    void TearDown() override {
        std::filesystem::current_path(m_OldCwd);
        if (m_OldTmp.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", m_OldTmp.c_str(), 1);
    }
    // Imports the trace whose chosen part is name; checks that nothing was left anywhere.
    int Load(TraceImport& import, const std::string& name) {
        // Snapshots the trace folder so that an import which writes beside the parts fails the
        // test; TMPDIR and the working folder must be empty again whatever code comes back.
        const std::vector<std::string> before = testing_support::EntriesOf(m_Trace.Path());
        const int code = import.TraceFile_Load(m_Trace.File(name));
        EXPECT_EQ(testing_support::EntriesOf(m_Trace.Path()), before);
        EXPECT_TRUE(testing_support::EntriesOf(m_Tmp.Path()).empty());
        EXPECT_TRUE(testing_support::EntriesOf(m_Cwd.Path()).empty());
        return code;
    }

    TempDir m_Trace, m_Tmp, m_Cwd;
    std::string m_OldTmp;
    std::filesystem::path m_OldCwd;
    std::unique_ptr<core::LhaLibrary> m_Lha;
    CIniSetting m_Settings = Settings();
};

// One part with junk after the header, trailing bytes, and a CHKF dump split over blocks 0 and 1
// with a block of another name and the UWWN block between them. The CHKF pieces are still joined
// by their block numbers.
TEST_F(TraceImportTest, Orn210FromPlainBlocksOfOnePart) {
    const std::string chkf = Chkf("SER00001", 0x40);
    const std::string di2o = Di2o(
        {{20, 0, 0}, {19, 1, 1}, {18, 2, 2}, {2, 3, 3}, {1, 4, 3}, {33, 11, 0}, {34, 5, 0}, {5, 200, 0}});
    const std::string trace =
        Header({.version = "V920000W"}) + "junk" + PlainBlock("CHKF", 1, 0, chkf.substr(0, 70000)) +
        Block("OTHR100000.dmp", "skipped") +
        PlainBlock("UWWN", 1, 0, Uwwn({"NOTREAD", "BOX1", "BOX2", "ABCDEFGHIJKLMNO"})) +
        PlainBlock("CHKF", 1, 1, chkf.substr(70000)) + PlainBlock("DI2O", 1, 0, di2o) + "1234";
    m_Trace.Write("TRACE00.dat", trace);
    m_Trace.Write("OTHER.dat", "not a trace and never opened");
    TraceImport import(m_Settings, m_Lha.get());
    ASSERT_EQ(Load(import, "TRACE00.dat"), trace_rc::kOk);
    EXPECT_EQ(import.Get_Model(), 0);
    EXPECT_EQ(import.Get_Edit_Mode(), 0);
    EXPECT_EQ(import.Get_SD_Control(), 1);
    EXPECT_EQ(import.Get_ONOFF_HDD(), 0);
    EXPECT_EQ(import.TraceVersion(), "V920000W");
    EXPECT_EQ(import.DumpFileName(),
              (std::array<std::string, 4>{"CHKF1.DMP", "UWWN1.DMP", "BKRT1.DMP", "DI2O1.DMP"}));
    // Unit numbers give heights 0 to 5 on path 0. Records of codes 2 and 1 become QLI halves A and
    // B, both with box 3's code, and QLO gets an empty serial. UWWN record 0 appears in no unit,
    // and the records of codes 33 and 5 add none.
    const std::vector<UnitRecord> expected = {
        U("ORN210", "SER00001", 0, 0),
        U("QLE", "BOX1", 0, 1),
        U("QLA", "BOX2", 0, 2),
        U("QLI", "ABCDEFGHIJKLMNO", 0, 3, "A"),
        U("QLI", "ABCDEFGHIJKLMNO", 0, 4, "B"),
        U("QLO", "", 0, 5),
    };
    EXPECT_EQ(import.ConstData(), expected);
}

// Layout digit 1 in V910000S takes units from BKRT instead of DI2O. The UWWN archive sits in a
// block of an unexpected name and is still read through its member, and BKRT is split at 0x82E9C0
// between a packed and a plain block.
TEST_F(TraceImportTest, Orn230FromPackedBlocksInTheOldLayout) {
    const std::string bkrt = Bkrt(11, {{0, 0, 0, 0, 0x4A},
                                       {1, 1, 1, 0, 0xDA},
                                       {2, 0, 2, 1, 0xD9},
                                       {2, 1, 9, 0, 0xDA},
                                       {4, 0, 3, 2, 0xD1},
                                       {5, 0, 4, 3, 0xD2},
                                       {6, 1, 5, 0, 0xD1}});
    const std::string trace =
        Header({.version = "V910000S", .traceNo = 7}) +
        PackedBlock("CHKF", 7, 0, Chkf("", 0x40, "SERB", 0x00)) +
        Block("UWWN_UNEXPECTED",
              testing_support::JlhaPack("UWWN700000.dmp", Uwwn({"NO", "B1", "B2", "B3", "B4", "B5"}))) +
        PackedBlock("BKRT", 7, 0, bkrt.substr(0, 0x82E9C0)) + PlainBlock("BKRT", 7, 1, bkrt.substr(0x82E9C0));
    m_Trace.Write("T0.dat", trace);
    TraceImport import(m_Settings, m_Lha.get());
    ASSERT_EQ(Load(import, "T0.dat"), trace_rc::kOk);
    EXPECT_EQ(import.Get_Model(), 3);
    EXPECT_EQ(import.Get_SD_Control(), 0);
    // The empty first CHKF serial leaves SERB for the controller, and the flags 0x40 then 0x00
    // give Get_SD_Control 0, where a single serial with 0x40 gave 1 above.
    const std::vector<UnitRecord> expected = {
        U("ORN230", "SERB", 1, 0), U("QLE", "B1", 1, 1),      U("QLA", "B2", 0, 1),
        U("QLI", "B3", 0, 2, "A"), U("QLI", "B4", 0, 3, "B"), U("QLI", "B5", 1, 2, "a"),
    };
    EXPECT_EQ(import.ConstData(), expected);
}

// TR_1, TR_2 and TR_10 are read in the order of their numbers, so TR_10 comes last although it
// sorts before TR_2 by name. UWWN and DI2O continue across part borders, and a final unknown block
// that claims 0xFFFFFFFF bytes does not fail the load.
TEST_F(TraceImportTest, Orn250FromThreePartsReadInTheOrderOfTheirNumbers) {
    const std::string uwwn = Uwwn({"BOX0", "BOX1", "BOX2"});
    const std::string di2o = Di2o({{19, 0, 0}, {22, 1, 1}, {2, 2, 2}, {1, 3, 2}, {18, 4, 250}, {19, 6, 1}});
    const std::string chkf = Chkf("SER250", 0x00, "SER250", 0x40);
    m_Trace.Write("TR_1.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 0, .more = 1}) +
                                  PlainBlock("CHKF", 3, 0, chkf) +
                                  PackedBlock("UWWN", 3, 0, uwwn.substr(0, 200)));
    m_Trace.Write("TR_2.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 1, .more = 1}) +
                                  PlainBlock("UWWN", 3, 1, uwwn.substr(200)) +
                                  PackedBlock("DI2O", 3, 0, di2o.substr(0, 40)));
    m_Trace.Write("TR_10.dat", Header({.version = "V940000D", .traceNo = 3, .partNo = 2, .more = 0}) +
                                   PlainBlock("DI2O", 3, 1, di2o.substr(40)) + Block("XXXX", "", 0xFFFFFFFF));
    TraceImport import(m_Settings, m_Lha.get());
    ASSERT_EQ(Load(import, "TR_1.dat"), trace_rc::kOk);
    EXPECT_EQ(import.Get_Model(), 5);
    EXPECT_EQ(import.Get_SD_Control(), 0);
    EXPECT_EQ(import.Get_ONOFF_HDD(), 1);
    // Here units 0 to 4 land at path n mod 4, height n / 4 (unit 4 goes to path 0, height 1), and
    // the controller is at -2, -2. Box index 250 gives an empty serial, and the code-19 record of
    // unit 6 adds no unit.
    const std::vector<UnitRecord> expected = {
        U("ORN250", "SER250", -2, -2), U("QLE", "BOX0", 0, 0),      U("QLY", "BOX1", 1, 0),
        U("QLI", "BOX2", 2, 0, "A"),   U("QLI", "BOX2", 3, 0, "B"), U("QLA", "", 0, 1),
    };
    EXPECT_EQ(import.ConstData(), expected);
}

// A trace of one part with the given blocks after the header.
std::string OnePart(const std::string& version, const std::string& blocks) {
    // The header defaults give trace 1, part 0 and no further parts.
    return Header({.version = version}) + blocks;
}

// A complete ORN210 body: one serial, no box codes, a code-20 record at unit 0 and a code-19
// record at unit 1. Broken cases swap one dump at a time.
std::string GoodBlocks210(const std::string& chkf = Chkf("SER1", 0), const std::string& uwwn = Uwwn({}),
                          const std::string& di2o = Di2o({{20, 0, 0}, {19, 1, 1}})) {
    return PlainBlock("CHKF", 1, 0, chkf) + PlainBlock("UWWN", 1, 0, uwwn) + PlainBlock("DI2O", 1, 0, di2o);
}

TEST_F(TraceImportTest, SmallTracesGiveTheModelAndPathsOfTheirKind) {
    struct Case {
        const char* name;
        std::string version;
        std::string di2o;
        int model;
        int hdd;
        std::vector<UnitRecord> units;
    };
    // The byte after V9 sets HDD: 36 gives 0, 37 with settings off fails with 6, and 0xC5 compares
    // above both as unsigned, giving 1. Leaving out the code-20 record turns model 0 into 1.
    // ORN230 puts units 1 to 3 at path 1 height 1, path 0 height 1 and path 1 height 2, and its
    // controller at path 1 height 0 even though that record comes last.
    const Case kCases[] = {
        {"Orn210WithoutControllerEntryIs35Inch",
         "V920000W",
         Di2o({{0, 0, 0}, {19, 1, 1}}),
         1,
         0,
         {U("ORN210", "SER1", 0, 0), U("QLE", "B1", 0, 1)}},
        {"Orn210BoxesStackOnPath0With360HddJustOff",
         "V936000W",
         Di2o({{21, 0, 0}, {19, 1, 1}, {19, 2, 2}}),
         1,
         0,
         {U("ORN210", "SER1", 0, 0), U("QLE", "B1", 0, 1), U("QLE", "B2", 0, 2)}},
        {"VersionBytesCompareUnsigned",
         "V9\xC5"
         "0000W",
         Di2o({{20, 0, 0}, {19, 1, 1}}),
         0,
         1,
         {U("ORN210", "SER1", 0, 0), U("QLE", "B1", 0, 1)}},
        {"Orn230BoxesAlternateFromPath1",
         "V920000S",
         Di2o({{19, 1, 1}, {19, 2, 2}, {18, 3, 3}, {20, 0, 0}}),
         2,
         0,
         {U("ORN230", "SER1", 1, 0), U("QLE", "B1", 1, 1), U("QLE", "B2", 0, 1), U("QLA", "B3", 1, 2)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        m_Trace.Write("T0.dat", Header({.version = c.version}) + PlainBlock("CHKF", 1, 0, Chkf("SER1", 0)) +
                                    PlainBlock("UWWN", 1, 0, Uwwn({"", "B1", "B2", "B3"})) +
                                    PlainBlock("DI2O", 1, 0, c.di2o));
        TraceImport import(m_Settings, m_Lha.get());
        ASSERT_EQ(Load(import, "T0.dat"), trace_rc::kOk);
        EXPECT_EQ(import.Get_Model(), c.model);
        EXPECT_EQ(import.Get_ONOFF_HDD(), c.hdd);
        EXPECT_EQ(import.ConstData(), c.units);
    }
}

// Codes seen here: 1 without the FILE_INFO mark, 2 for a refused version, 4 for header byte 36, 5
// when a part can't be opened or a plain block runs past its file, and 7 for malformed layout.
// Archive, order, library and missing-dump faults give 8, and data or settings conflicts give 6.
TEST_F(TraceImportTest, BrokenTracesFailCleanlyWithTheirCodes) {
    struct Case {
        const char* name;
        std::function<void(TempDir&)> write;  // writes the trace; the chosen part is "T0.dat"
        int code;
        std::function<void(CIniSetting&)> settings = [](CIniSetting&) {};
        bool withLibrary = true;
    };
    // Copies the bytes into the returned writer so that each case owns its trace.
    auto one = [](std::string bytes) { return [bytes](TempDir& d) { d.Write("T0.dat", bytes); }; };
    const std::string good = OnePart("V920000W", GoodBlocks210());
    const std::string chkfBlock = PlainBlock("CHKF", 1, 0, Chkf("SER1", 0));
    // The name of an LHA archive block for CHKF block 0, and the member it must hold.
    const std::string archiveName = BlockName("CHKF", 1, 0, "lzh");
    const std::string member = BlockName("CHKF", 1, 0, "dmp");
    const Case kCases[] = {
        {"NoFileInfo", one(Header({.mark = "FILE_INFX"}) + GoodBlocks210()), 1},
        {"TinyFile", one("FILE"), 1},
        {"ChosenPartTooShort", one(good.substr(0, 60)), 7},
        {"VersionNot9", one(OnePart("V820000W", GoodBlocks210())), 2},
        {"LayoutBelow1", one(OnePart("V900000W", GoodBlocks210())), 2},
        {"UnknownModelLetter", one(OnePart("V920000X", GoodBlocks210())), 2},
        {"HeaderByte36Set", one(Header({.byte36 = 1}) + GoodBlocks210()), 4},
        {"Hdd360WhileSettingsSayOff", one(OnePart("V937000W", GoodBlocks210())), 6,
         [](CIniSetting& s) { s.m_360HDD = "off"; }},
        {"ModelOffInSettings", one(good), 6, [](CIniSetting& s) { s.m_CTL1 = "off"; }},
        {"MissingFile", [](TempDir&) {}, 5},
        {"ChosenPartIsAFolder", [](TempDir& d) { std::filesystem::create_directory(d.File("T0.dat")); }, 5},
        {"ChosenPartIsAFifo", [](TempDir& d) { ::mkfifo(d.File("T0.dat").c_str(), 0600); }, 5},
        {"PlainBlockTruncated", one(OnePart("V920000W", chkfBlock.substr(0, chkfBlock.size() - 1))), 5},
        {"PackedBlockTruncated",
         one(OnePart("V920000W", PackedBlock("CHKF", 1, 0, Chkf("S", 0)).substr(0, 60))), 7},
        {"TrailingBytesWithoutMark", one(good + "MM0G x"), 7},
        {"MalformedHeaderText", one(OnePart("V920000W", "MM05 HELLO" + GoodBlocks210())), 7},
        {"HeaderTextCutShort", one(OnePart("V920000W", "MM40 CHKF")), 7},
        {"ArchiveWithBadCrc",
         one(OnePart("V920000W", Block(archiveName, testing_support::Lh0Archive(
                                                        {{.name = member, .data = "x", .crc = 0x1111}})))),
         8},
        {"ArchiveWithTraversalMember",
         one(OnePart("V920000W",
                     Block(archiveName, testing_support::Lh0Archive({{.name = "..\\" + member, .data = "x"}})))),
         8},
        {"ArchiveWithoutTheMember",
         one(OnePart("V920000W", Block(archiveName, testing_support::JlhaPack("OTHER.dmp", "x")))), 8},
        {"NotAnArchive", one(OnePart("V920000W", Block(archiveName, "garbage bytes"))), 8},
        {"ArchiveWhoseOtherEntryClaimsMoreThanItHolds",
         one(OnePart("V920000W",
                     Block(archiveName, testing_support::Lh0Archive({{.name = "OTHER.dmp",
                                                                       .data = std::string(40, 'o'),
                                                                       .packed = 0x10000}})))),
         8},
        {"ArchiveCutShortInsideTheMember",
         one(OnePart("V920000W", Block(archiveName, testing_support::Lh0Archive({{member, Chkf("S", 0)}})
                                                        .substr(0, 5000)))),
         8},
        {"BlockOutOfTurn", one(OnePart("V920000W", PlainBlock("CHKF", 1, 1, Chkf("SER1", 0)))), 8},
        {"LibraryMissing", one(OnePart("V920000W", PackedBlock("CHKF", 1, 0, Chkf("S", 0)))), 8,
         [](CIniSetting&) {}, false},
        {"EmptyDi2oDump", one(OnePart("V920000W", chkfBlock + PlainBlock("UWWN", 1, 0, Uwwn({})))), 8},
        {"EmptyBkrtDump", one(OnePart("V910000W", chkfBlock)), 8},
        {"EmptyDumps", one(OnePart("V920000W", Block("XXXX", ""))), 6},
        {"SerialsDiffer", one(OnePart("V920000W", GoodBlocks210(Chkf("SER1", 0, "SER2", 0)))), 6},
        {"SerialWithComma", one(OnePart("V920000W", GoodBlocks210(Chkf("SE,1", 0)))), 6},
        {"BoxCodeWithControlByte", one(OnePart("V920000W", GoodBlocks210(Chkf("S", 0), Uwwn({"", "B\x01"})))), 6},
        {"Di2oUnitNumberPastRecords", one(OnePart("V920000W", GoodBlocks210(Chkf("S", 0), Uwwn({}),
                                                                            Di2o({{20, 0, 0}, {18, 12, 0}})))),
         6},
        {"QleOffInSettings", one(good), 6, [](CIniSetting& s) { s.m_DRIVE_BOX1 = "off"; }},
        {"BkrtPath4", one(OnePart("V910000W", chkfBlock + PlainBlock("BKRT", 1, 0, Bkrt(10, {{0, 0, 1, 4, 0xDA}})))),
         6},
        {"BkrtUnknownType",
         one(OnePart("V910000W", chkfBlock + PlainBlock("BKRT", 1, 0, Bkrt(10, {{0, 0, 1, 0, 0x10}})))), 6},
        {"BkrtUnitNumber97",
         one(OnePart("V910000W", chkfBlock + PlainBlock("BKRT", 1, 0, Bkrt(10, {{0, 0, 97, 0, 0xDA}})))), 6},
        {"LastPartStillContinues",
         [&](TempDir& d) {
             // The chosen part says more parts follow, but part 1 says so too and there is no part
             // 2.
             d.Write("T0.dat", Header({.more = 1}) + GoodBlocks210());
             d.Write("T1.dat", Header({.partNo = 1, .more = 1}));
         },
         6},
        // Sets that changed after they were checked: a part gone, a part there twice.
        {"PartMissingFromTheSet",
         [&](TempDir& d) {
             // Part 1 is missing between parts 0 and 2.
             d.Write("T0.dat", Header({.more = 1}) + GoodBlocks210());
             d.Write("T2.dat", Header({.partNo = 2}));
         },
         6},
        {"PartNumberTwice",
         [&](TempDir& d) {
             // T1.dat keeps the default part number 0, so part 0 appears twice.
             d.Write("T0.dat", Header({.more = 1}) + GoodBlocks210());
             d.Write("T1.dat", Header({.more = 1}));
             d.Write("T2.dat", Header({.partNo = 2}));
         },
         6},
        {"ForeignDatFileInTheSet",
         [&](TempDir& d) {
             // Once more parts are announced, a stray NOTES.dat in the folder gives 7; OTHER.dat
             // in the first test did not matter, because its chosen part announced none.
             d.Write("T0.dat", Header({.more = 1}) + GoodBlocks210());
             d.Write("T1.dat", Header({.partNo = 1}));
             d.Write("NOTES.dat", std::string(100, 'n'));
         },
         7},
        {"ShortPartInTheSet",
         [&](TempDir& d) {
             // A part that holds only the mark, shorter than the 64-byte header.
             d.Write("T0.dat", Header({.more = 1}) + GoodBlocks210());
             d.Write("T1.dat", "FILE_INFO");
         },
         7},
        {"SetWithoutDatFiles", [&](TempDir& d) { d.Write("T0.bin", Header({.more = 1}) + GoodBlocks210()); }, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // All cases share m_Trace, so it is emptied before each case writes its files.
        for (const auto& entry : std::filesystem::directory_iterator(m_Trace.Path()))
            std::filesystem::remove(entry.path());
        c.write(m_Trace);
        CIniSetting settings = Settings();
        c.settings(settings);
        TraceImport import(settings, c.withLibrary ? m_Lha.get() : nullptr);
        // Only SetWithoutDatFiles writes T0.bin, and that file is chosen then, so the set forms
        // around a part that is not a .dat file.
        const std::string chosen = std::filesystem::exists(m_Trace.File("T0.bin")) ? "T0.bin" : "T0.dat";
        EXPECT_EQ(Load(import, chosen), c.code);
        // No failing load keeps a partial record list.
        EXPECT_TRUE(import.ConstData().empty());
    }
}

}  // namespace
