/*
 * Tests the rules behind the drive-box count dialog, apart from any window. It covers which count
 * fields a layout code shows and which one it presets, and how settings switched to "off" hide
 * types. It also covers how ReadCount turns text into a count and how RestoreBackup puts a model's
 * units back from a Backup_ConstData copy. Cases are tables walked with SCOPED_TRACE, so a failure
 * names its row.
 */
#include "editor/BaseDriveRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using enum BoxType;
using model_test::StandardSettings;
using model_test::UnitText;

// Lists the shown types in the fixed order QLE, QLA, QLI, QLO, QLY, QL72 by indexing shown with
// each type's enum value, so expected lists must be written in that order.
std::vector<BoxType> Shown(const CountFields& f) {
    std::vector<BoxType> shown;
    for (BoxType t : {Qle, Qla, Qli, Qlo, Qly, Ql72})
        if (f.shown[static_cast<std::size_t>(t)]) shown.push_back(t);
    return shown;
}

// Copies the standard settings and sets each named string member, given as a pointer to member, to
// "off".
CIniSetting WithOff(std::initializer_list<std::string CIniSetting::*> off) {
    CIniSetting s = StandardSettings();
    for (auto name : off) s.*name = "off";
    return s;
}

TEST(BaseDriveLayout, EachCodeShowsItsFieldsAndPresetsOneCount) {
    struct Case {
        int code;
        std::vector<BoxType> shown;
        std::optional<BoxType> preset;
    };
    // Codes 8 and -1 lie outside the listed layouts; they show only QLE and QLA with no preset, as
    // code 0 does.
    const Case kCases[] = {
        {0, {Qle, Qla}, std::nullopt},
        {1, {Qle, Qla, Qli}, std::nullopt},
        {2, {Qle, Qla, Qli, Qly}, Qla},
        {3, {Qle, Qla, Qli, Qlo}, std::nullopt},
        {4, {Qle, Qla, Qli, Qlo, Qly}, Qla},
        {5, {Qle, Qla, Qly, Ql72}, Qla},
        {6, {Qle, Qla, Qly, Ql72}, std::nullopt},
        {7, {Qle, Qla, Ql72}, std::nullopt},
        {8, {Qle, Qla}, std::nullopt},
        {-1, {Qle, Qla}, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const CountFields f = FieldsOfLayout(c.code, StandardSettings());
        EXPECT_EQ(Shown(f), c.shown);
        EXPECT_EQ(f.preset, c.preset);
    }
}

TEST(BaseDriveLayout, TypesSwitchedOffAreHiddenAndThePresetMovesOn) {
    using S = CIniSetting;
    struct Case {
        const char* name;
        int code;
        CIniSetting names;
        std::vector<BoxType> shown;
        std::optional<BoxType> preset;
    };
    // When the preset type is off, the preset moves on to another shown type: code 4 without QLA
    // presets QLE, and code 4 with only QLY left presets QLY.
    const Case kCases[] = {
        {"Orn250WithoutQla", 4, WithOff({&S::m_DRIVE_BOX2}), {Qle, Qli, Qlo, Qly}, Qle},
        {"Orn250OnlyQly",
         4,
         WithOff({&S::m_DRIVE_BOX1, &S::m_DRIVE_BOX2, &S::m_DRIVE_BOX3, &S::m_DRIVE_BOX4}),
         {Qly},
         Qly},
        {"OrnQxQl72WithoutQlaQle", 5, WithOff({&S::m_DRIVE_BOX1, &S::m_DRIVE_BOX2}), {Qly, Ql72}, Ql72},
        {"OrnQxQl72WithoutQl72Too",
         5,
         WithOff({&S::m_DRIVE_BOX1, &S::m_DRIVE_BOX2, &S::m_DRIVE_BOX6}),
         {Qly},
         Qly},
        // The last choice holds even when its type is off: its hidden count is still passed on.
        {"OrnQxAllOff",
         2,
         WithOff({&S::m_DRIVE_BOX1, &S::m_DRIVE_BOX2, &S::m_DRIVE_BOX3, &S::m_DRIVE_BOX5}),
         {},
         Qly},
        {"Orn230WithoutQli", 1, WithOff({&S::m_DRIVE_BOX3}), {Qle, Qla}, std::nullopt},
        {"OffOutsideTheCodeChangesNothing", 7, WithOff({&S::m_DRIVE_BOX4}), {Qle, Qla, Ql72}, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CountFields f = FieldsOfLayout(c.code, c.names);
        EXPECT_EQ(Shown(f), c.shown);
        EXPECT_EQ(f.preset, c.preset);
    }
}

TEST(BaseDriveCount, DigitsReadAsTheirValue) {
    struct Case {
        const char* text;
        int value;
    };
    const Case kRead[] = {{"0", 0}, {"7", 7}, {"12", 12}, {"05", 5}, {"99", 99}};
    for (const Case& c : kRead) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadCount(c.text), c.value);
    }
}

TEST(BaseDriveCount, AnyOtherTextReadsZero) {
    // Only plain ASCII digits are read: signs, spaces, line ends, a full-width digit, a hex prefix
    // and an eleven-digit value all read 0.
    const char* const kRefused[] = {"",   "-1",   "-0",    "+1", "a",   "1a",         " 1",
                                    "1 ", "\r\n", "1\r\n", "１", "0x1", "99999999999"};
    for (const char* text : kRefused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadCount(text), 0);
    }
}

// An ORN250 plan in both diagrams: the controller outside the grid, a QLE box and a QLI box.
const std::vector<std::string> kPlan = {
    "ORN250 L-2,-2 P0,0",
    "QLE L0,0 P0,1 #00",
    "QLI.A L1,0 P0,2 #01",
    "QLI.B L2,0 P0,2 #01",
};

// For each edit mode 0, 1 and 2, a backup of the plan must restore exactly the same units, both
// onto the untouched model and onto one whose units were all cleared. A unit put back twice, or
// one lost, would change the described list.
TEST(BaseDriveRestore, PutsEveryUnitBackOnceInEveryEditMode) {
    const UnitText t(StandardSettings());
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        auto model = model_test::ModelOfCode(5, kPlan, {42, 42});
        std::vector<UnitRecord> backup;
        // Backup_ConstData returns 0 when it has taken the copy.
        ASSERT_EQ(model->Backup_ConstData(backup, mode), 0);
        // A check that changed nothing: the units are still all there when they go back.
        RestoreBackup(*model, backup, mode, "QLI");
        EXPECT_EQ(t.Describe(model->m_ConstData), kPlan);
        // A build that failed: the model has no units left.
        model->m_ConstData.clear();
        RestoreBackup(*model, backup, mode, "QLI");
        EXPECT_EQ(t.Describe(model->m_ConstData), kPlan);
    }
}

TEST(BaseDriveRestore, UsesTheGivenQliNameForThePhysicalHalves) {
    const CIniSetting renamed = model_test::RenamedSettings();
    const UnitText t(renamed);
    auto model = CreateModel(5);
    model->Set_IniSetting(renamed);
    model->Set_Base_IniSetting(renamed);
    model_test::AddRacks(*model, {42});
    model_test::Place(*model, t, kPlan);
    std::vector<UnitRecord> backup;
    ASSERT_EQ(model->Backup_ConstData(backup, 2), 0);
    // In mode 2, the mode tested here for the physical halves, the QLI name passed in is the
    // renamed settings' m_DRIVE_BOX3 rather than "QLI". The described list still matches kPlan
    // because UnitText reads it with the same renamed settings.
    RestoreBackup(*model, backup, 2, renamed.m_DRIVE_BOX3);
    EXPECT_EQ(t.Describe(model->m_ConstData), kPlan);
}

}  // namespace
