// fuzz_seeds FOLDER: writes the seed corpus of every fuzz target into FOLDER/<target>, made with
// the tests' own builders: settings files of the test settings, configuration files saved from
// default and built layouts of every model code, traces of every model kind and layout, LHA
// archives packed by jlha and by hand, and model inputs of those layouts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/CFileOperation.h"
#include "model/ModelFactory.h"
#include "tests/files/TraceBuilder.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/ModelInput.h"
#include "tests/support/LhaArchive.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace trace_test;

// Each target gets its own folder, created on construction. Add writes the bytes in binary mode
// and replaces any earlier file of the same name.
class Corpus {
  public:
    Corpus(const std::string& root, const std::string& target) : m_Folder(root + "/" + target) {
        std::filesystem::create_directories(m_Folder);
    }
    void Add(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_Folder + "/" + name, std::ios::binary) << bytes;
    }

  private:
    std::string m_Folder;
};

// Lists the keys section by section through pointers into s, which stays alive for the whole call.
// Each line ends with lineEnd, so one record yields both the LF and the CRLF form of a file.
std::string IniText(const CIniSetting& s, const char* lineEnd) {
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const std::string*>>>>
        sections = {
            {"CTL",
             {{"CJ1", &s.m_CJ1},
              {"CJ2", &s.m_CJ2},
              {"CJ3", &s.m_CJ3},
              {"CJ4", &s.m_CJ4},
              {"CJ5", &s.m_CJ5},
              {"CJ6", &s.m_CJ6},
              {"CJ7", &s.m_CJ7},
              {"CJ8", &s.m_CJ8},
              {"CJ9", &s.m_CJ9},
              {"CE1", &s.m_CE1},
              {"CE2", &s.m_CE2},
              {"CE3", &s.m_CE3},
              {"CE4", &s.m_CE4},
              {"CE5", &s.m_CE5},
              {"CE6", &s.m_CE6},
              {"CE7", &s.m_CE7},
              {"CE8", &s.m_CE8},
              {"CE9", &s.m_CE9}}},
            {"DRIVE_BOX",
             {{"DJ1", &s.m_DJ1},
              {"DJ2", &s.m_DJ2},
              {"DJ3", &s.m_DJ3},
              {"DJ4", &s.m_DJ4},
              {"DJ5", &s.m_DJ5},
              {"DJ6", &s.m_DJ6},
              {"DE1", &s.m_DE1},
              {"DE2", &s.m_DE2},
              {"DE3", &s.m_DE3},
              {"DE4", &s.m_DE4},
              {"DE5", &s.m_DE5},
              {"DE6", &s.m_DE6}}},
            {"DUAL", {{"SHOWJ", &s.m_SHOWJ}, {"SHOWE", &s.m_SHOWE}}},
            {"360HDD", {{"360J", &s.m_360J}, {"360E", &s.m_360E}}},
            {"TRZ", {{"TRZJ", &s.m_TRZJ}, {"TRZE", &s.m_TRZE}}},
        };
    // The file opens with a comment line, so the seeds also exercise comment handling before the
    // first section.
    std::string text = std::string("; test settings") + lineEnd;
    for (const auto& [section, keys] : sections) {
        text += std::string("[") + section + "]" + lineEnd;
        for (const auto& [key, value] : keys) text += std::string(key) + "=" + *value + lineEnd;
    }
    return text;
}

// Produces three seeds: the test settings with LF endings, the same with CRLF endings, and a
// reduced record.
void SettingsSeeds(const Corpus& c) {
    c.Add("test-lf.ini", IniText(testing_support::TestSettings(), "\n"));
    c.Add("test-crlf.ini", IniText(testing_support::TestSettings(), "\r\n"));
    // The reduced record starts from TestSettingsWithout({2, 4, 9}). It then turns both language
    // forms of box 2 and both SHOW keys to "off".
    CIniSetting reduced = testing_support::TestSettingsWithout({2, 4, 9});
    reduced.m_DJ2 = reduced.m_DE2 = "off";
    reduced.m_SHOWJ = reduced.m_SHOWE = "off";
    c.Add("reduced.ini", IniText(reduced, "\n"));
}

// Layouts of a model code: the default one, and one built from box counts.
std::vector<std::unique_ptr<CConstCtrl_Base>> Layouts(int code, const CIniSetting& settings) {
    std::vector<std::unique_ptr<CConstCtrl_Base>> layouts;
    layouts.push_back(CreateNewConfiguration(code, settings, "ABC12345"));
    auto built = CreateNewConfiguration(code, settings, "ABC12345");
    if (built->Create_LP_Data_Base(3, 2, 1, 1, 1, 1) == 0 ||
        built->Create_LP_Data_Base(2, 2, 0, 0, 0, 0) == 0)
        layouts.push_back(std::move(built));
    return layouts;
}

// Every layout of every model code is saved in edit modes 0 to 2 with SD control on. A save that
// does not return 0 adds no seed. Files are named model<code>-<n>-mode<m>.csv.
void ConfigSeeds(const Corpus& c) {
    const CIniSetting settings = fuzz::Settings(1);
    testing_support::TempDir dir;
    for (int code = 0; code < kModelCodeCount; ++code) {
        int n = 0;
        for (const auto& layout : Layouts(code, settings)) {
            for (int editMode = 0; editMode <= 2; ++editMode) {
                CFileOperation op;
                // Only a raw pointer is handed over. The layout is owned by the vector that
                // Layouts returned, which lives for the whole loop.
                op.m_cls_ConstCtrl = layout.get();
                op.m_IniSetting = settings;
                op.Set_Model(code);
                op.Set_Edit_Mode(editMode);
                op.Set_SD_Control(1);
                // The same plan.csv in one TempDir is overwritten by each save and read back at
                // once, so each seed holds only its own save.
                if (op.ConstFile_Save(dir.File("plan.csv")) != 0) continue;
                c.Add("model" + std::to_string(code) + "-" + std::to_string(n) + "-mode" +
                          std::to_string(editMode) + ".csv",
                      testing_support::ReadFile(dir.File("plan.csv")));
            }
            // n counts layouts even when all three saves fail, so the n in a name always gives the
            // layout's place in the list Layouts returns.
            ++n;
        }
    }
}

// The counts match the first build in Layouts. The default language 1 matches Settings(1), so
// Encode finds every layout type name at its index.
void ModelSeeds(const Corpus& c) {
    for (int code = 0; code < kModelCodeCount; ++code) {
        int n = 0;
        for (const auto& layout : Layouts(code, fuzz::Settings(1))) {
            fuzz::ModelInput in;
            in.modelCode = code;
            in.sdControl = layout->Get_SD_Control();
            in.counts = {3, 2, 1, 1, 1, 1};
            in.racks = layout->m_RackData;
            in.units = layout->m_ConstData;
            c.Add("model" + std::to_string(code) + "-" + std::to_string(n++), fuzz::EncodeModelInput(in));
        }
    }
}

// A seed of a whole trace must import, or the target would start from refusals only.
void AddTrace(const Corpus& c, const std::string& name, const std::string& bytes) {
    testing_support::TempDir dir;
    CFileOperation op;
    op.m_IniSetting = fuzz::Settings(1);
    fuzz::Require(op.TraceFile_Load(dir.Write(name, bytes)) == 0, "a trace seed imports");
    c.Add(name, bytes);
}

void TraceSeeds(const Corpus& c) {
    // One CHKF dump and one UWWN dump are shared by the whole-trace seeds. The last UWWN name is
    // fifteen characters long.
    const std::string chkf = Chkf("SER00001", 0x40);
    const std::string uwwn = Uwwn({"BOX0", "BOX1", "BOX2", "ABCDEFGHIJKLMNO"});
    // ORN210, new layout: packed dumps and a plain one, with junk between blocks.
    AddTrace(
        c, "orn210-new.dat",
        Header({.version = "V920000W"}) + PackedBlock("CHKF", 1, 0, chkf) + "junk" +
            PackedBlock("UWWN", 1, 0, uwwn) +
            PlainBlock(
                "DI2O", 1, 0,
                Di2o({{20, 0, 0}, {19, 1, 1}, {18, 2, 2}, {2, 3, 3}, {1, 4, 3}, {22, 5, 0}, {34, 6, 0}})));
    // ORN230 with 360HDD, new layout, the dumps split over two blocks each.
    const std::string di2o230 = Di2o({{21, 0, 0}, {19, 1, 1}, {19, 2, 2}, {18, 3, 0}});
    // The CHKF dump is split at byte 70000 and the DI2O dump at byte 40. Each piece is a block of
    // its own, numbered 0 and 1 in the third argument.
    AddTrace(
        c, "orn230-360.dat",
        Header({.version = "V937000S", .traceNo = 2}) + PackedBlock("CHKF", 2, 0, chkf.substr(0, 70000)) +
            PackedBlock("CHKF", 2, 1, chkf.substr(70000)) + PackedBlock("UWWN", 2, 0, uwwn) +
            PlainBlock("DI2O", 2, 0, di2o230.substr(0, 40)) + PlainBlock("DI2O", 2, 1, di2o230.substr(40)));
    // ORN250, new layout, every dump packed.
    AddTrace(c, "orn250-new.dat",
             Header({.version = "V940000D", .traceNo = 3}) + PackedBlock("CHKF", 3, 0, chkf) +
                 PackedBlock("UWWN", 3, 0, uwwn) +
                 PackedBlock("DI2O", 3, 0, Di2o({{19, 0, 1}, {2, 1, 2}, {1, 2, 2}, {18, 3, 3}})));
    // ORN250, old layout: the BKRT dump packed.
    AddTrace(
        c, "orn250-old.dat",
        Header({.version = "V910000H", .traceNo = 4}) + PackedBlock("CHKF", 4, 0, Chkf("", 0, "SERB", 0x40)) +
            PackedBlock("UWWN", 4, 0, uwwn) +
            PackedBlock(
                "BKRT", 4, 0,
                Bkrt(12, {{0, 0, 0, 0, 0xDA}, {1, 1, 1, 1, 0xD9}, {2, 0, 2, 2, 0xD1}, {3, 0, 3, 3, 0xD2}})));
    // A part that says another part follows.
    c.Add("multi.dat", Header({.version = "V920000W", .more = 1}) + PackedBlock("CHKF", 1, 0, chkf));
}

// The member name is the one the LHA target extracts first. lh0-two holds the other-case spelling
// after another member. lh0-crc passes 0x1234 as a given check value, and lh0-dir stores the
// member with method -lhd- and no data.
void LhaSeeds(const Corpus& c) {
    using testing_support::Lh0Archive;
    const std::string member = "CHKF100000.dmp";
    c.Add("lh5.lzh", testing_support::JlhaPack(member, Chkf("SER00001", 0x40)));
    c.Add("lh5-text.lzh", testing_support::JlhaPack(member, "0123456789abcdef0123456789abcdef"));
    c.Add("lh0.lzh", Lh0Archive({{member, "plain data"}}));
    c.Add("lh0-two.lzh", Lh0Archive({{"other.dmp", "other"}, {"chkf100000.DMP", "wanted"}}));
    c.Add("lh0-crc.lzh", Lh0Archive({{member, "data", "-lh0-", 0x1234}}));
    c.Add("lh0-dir.lzh", Lh0Archive({{member, "", "-lhd-"}}));
}

}  // namespace

// Needs exactly one argument and exits with 2 otherwise. Each Corpus names the folder of one
// target and creates it before its seeds are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];
    SettingsSeeds(Corpus(root, "Settings"));
    ConfigSeeds(Corpus(root, "ConfigFile"));
    ModelSeeds(Corpus(root, "Model"));
    TraceSeeds(Corpus(root, "Trace"));
    LhaSeeds(Corpus(root, "Lha"));
    return 0;
}
