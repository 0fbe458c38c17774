// Racks, rack limits, and the controller box's serial number and backup, for every class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::StandardSettings;
using model_test::UnitText;
using Texts = std::vector<std::string>;

// The model comes from ModelOfCode with no racks added.
std::unique_ptr<CConstCtrl_Base> ModelWith(int code, const Texts& units) {
    return model_test::ModelOfCode(code, units);
}

// For each code, racks are filled up to the limit with sizes 30, 29, …, each expected to return 0,
// and one more is expected to return 1. The last stored rack is {limit-1, 30-(limit-1)}: with a
// limit of 10 that is {9, 21}. The size written by Get_Rack_Limit is not used. Adding racks is
// expected to leave m_DefaultRackData empty.
TEST(ModelRacks, AddRackStopsAtTheRackLimitOfEveryCode) {
    for (int code = 0; code < kModelCodeCount; ++code) {
        SCOPED_TRACE("model code " + std::to_string(code));
        const auto model = CreateModel(code);
        int limit = 0, size = 0;
        model->Get_Rack_Limit(limit, size);
        for (int rack = 0; rack < limit; ++rack) EXPECT_EQ(model->AddRack(rack, 30 - rack), 0);
        EXPECT_EQ(model->AddRack(limit, 30), 1);
        ASSERT_EQ(model->GetRackNum(), limit);
        const RackRecord last{limit - 1, 31 - limit};
        EXPECT_EQ(model->m_RackData.back(), last);
        EXPECT_TRUE(model->m_DefaultRackData.empty());
    }
}

// Rack number 7 and size -4 are expected to be stored as given. A third rack on code 0 is expected
// to return 1 with the count staying at 2.
TEST(ModelRacks, AddRackTakesNumberAndSizeUntested) {
    const auto model = CreateModel(0);
    EXPECT_EQ(model->AddRack(0, 30), 0);
    EXPECT_EQ(model->AddRack(7, -4), 0);
    EXPECT_EQ(model->m_RackData, (std::vector<RackRecord>{{0, 30}, {7, -4}}));
    EXPECT_EQ(model->AddRack(1, 42), 1);
    EXPECT_EQ(model->GetRackNum(), 2);
}

TEST(ModelRacks, CheckRackUnitSizeTestsTheSizeBeforeRackZero) {
    struct Case {
        int code;
        int rack;
        int size;
        int result;
    };
    // Each row is code, rack, size and expected result. For code 5, size 2 gives 2 on rack 0 but 0
    // on rack 1, and size 43 gives 1 on racks 0 and 5.
    const Case kCases[] = {
        {5, 0, 2, 2},  {5, 0, 3, 0},  {5, 1, 2, 0},  {5, 0, 43, 1},  {5, 5, 43, 1}, {4, 0, 4, 2},
        {4, 0, 5, 0},  {6, 0, 4, 2},  {2, 0, 1, 2},  {2, 0, 2, 0},   {0, 0, 0, 2},  {0, 3, 43, 1},
        {11, 0, 3, 2}, {11, 0, 4, 0}, {13, 0, 3, 2}, {13, 1, -1, 0}, {9, 0, 1, 2},  {9, 0, 2, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("model code " + std::to_string(c.code) + " rack " + std::to_string(c.rack) + " size " +
                     std::to_string(c.size));
        EXPECT_EQ(CreateModel(c.code)->Check_RackUnitSize(c.rack, c.size), c.result);
    }
}

// serial is the text Get_BaseUnit_SerialNo should return, and "" where no controller is expected
// to be found.
struct SerialCase {
    const char* name;
    int code;
    Texts units;
    const char* serial;
};

// Neighbouring rows differ in one detail, e.g. the same ORN230 at P0,0 is found when L0,0 holds a
// QLE but not when L1,0 does.
const SerialCase kSerials[] = {
    {"GridSpotHoldsController", 2, {"ORN230 L1,0 P0,0 s=S1"}, "S1"},
    {"OtherUnitAtGridSpotHidesRackZero", 2, {"QLE L1,0 P0,1", "ORN230 P0,0 s=S1"}, ""},
    {"EmptyGridSpotFindsRackZero", 2, {"QLE L0,0 P0,1", "ORN230 P0,0 s=S1"}, "S1"},
    {"ControllerOnlyInRackOne", 2, {"ORN230 P1,0 s=S1"}, ""},
    {"NoController", 5, {"QLE L0,0 P0,1"}, ""},
    {"Empty", 5, {}, ""},
    {"OutsideSpotHoldsController", 5, {"QLE L0,0 P0,1", "ORN250 L-2,-2 P0,0 s=S5"}, "S5"},
    {"ControllerHighInRackZero", 5, {"QLE P0,0", "ORN250 P0,4 s=S5"}, "S5"},
    {"OtherControllerName", 5, {"ORN210 L-2,-2 P0,0 s=S5"}, ""},
    {"OktVariantName", 9, {"OKT_R220 L0,0 P0,0 #00 s=S9"}, "S9"},
    {"OktVariantOtherName", 9, {"OKT_R210 L0,0 P0,0 #00 s=S9"}, ""},
    {"OktFamilyOutsideSpot", 12, {"OKT_R260 L-2,-2 P0,0 s=S12"}, "S12"},
    {"OktFamilyRackZero", 13, {"OKT_R280 P0,0 s=S13"}, "S13"},
};

TEST(ModelRacks, BaseUnitSerialNoSearchesRackZeroOnlyWhenTheSpotIsEmpty) {
    for (const SerialCase& c : kSerials) {
        SCOPED_TRACE(c.name);
        // Each model is built by ModelOfCode with the standard names and no racks.
        EXPECT_EQ(ModelWith(c.code, c.units)->Get_BaseUnit_SerialNo(), c.serial);
    }
}

TEST(ModelRacks, BackupBaseUnitCopiesAControllerOutsideTheGrid) {
    struct Case {
        const char* name;
        int code;
        Texts units;
        Texts backup;  // after a record that was there before
    };
    // A case expects either the QLA record alone or QLA followed by a copy of one unit from the
    // model.
    const Case kCases[] = {
        {"OutsideSpot",
         5,
         {"QLE L0,0 P0,1 #00", "ORN250 L-2,-2 P0,3 #05 s=S"},
         {"QLA", "ORN250 L-2,-2 P0,3 #05 s=S"}},
        {"NoUnitAtSpot", 11, {"OKT_R240 P0,0 s=S"}, {"QLA"}},
        {"AnyUnitAtSpot", 13, {"QLE.B L-2,-2"}, {"QLA", "QLE.B L-2,-2"}},
        {"QxWithQl72", 6, {"ORN_QX L-2,-2 P0,0"}, {"QLA", "ORN_QX L-2,-2 P0,0"}},
        {"ControllerInGridKeepsBase", 0, {"ORN210 L0,0 P0,0 #00"}, {"QLA"}},
        {"OktSmallKeepsBase", 7, {"OKT_R210 L-2,-2 P0,0"}, {"QLA"}},
    };
    const UnitText t(StandardSettings());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The backup list starts with one record, so the expectations show that Backup_BaseUnit
        // appends rather than replaces.
        std::vector<UnitRecord> backup{t.Unit("QLA")};
        ModelWith(c.code, c.units)->Backup_BaseUnit(backup);
        EXPECT_EQ(t.Describe(backup), c.backup);
    }
}

// A code 5 model with one unit: the default units are expected after the existing one in
// m_ConstData, m_DefaultConstData is expected to hold the defaults alone, and the serial "X"
// appears on the controller record.
TEST(ModelRacks, DefaultUnitsAreAppendedToListsThatAreNotEmpty) {
    const UnitText t(StandardSettings());
    const auto model = ModelWith(5, {"QLE L3,3"});
    model->Create_LP_Data_Default("X");
    EXPECT_EQ(t.Describe(model->m_ConstData),
              (Texts{"QLE L3,3", "ORN250 L-2,-2 P0,0 s=X", "QLA L0,0 P0,1 #00"}));
    EXPECT_EQ(t.Describe(model->m_DefaultConstData), (Texts{"ORN250 L-2,-2 P0,0 s=X", "QLA L0,0 P0,1 #00"}));
}

}  // namespace
