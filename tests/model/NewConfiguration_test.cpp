// The new-configuration sequence of every model code: default racks, default units and the
// default snapshot, with the standard default box type and with QLI as the default type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::RenamedSettings;
using model_test::StandardSettings;
using model_test::UnitText;
using Texts = std::vector<std::string>;

// The settings with the QLE and QLA types switched off, so that QLI becomes the default type.
CIniSetting WithoutQleAndQla(CIniSetting settings) {
    // Both language blocks are switched off, and SelectLanguage is repeated after the change so
    // the selected-language fields follow it.
    settings.m_DJ1 = settings.m_DE1 = "off";
    settings.m_DJ2 = settings.m_DE2 = "off";
    settings.SelectLanguage(1);
    return settings;
}

// racks is the expected rack count; every rack is expected to be 42 units.
struct LayoutCase {
    int code;
    int racks;
    Texts withQla;  // the default box type is QLA
    Texts withQli;  // the default box type is QLI
};

// One row per model code from 0 to 13; codes whose default list is only the controller expect the
// same list in both columns.
const LayoutCase kLayouts[] = {
    {0, 2, {"ORN210 L0,0 P0,0 #00 s=BOX00001"}, {"ORN210 L0,0 P0,0 #00 s=BOX00001"}},
    {1, 2, {"ORN210 L0,0 P0,0 #00 s=BOX00001"}, {"ORN210 L0,0 P0,0 #00 s=BOX00001"}},
    {2, 3, {"ORN230 L1,0 P0,0 #00 s=BOX00001"}, {"ORN230 L1,0 P0,0 #00 s=BOX00001"}},
    {3, 3, {"ORN230 L1,0 P0,0 #00 s=BOX00001"}, {"ORN230 L1,0 P0,0 #00 s=BOX00001"}},
    {4,
     10,
     {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"},
     {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLI.A L0,0 P0,1 #00", "QLI.B L1,0 P0,1 #01"}},
    {5,
     10,
     {"ORN250 L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"},
     {"ORN250 L-2,-2 P0,0 s=BOX00001", "QLI.A L0,0 P0,1 #00", "QLI.B L1,0 P0,1 #00"}},
    {6,
     10,
     {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"},
     {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLI.A L0,0 P0,1 #00", "QLI.B L1,0 P0,1 #01"}},
    {7, 2, {"OKT_R210 L0,0 P0,0 #00 s=BOX00001"}, {"OKT_R210 L0,0 P0,0 #00 s=BOX00001"}},
    {8, 2, {"OKT_R210 L0,0 P0,0 #00 s=BOX00001"}, {"OKT_R210 L0,0 P0,0 #00 s=BOX00001"}},
    {9, 2, {"OKT_R220 L0,0 P0,0 #00 s=BOX00001"}, {"OKT_R220 L0,0 P0,0 #00 s=BOX00001"}},
    {10, 2, {"OKT_R220 L0,0 P0,0 #00 s=BOX00001"}, {"OKT_R220 L0,0 P0,0 #00 s=BOX00001"}},
    // The OKT families put one record of the default type, whatever that type is.
    {11,
     10,
     {"OKT_R240 L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"},
     {"OKT_R240 L-2,-2 P0,0 s=BOX00001", "QLI L0,0 P0,1 #00"}},
    {12,
     10,
     {"OKT_R260 L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"},
     {"OKT_R260 L-2,-2 P0,0 s=BOX00001", "QLI L0,0 P0,1 #00"}},
    {13,
     10,
     {"OKT_R280 L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"},
     {"OKT_R280 L-2,-2 P0,0 s=BOX00001", "QLI L0,0 P0,1 #00"}},
};

// Both unit lists must equal the same texts, every rack must be {number, 42} numbered from 0, the
// default rack list must equal the rack list, and the serial passed in must be read back.
void ExpectNewConfiguration(const LayoutCase& c, const CIniSetting& settings, const Texts& units) {
    const UnitText t(settings);
    const auto model = CreateNewConfiguration(c.code, settings, "BOX00001");
    EXPECT_EQ(t.Describe(model->m_ConstData), units);
    EXPECT_EQ(t.Describe(model->m_DefaultConstData), units);
    // ASSERT stops the case before m_RackData is indexed by a count it does not have.
    ASSERT_EQ(model->GetRackNum(), c.racks);
    for (int rack = 0; rack < c.racks; ++rack) {
        const RackRecord expected{rack, 42};
        EXPECT_EQ(model->m_RackData[rack], expected);
    }
    EXPECT_EQ(model->m_DefaultRackData, model->m_RackData);
    // Both settings copies hold the record given.
    EXPECT_EQ(model->m_Base_IniSetting.m_DefaultDriveBox, settings.m_DefaultDriveBox);
    // The serial is checked through Get_BaseUnit_SerialNo, so the controller must sit where that
    // search finds it.
    EXPECT_EQ(model->Get_BaseUnit_SerialNo(), "BOX00001");
}

TEST(NewConfiguration, EveryCodeGetsItsRacksAndDefaultUnits) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE("model code " + std::to_string(c.code));
        ExpectNewConfiguration(c, StandardSettings(), c.withQla);
    }
}

// Runs under both name sets. The expected texts use the standard "QLI" and are compared through
// Describe, so the renamed run passes only if the model uses the renamed display name.
TEST(NewConfiguration, QliAsDefaultTypeMakesAPairWhereTheClassSaysSo) {
    for (const CIniSetting& base : {StandardSettings(), RenamedSettings()}) {
        const CIniSetting settings = WithoutQleAndQla(base);
        // Guards the premise: if switching off QLE and QLA did not make box 3 the default, every
        // row below would test the wrong thing.
        ASSERT_EQ(settings.m_DefaultDriveBox, settings.m_DRIVE_BOX3);
        for (const LayoutCase& c : kLayouts) {
            SCOPED_TRACE("model code " + std::to_string(c.code) + ", QLI named " + settings.m_DRIVE_BOX3);
            ExpectNewConfiguration(c, settings, c.withQli);
        }
    }
}

// Code -3 is expected to give the same units and rack count as the QLA column of codes 4 and 6.
TEST(NewConfiguration, UnknownCodeGivesTheOrnQxConfiguration) {
    const UnitText t(StandardSettings());
    const auto model = CreateNewConfiguration(-3, StandardSettings(), "QX0001");
    EXPECT_EQ(t.Describe(model->m_ConstData), (Texts{"ORN_QX L-2,-2 P0,0 s=QX0001", "QLA L0,0 P0,1 #00"}));
    EXPECT_EQ(model->GetRackNum(), 10);
}

// Every code with an empty serial: both modes and both on/off states are expected at 0 and
// Get_SD_Control at 1.
TEST(NewConfiguration, OptionModesAndStatesStartOff) {
    for (int code = 0; code < kModelCodeCount; ++code) {
        SCOPED_TRACE("model code " + std::to_string(code));
        const auto model = CreateNewConfiguration(code, StandardSettings(), "");
        EXPECT_EQ(model->m_360HDD_Mode, 0);
        EXPECT_EQ(model->m_TRZ_Mode, 0);
        EXPECT_EQ(model->Get_ONOFF_TRZ(), 0);
        EXPECT_EQ(model->Get_ONOFF_HDD(), 0);
        EXPECT_EQ(model->Get_SD_Control(), 1);
    }
}

// With an empty serial, the controller text is expected to carry no s= field at all.
TEST(NewConfiguration, EmptySerialNumberIsKeptEmpty) {
    const UnitText t(StandardSettings());
    const auto model = CreateNewConfiguration(2, StandardSettings(), "");
    EXPECT_EQ(t.Describe(model->m_ConstData), (Texts{"ORN230 L1,0 P0,0 #00"}));
    EXPECT_EQ(model->Get_BaseUnit_SerialNo(), "");
}

}  // namespace
