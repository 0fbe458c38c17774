// Placement, search and read operations of the base model, as tables over exact unit lists.
#include <gtest/gtest.h>

#include <functional>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConsistencyError.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::ListCase;
using model_test::Place;
using model_test::RenamedSettings;
using model_test::RunListCases;
using model_test::StandardSettings;
using model_test::TestModel;
using model_test::UnitText;
using Texts = std::vector<std::string>;
using Op = std::function<int(TestModel&, const UnitText&)>;

// Setters that return nothing are reported as 0.
Op Call(void (CConstCtrl_Base::*set)(const UnitRecord&), std::string unit) {
    return [=](TestModel& m, const UnitText& t) {
        (m.*set)(t.Unit(unit));
        return 0;
    };
}
// Setters that return a code pass it straight to the case.
Op Call(int (CConstCtrl_Base::*set)(const UnitRecord&), std::string unit) {
    return [=](TestModel& m, const UnitText& t) { return (m.*set)(t.Unit(unit)); };
}
Op SetLogical(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Logical_Data, unit);
}
Op SetQli(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Logical_Data_QLI, unit);
}
Op SetQliA(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Logical_QLI_A, unit);
}
Op SetQliB(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Logical_QLI_B, unit);
}
Op SetDaD(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Logical_Data_DaD, unit);
}
Op SetPhysical(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Physical_Data, unit);
}
Op SetPhysicalQli(std::string unit) {
    return Call(&CConstCtrl_Base::Set_Physical_Data_QLI, unit);
}
// Appends through the array setter, which adds a unit even when one already sits at its position.
Op Append(std::string unit) {
    return Call(&CConstCtrl_Base::Set_P_Data_QLI_Array, unit);
}
// The PQ setter gives half B the separate id passed as idB, while half A keeps the unit's own id.
Op SetPhysicalQliPQ(std::string unit, std::string idB) {
    return [=](TestModel& m, const UnitText& t) {
        m.Set_Physical_Data_QLI_PQ(t.Unit(unit), idB);
        return 0;
    };
}
// Combines two codes into one number as first times ten plus second, so 0 and 1 give 1 and 1 and 0
// give 10.
Op Both(Op first, Op second) {
    return [=](TestModel& m, const UnitText& t) { return first(m, t) * 10 + second(m, t); };
}
const Op kDeleteLogical = [](TestModel& m, const UnitText&) {
    m.Delete_Logical_Data();
    return 0;
};
const Op kDeletePhysical = [](TestModel& m, const UnitText&) {
    m.Delete_Physical_Data();
    return 0;
};

// A unit put in an occupied cell takes the first occupant's list slot and drops that occupant's
// physical place. The "-" type removes the occupant. Landing on either half of a pair removes both
// halves, with 3,0 and 0,1 paired across rows. A lone half, an unmarked QLI, or a half whose
// neighbour is not its partner goes alone.
TEST(CConstCtrlBasePlacement, SetLogicalData) {
    RunListCases({
        {"AppendsToEmptyList", {}, SetLogical("QLE L0,0"), 0, {"QLE L0,0"}},
        {"SecondCallReplaces",
         {},
         Both(SetLogical("QLE L0,0"), SetLogical("QLA L0,0 #03")),
         0,
         {"QLA L0,0 #03"}},
        {"ReplaceKeepsIndex",
         {"QLE L0,0", "QLY L1,0", "QLA L2,0"},
         SetLogical("QLO L1,0"),
         0,
         {"QLE L0,0", "QLO L1,0", "QLA L2,0"}},
        {"ReplacedUnitLeavesBothDiagrams", {"QLE L0,0 P0,1"}, SetLogical("QLA L0,0"), 0, {"QLA L0,0"}},
        {"EmptyTypeAtEmptyCellChangesNothing", {"QLE L1,0"}, SetLogical("- L0,0"), 0, {"QLE L1,0"}},
        {"EmptyTypeRemoves", {"QLE L0,0", "QLY L1,0"}, SetLogical("- L0,0"), 0, {"QLY L1,0"}},
        {"OnlyFirstOfDuplicatesIsReplaced",
         {"QLE L0,0", "QLA L0,0"},
         SetLogical("QLY L0,0"),
         0,
         {"QLY L0,0", "QLA L0,0"}},
        {"OntoHalfARemovesPair",
         {"QLY L0,0", "QLI.A L1,0", "QLI.B L2,0", "QLA L3,0"},
         SetLogical("QLE L1,0"),
         0,
         {"QLY L0,0", "QLE L1,0", "QLA L3,0"}},
        {"OntoHalfAWithHalfBListedFirst",
         {"QLI.B L2,0", "QLY L0,0", "QLI.A L1,0"},
         SetLogical("QLE L1,0"),
         0,
         {"QLY L0,0", "QLE L1,0"}},
        {"OntoHalfBAcrossRows", {"QLI.A L3,0", "QLI.B L0,1"}, SetLogical("QLE L0,1"), 0, {"QLE L0,1"}},
        {"EmptyTypeOntoHalfBRemovesPair",
         {"QLI.A L3,0", "QLI.B L0,1", "QLE L1,1"},
         SetLogical("- L0,1"),
         0,
         {"QLE L1,1"}},
        {"OntoHalfBKeepsUnrelatedBoxBefore",
         {"QLA L0,0", "QLI.B L1,0"},
         SetLogical("QLE L1,0"),
         0,
         {"QLA L0,0", "QLE L1,0"}},
        {"OntoLoneHalfKeepsNextCell",
         {"QLI.a L0,0", "QLE L1,0"},
         SetLogical("QLY L0,0"),
         0,
         {"QLY L0,0", "QLE L1,0"}},
        {"OntoUnmarkedQliKeepsNeighbours",
         {"QLE L3,0", "QLI L0,1", "QLA L1,1"},
         SetLogical("QLY L0,1"),
         0,
         {"QLE L3,0", "QLY L0,1", "QLA L1,1"}},
        {"OntoHalfAWhoseNextCellHoldsOtherBox",
         {"QLI.A L0,0", "QLE L1,0"},
         SetLogical("QLY L0,0"),
         0,
         {"QLY L0,0", "QLE L1,0"}},
    });
}

// Half A goes to the given cell and half B to the next one; from 3,2 half B wraps to 0,3, and both
// copy the id, physical place and setting. No next cell past 3,20 gives 2. A next cell holding
// another unit or a lone half gives 1 and changes nothing. A stray half B there is replaced. Over
// its own pair or a plain unit, the pair takes that slot in the list. Over another pair's half B,
// that pair is removed. With the case's trailing 1, half B goes to 0,5 on the same path.
TEST(CConstCtrlBasePlacement, SetLogicalQliA) {
    RunListCases({
        {"LastPathWrapsToNextRow",
         {"QLE L0,0"},
         SetQliA("QLI L3,2 P0,4 #05 s=SN9"),
         0,
         {"QLE L0,0", "QLI.A L3,2 P0,4 #05 s=SN9", "QLI.B L0,3 P0,4 #05 s=SN9"}},
        {"PastRow20Gives2", {"QLE L0,0"}, SetQliA("QLI L3,20"), 2, {"QLE L0,0"}},
        {"InsideRow20Fits", {}, SetQliA("QLI L2,20"), 0, {"QLI.A L2,20", "QLI.B L3,20"}},
        {"NextCellTakenGives1", {"QLE L0,3"}, SetQliA("QLI L3,2"), 1, {"QLE L0,3"}},
        {"NextCellLoneHalfGives1", {"QLI.a L1,0"}, SetQliA("QLI L0,0"), 1, {"QLI.a L1,0"}},
        {"OverOwnPairKeepsPlace",
         {"QLE L0,0", "QLI.A L1,0 #01", "QLI.B L2,0 #01", "QLY L3,0"},
         SetQliA("QLI L1,0 #07"),
         0,
         {"QLE L0,0", "QLI.A L1,0 #07", "QLI.B L2,0 #07", "QLY L3,0"}},
        {"OverOwnPairListedBFirst",
         {"QLI.B L2,0", "QLE L0,0", "QLI.A L1,0"},
         SetQliA("QLI L1,0"),
         0,
         {"QLE L0,0", "QLI.A L1,0", "QLI.B L2,0"}},
        {"OntoPlainUnitInsertsRightAfter",
         {"QLE L0,0", "QLA L3,0"},
         SetQliA("QLI L0,0"),
         0,
         {"QLI.A L0,0", "QLI.B L1,0", "QLA L3,0"}},
        {"OntoHalfBOfOtherPair",
         {"QLI.A L0,0", "QLI.B L1,0", "QLA L3,0"},
         SetQliA("QLI L1,0 #09"),
         0,
         {"QLI.A L1,0 #09", "QLI.B L2,0 #09", "QLA L3,0"}},
        {"StrayHalfBInNextCellGoes",
         {"QLE L0,0", "QLI.B L1,0"},
         SetQliA("QLI L0,0"),
         0,
         {"QLI.A L0,0", "QLI.B L1,0"}},
        {"LoneHalfSelectsHalfA",
         {"QLI.a L0,0 P0,1 #02"},
         SetQli("QLI.a L0,0 P0,1 #02"),
         0,
         {"QLI.A L0,0 P0,1 #02", "QLI.B L1,0 P0,1 #02"}},
        {"OnePathGoesUp", {}, SetQliA("QLI L0,4"), 0, {"QLI.A L0,4", "QLI.B L0,5"}, 1},
    });
}

// Half B goes to the given cell and half A to the one before; from 0,4, half A wraps back to 3,3.
// The origin has no cell before and gives 1. Units in either target cell are removed, with their
// pairs. Unlike half A placement, the new pair is appended at the end of the list. Given a QLI.B,
// Set_Logical_Data_QLI chooses this path.
TEST(CConstCtrlBasePlacement, SetLogicalQliB) {
    RunListCases({
        {"OriginGives1", {"QLE L1,0"}, SetQliB("QLI L0,0"), 1, {"QLE L1,0"}},
        {"Path0WrapsBack", {}, SetQliB("QLI L0,4 #03"), 0, {"QLI.A L3,3 #03", "QLI.B L0,4 #03"}},
        {"OntoOwnHalfBAppends",
         {"QLE L0,0", "QLI.A L1,0", "QLI.B L2,0", "QLY L3,0"},
         SetQliB("QLI L2,0 #04"),
         0,
         {"QLE L0,0", "QLY L3,0", "QLI.A L1,0 #04", "QLI.B L2,0 #04"}},
        {"OntoOwnHalfBListedFirst",
         {"QLI.B L2,0", "QLE L0,0", "QLI.A L1,0"},
         SetQli("QLI.B L2,0"),
         0,
         {"QLE L0,0", "QLI.A L1,0", "QLI.B L2,0"}},
        {"EmptyTargetClearsCellBefore",
         {"QLE L1,0", "QLY L3,0"},
         SetQliB("QLI L2,0"),
         0,
         {"QLY L3,0", "QLI.A L1,0", "QLI.B L2,0"}},
        {"CellBeforeHoldsHalfBOfOtherPair",
         {"QLI.A L0,0", "QLI.B L1,0", "QLA L3,0"},
         SetQliB("QLI L2,0"),
         0,
         {"QLA L3,0", "QLI.A L1,0", "QLI.B L2,0"}},
        {"OntoHalfAOfOtherPair",
         {"QLE L0,0", "QLI.A L1,0", "QLI.B L2,0"},
         SetQliB("QLI L1,0"),
         0,
         {"QLI.A L0,0", "QLI.B L1,0"}},
    });
}

// The drag-and-drop setter replaces, appends or removes exactly one unit and leaves the other half
// of a pair where it was.
TEST(CConstCtrlBasePlacement, DragAndDropHasNoPairHandling) {
    RunListCases({
        {"HalfMovesAlone", {"QLI.A L0,0", "QLI.B L1,0"}, SetDaD("QLE L0,0"), 0, {"QLE L0,0", "QLI.B L1,0"}},
        {"Appends", {"QLE L0,0"}, SetDaD("QLI.B L1,0"), 0, {"QLE L0,0", "QLI.B L1,0"}},
        {"EmptyTypeRemovesHalfOnly", {"QLI.A L0,0", "QLI.B L1,0"}, SetDaD("- L1,0"), 0, {"QLI.A L0,0"}},
        {"EmptyTypeAtEmptyCell", {}, SetDaD("- L1,0"), 0, {}},
    });
}

// Physical placement replaces the first unit at a position in its list slot. Landing on a QLI pair
// replaces both halves with the one unit, wherever half B is listed. The QLI setter adds half A,
// then half B, at the target's slot or at the end.
TEST(CConstCtrlBasePlacement, SetPhysicalData) {
    RunListCases({
        {"Appends", {"QLE P0,0"}, SetPhysical("QLA P0,1"), 0, {"QLE P0,0", "QLA P0,1"}},
        {"ReplacesInPlace", {"QLE P0,0", "QLY P0,1"}, SetPhysical("QLA P0,0"), 0, {"QLA P0,0", "QLY P0,1"}},
        {"OntoQliLeavesOneUnit",
         {"QLE P0,0", "QLI.A P0,1", "QLI.B P0,1", "QLY P0,2"},
         SetPhysical("QLA P0,1"),
         0,
         {"QLE P0,0", "QLA P0,1", "QLY P0,2"}},
        {"OntoQliListedBFirst",
         {"QLI.B P0,1", "QLE P0,0", "QLI.A P0,1"},
         SetPhysical("QLA P0,1"),
         0,
         {"QLA P0,1", "QLE P0,0"}},
        {"EmptyTypeRemovesQliPair",
         {"QLI.A P1,0", "QLI.B P1,0", "QLE P1,1"},
         SetPhysical("- P1,0"),
         0,
         {"QLE P1,1"}},
        {"EmptyTypeAtEmptyPosition", {"QLE P0,0"}, SetPhysical("- P0,1"), 0, {"QLE P0,0"}},
        {"OntoLoneHalf", {"QLI.a P0,1", "QLE P0,2"}, SetPhysical("QLA P0,1"), 0, {"QLA P0,1", "QLE P0,2"}},
        {"OntoUnmarkedQli", {"QLI P0,1", "QLE P0,1"}, SetPhysical("QLA P0,1"), 0, {"QLA P0,1", "QLE P0,1"}},
        {"QliPairAppendsAThenB",
         {"QLE P0,0"},
         SetPhysicalQli("QLI L2,1 P0,1 #04"),
         0,
         {"QLE P0,0", "QLI.A L2,1 P0,1 #04", "QLI.B L2,1 P0,1 #04"}},
        {"QliPairOntoPlainUnitInsertsAfter",
         {"QLE P0,0", "QLY P0,1"},
         SetPhysicalQli("QLI P0,0"),
         0,
         {"QLI.A P0,0", "QLI.B P0,0", "QLY P0,1"}},
        {"QliPairOntoQliPairListedBFirst",
         {"QLI.B P0,0 #01", "QLY P0,1", "QLI.A P0,0 #01"},
         SetPhysicalQli("QLI P0,0 #06"),
         0,
         {"QLI.A P0,0 #06", "QLI.B P0,0 #06", "QLY P0,1"}},
        {"QliPairWithOwnIdForHalfB",
         {},
         SetPhysicalQliPQ("QLI P0,0 #02", "#03"),
         0,
         {"QLI.A P0,0 #02", "QLI.B P0,0 #03"}},
        {"ArrayAppendTakesDuplicates", {"QLE P0,0"}, Append("QLI.B P0,0"), 0, {"QLE P0,0", "QLI.B P0,0"}},
    });
}

// Clearing the logical diagram removes units that have only a logical cell and strips the cell
// from the rest, the controller spot included. Clearing the physical diagram keeps every logical
// cell.
TEST(CConstCtrlBasePlacement, ClearingOneDiagram) {
    RunListCases({
        {"LogicalOnlyBecomesEmpty", {"QLE L0,0", "QLI.A L1,0", "QLI.B L2,0"}, kDeleteLogical, 0, {}},
        {"LogicalKeepsPhysicalPlaces",
         {"QLE L0,0", "QLA L1,0 P0,0", "ORN250 L-2,-2 P0,1", "QLY P0,2"},
         kDeleteLogical,
         0,
         {"QLA P0,0", "ORN250 P0,1", "QLY P0,2"}},
        {"PhysicalKeepsControllerSpot",
         {"QLE P0,0", "QLA L1,0 P0,1", "ORN250 L-2,-2 P0,2"},
         kDeletePhysical,
         0,
         {"QLA L1,0", "ORN250 L-2,-2"}},
    });
}

// Each start holds a physical half whose partner is missing. Both setters throw and leave the list
// exactly as it was.
TEST(CConstCtrlBasePlacement, PartnerMissingInPhysicalDiagramThrows) {
    const UnitText t(StandardSettings());
    const Texts broken[] = {{"QLI.A P0,1", "QLE P0,2"}, {"QLI.B P0,1"}, {"QLI.B P0,1", "QLI.a P0,1"}};
    for (const Texts& start : broken) {
        SCOPED_TRACE(start[0]);
        TestModel m;
        Place(m, t, start);
        const auto before = m.m_ConstData;
        EXPECT_THROW(m.Set_Physical_Data(t.Unit("QLE P0,1")), ModelConsistencyError);
        EXPECT_THROW(m.Set_Physical_Data_QLI(t.Unit("QLI P0,1")), ModelConsistencyError);
        EXPECT_EQ(m.m_ConstData, before);
    }
}

// Both searches return the first index in list order, or -1. The controller at -2,-2 is found only
// by asking for that cell, never by a walk over paths 0 to 3 and rows 0 to 20.
TEST(CConstCtrlBaseSearch, FirstMatchInListOrder) {
    TestModel m;
    const UnitText t(StandardSettings());
    Place(m, t, {"QLE L1,0 P0,2", "QLA L1,0 P0,2", "ORN250 L-2,-2 P0,0"});
    EXPECT_EQ(m.Search_Logical_Data(1, 0), 0);
    EXPECT_EQ(m.Search_Physical_Data(0, 2), 0);
    EXPECT_EQ(m.Search_Logical_Data(0, 0), -1);
    EXPECT_EQ(m.Search_Physical_Data(1, 2), -1);
    EXPECT_EQ(m.Search_Logical_Data(-2, -2), 2);
    for (int row = 0; row <= 20; ++row)
        for (int path = 0; path < 4; ++path)
            if (m.Search_Logical_Data(path, row) == 2) ADD_FAILURE() << "controller spot in the grid";
}

// The base unit is found only in rack 0, and only when it is the first unit listed at its
// position.
TEST(CConstCtrlBaseSearch, BaseUnitOnlyInRackZeroAsFirstUnit) {
    const UnitText t(StandardSettings());
    struct Case {
        const char* name;
        Texts units;
        int index;
    };
    const Case cases[] = {
        {"InRackOne", {"ORN250 P1,0"}, -1},
        {"InRackZero", {"QLE P0,0", "ORN250 P0,3"}, 1},
        {"BehindOtherUnitAtPosition", {"QLE P0,0", "ORN250 P0,0"}, -1},
        {"Empty", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel m;
        Place(m, t, c.units);
        EXPECT_EQ(m.Search_BaseUnit_By_Physical_Data(t.Display("ORN250")), c.index);
    }
}

// The record supplies only the cell to look up. On a match every other field is copied from the
// first unit listed there and 1 is returned. With no match the record keeps its fields and 0 is
// returned, and a null pointer also gives 0.
TEST(CConstCtrlBaseRead, GetDataCopiesTheOtherFields) {
    TestModel m;
    const UnitText t(StandardSettings());
    Place(m, t, {"QLI.B L2,0 P1,4 #03 s=AB", "QLI.A L1,0 P1,4 #03 s=AB", "QLE L3,3 P0,0"});

    UnitRecord logical = t.Unit("- L2,0 P7,7");
    EXPECT_EQ(m.Get_Logical_Data(&logical), 1);
    EXPECT_EQ(t.Describe(logical), "QLI.B L2,0 P1,4 #03 s=AB");

    UnitRecord physical = t.Unit("- L9,9 P1,4");
    EXPECT_EQ(m.Get_Physical_Data(&physical), 1);
    EXPECT_EQ(t.Describe(physical), "QLI.B L2,0 P1,4 #03 s=AB");

    UnitRecord missing = t.Unit("QLY L0,5 P0,5");
    EXPECT_EQ(m.Get_Logical_Data(&missing), 0);
    EXPECT_EQ(m.Get_Physical_Data(&missing), 0);
    EXPECT_EQ(t.Describe(missing), "QLY L0,5 P0,5");
    EXPECT_EQ(m.Get_Logical_Data(nullptr), 0);
}

// For a marked half, the record is overwritten with the other half at its physical position,
// whichever half is listed first. Lone halves, unmarked QLIs and halves without a partner give 0
// and leave the record as it was.
TEST(CConstCtrlBaseRead, PhysicalPartnerOfQliHalf) {
    const UnitText t(StandardSettings());
    struct Case {
        const char* name;
        Texts units;
        std::string record;
        int found;
        std::string after;
    };
    const Case cases[] = {
        {"HalfAGivesHalfB",
         {"QLI.A L0,0 P0,1 #1", "QLI.B L1,0 P0,1 #1"},
         "QLI.A P0,1",
         1,
         "QLI.B L1,0 P0,1 #1"},
        {"HalfBGivesHalfA", {"QLI.A L0,0 P0,1", "QLI.B L1,0 P0,1"}, "QLI.B P0,1", 1, "QLI.A L0,0 P0,1"},
        {"HalfBListedFirst", {"QLI.B L1,0 P0,1", "QLI.A L0,0 P0,1"}, "QLI.A P0,1", 1, "QLI.B L1,0 P0,1"},
        {"LoneHalfGivesNothing", {"QLI.a P0,1", "QLI.B P0,1"}, "QLI.a P0,1", 0, "QLI.a P0,1"},
        {"UnmarkedGivesNothing", {"QLI.A P0,1", "QLI.B P0,1"}, "QLI P0,1", 0, "QLI P0,1"},
        {"NoPartner", {"QLI.A P0,1"}, "QLI.A P0,1", 0, "QLI.A P0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel m;
        Place(m, t, c.units);
        UnitRecord record = t.Unit(c.record);
        EXPECT_EQ(m.Get_Physical_Data_QLI(&record), c.found);
        EXPECT_EQ(t.Describe(record), c.after);
    }
}

}  // namespace
