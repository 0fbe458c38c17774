// Unit ids, marks, QLI partner search and deletion, backups and the lone-half completion.
#include <gtest/gtest.h>

#include <functional>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConsistencyError.h"
#include "model/ResultCodes.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::AddRacks;
using model_test::ListCase;
using model_test::Place;
using model_test::RenamedSettings;
using model_test::RunListCases;
using model_test::StandardSettings;
using model_test::TestModel;
using model_test::UnitText;
using Texts = std::vector<std::string>;
using Op = std::function<int(TestModel&, const UnitText&)>;

// Wraps a member that takes no arguments and returns nothing into an Op that always returns 0, so
// a numbering pass can run as a list case whose expected code is 0.
Op Void(void (CConstCtrl_Base::*op)()) {
    return [op](TestModel& m, const UnitText&) {
        (m.*op)();
        return 0;
    };
}
// The cases below show the PQ pass giving each QLI half its own number, while the plain pass gives
// a pair the number of its half A.
const Op kLogicalIds = Void(&CConstCtrl_Base::Create_UnitID_for_Logical);
const Op kLogicalIdsPQ = Void(&CConstCtrl_Base::Create_UnitID_for_Logical_PQ);
const Op kPhysicalIds = Void(&CConstCtrl_Base::Create_UnitID_for_Physical);
// Passes the deletion code through: the cases expect 0 when a partner was removed and 1 when none
// was found.
Op DeleteLogicalPair(int index) {
    return [index](TestModel& m, const UnitText&) { return m.Delete_QLI_Pair_for_Logical(index); };
}
// Returns 0 whether or not anything was removed, so these cases show an outcome only in the list
// they leave; failures surface as exceptions.
Op DeletePhysicalPair(int index) {
    return [index](TestModel& m, const UnitText&) {
        m.Delete_QLI_Pair_for_Physical(index);
        return 0;
    };
}
// The expected codes below are 0 when every lone half was completed or none existed, and 99 when
// at least one could not be completed.
const Op kCompleteLoneHalves = [](TestModel& m, const UnitText&) { return m.Check_Logical_Data_QLI_a(); };

// Logical numbers follow cell order, row by row with the path inside each row. In the first case
// QLE at 1,0 gets #00, QLI.A at 3,0 gets #01, its half B at 0,1 shares #01, and QLY at 1,1 gets
// #02. The controller spot keeps its #09, and a second unit in an already numbered cell gets no
// id.
TEST(CConstCtrlBaseUnitIds, LogicalNumbering) {
    RunListCases({
        {"PairSharesNumberOfHalfA",
         {"QLI.A L3,0", "QLI.B L0,1", "QLE L1,0", "QLY L1,1"},
         kLogicalIds,
         0,
         {"QLI.A L3,0 #01", "QLI.B L0,1 #01", "QLE L1,0 #00", "QLY L1,1 #02"}},
        {"PairListedBFirst",
         {"QLI.B L0,1", "QLE L1,0", "QLY L1,1", "QLI.A L3,0"},
         kLogicalIds,
         0,
         {"QLI.B L0,1 #01", "QLE L1,0 #00", "QLY L1,1 #02", "QLI.A L3,0 #01"}},
        {"WithoutPairRule",
         {"QLI.A L3,0", "QLI.B L0,1", "QLE L1,0", "QLY L1,1"},
         kLogicalIdsPQ,
         0,
         {"QLI.A L3,0 #01", "QLI.B L0,1 #02", "QLE L1,0 #00", "QLY L1,1 #03"}},
        {"ControllerSpotAndDuplicatesGetNone",
         {"ORN250 L-2,-2 #09", "QLE L0,0", "QLA L0,0"},
         kLogicalIds,
         0,
         {"ORN250 L-2,-2 #09", "QLE L0,0 #00", "QLA L0,0"}},
        {"UnmarkedQliIsNumberedAlone",
         {"QLI.A L0,0", "QLI.B L1,0", "QLI L2,0", "QLE L3,0"},
         kLogicalIds,
         0,
         {"QLI.A L0,0 #00", "QLI.B L1,0 #00", "QLI L2,0 #01", "QLE L3,0 #02"}},
    });
}

// Physical numbers follow rack, then slot. Both halves at one position share one number, a lone
// half is renumbered on its own, and a unit in a rack past the rack list gets no id.
TEST(CConstCtrlBaseUnitIds, PhysicalNumbering) {
    RunListCases({
        {"PairListedBFirst",
         {"QLE P0,0", "QLI.B P0,1", "QLI.A P0,1", "QLY P1,0"},
         kPhysicalIds,
         0,
         {"QLE P0,0 #00", "QLI.B P0,1 #01", "QLI.A P0,1 #01", "QLY P1,0 #02"}},
        {"LoneHalfAlone",
         {"QLE P0,0", "QLI.a P0,1 #07", "QLY P0,2"},
         kPhysicalIds,
         0,
         {"QLE P0,0 #00", "QLI.a P0,1 #01", "QLY P0,2 #02"}},
        {"UnmarkedQliAlone", {"QLI P0,0", "QLE P0,3"}, kPhysicalIds, 0, {"QLI P0,0 #00", "QLE P0,3 #01"}},
        {"RackBeyondRackListIsNotNumbered",
         {"QLE P2,0", "QLA P1,20"},
         kPhysicalIds,
         0,
         {"QLE P2,0", "QLA P1,20 #00"}},
    });
}

// A physical half A with no half B at its position makes numbering throw rather than number it
// alone.
TEST(CConstCtrlBaseUnitIds, PhysicalNumberingOfHalfWithoutPartnerThrows) {
    const UnitText t(StandardSettings());
    TestModel m;
    AddRacks(m, {42});
    Place(m, t, {"QLE P0,0", "QLI.A P0,1"});
    EXPECT_THROW(m.Create_UnitID_for_Physical(), ModelConsistencyError);
}

// With logical ids QLE #00, QLA #01 and QLY #02, entries at 1,0 and 2,0 take #01 and #02. Entry 1
// at 0,0 ends empty, and entry 2 at 3,7, a cell without a unit, keeps its #08.
TEST(CConstCtrlBaseMarks, OverLimitIdsAndPhysicalCells) {
    const UnitText t(StandardSettings());
    TestModel m;
    AddRacks(m, {42, 42});
    Place(m, t, {"QLE L0,0 P0,0", "QLA L1,0 P1,3", "QLY L2,0 P1,4"});
    m.Create_UnitID_for_Logical();
    m.m_OverLimit_Pos = {LogicalPos{1, 0}, LogicalPos{0, 0}, LogicalPos{3, 7}, LogicalPos{2, 0},
                         LogicalPos{1, 0}};
    m.m_OverLimit_UnitID = {"", "#09", "#08", "", ""};
    m.Create_UnitID_for_OverLimit();
    EXPECT_EQ(m.m_OverLimit_UnitID, (std::array<std::string, 5>{"#01", "", "#08", "#02", "#01"}));

    // The 77 in entry 2 shows that a mark is kept where no unit carries that entry's id.
    m.m_OverLimitMark_Physi = {0, 0, 77, 0, 0};
    m.Create_UnitID_for_Physical();  // numbers again: QLE #00, QLA #01, QLY #02; marks entries 0-2
    // After physical numbering only entry 0 holds a mark. Entries 3 and 4 are filled by
    // Create_PhysiMark_for_OverLimit below: entry 3 carries #02 and gets the next value, entry 4
    // carries #01 and gets the same value as entry 0.
    EXPECT_EQ(m.m_OverLimitMark_Physi, (std::array<int, 5>{5024, 0, 77, 0, 0}));
    m.Create_PhysiMark_for_OverLimit();
    EXPECT_EQ(m.m_OverLimitMark_Physi, (std::array<int, 5>{5024, 0, 77, 5025, 5024}));
}

// QLE and QLA both carry #04, and the mark comes from QLA, the later one in the list. On the
// second call no unit matches, so the mark from the first call stays.
TEST(CConstCtrlBaseMarks, LastMatchingPositionWins) {
    const UnitText t(StandardSettings());
    TestModel m;
    AddRacks(m, {42, 42});
    Place(m, t, {"QLE P0,2 #04", "QLA P1,5 #04", "QLY P1,5 #05"});
    m.m_Blue_UnitID = "#04";
    m.Create_PhysiMark_for_Blue();
    EXPECT_EQ(m.m_BlueMark_Physi, 5026);
    m.m_Blue_UnitID = "#05";  // only behind another unit at its position: no match
    m.Create_PhysiMark_for_Blue();
    EXPECT_EQ(m.m_BlueMark_Physi, 5026);
}

// An empty cell leaves the blue id as it was. An occupied cell copies its unit's id, and a
// default-constructed position clears the id.
TEST(CConstCtrlBaseMarks, BlueIdFromLogicalPosition) {
    const UnitText t(StandardSettings());
    TestModel m;
    Place(m, t, {"QLI.a L2,3 #06"});
    m.m_Blue_UnitID = "#01";
    m.m_Blue_Pos = {1, 1};
    m.Create_UnitID_for_Blue();
    EXPECT_EQ(m.m_Blue_UnitID, "#01");
    m.m_Blue_Pos = {2, 3};
    m.Create_UnitID_for_Blue();
    EXPECT_EQ(m.m_Blue_UnitID, "#06");
    m.m_Blue_Pos = {};
    m.Create_UnitID_for_Blue();
    EXPECT_EQ(m.m_Blue_UnitID, "");
}

// Units are at indices 0 to 4 in listed order. At 3,0 in mode 0 the result is 2, the QLI.B at 0,1.
// At 0,1 in mode 1 it is 1, the QLI.A at 3,0. At the origin in mode 1 it is -1, since no cell
// precedes it.
TEST(CConstCtrlBasePairs, SearchLogicalPartnerCell) {
    const UnitText t(StandardSettings());
    TestModel m;
    Place(m, t, {"QLE L1,0", "QLI.A L3,0", "QLI.B L0,1", "QLI.a L2,1", "QLI.A L3,1"});
    struct Case {
        int path, row, mode, result;
    };
    const Case cases[] = {
        {2, 0, 0, -1}, {3, 0, 0, 2}, {0, 0, 0, 0},  {0, 1, 1, 1},  {1, 1, 0, 0},
        {2, 1, 1, -1}, {3, 1, 1, 0}, {0, 0, 1, -1}, {2, 1, 0, -1}, {1, 1, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.Search_Logical_Data_QLI(c.path, c.row, c.mode), c.result)
            << c.path << "," << c.row << " mode " << c.mode;
}

// A half A's partner is in the next cell and a half B's is in the cell before, with 3,0 and 0,1
// adjacent across rows. The half named by the index stays. A unit in that cell that is not the
// matching half, an empty cell, and the origin's missing cell before all give 1 and leave the list
// unchanged.
TEST(CConstCtrlBasePairs, DeleteLogicalPartner) {
    RunListCases({
        {"HalfADeletesHalfB",
         {"QLI.A L3,0", "QLE L1,1", "QLI.B L0,1"},
         DeleteLogicalPair(0),
         0,
         {"QLI.A L3,0", "QLE L1,1"}},
        {"HalfBDeletesHalfA", {"QLI.A L3,0", "QLI.B L0,1"}, DeleteLogicalPair(1), 0, {"QLI.B L0,1"}},
        {"HalfBDeletesLoneHalf", {"QLI.a L0,0", "QLI.B L1,0"}, DeleteLogicalPair(1), 0, {"QLI.B L1,0"}},
        {"EmptyPartnerCell", {"QLI.A L3,0"}, DeleteLogicalPair(0), 1, {"QLI.A L3,0"}},
        {"LoneHalfHasNoPartner",
         {"QLI.a L0,0", "QLE L1,0"},
         DeleteLogicalPair(0),
         1,
         {"QLI.a L0,0", "QLE L1,0"}},
        {"UnrelatedBoxBeforeHalfB",
         {"QLA L0,0", "QLI.B L1,0"},
         DeleteLogicalPair(1),
         1,
         {"QLA L0,0", "QLI.B L1,0"}},
        {"UnrelatedBoxAfterHalfA",
         {"QLI.A L0,0", "QLE L1,0"},
         DeleteLogicalPair(0),
         1,
         {"QLI.A L0,0", "QLE L1,0"}},
        {"UnmarkedQliHasNoPartner",
         {"QLI.A L0,0", "QLI L1,0", "QLI.B L2,0"},
         DeleteLogicalPair(1),
         1,
         {"QLI.A L0,0", "QLI L1,0", "QLI.B L2,0"}},
        {"PlainUnitHasNoPartner",
         {"QLI.A L0,0", "QLE L1,0"},
         DeleteLogicalPair(1),
         1,
         {"QLI.A L0,0", "QLE L1,0"}},
        {"HalfBAtOriginHasNoCellBefore",
         {"QLI.A L3,20", "QLI.B L0,0"},
         DeleteLogicalPair(1),
         1,
         {"QLI.A L3,20", "QLI.B L0,0"}},
    });
}

// Physical partners share one position. Lone and unmarked halves return without removing anything,
// even when another unit sits at that position.
TEST(CConstCtrlBasePairs, DeletePhysicalPartner) {
    RunListCases({
        {"HalfADeletesHalfB",
         {"QLI.A P0,1", "QLE P0,2", "QLI.B P0,1"},
         DeletePhysicalPair(0),
         0,
         {"QLI.A P0,1", "QLE P0,2"}},
        {"HalfBDeletesHalfA", {"QLI.A P0,1", "QLI.B P0,1"}, DeletePhysicalPair(1), 0, {"QLI.B P0,1"}},
        {"LoneHalfKeepsAll",
         {"QLI.a P0,1", "QLE P0,1"},
         DeletePhysicalPair(0),
         0,
         {"QLI.a P0,1", "QLE P0,1"}},
        {"UnmarkedKeepsAll",
         {"QLI P0,1", "QLI.A P0,1"},
         DeletePhysicalPair(0),
         0,
         {"QLI P0,1", "QLI.A P0,1"}},
    });
    const UnitText t(StandardSettings());
    TestModel m;
    Place(m, t, {"QLI.B P0,1", "QLE P0,2"});
    // A half B with no half A throws a consistency error, and an index past the list throws
    // std::out_of_range. Neither throw removes a unit, as the size check shows.
    EXPECT_THROW(m.Delete_QLI_Pair_for_Physical(0), ModelConsistencyError);
    EXPECT_THROW(m.Delete_QLI_Pair_for_Physical(5), std::out_of_range);
    EXPECT_EQ(m.m_ConstData.size(), 2u);
}

// A model whose logical diagram is derived one position at a time, as the physical-to-logical
// conversion does: the caller makes the new record and hands both to the pair operation.
int DeriveAt(TestModel& m, int index, int& path, int& row) {
    // The copy named old is taken before the new record is changed, so the pair operation gets
    // both the record as it was and the one with the new cell. The path and row are passed by
    // reference and the test reads them back.
    const UnitRecord old = m.m_ConstData[index];
    UnitRecord made = old;
    made.L_PathNo = path;
    made.L_Height = row;
    return m.Create_Logical_Data_QLI(index, path, row, made, old);
}

// Starting at 3,0, the last path of row 0, half A stays at 3,0 and half B wraps to 0,1, leaving
// 1,1 as the next cell. This holds whichever half sits at the index. Lone and unmarked halves
// return 0 and leave both cell and list alone. A half without a partner gives 99, and a half A
// without a partner is still placed at 3,0.
TEST(CConstCtrlBasePairs, CreateLogicalDataQliFillsTwoCells) {
    const UnitText t(StandardSettings());
    struct Case {
        const char* name;
        Texts start;
        int index;
        int result;
        LogicalPos fillAfter;
        Texts after;
    };
    const Case cases[] = {
        {"HalfAFirst", {"QLI.A P0,0", "QLI.B P0,0"}, 0, 0, {1, 1}, {"QLI.A L3,0 P0,0", "QLI.B L0,1 P0,0"}},
        {"HalfBFirst", {"QLI.B P0,0", "QLI.A P0,0"}, 0, 0, {1, 1}, {"QLI.B L0,1 P0,0", "QLI.A L3,0 P0,0"}},
        {"LoneHalfIsLeftToCaller", {"QLI.a P0,0"}, 0, 0, {3, 0}, {"QLI.a P0,0"}},
        {"UnmarkedIsLeftToCaller", {"QLI P0,0"}, 0, 0, {3, 0}, {"QLI P0,0"}},
        {"HalfAWithoutPartner", {"QLI.A P0,0", "QLE P0,1"}, 0, 99, {0, 1}, {"QLI.A L3,0 P0,0", "QLE P0,1"}},
        {"HalfBWithoutPartner", {"QLI.B P0,0"}, 0, 99, {3, 0}, {"QLI.B P0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel m;
        Place(m, t, c.start);
        int path = 3, row = 0;
        EXPECT_EQ(DeriveAt(m, c.index, path, row), c.result);
        EXPECT_EQ(LogicalPos(path, row), c.fillAfter);
        EXPECT_EQ(t.Describe(m.m_ConstData), c.after);
    }
}

// Appends a copy of the controller at the controller spot first, as the models do.
class ControllerOutsideModel : public TestModel {
  public:
    // The probe record carries only the controller-spot cell. It is filled from the list and
    // appended only when Get_Logical_Data reports a match with 1.
    void Backup_BaseUnit(std::vector<UnitRecord>& backup) const override {
        UnitRecord controller;
        controller.L_PathNo = controller.L_Height = kControllerSpot;
        if (Get_Logical_Data(&controller) == 1) backup.push_back(controller);
    }
};

// Mode 0 keeps what the vector already holds, here QLY, then adds the controller, then the units
// in cell order: 1,0, then 3,0, then 0,1. Free_BackupConstData leaves the vector empty.
TEST(CConstCtrlBaseBackup, LogicalWalkFollowsCellOrder) {
    const UnitText t(StandardSettings());
    ControllerOutsideModel m;
    AddRacks(m, {42});
    Place(
        m, t,
        {"QLI.B L0,1 P0,2 #02", "QLE L1,0 P0,1 #01", "QLI.A L3,0 P0,2 #02", "ORN250 L-2,-2 P0,0 #00 s=BOX"});
    std::vector<UnitRecord> backup{t.Unit("QLY L0,9")};
    EXPECT_EQ(m.Backup_ConstData(backup, 0), 0);
    EXPECT_EQ(t.Describe(backup), (Texts{"QLY L0,9", "ORN250 L-2,-2 P0,0 #00 s=BOX", "QLE L1,0 P0,1 #01",
                                         "QLI.A L3,0 P0,2 #02", "QLI.B L0,1 P0,2 #02"}));
    m.Free_BackupConstData(backup);
    EXPECT_TRUE(backup.empty());
}

// Mode 2 walks rack, then slot, and puts both halves of a position next to each other in their
// listed order. A lone half or a half without a partner ends the walk with 99. That unit is
// already in the backup and nothing after it is added.
TEST(CConstCtrlBaseBackup, PhysicalWalkKeepsPairsTogether) {
    const UnitText t(StandardSettings());
    struct Case {
        const char* name;
        Texts units;
        int result;
        Texts backup;
    };
    const Case cases[] = {
        {"PairListedBFirst",
         {"QLE P1,0", "QLI.B L0,1 P0,2", "ORN250 P0,0", "QLI.A L3,0 P0,2"},
         0,
         {"ORN250 P0,0", "QLI.B L0,1 P0,2", "QLI.A L3,0 P0,2", "QLE P1,0"}},
        {"LoneHalfStops", {"QLE P0,0", "QLI.a P0,1", "QLY P0,2"}, 99, {"QLE P0,0", "QLI.a P0,1"}},
        {"MissingPartnerStops", {"QLI.A P0,1", "QLY P0,2"}, 99, {"QLI.A P0,1"}},
        {"UnmarkedQliAlone", {"QLI P0,1", "QLY P0,2"}, 0, {"QLI P0,1", "QLY P0,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel m;
        AddRacks(m, {42, 42});
        Place(m, t, c.units);
        std::vector<UnitRecord> backup;
        EXPECT_EQ(m.Backup_ConstData(backup, 2), c.result);
        EXPECT_EQ(t.Describe(backup), c.backup);
    }
}

// In mode 1 a lone half is backed up without error, and freeing an empty backup leaves it empty.
TEST(CConstCtrlBaseBackup, LoneHalfBacksUpInLogicalMode) {
    const UnitText t(StandardSettings());
    TestModel m;
    AddRacks(m, {42});
    Place(m, t, {"QLI.a L0,0 P0,1"});
    std::vector<UnitRecord> backup;
    EXPECT_EQ(m.Backup_ConstData(backup, 1), 0);
    EXPECT_EQ(t.Describe(backup), (Texts{"QLI.a L0,0 P0,1"}));
    std::vector<UnitRecord> none;
    m.Free_BackupConstData(none);
    EXPECT_TRUE(none.empty());
}

// A lone half becomes half A, and a half B is added in the next cell with the same physical place,
// id and setting. At 3,20 there is no next cell. An occupied next cell, even one holding a half A,
// gives 99. A failure later in the list gives 99 but does not undo an earlier completion.
TEST(CConstCtrlBasePairs, CompleteLoneHalves) {
    RunListCases({
        {"NextCellEmptyMakesPair",
         {"QLE L0,0", "QLI.a L3,0 P0,4 #03 s=SN"},
         kCompleteLoneHalves,
         0,
         {"QLE L0,0", "QLI.A L3,0 P0,4 #03 s=SN", "QLI.B L0,1 P0,4 #03 s=SN"}},
        {"TopRightCornerGives99", {"QLI.a L3,20"}, kCompleteLoneHalves, 99, {"QLI.a L3,20"}},
        {"NextCellTakenGives99",
         {"QLI.a L1,0", "QLE L2,0"},
         kCompleteLoneHalves,
         99,
         {"QLI.a L1,0", "QLE L2,0"}},
        {"NextCellHalfAGives99",
         {"QLI.a L1,0", "QLI.A L2,0", "QLI.B L3,0"},
         kCompleteLoneHalves,
         99,
         {"QLI.a L1,0", "QLI.A L2,0", "QLI.B L3,0"}},
        {"EarlierCompletionStays",
         {"QLI.a L0,0", "QLI.a L2,0", "QLE L3,0"},
         kCompleteLoneHalves,
         99,
         {"QLI.A L0,0", "QLI.B L1,0", "QLI.a L2,0", "QLE L3,0"}},
        {"NothingToDo", {"QLI.A L0,0", "QLI.B L1,0"}, kCompleteLoneHalves, 0, {"QLI.A L0,0", "QLI.B L1,0"}},
    });
}

// The check returns 54 once three units follow a QLO on the same path, counting QLOs as followers.
// Units on other paths and duplicates in one cell do not add to the count. Every case runs under
// both settings and must give the same result.
TEST(CConstCtrlBasePairs, QloFollowers) {
    struct Case {
        const char* name;
        Texts units;
        int result;
    };
    const Case cases[] = {
        {"TwoAfterQlo", {"QLE L1,0", "QLO L1,1", "QLE L1,2", "QLE L1,3"}, 0},
        {"ThreeAfterQlo", {"QLE L1,0", "QLO L1,1", "QLE L1,2", "QLE L1,3", "QLA L1,9"}, 54},
        {"FollowingQloCounts", {"QLO L0,0", "QLO L0,1", "QLO L0,2", "QLO L0,3"}, 54},
        {"CountIsPerPath", {"QLO L0,0", "QLE L0,1", "QLE L0,2", "QLE L1,3", "QLE L2,3"}, 0},
        {"DuplicatesCountOnce", {"QLO L0,0", "QLE L0,1", "QLE L0,1", "QLE L0,2"}, 0},
        {"NoQlo", {"QLE L0,0", "QLE L0,1", "QLE L0,2", "QLE L0,3"}, 0},
    };
    for (const CIniSetting& settings : {StandardSettings(), RenamedSettings()}) {
        const UnitText t(settings);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TestModel m(4, settings);
            Place(m, t, c.units);
            EXPECT_EQ(m.Check_QLO_after_cnt(), c.result);
        }
    }
}

}  // namespace
