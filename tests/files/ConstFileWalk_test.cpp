// The configuration file's writer writes every unit of the plan exactly once or nothing at all,
// and whatever it writes loads back as the same units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "files/CFileOperation.h"
#include "tests/files/ConstFileFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace const_file_test;
using testing_support::ReadFile;
using testing_support::TempDir;

// Defaults to model 5 in logical mode with SD_Control on and two 42-unit racks; a test only sets
// the fields it needs.
struct Plan {
    int model = 5;
    int editMode = 1;
    std::array<int, 3> options{1, 0, 0};  // SD_Control, HDD, TRZ
    std::vector<int> racks{42, 42};
    std::vector<UnitRecord> units;
};

// Rebuilds the model's racks, numbered from 0, and its units from the plan, then saves through a
// fresh object; the result is 0 when written and 1 when refused.
int Save(const Plan& plan, const CIniSetting& settings, FourPathModel& model, const std::string& path) {
    model.m_RackData.clear();
    for (int size : plan.racks) model.m_RackData.push_back({static_cast<int>(model.m_RackData.size()), size});
    model.m_ConstData = plan.units;
    CFileOperation op;
    op.m_cls_ConstCtrl = &model;
    op.m_IniSetting = settings;
    op.Set_Model(plan.model);
    op.Set_Edit_Mode(plan.editMode);
    op.Set_SD_Control(plan.options[0]);
    op.Set_ONOFF_HDD(plan.options[1]);
    op.Set_ONOFF_TRZ(plan.options[2]);
    return op.ConstFile_Save(path);
}

TEST(ConstFileSaveWalk, RefusesAPlanWhoseWalkWouldNotWriteEveryUnitOnce) {
    struct Case {
        const char* name;
        int model;
        int editMode;
        std::vector<UnitRecord> units;
    };
    const UnitRecord box = Unit("QLA", 0, 1, 0, 4, "#01");
    // Each plan would make the walk skip a unit or write one twice. The controller spots include
    // -2,-1, which is off the grid, and -2,-2 on model 2, which has no such spot. Other cases put
    // two units in one logical cell, list the same unit twice, give no logical position in logical
    // order or no physical position in physical order, or put a QLI half next to an A-marked box
    // that is no QLI. The last case has two A halves and one B half in one cell.
    const Case kCases[] = {
        {"ControllerOffTheGridInLogicalOrder", 0, 1, {Unit("ORN210", -2, -1, 0, 0, "#00"), box}},
        {"ControllerOffTheGridInNoneMode", 0, 0, {Unit("ORN210", -2, -1, 0, 0, "#00"), box}},
        {"ControllerOutsideTheGridOfAModelWithoutThatSpot", 2, 0, {Unit("ORN230", -2, -2, 0, 0, "#00"), box}},
        {"ControllerOutsideAtMinusTwoMinusOne", 5, 1, {Unit("ORN250", -2, -1, 0, 0, "#00"), box}},
        {"TwoUnitsInOneLogicalCell", 5, 1, {box, Unit("QLE", 0, 1, 0, 8, "#02")}},
        {"TheSameUnitTwice", 5, 1, {box, box}},
        {"NoLogicalPositionInLogicalOrder", 5, 1, {box, Unit("QLE", -1, -1, 0, 8, "#02")}},
        {"NoPhysicalPositionInPhysicalOrder", 5, 2, {box, Unit("QLE", 0, 2, -1, -1, "#02")}},
        {"QliHalfBesideABoxMarkedAThatIsNoQli",
         5,
         2,
         {Unit("QLA", 0, 0, 0, 4, "#01", "", "A"), Unit("QLI", 0, 1, 0, 4, "#02", "", "B")}},
        {"TwoAHalvesAndOneBInOneCell",
         5,
         2,
         {Unit("QLI", 0, 0, 0, 4, "#01", "", "A"), Unit("QLI", 0, 1, 0, 4, "#01", "", "B"),
          Unit("QLI", 0, 2, 0, 4, "#02", "", "A")}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.Write("plan.csv", "old plan\r\n");
        FourPathModel model;
        EXPECT_EQ(Save({.model = c.model, .editMode = c.editMode, .units = c.units}, StandardSettings(),
                       model, path),
                  1);
        EXPECT_EQ(ReadFile(path), "old plan\r\n");
        // Only the old plan.csv remains, so a refused save left no temporary file.
        EXPECT_EQ(testing_support::EntriesOf(dir.Path()), std::vector<std::string>{"plan.csv"});
    }
}

// Plans made at random from a small grid, so that units often share a position, with every
// model code, edit mode and option, QLI halves in both orders and units off the grid.
class PlanMaker {
  public:
    explicit PlanMaker(const CIniSetting& settings)
        : m_Types(TypesOf(settings)), m_Qli(settings.m_DRIVE_BOX3) {}

    // Makes up to 8 entries; one in five is a QLI pair, so a plan holds up to 16 units. It has 0
    // to 10 racks of size 0 to 99, and each option is picked as 0 or 1.
    Plan Make(int model, int editMode) {
        Plan plan;
        plan.model = model;
        plan.editMode = editMode;
        plan.options = {Pick(0, 1), Pick(0, 1), Pick(0, 1)};
        plan.racks.resize(Pick(0, 10));
        for (int& size : plan.racks) size = Pick(0, 99);
        const int count = Pick(0, 8);
        for (int i = 0; i < count; ++i) {
            if (Pick(0, 4) == 0)
                AddQliPair(plan.units);
            else
                plan.units.push_back(AnyUnit());
        }
        return plan;
    }

  private:
    static std::vector<std::string> TypesOf(const CIniSetting& s) {
        return {s.m_CTL1,       s.m_CTL2,       s.m_CTL3,       s.m_CTL4,       s.m_CTL5,
                s.m_CTL6,       s.m_CTL7,       s.m_CTL8,       s.m_CTL9,       s.m_DRIVE_BOX1,
                s.m_DRIVE_BOX2, s.m_DRIVE_BOX3, s.m_DRIVE_BOX4, s.m_DRIVE_BOX5, s.m_DRIVE_BOX6};
    }
    // A fresh distribution on each call with both bounds included; all randomness comes from
    // m_Random.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }
    // One in four ids is empty; the others run from #00-style text up to 96, the highest id the
    // loader accepts.
    std::string Id() { return Pick(0, 3) == 0 ? "" : CConstCtrl_Base::UnitIdText(Pick(0, 96)); }
    std::string Serial() {
        static const char* const kSerials[] = {"", "SER001", "ABCD1234", "123456789012345"};
        return kSerials[Pick(0, 3)];
    }
    // A logical position: mostly in a corner of the grid, sometimes outside it or at its far end.
    std::pair<int, int> Logical() {
        // One in ten gives the outside spot -2,-2, one in ten an off-grid path of -2 or -1, one in
        // ten the far end 8,20, and seven in ten a cell in paths 0 to 2 and heights 0 to 3.
        switch (Pick(0, 9)) {
            case 0:
                return {-2, -2};
            case 1:
                return {Pick(-2, -1), Pick(-2, 20)};
            case 2:
                return {8, 20};
            default:
                return {Pick(0, 2), Pick(0, 3)};
        }
    }
    std::pair<int, int> Physical() {
        // One in ten has no physical position, one in ten sits at the highest rack and position
        // 9,20, and the rest fall in racks 0 to 1 and positions 0 to 4.
        switch (Pick(0, 9)) {
            case 0:
                return {-1, -1};
            case 1:
                return {9, 20};
            default:
                return {Pick(0, 1), Pick(0, 4)};
        }
    }
    UnitRecord AnyUnit() {
        // The empty mark is listed twice, so two in five units have no mark.
        static const char* const kHalves[] = {"", "", "A", "a", "B"};
        const auto [path, height] = Logical();
        const auto [rack, position] = Physical();
        return Unit(m_Types[Pick(0, static_cast<int>(m_Types.size()) - 1)], path, height, rack, position,
                    Id(), Serial(), kHalves[Pick(0, 4)]);
    }
    // The two halves of one QLI box at one physical position, listed in either order.
    void AddQliPair(std::vector<UnitRecord>& units) {
        const auto [path, height] = Logical();
        const auto [rack, position] = Physical();
        const std::string id = Id();
        UnitRecord a = Unit(m_Qli, path, height, rack, position, id, Serial(), "A");
        // The B half sits one logical height above A; from the far end 8,20 it lands at height 21,
        // past the 20 the loader accepts.
        UnitRecord b = Unit(m_Qli, path, height + 1, rack, position, id, Serial(), "B");
        // The swap lists B first half of the time, which covers both half orders.
        if (Pick(0, 1) == 0) std::swap(a, b);
        units.push_back(a);
        units.push_back(b);
    }

    // A fixed seed gives the same plans on every run, so a failure can be reproduced.
    std::mt19937 m_Random{20261215};
    std::vector<std::string> m_Types;
    std::string m_Qli;
};

// The order of the walks: the controller outside the grid first, then path by path and height by
// height; or rack by rack and position by position, a QLI box's halves together.
std::tuple<int, int, int> WalkKey(const UnitRecord& u, int editMode) {
    // In physical mode both halves of a QLI box share one key, so either order of the two still
    // counts as sorted.
    if (editMode == 2) return {0, u.P_RackNo, u.P_Height};
    const bool outside = u.L_PathNo == -2 && u.L_Height == -2;
    // The outside spot -2,-2 gets the flag 0 and comes before every grid cell; any other position,
    // even with a negative path, gets 1.
    return {outside ? 0 : 1, u.L_PathNo, u.L_Height};
}

// Orders by every field, so two lists holding the same units compare equal whatever order they
// arrive in.
std::vector<UnitRecord> Sorted(std::vector<UnitRecord> units) {
    std::sort(units.begin(), units.end(), [](const UnitRecord& a, const UnitRecord& b) {
        return std::tie(a.L_PathNo, a.L_Height, a.P_RackNo, a.P_Height, a.UnitData, a.UnitID, a.SerialNo,
                        a.QLI_ID) < std::tie(b.L_PathNo, b.L_Height, b.P_RackNo, b.P_Height, b.UnitData,
                                             b.UnitID, b.SerialNo, b.QLI_ID);
    });
    return units;
}

// Every save flushes its file to disk; under a folder in memory that costs nothing, so that many
// plans fit into one test.
class TempRootInMemory {
  public:
    TempRootInMemory() {
        if (const char* old = std::getenv("TMPDIR")) m_Old = old;
        // Keeps any old TMPDIR so the destructor can restore it, or unset it if there was none.
        if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
    }
    ~TempRootInMemory() {
        if (m_Old)
            ::setenv("TMPDIR", m_Old->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    // A copy would restore or unset TMPDIR a second time when it is destroyed.
    TempRootInMemory(const TempRootInMemory&) = delete;
    TempRootInMemory& operator=(const TempRootInMemory&) = delete;

  private:
    std::optional<std::string> m_Old;
};

TEST(ConstFileSaveWalk, WhateverSaveWritesLoadsBackAsTheSameUnitsInWalkOrder) {
    constexpr int kPlansPerCase = 25;
    const TempRootInMemory inMemory;
    for (const CIniSetting& settings : {StandardSettings(), RenamedSettings()}) {
        PlanMaker maker(settings);
        int saved = 0, refused = 0;
        // 14 model codes × 3 edit modes × 25 plans gives 1050 plans per settings block.
        for (int model = 0; model <= 13; ++model)
            for (int editMode = 0; editMode <= 2; ++editMode)
                for (int i = 0; i < kPlansPerCase; ++i) {
                    const Plan plan = maker.Make(model, editMode);
                    SCOPED_TRACE(testing::Message()
                                 << "model " << model << ", edit mode " << editMode << ", plan " << i);
                    TempDir dir;
                    FourPathModel model0;
                    if (Save(plan, settings, model0, dir.File("plan.csv")) != 0) {
                        ++refused;
                        // A refused save must leave the directory empty, without even a partial
                        // plan.csv.
                        EXPECT_TRUE(testing_support::EntriesOf(dir.Path()).empty());
                        continue;
                    }
                    ++saved;
                    FourPathModel reader;
                    CFileOperation op;
                    op.m_cls_ConstCtrl = &reader;
                    op.m_IniSetting = settings;
                    // On failure the message shows the file's contents so the rejected line can be
                    // seen.
                    ASSERT_EQ(op.ConstFile_Load(dir.File("plan.csv")), 0) << ReadFile(dir.File("plan.csv"));
                    EXPECT_EQ(op.Get_Model(), model);
                    EXPECT_EQ(op.Get_Edit_Mode(), editMode);
                    EXPECT_EQ(
                        (std::array<int, 3>{op.Get_SD_Control(), op.Get_ONOFF_HDD(), op.Get_ONOFF_TRZ()}),
                        plan.options);
                    std::vector<UnitRecord> units;
                    op.Get_Const_Data_Array(units);
                    // Compared after sorting, the loaded units must match the plan's units
                    // exactly, with none lost or repeated.
                    EXPECT_EQ(Sorted(units), Sorted(plan.units));
                    // The load order must also follow the walk key, which shows the writer walked
                    // in that order.
                    EXPECT_TRUE(std::is_sorted(units.begin(), units.end(), [&](const auto& a, const auto& b) {
                        return WalkKey(a, editMode) < WalkKey(b, editMode);
                    }));
                }
        // Both outcomes must be common, or the property would say little.
        EXPECT_GT(saved, 14 * 3 * kPlansPerCase / 5);
        EXPECT_GT(refused, 14 * 3 * kPlansPerCase / 5);
    }
}

}  // namespace
