#include "editor/DriveChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/CConstCtrl_Base.h"

namespace {

// A model that writes a letter for every drive check it is asked for (P path slots, O one path,
// H one path without 360HDD, A array slots, D without 360HDD, C clear marks) and answers each
// with a chosen result.
class RecordingModel : public CConstCtrl_Base {
  public:
    std::string calls;
    std::map<char, int> results;

    int Check_Drive_Num_Path_slot() override { return Record('P'); }
    int Check_Drive_Num_1Path() override { return Record('O'); }
    int Check_Drive_Num_1Path_OFFHDD() override { return Record('H'); }
    int Check_Drive_Num_Array_slot() override { return Record('A'); }
    int Check_Drive_Num_OFFHDD(int qla, int qle, int qli) override {
        EXPECT_EQ(qla + qle + qli, 0);
        return Record('D');
    }
    void Clear_Over_Limit_Mark() override { Record('C'); }

  private:
    int Record(char letter) {
        calls += letter;
        return results[letter];
    }
};

struct Case {
    const char* name;
    int code;
    int radioHdd;
    char failing;  // the check that fails with 5, or 0 for none
    const char* load;
    int loadResult;
    const char* reset;
    int resetResult;
};

const Case kCases[] = {
    {"Orn210", 0, 0, 0, "A", 0, "AC", 0},
    {"Orn210Drive35", 1, 1, 0, "A", 0, "AC", 0},
    {"Orn210ArrayFails", 0, 0, 'A', "A", 5, "AC", 5},
    {"Orn230With360Hdd", 2, 1, 0, "PAC", 0, "PAC", 0},
    {"Orn230PathFailsStopsArrayButClears", 3, 1, 'P', "PC", 5, "PC", 5},
    {"Orn230Without360Hdd", 2, 0, 0, "OHDC", 0, "OHDC", 0},
    {"Orn230RadioOtherThanOneIsOff", 3, 7, 0, "OHDC", 0, "OHDC", 0},
    {"Orn230OnePathOffHddFails", 2, 0, 'H', "OHC", 5, "OHC", 5},
    {"Orn230OffHddFails", 2, 0, 'D', "OHDC", 5, "OHDC", 5},
    {"Orn250KeepsMarksAfterLoad", 5, 0, 0, "PA", 0, "PAC", 0},
    {"Orn250ArrayFails", 5, 0, 'A', "PA", 5, "PAC", 5},
    {"OrnQxQl72OnlyAfterReset", 6, 0, 0, "", 0, "PAC", 0},
    {"OrnQx", 4, 1, 0, "", 0, "", 0},
    {"Okt210", 7, 0, 0, "", 0, "", 0},
    {"Okt280", 13, 1, 0, "", 0, "", 0},
    {"UnknownCode", 14, 0, 0, "", 0, "", 0},
    {"NegativeCode", -1, 0, 0, "", 0, "", 0},
};

TEST(DriveChecks, AfterLoadAndAfterResetByModelCodeAndRadio) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingModel load;
        if (c.failing) load.results[c.failing] = 5;
        EXPECT_EQ(DriveChecksAfterLoad(load, c.code, c.radioHdd), c.loadResult);
        EXPECT_EQ(load.calls, c.load);
        RecordingModel reset;
        if (c.failing) reset.results[c.failing] = 5;
        EXPECT_EQ(DriveChecksAfterReset(reset, c.code, c.radioHdd), c.resetResult);
        EXPECT_EQ(reset.calls, c.reset);
    }
}

}  // namespace
