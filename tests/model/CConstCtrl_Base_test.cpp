/*
 * Checks the base model on its own. It covers the start values of a new model and shows that its
 * overridable operations return 0 and change nothing. It covers the rack size rules, and the
 * lookup, change and deletion of racks by rack number. It covers the restore of racks, units and
 * option switches from the snapshot that Create_Default_Info takes. Further cases show that the
 * settings passed to Set_Base_IniSetting are held as a copy, how unit IDs are written, and the
 * order in which NextCell and PrevCell step through the cells.
 */
#include "model/CConstCtrl_Base.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/ResultCodes.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::AddRacks;
using model_test::Place;
using model_test::StandardSettings;
using model_test::TestModel;
using model_test::UnitText;

// Gives the RackNo of each rack in stored order, so a test can see which numbers are left after a
// deletion and that the rest are not renumbered.
std::vector<int> RackNumbers(const CConstCtrl_Base& m) {
    std::vector<int> numbers;
    for (const RackRecord& r : m.m_RackData) numbers.push_back(r.RackNo);
    return numbers;
}

TEST(CConstCtrlBase, NewModelHasStartValues) {
    const CConstCtrl_Base m;
    EXPECT_TRUE(m.m_ConstData.empty());
    EXPECT_TRUE(m.m_DefaultConstData.empty());
    EXPECT_EQ(m.GetRackNum(), 0);
    EXPECT_EQ(m.m_MaxUnitSize, 42);
    // SD control is the only switch here that starts at 1; HDD and TRZ start at 0.
    EXPECT_EQ(m.Get_SD_Control(), 1);
    EXPECT_EQ(m.Get_ONOFF_HDD(), 0);
    EXPECT_EQ(m.Get_ONOFF_TRZ(), 0);
    EXPECT_EQ(m.m_Drive_Size, 0);
    EXPECT_EQ(m.m_OverLimit_Pos[4], LogicalPos{});
    EXPECT_EQ(m.m_OverLimit_UnitID[0], "");
    EXPECT_EQ(m.m_Path_Slot[3], SlotCount{});
    EXPECT_EQ(m.m_Exist_QLI_a, 0);
    EXPECT_EQ(m.m_pCreateButton, nullptr);
}

// Each lambda sums one or more base calls, and every sum is expected to be 0. After that, the void
// operations are run and must leave the racks, units and backup list empty.
TEST(CConstCtrlBase, VirtualDefaultsDoNothing) {
    CConstCtrl_Base m;
    using Op = std::function<int(CConstCtrl_Base&)>;
    const Op ops[] = {
        [](CConstCtrl_Base& b) { return b.Get_Path_Num(); },
        [](CConstCtrl_Base& b) { return b.Is_Dual_Enable() + b.Is_360HDD_Enable() + b.Is_TRZ_Enable(); },
        [](CConstCtrl_Base& b) { return b.AddRack(0, 42); },
        [](CConstCtrl_Base& b) { return b.Create_LP_Data_Base(1, 1, 1, 1, 1, 1); },
        [](CConstCtrl_Base& b) { return b.Check_LP_Data_Base(99, 99, 99, 99, 99, 99); },
        [](CConstCtrl_Base& b) { return b.Check_Logical_Data() + b.Check_Physical_Data(); },
        [](CConstCtrl_Base& b) { return b.Create_Logical_Data() + b.Check_Logical_Data_Phy(); },
        [](CConstCtrl_Base& b) { return b.Get_SelectDrive_Menu(0, 0, 1, "QLE"); },
        [](CConstCtrl_Base& b) { return b.GetENC_CableNum(0) + b.GetENC_SelectDrive_Cable_Path(-1, -1, 0); },
        [](CConstCtrl_Base& b) { return b.Check_Drive_Num_OFFHDD(0, 0, 0) + b.Check_Drive_Num_For_Save(); },
        [](CConstCtrl_Base& b) { return b.Check_QLO_Mix(9, 9, 9, 9, 9); },
        [](CConstCtrl_Base& b) {
            // The lambda adds how far each out-parameter moved from its start value, so a zero
            // total expects the call to return 0 and leave rack 3, position 4 and used 5 as they
            // were.
            int rack = 3, position = 4, used = 5;
            return b.Get_Enable_RackPoint(rack, position, used, 0) + (rack - 3) + (position - 4) + (used - 5);
        },
    };
    for (const Op& op : ops) EXPECT_EQ(op(m), 0);
    // -7 is a sentinel in both outputs; the expected -14 means Get_Rack_Limit is expected not to
    // write either one.
    int maxRacks = -7, maxSize = -7;
    m.Get_Rack_Limit(maxRacks, maxSize);
    EXPECT_EQ(maxRacks + maxSize, -14);
    std::vector<UnitRecord> backup;
    m.Backup_BaseUnit(backup);
    m.AddRackDefault();
    m.Create_LP_Data_Default("BOX1");
    m.Create_Physical_Data();
    EXPECT_TRUE(backup.empty());
    EXPECT_TRUE(m.m_ConstData.empty());
    EXPECT_EQ(m.GetRackNum(), 0);
    EXPECT_EQ(m.Get_BaseUnit_SerialNo(), "");
}

TEST(CConstCtrlBase, CheckRackUnitSizeLimits) {
    struct Case {
        int rack, size, result;
    };
    const CConstCtrl_Base m;
    // Each case is {rack, size, expected result}. A size above 42 gives 1 in any rack, as 43 in
    // racks 3 and 0 shows. In rack 0, sizes 1 and -5 give 2 while 2 and 42 pass. In rack 1, size 1
    // passes, so the lower bound is checked for rack 0 only.
    const Case cases[] = {{0, 1, 2}, {0, 2, 0}, {1, 1, 0}, {3, 43, 1}, {0, 42, 0}, {0, 43, 1}, {0, -5, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(m.Check_RackUnitSize(c.rack, c.size), c.result) << c.rack << "/" << c.size;
}

TEST(CConstCtrlBase, RacksAreFoundByNumber) {
    CConstCtrl_Base m;
    // The racks are numbered 0, 1 and 2 in the order of their sizes.
    AddRacks(m, {42, 30, 11});
    EXPECT_EQ(m.GetRackUnitSize(1), 30);
    // There is no rack number 3, so the lookup gives -1 rather than a size.
    EXPECT_EQ(m.GetRackUnitSize(3), -1);
    // These expectations match half the rack size rounded down: 42 gives 21 and 11 gives 5.
    EXPECT_EQ(m.Get_Rack_MaxUnitNum(0), 21);
    EXPECT_EQ(m.Get_Rack_MaxUnitNum(2), 5);

    EXPECT_EQ(m.ModifyRackUnitSize(1, 20), 0);
    EXPECT_EQ(m.m_RackData[1], (RackRecord{1, 20}));
    // An unknown rack number is refused with 1 and changes nothing.
    EXPECT_EQ(m.ModifyRackUnitSize(5, 20), 1);

    // The deletion is by number. After it, rack 2 sits at index 1 and is still found as rack 2,
    // while a second delete of number 1 fails with 1.
    EXPECT_EQ(m.DeleteRack(1), 0);
    EXPECT_EQ(RackNumbers(m), (std::vector<int>{0, 2}));
    EXPECT_EQ(m.DeleteRack(1), 1);
    EXPECT_EQ(m.GetRackUnitSize(2), 11);
}

// InitRackData brings back the rack list from the Create_Default_Info snapshot. It drops the added
// rack 3 and undoes the size change of rack 0.
TEST(CConstCtrlBase, InitRackDataRestoresDefaults) {
    CConstCtrl_Base m;
    AddRacks(m, {42, 42, 42});
    m.Create_Default_Info();
    m.ModifyRackUnitSize(0, 10);
    m.m_RackData.push_back({3, 8});
    EXPECT_EQ(m.InitRackData(), rc::kOk);
    EXPECT_EQ(m.m_RackData, m.m_DefaultRackData);
    EXPECT_EQ(m.GetRackUnitSize(0), 42);
}

// A gap in the numbering makes the restore fail with kSystemError. The list left behind is {2} and
// not the two racks before the call, so a failed restore does not keep the list it started with.
TEST(CConstCtrlBase, InitRackDataStopsAtMissingNumber) {
    CConstCtrl_Base m;
    AddRacks(m, {42, 42, 42});
    m.Create_Default_Info();
    m.DeleteRack(1);
    EXPECT_EQ(m.InitRackData(), rc::kSystemError);
    EXPECT_EQ(RackNumbers(m), (std::vector<int>{2}));
}

// InitConstData puts back the unit snapshot and resets the SD, HDD and TRZ switches to their start
// values. The 360HDD mode and the over-limit marks keep the values set after the snapshot.
TEST(CConstCtrlBase, InitConstDataRestoresSnapshotAndOptionsOnly) {
    TestModel m;
    const UnitText t(StandardSettings());
    Place(m, t, {"QLE L1,0 P0,1", "QLA L0,0 P0,0", "QLI.A L2,0", "QLI.B L3,0"});
    AddRacks(m, {42});
    m.Create_Default_Info();
    const auto defaults = m.m_ConstData;

    m.Set_Logical_Data(t.Unit("QLY L1,0"));
    m.Set_Logical_Data(t.Unit("- L0,0"));
    m.Set_SD_Control(0);
    m.Set_ONOFF_HDD(1);
    m.Set_ONOFF_TRZ(1);
    m.m_360HDD_Mode = 1;
    m.m_OverLimitMark_Logi[0] = 4001;
    m.InitConstData();

    EXPECT_EQ(m.m_ConstData, defaults);
    EXPECT_EQ(m.Get_SD_Control(), 1);
    EXPECT_EQ(m.Get_ONOFF_HDD(), 0);
    EXPECT_EQ(m.Get_ONOFF_TRZ(), 0);
    EXPECT_EQ(m.m_360HDD_Mode, 1);
    EXPECT_EQ(m.m_OverLimitMark_Logi[0], 4001);
}

// Create_Default_Info takes a copy: editing a unit ID or placing another unit leaves the snapshot
// at one unit. Only a second call retakes it, giving 2 units.
TEST(CConstCtrlBase, DefaultSnapshotIsACopy) {
    TestModel m;
    const UnitText t(StandardSettings());
    Place(m, t, {"QLE L0,0"});
    m.Create_Default_Info();
    m.m_ConstData[0].UnitID = "#05";
    Place(m, t, {"QLA L1,0"});
    EXPECT_EQ(t.Describe(m.m_DefaultConstData), (std::vector<std::string>{"QLE L0,0"}));
    m.Create_Default_Info();
    EXPECT_EQ(m.m_DefaultConstData.size(), 2u);
}

// s is changed after it has been handed over, yet QLI.A is still taken as a QLI unit and XX is
// not, so the model holds its own copy of the settings.
TEST(CConstCtrlBase, BaseSettingsCopyNamesTheQliType) {
    CConstCtrl_Base m;
    CIniSetting s = StandardSettings();
    m.Set_Base_IniSetting(s);
    s.m_DRIVE_BOX3 = "XX";
    const UnitText t(StandardSettings());
    EXPECT_TRUE(m.IsQliUnit(t.Unit("QLI.A")));
    EXPECT_TRUE(m.IsQloUnit(t.Unit("QLO")));
    EXPECT_FALSE(m.IsQliUnit(t.Unit("XX")));
}

TEST(CConstCtrlBase, UnitIdAndCellCodeTexts) {
    // IDs below 10 are padded to two digits after '#'; wider numbers are written whole, as in
    // #123.
    EXPECT_EQ(CConstCtrl_Base::UnitIdText(0), "#00");
    EXPECT_EQ(CConstCtrl_Base::UnitIdText(7), "#07");
    EXPECT_EQ(CConstCtrl_Base::UnitIdText(123), "#123");
    EXPECT_EQ(CConstCtrl_Base::PhysicalCellCode(1, 3), 5024);
}

// In the model built with 4, NextCell from the last path, 3, moves to path 0 of the next row.
// PrevCell steps back and returns true. At (0, 0) PrevCell returns false and leaves both values at
// 0.
TEST(CConstCtrlBase, CellOrderWrapsAtLastPath) {
    const TestModel m(4);
    int path = 3, row = 5;
    m.NextCell(path, row);
    EXPECT_EQ(LogicalPos(path, row), LogicalPos(0, 6));
    EXPECT_TRUE(m.PrevCell(path, row));
    EXPECT_EQ(LogicalPos(path, row), LogicalPos(3, 5));
    path = row = 0;
    EXPECT_FALSE(m.PrevCell(path, row));
    EXPECT_EQ(LogicalPos(path, row), LogicalPos{});
}

}  // namespace
