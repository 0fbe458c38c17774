/*
 * Tests importing trace files into the configuration editor. Each test writes a trace from the
 * builder's header and block helpers into a temporary directory, resets the UI test harness and
 * queues answers for the rack-size dialog. It then calls Initialize(1) through Import and checks
 * the result code, the messages shown, the model's racks and units, the saved configuration file,
 * and the opened dialog's title and radio buttons. The larger traces are built once into
 * function-local statics. Dialog answers must be queued before Initialize, because the rack dialog
 * and its questions appear while the import runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/CConstitutionDlg.h"
#include "files/CFileOperation.h"
#include "files/CMaxRackDlg.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/testing/Testing.h"
#include "tests/files/TraceBuilder.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"

namespace {

namespace t = ui::test;
using namespace trace_test;
using testing_support::TempDir;

// Renders a model as comparable text: one "rack No Size" line per rack record, then one line per
// unit giving unit data, unit id, serial in brackets, QLI id, the logical path and height after L,
// and the physical rack and height after P. For example, "QLI #03 [BOX00003] A L0,3 P0,3" is
// UnitData QLI, UnitID #03, SerialNo BOX00003, QLI_ID A, logical path 0 height 3, and physical
// rack 0 height 3.
std::string Describe(const CConstCtrl_Base& m) {
    std::ostringstream os;
    for (const RackRecord& r : m.m_RackData) os << "rack " << r.RackNo << " " << r.RackUnitSize << "\n";
    for (const UnitRecord& u : m.m_ConstData)
        os << u.UnitData << " " << u.UnitID << " [" << u.SerialNo << "] " << u.QLI_ID << " L" << u.L_PathNo
           << "," << u.L_Height << " P" << u.P_RackNo << "," << u.P_Height << "\n";
    return os.str();
}

// Returned by value, so a caller can alter its copy, as the broken-trace cases do, before handing
// it to the dialog.
CIniSetting Settings(int language) {
    CIniSetting s = testing_support::TestSettings();
    s.SelectLanguage(language);
    return s;
}

// The language and trace path are set before the settings and Initialize(1), the import entry.
// Across these tests Initialize returns 0 on success, 1 after a cancel, 2 when the file cannot be
// read and 3 when its content is rejected.
int Import(CConstitutionDlg& d, const std::string& path, int language = 1) {
    d.Set_Language(language);
    d.Set_TraceFilePath(path);
    d.m_IniSetting = Settings(language);
    return d.Initialize(1);
}

// Each call answers exactly one opening of CMaxRackDlg. The default clicks OK, accepting whatever
// sizes the dialog shows.
void AnswerRacks(std::function<void(CMaxRackDlg&)> script = [](CMaxRackDlg& r) { t::Click(r, ui::kIdOk); }) {
    t::AnswerNextDialogOf<CMaxRackDlg>(std::move(script));
}

// One-part traces of each model kind, written by the builder, most blocks packed by jlha as the
// arrays pack them. Each is made once: packing takes a while.
const std::string& Orn210Single() {
    // In the expected plan, Uwwn entry i gives unit #i its serial, and entry 0 stays empty because
    // the controller's serial comes from CHKF. The two Di2o entries ending in 3 become the A and B
    // halves of QLI #03.
    static const std::string trace =
        Header({.version = "V920000W"}) + PackedBlock("CHKF", 1, 0, Chkf("SER00001", 0x40)) +
        PlainBlock("UWWN", 1, 0, Uwwn({"", "BOX00001", "BOX00002", "BOX00003"})) +
        PackedBlock("DI2O", 1, 0, Di2o({{21, 0, 0}, {19, 1, 1}, {18, 2, 2}, {2, 3, 3}, {1, 4, 3}}));
    return trace;
}

// An ORN230 trace in the old layout; with pathOfB 3 the second QLI half lands on the wrong path.
std::string Orn230OldLayout(std::uint8_t pathOfB) {
    // pathOfB is the fourth field of the last entry. With 0 the import yields the plan of the
    // first test's Orn230OldLayout case. With 3 it is rejected as inaccurate after the rack
    // dialog, as in the UnitsBreakingARule case.
    const std::string bkrt = Bkrt(11, {{0, 0, 0, 0, 0x4A},
                                       {1, 1, 1, 0, 0xDA},
                                       {2, 0, 2, 1, 0xD9},
                                       {3, 0, 3, 1, 0xD1},
                                       {4, 1, 4, pathOfB, 0xD2}});
    return Header({.version = "V910000S", .traceNo = 7}) +
           PackedBlock("CHKF", 7, 0, Chkf("", 0, "SERB0001", 0)) +
           PlainBlock("UWWN", 7, 0, Uwwn({"", "B1000001", "B2000002", "B3000003", "B4000004"})) +
           PackedBlock("BKRT", 7, 0, bkrt);
}

const std::string& Orn230Plan() {
    static const std::string trace = Orn230OldLayout(0);
    return trace;
}

// The expected case shows this trace importing as model 2 with m_360HDD_Mode 1 and the HDD option
// on.
const std::string& Orn230With360Hdd() {
    static const std::string trace = Header({.version = "V937000S", .traceNo = 2}) +
                                     PlainBlock("CHKF", 2, 0, Chkf("SER230", 0)) +
                                     PlainBlock("UWWN", 2, 0, Uwwn({"", "QLO00001", "QLE00002"})) +
                                     PackedBlock("DI2O", 2, 0, Di2o({{20, 0, 0}, {34, 1, 1}, {19, 2, 2}}));
    return trace;
}

// Unlike the other traces, Uwwn fills entry 0. The expected plan gives BOX00000 to both QLE #00
// and QLE #04, and places the controller, which has no unit id, at logical -2,-2.
const std::string& Orn250Plan() {
    static const std::string trace =
        Header({.version = "V940000D", .traceNo = 3}) + PlainBlock("CHKF", 3, 0, Chkf("SER250", 0)) +
        PackedBlock("UWWN", 3, 0, Uwwn({"BOX00000", "BOX00001", "BOX00002", "BOX00003"})) +
        PlainBlock("DI2O", 3, 0,
                   Di2o({{19, 0, 0}, {22, 1, 1}, {2, 2, 2}, {1, 3, 2}, {18, 4, 3}, {19, 5, 0}}));
    return trace;
}

// The configuration file the imported plan saves to, through the file operation as Save hands it.
std::string Saved(CConstitutionDlg& d, const TempDir& dir) {
    // Mirrors what Save hands the file operation. It copies the settings, the model pointer (so
    // the file operation works on the dialog's own model), the model code, the edit mode and the
    // three options, then writes the file into dir and reads its text back.
    CFileOperation file;
    file.m_IniSetting = d.m_IniSetting;
    file.m_cls_ConstCtrl = d.Model();
    file.Set_Model(d.Get_Model());
    file.Set_Edit_Mode(d.Get_Edit_Mode());
    file.Set_SD_Control(d.Model()->Get_SD_Control());
    file.Set_ONOFF_HDD(d.Model()->Get_ONOFF_HDD());
    file.Set_ONOFF_TRZ(d.Model()->Get_ONOFF_TRZ());
    // EXPECT, not ASSERT, because gtest's fatal assertions cannot be used in a function that
    // returns a value.
    EXPECT_EQ(file.ConstFile_Save(dir.File("saved.csv")), 0);
    return testing_support::ReadFile(dir.File("saved.csv"));
}

// Control ids of the single/dual controller radio pair and the HDD on/off radio pair, read with
// CheckedRadioButton.
constexpr int kSingle = 1003, kDual = 1004, kHddOn = 1029, kHddOff = 1030;
// Message ids compared with the id of each message the harness recorded.
constexpr int kLogLoadFailedEn = 7644, kLogInaccurateEn = 7645, kRackHeightShortEn = 7653;
constexpr int kCancelQuestionEn = 7655;

// In every case the saved header's first field equals the model code, its third is 1 for dual and
// 0 for single, and its fourth is 1 when HDD is on. Unit lines are saved sorted by logical path
// and height: Orn250 writes -2,-2 first, then 0,0, 0,1, 1,0 and so on. Describe instead keeps
// m_ConstData's import order.
TEST(ConstitutionDlgImport, TracesOfEveryKindBecomeTheirPlanInTheEditor) {
    struct Case {
        const char* name;
        const std::string& (*trace)();
        int model;
        const char* title;
        int sdRadio, hddRadio;
        int hdd360Mode;
        const char* plan;
        const char* file;
    };
    const Case kCases[] = {
        {"Orn210SingleController", Orn210Single, 1, "ORN210(3.5\" drive deployment) Configuration", kSingle,
         kHddOff, 0,
         "rack 0 42\nrack 1 42\n"
         "ORN210 #00 [SER00001]  L0,0 P0,0\nQLE #01 [BOX00001]  L0,1 P0,1\nQLA #02 [BOX00002]  L0,2 P0,2\n"
         "QLI #03 [BOX00003] A L0,3 P0,3\nQLI #03 [BOX00003] B L0,4 P0,4\n",
         "1,0,0,0,0\r\n42,42,,,,,,,,\r\n0,0,0,0,ORN210,#00,SER00001,\r\n0,1,0,1,QLE,#01,BOX00001,\r\n"
         "0,2,0,2,QLA,#02,BOX00002,\r\n0,3,0,3,QLI,#03,BOX00003,A\r\n0,4,0,4,QLI,#03,BOX00003,B\r\n"},
        {"Orn230OldLayout", Orn230Plan, 3, "ORN230(3.5\" drive deployment) Configuration", kDual, kHddOff, 0,
         "rack 0 42\nrack 1 42\nrack 2 42\n"
         "ORN230 #00 [SERB0001]  L1,0 P0,0\nQLE #02 [B1000001]  L1,1 P0,2\nQLA #01 [B2000002]  L0,1 P0,1\n"
         "QLI #03 [B3000003] A L0,2 P0,3\nQLI #03 [B4000004] B L1,2 P0,3\n",
         "3,0,1,0,0\r\n42,42,42,,,,,,,\r\n0,1,0,1,QLA,#01,B2000002,\r\n0,2,0,3,QLI,#03,B3000003,A\r\n"
         "1,0,0,0,ORN230,#00,SERB0001,\r\n1,1,0,2,QLE,#02,B1000001,\r\n1,2,0,3,QLI,#03,B4000004,B\r\n"},
        {"Orn230With360Hdd", Orn230With360Hdd, 2, "ORN230(2.5\" drive deployment) Configuration", kDual,
         kHddOn, 1,
         "rack 0 42\nrack 1 42\nrack 2 42\n"
         "ORN230 #00 [SER230]  L1,0 P0,0\nQLO #01 [QLO00001]  L0,1 P0,1\nQLE #02 [QLE00002]  L1,1 P0,2\n",
         "2,0,1,1,0\r\n42,42,42,,,,,,,\r\n0,1,0,1,QLO,#01,QLO00001,\r\n1,0,0,0,ORN230,#00,SER230,\r\n"
         "1,1,0,2,QLE,#02,QLE00002,\r\n"},
        {"Orn250", Orn250Plan, 5, "ORN250 Configuration", kDual, kHddOn, 0,
         "rack 0 42\nrack 1 42\nrack 2 42\nrack 3 42\nrack 4 42\nrack 5 42\nrack 6 42\nrack 7 42\nrack 8 42\n"
         "rack 9 42\n"
         "ORN250  [SER250]  L-2,-2 P0,0\nQLE #00 [BOX00000]  L0,0 P0,1\nQLY #01 [BOX00001]  L1,0 P0,2\n"
         "QLI #02 [BOX00002] A L2,0 P0,3\nQLI #02 [BOX00002] B L3,0 P0,3\nQLA #03 [BOX00003]  L0,1 P0,4\n"
         "QLE #04 [BOX00000]  L1,1 P0,5\n",
         "5,0,1,1,0\r\n42,42,42,42,42,42,42,42,42,42\r\n-2,-2,0,0,ORN250,,SER250,\r\n0,0,0,1,QLE,#00,"
         "BOX00000,\r\n"
         "0,1,0,4,QLA,#03,BOX00003,\r\n1,0,0,2,QLY,#01,BOX00001,\r\n1,1,0,5,QLE,#04,BOX00000,\r\n"
         "2,0,0,3,QLI,#02,BOX00002,A\r\n3,0,0,3,QLI,#02,BOX00002,B\r\n"},
    };
    // Each case gets its own directory, a reset harness and a new dialog, so no messages or queued
    // answers carry over.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("TRACE.dat", c.trace());
        t::Reset();
        CConstitutionDlg d;
        // Queued before the import because the rack dialog opens inside Initialize.
        AnswerRacks();
        ASSERT_EQ(Import(d, dir.File("TRACE.dat")), 0);
        ASSERT_NE(d.Model(), nullptr);
        // A clean import shows no message at all.
        EXPECT_TRUE(t::Messages().empty());
        EXPECT_EQ(d.Get_Model(), c.model);
        EXPECT_EQ(Describe(*d.Model()), c.plan);
        EXPECT_EQ(d.Model()->m_360HDD_Mode, c.hdd360Mode);
        // The imported plan is what Reset goes back to.
        EXPECT_EQ(d.Model()->m_DefaultConstData, d.Model()->m_ConstData);
        // The saved text checks model, options, rack sizes and units together, in the file's own
        // order.
        EXPECT_EQ(Saved(d, dir), c.file);
        // The title and radio states are read from the opened window, after import.
        ASSERT_TRUE(t::Open(d));
        EXPECT_EQ(d.GetWindowText(), c.title);
        EXPECT_EQ(d.CheckedRadioButton(kSingle, kDual), c.sdRadio);
        EXPECT_EQ(d.CheckedRadioButton(kHddOn, kHddOff), c.hddRadio);
        // Opening the window after an import must not show any message either.
        EXPECT_TRUE(t::Messages().empty());
    }
}

// Each broken trace must end with exactly one message and the expected result code, leave no
// model, and leave the directory holding only the trace (nothing at all when none was written).
TEST(ConstitutionDlgImport, BrokenTracesEndWithTheirMessageAndLeaveNoModel) {
    struct Case {
        const char* name;
        std::string trace;  // empty: no file
        bool rackDialog;    // the rack sizes are asked before the failure
        int result;
        int message;
        std::function<void(CIniSetting&)> settings = [](CIniSetting&) {};
    };
    // The packed CHKF block wraps an lh0 archive whose member is named as the dmp of that block.
    // Its crc is given as 1, which this case expects the import to reject as inaccurate.
    const std::string member = BlockName("CHKF", 1, 0, "dmp");
    const std::string badCrc = Block(BlockName("CHKF", 1, 0, "lzh"),
                                     testing_support::Lh0Archive({{.name = member, .data = "x", .crc = 1}}));
    const Case kCases[] = {
        {"MissingFile", "", false, 2, kLogLoadFailedEn},
        {"NoFileInfo", Header({.mark = "FILE_INFX"}) + "rest", false, 3, kLogInaccurateEn},
        // A plain block cut short cannot be copied into its dump: the file could not be read.
        {"TruncatedTrace", Orn250Plan().substr(0, Orn250Plan().size() - 30), false, 2, kLogLoadFailedEn},
        {"UnknownVersion", Header({.version = "V820000W"}) + "rest", false, 3, kLogInaccurateEn},
        {"SingleControllerWithoutTheChoice", Orn210Single(), false, 2, kLogLoadFailedEn,
         [](CIniSetting& s) { s.m_DUAL = "off"; }},
        {"ModelOffInTheSettings", Orn250Plan(), false, 3, kLogInaccurateEn,
         [](CIniSetting& s) { s.m_CTL3 = "off"; }},
        {"BoxTypeOffInTheSettings", Orn250Plan(), false, 3, kLogInaccurateEn,
         [](CIniSetting& s) { s.m_DRIVE_BOX5 = "off"; }},
        {"PackedBlockWithBadCrc", Header({}) + badCrc, false, 3, kLogInaccurateEn},
        {"UnitsBreakingARule", Orn230OldLayout(3), true, 3, kLogInaccurateEn},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // An empty trace means no file is written, which is the MissingFile case.
        if (!c.trace.empty()) dir.Write("TRACE.dat", c.trace);
        t::Reset();
        CConstitutionDlg d;
        // Set only by the rack script, so the test can tell whether the failure came before or
        // after the rack dialog.
        bool asked = false;
        if (c.rackDialog)
            AnswerRacks([&asked](CMaxRackDlg& r) {
                asked = true;
                t::Click(r, ui::kIdOk);
            });
        d.Set_Language(1);
        d.Set_TraceFilePath(dir.File("TRACE.dat"));
        d.m_IniSetting = Settings(1);
        // Applied after Settings and before Initialize, so the altered setting is what the import
        // sees.
        c.settings(d.m_IniSetting);
        EXPECT_EQ(d.Initialize(1), c.result);
        EXPECT_EQ(asked, c.rackDialog);
        ASSERT_EQ(t::Messages().size(), 1u);
        EXPECT_EQ(t::Messages()[0].id, c.message);
        EXPECT_EQ(d.Model(), nullptr);
        // Counts what is left in the directory: only the trace file (or nothing), so a failed
        // import creates no other file there.
        EXPECT_EQ(testing_support::EntriesOf(dir.Path()).size(), c.trace.empty() ? 0u : 1u);
    }
}

// Cancelling the rack dialog asks a question; answering OK ends the import with result 1, the
// question as the only message, and no model.
TEST(ConstitutionDlgImport, CancelInTheRackDialogEndsAfterItsQuestion) {
    TempDir dir;
    dir.Write("TRACE.dat", Orn250Plan());
    t::Reset();
    CConstitutionDlg d;
    AnswerRacks([](CMaxRackDlg& r) {
        EXPECT_EQ(r.GetWindowText(), "ORN250 Rack size");
        // Queued before the click because the question box opens during the Cancel click.
        t::AnswerNextMessageBox(ui::kIdOk);
        t::Click(r, ui::kIdCancel);
    });
    EXPECT_EQ(Import(d, dir.File("TRACE.dat")), 1);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kCancelQuestionEn);
    EXPECT_EQ(d.Model(), nullptr);
}

// The first answer leaves rack 0 at 5 and the rest at 0, too small for the seven units. The import
// shows kRackHeightShortEn once and opens the dialog again with those values. The second answer
// raises rack 1 to 12, after which the plan fits and Initialize returns 0.
TEST(ConstitutionDlgImport, RacksTooSmallAskAgainUntilThePlanFits) {
    TempDir dir;
    dir.Write("TRACE.dat", Orn250Plan());
    t::Reset();
    CConstitutionDlg d;
    // The ten rack-size edits in rack order: kEdits[0] feeds racks[0], kEdits[1] feeds racks[1].
    constexpr int kEdits[10] = {1006, 1007, 1008, 1009, 1011, 1016, 1017, 1018, 1019, 1020};
    AnswerRacks([&](CMaxRackDlg& r) {
        r.SetItemText(kEdits[0], "5");
        for (int i = 1; i < 10; ++i) r.SetItemText(kEdits[i], "0");
        t::Click(r, ui::kIdOk);
    });
    AnswerRacks([&](CMaxRackDlg& r) {
        // The sizes entered before are shown again.
        EXPECT_EQ(r.ItemText(kEdits[0]), "5");
        EXPECT_EQ(r.ItemText(kEdits[1]), "0");
        r.SetItemText(kEdits[1], "12");
        t::Click(r, ui::kIdOk);
    });
    ASSERT_EQ(Import(d, dir.File("TRACE.dat")), 0);
    ASSERT_EQ(t::Messages().size(), 1u);
    EXPECT_EQ(t::Messages()[0].id, kRackHeightShortEn);
    ASSERT_NE(d.Model(), nullptr);
    const std::vector<RackRecord> racks = d.Model()->m_RackData;
    ASSERT_EQ(racks.size(), 10u);
    EXPECT_EQ(racks[0].RackUnitSize, 5);
    EXPECT_EQ(racks[1].RackUnitSize, 12);
    EXPECT_EQ(d.Model()->m_ConstData.size(), 7u);
}

// The same dialog runs two imports without a harness reset. The first is cancelled and leaves no
// model; the second, of another model, must come out as if the first had never run.
TEST(ConstitutionDlgImport, EveryImportStartsFromACleanEditor) {
    TempDir dir;
    dir.Write("TRACE.dat", Orn210Single());
    t::Reset();
    CConstitutionDlg d;
    AnswerRacks([](CMaxRackDlg& r) {
        t::AnswerNextMessageBox(ui::kIdOk);
        t::Click(r, ui::kIdCancel);
    });
    EXPECT_EQ(Import(d, dir.File("TRACE.dat")), 1);
    EXPECT_EQ(d.Model(), nullptr);
    dir.Write("TRACE.dat", Orn230With360Hdd());
    AnswerRacks();
    ASSERT_EQ(Import(d, dir.File("TRACE.dat")), 0);
    EXPECT_EQ(d.Get_Model(), 2);
    ASSERT_TRUE(t::Open(d));
    EXPECT_EQ(d.CheckedRadioButton(kSingle, kDual), kDual);
    EXPECT_EQ(d.CheckedRadioButton(kHddOn, kHddOff), kHddOn);
}

// Switches HDD off, then clicks 1009, whose question is answered OK in advance. Afterwards the HDD
// option and the units must be back to their imported values.
TEST(ConstitutionDlgImport, ResetGoesBackToTheImportedPlanAndOptions) {
    TempDir dir;
    dir.Write("TRACE.dat", Orn230With360Hdd());
    t::Reset();
    CConstitutionDlg d;
    AnswerRacks();
    ASSERT_EQ(Import(d, dir.File("TRACE.dat")), 0);
    const std::vector<UnitRecord> imported = d.Model()->m_ConstData;
    ASSERT_TRUE(t::Open(d));
    t::Click(d, kHddOff);
    EXPECT_EQ(d.CheckedRadioButton(kHddOn, kHddOff), kHddOff);
    t::AnswerNextMessageBox(ui::kIdOk);
    t::Click(d, 1009);
    EXPECT_EQ(d.CheckedRadioButton(kHddOn, kHddOff), kHddOn);
    EXPECT_EQ(d.Model()->m_ConstData, imported);
}

// An editor that records its SetSelectColor calls.
class RecordingDlg : public CConstitutionDlg {
  public:
    // Records each call in order, then forwards it to the base so the view is still painted.
    void SetSelectColor(int selectID, int dropID) override {
        m_Calls.push_back({selectID, dropID});
        CConstitutionDlg::SetSelectColor(selectID, dropID);
    }
    std::vector<std::pair<int, int>> m_Calls;
};

// The first opening after an import must make exactly one call, SetSelectColor(0, 0). A dialog set
// up for a new model 5 with Initialize(0) makes none when it opens.
TEST(ConstitutionDlgImport, TheFirstOpeningAfterAnImportPaintsTheImportedMarks) {
    TempDir dir;
    dir.Write("TRACE.dat", Orn250Plan());
    t::Reset();
    RecordingDlg d;
    AnswerRacks();
    ASSERT_EQ(Import(d, dir.File("TRACE.dat")), 0);
    ASSERT_TRUE(t::Open(d));
    EXPECT_EQ(d.m_Calls, (std::vector<std::pair<int, int>>{{0, 0}}));

    RecordingDlg fresh;
    fresh.Set_Model(5);
    fresh.Set_Language(1);
    fresh.m_IniSetting = Settings(1);
    ASSERT_EQ(fresh.Initialize(0), 0);
    ASSERT_TRUE(t::Open(fresh));
    EXPECT_TRUE(fresh.m_Calls.empty());
}

}  // namespace
