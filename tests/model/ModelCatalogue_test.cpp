// The option questions, the box menus with their rack-0 walk, and the limits of the OKT variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CConstCtrl_PQ500H_H.h"
#include "model/CConstCtrl_PQ500M_M2.h"
#include "model/CConstCtrl_PQ500M_M3.h"
#include "model/CConstCtrl_PQ500S_S0.h"
#include "model/CConstCtrl_PQ500S_S1.h"
#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::Place;
using model_test::StandardSettings;
using model_test::UnitText;
using Texts = std::vector<std::string>;

// Dual and 360HDD are offered whenever the value is not exactly "off", so "OFF" and "" still offer
// them. TRZ needs exactly "on", so "On" does not offer it. Only codes 0 and 1 ask for dual, only 2
// and 3 ask for 360HDD, and only 13 asks for TRZ; every other code answers 0.
TEST(ModelCatalogue, OptionValuesAreComparedExactly) {
    struct Case {
        const char* value;
        int dual;  // not "off" offers the choice
        int hdd360;
        int trz;  // only "on" offers the option
    };
    const Case kCases[] = {
        {"on", 1, 1, 1}, {"off", 0, 0, 0}, {"On", 1, 1, 0}, {"OFF", 1, 1, 0}, {"", 1, 1, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("value \"") + c.value + "\"");
        CIniSetting settings = StandardSettings();
        // The chained assignment gives all three options the same text, so one loop covers each
        // spelling for every question.
        settings.m_DUAL = settings.m_360HDD = settings.m_TRZ = c.value;
        for (int code = 0; code < kModelCodeCount; ++code) {
            SCOPED_TRACE("model code " + std::to_string(code));
            const auto model = CreateModel(code);
            model->Set_IniSetting(settings);
            EXPECT_EQ(model->Is_Dual_Enable(), code <= 1 ? c.dual : 0);
            EXPECT_EQ(model->Is_360HDD_Enable(), code == 2 || code == 3 ? c.hdd360 : 0);
            EXPECT_EQ(model->Is_TRZ_Enable(), code == 13 ? c.trz : 0);
        }
    }
}

// For code 2 the layout reads m_360HDD_Mode on each call: 1 when the mode is off, 3 when it is on,
// and back to 1 once it is cleared again.
TEST(ModelCatalogue, Orn230LayoutFollowsThe360HddModeAtEachCall) {
    const auto model = CreateModel(2);
    EXPECT_EQ(model->Get_BaseDrive_Layout(), 1);
    model->m_360HDD_Mode = 1;
    EXPECT_EQ(model->Get_BaseDrive_Layout(), 3);
    model->m_360HDD_Mode = 0;
    EXPECT_EQ(model->Get_BaseDrive_Layout(), 1);
}

// kind 1 asks from the physical rack walk and kind 0 from the logical diagram, as the group
// comments in the table show. unitType holds the standard unit name and is turned into the display
// name before the call.
struct MenuCase {
    const char* name;
    int code;
    Texts units;
    int x, y, kind;
    const char* unitType;  // standard name, "" for none
    int hdd360Mode;
    int menu;
};

// With kind 1 and code 5, the controller menu 2 comes only at the controller's own place, in an
// empty rack 0, or at an empty place in a rack 0 without this model's controller. Any other
// model's controller counts as a box, giving 7. Rack 1 gives 7 even at a controller.
const MenuCase kMenus[] = {
    // Rack-0 walk, controller outside the logical grid.
    {"ControllerBelowEmptyPosition", 5, {"ORN250 L-2,-2 P0,0"}, 0, 5, 1, "", 0, 7},
    {"AtTheController", 5, {"ORN250 L-2,-2 P0,0"}, 0, 0, 1, "ORN250", 0, 2},
    {"NoControllerEmptyPosition", 5, {"QLE L0,0 P0,1"}, 0, 3, 1, "", 0, 2},
    {"NoControllerDriveBoxThere", 5, {"QLE L0,0 P0,3"}, 0, 3, 1, "QLE", 0, 7},
    {"DriveBoxBelowTheController", 5, {"QLE P0,0", "ORN250 P0,2"}, 0, 0, 1, "QLE", 0, 7},
    {"EmptyBelowTheController", 5, {"QLE P0,0", "ORN250 P0,2"}, 0, 1, 1, "", 0, 7},
    {"ControllerHighInRack", 5, {"QLE P0,0", "ORN250 P0,2"}, 0, 2, 1, "ORN250", 0, 2},
    {"AboveTheController", 5, {"QLE P0,0", "ORN250 P0,2"}, 0, 9, 1, "", 0, 7},
    {"EmptyRackZero", 5, {}, 0, 20, 1, "", 0, 2},
    {"OtherModelsControllerIsABox", 5, {"ORN210 P0,0"}, 0, 0, 1, "ORN210", 0, 7},
    {"OtherRackEvenAtAController", 5, {"ORN250 P1,0"}, 1, 0, 1, "ORN250", 0, 7},
    {"OtherRackEmpty", 5, {}, 1, 0, 1, "", 0, 7},
    // Logical diagram: the controller spot in the grid gives the controller menu.
    {"OutsideSpotModelAtCellZero", 5, {}, 0, 0, 0, "", 0, 7},
    {"OutsideSpotModelAtTheSpot", 11, {}, -2, -2, 0, "", 0, 8},
    {"Orn230AtSpot", 2, {}, 1, 0, 0, "", 0, 2},
    {"Orn230OtherCell", 2, {}, 0, 0, 0, "", 0, 0},
    {"Orn230QloCell", 2, {}, 0, 0, 0, "QLO", 0, 4},
    {"Orn230In360HddMode", 2, {}, 0, 0, 0, "QLE", 1, 4},
    {"Orn230In360HddModeAtSpot", 2, {}, 1, 0, 0, "", 1, 2},
    {"Orn230PhysicalQloInRackOne", 3, {}, 1, 4, 1, "QLO", 0, 4},
    {"Orn210AtSpot", 0, {}, 0, 0, 0, "", 0, 2},
    {"Orn210OtherCell", 1, {}, 0, 1, 0, "", 0, 1},
    {"Orn210PhysicalWalk", 0, {"ORN210 L0,0 P0,1"}, 0, 1, 1, "ORN210", 0, 2},
    {"OrnQx", 4, {}, 0, 0, 0, "", 0, 6},
    {"OrnQxWithQl72", 6, {"ORN_QX P0,0"}, 0, 1, 1, "", 0, 8},
    {"OktR210AtSpot", 7, {}, 0, 0, 0, "", 0, 2},
    {"OktR210Box", 8, {}, 0, 1, 0, "", 0, 9},
    {"OktR220Box", 10, {}, 0, 1, 0, "", 0, 8},
    {"OktR220PhysicalWalk", 9, {"OKT_R220 P0,0"}, 0, 0, 1, "OKT_R220", 0, 2},
    {"OktR220OtherVariantName", 9, {"OKT_R210 P0,0"}, 0, 0, 1, "OKT_R210", 0, 8},
    {"OktR240", 11, {"OKT_R240 P0,0"}, 0, 3, 1, "", 0, 8},
    {"OktR260", 12, {"OKT_R260 P0,0"}, 0, 0, 1, "", 0, 2},
    {"OktR280", 13, {}, 3, 7, 0, "", 0, 8},
};

// Each case gets a fresh model with both settings applied and the 360HDD mode set before placing
// units, since the menu depends on all three.
TEST(ModelCatalogue, SelectDriveMenuOffersTheControllerOnlyWhereItBelongs) {
    const CIniSetting settings = StandardSettings();
    const UnitText t(settings);
    for (const MenuCase& c : kMenus) {
        SCOPED_TRACE(c.name);
        const auto model = CreateModel(c.code);
        model->Set_IniSetting(settings);
        model->Set_Base_IniSetting(settings);
        model->m_360HDD_Mode = c.hdd360Mode;
        Place(*model, t, c.units);
        // A name whose first character is the terminator passes an empty unit type; any other name
        // goes through UnitText::Display, so the model sees the settings' display text.
        const std::string unitType = *c.unitType ? t.Display(c.unitType) : "";
        EXPECT_EQ(model->Get_SelectDrive_Menu(c.x, c.y, c.kind, unitType), c.menu);
    }
}

// The six limit getters are grouped so one comparison covers a model's whole limit set.
struct Limits {
    int box, pathBox, qla, qle, qly, ql72;
};

// This template serves the families whose Get_Path_Box_Max takes no argument.
template <class Family>
Limits LimitsOf(const Family& model) {
    return {model.Get_Box_Max(), model.Get_Path_Box_Max(), model.Get_QLA_Max(),
            model.Get_QLE_Max(), model.Get_QLY_Max(),      model.Get_QL72_Max()};
}

// The CConstCtrl_PQ500S overload passes ql72OnPath to Get_Path_Box_Max, because that family's path
// limit needs it.
Limits LimitsOf(const CConstCtrl_PQ500S& model, int ql72OnPath) {
    return {model.Get_Box_Max(), model.Get_Path_Box_Max(ql72OnPath),
            model.Get_QLA_Max(), model.Get_QLE_Max(),
            model.Get_QLY_Max(), model.Get_QL72_Max()};
}

// Each field is compared on its own, so a failure names the exact limit that differs.
void ExpectLimits(const Limits& got, const Limits& want) {
    EXPECT_EQ(got.box, want.box);
    EXPECT_EQ(got.pathBox, want.pathBox);
    EXPECT_EQ(got.qla, want.qla);
    EXPECT_EQ(got.qle, want.qle);
    EXPECT_EQ(got.qly, want.qly);
    EXPECT_EQ(got.ql72, want.ql72);
}

// With TRZ switched on, the box, QLA, QLE and QLY limits of R280 double from 24 to 48; the path
// box limit 6 and the QL72 limit 24 stay. Only Set_ONOFF_TRZ changes them, and the path count
// stays 8.
TEST(ModelCatalogue, OktR280LimitsFollowTheTrzStateAtEachCall) {
    CConstCtrl_PQ500H_H model;
    ExpectLimits(LimitsOf(model), {24, 6, 24, 24, 24, 24});
    model.Set_ONOFF_TRZ(1);
    ExpectLimits(LimitsOf(model), {48, 6, 48, 48, 48, 24});
    // The mode member that the views read does not change the limits; the option state does.
    model.Set_ONOFF_TRZ(0);
    model.m_TRZ_Mode = 1;
    ExpectLimits(LimitsOf(model), {24, 6, 24, 24, 24, 24});
    EXPECT_EQ(model.Get_Path_Num(), 8);
}

// R240 keeps 16/8 and R260 keeps 24/12 whichever TRZ state is set.
TEST(ModelCatalogue, OktR240AndR260LimitsIgnoreTheTrzState) {
    CConstCtrl_PQ500M_M2 m2;
    CConstCtrl_PQ500M_M3 m3;
    for (int trz : {0, 1}) {
        SCOPED_TRACE("TRZ " + std::to_string(trz));
        m2.Set_ONOFF_TRZ(trz);
        m3.Set_ONOFF_TRZ(trz);
        ExpectLimits(LimitsOf(m2), {16, 8, 16, 16, 16, 8});
        ExpectLimits(LimitsOf(m3), {24, 12, 24, 24, 24, 12});
    }
}

// S0 gives the same limits for every QL72 count tried. S1 raises its path limit from 8 to 9 only
// when the argument is exactly 4; 3 and 5 both give 8. The box menus differ: 9 for S0, 8 for S1.
TEST(ModelCatalogue, OktR210AndR220PathLimitDependsOnFullQl72Paths) {
    const CConstCtrl_PQ500S_S0 s0;
    const CConstCtrl_PQ500S_S1 s1;
    for (int ql72 : {0, 2, 3, 5}) ExpectLimits(LimitsOf(s0, ql72), {5, 5, 4, 4, 0, 2});
    ExpectLimits(LimitsOf(s1, 3), {8, 8, 7, 7, 7, 4});
    ExpectLimits(LimitsOf(s1, 4), {8, 9, 7, 7, 7, 4});
    ExpectLimits(LimitsOf(s1, 5), {8, 8, 7, 7, 7, 4});
    EXPECT_EQ(s0.Get_SelectDrive_Box_Menu(), 9);
    EXPECT_EQ(s1.Get_SelectDrive_Box_Menu(), 8);
}

// Codes 7 and 8 share CTL5, and 9 and 10 share CTL6. Codes 11, 12 and 13 read CTL7, CTL8 and CTL9.
// The name goes into the first m_ConstData entry, and the serial passed in is returned unchanged.
TEST(ModelCatalogue, OktControllerNamesComeFromTheSettings) {
    CIniSetting settings = StandardSettings();
    settings.m_CTL5 = "R210x";
    settings.m_CTL6 = "R220x";
    settings.m_CTL7 = "R240x";
    settings.m_CTL8 = "R260x";
    settings.m_CTL9 = "R280x";
    const std::pair<int, const char*> kNames[] = {{7, "R210x"},  {8, "R210x"},  {9, "R220x"}, {10, "R220x"},
                                                  {11, "R240x"}, {12, "R260x"}, {13, "R280x"}};
    for (const auto& [code, name] : kNames) {
        SCOPED_TRACE("model code " + std::to_string(code));
        const auto model = CreateNewConfiguration(code, settings, "S");
        EXPECT_EQ(model->m_ConstData.front().UnitData, name);
        EXPECT_EQ(model->Get_BaseUnit_SerialNo(), "S");
    }
}

}  // namespace
