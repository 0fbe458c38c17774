// Stacking the logical diagram into the racks and the physical numbering, for every model class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CConstCtrl_Base.h"
#include "model/ModelConsistencyError.h"
#include "tests/model/ConversionFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::ConversionCase;
using model_test::ModelOf;
using model_test::Place;
using model_test::RunConversionCases;
using model_test::StandardSettings;
using model_test::UnitText;
using Texts = std::vector<std::string>;

// The return type lets this be handed to RunConversionCases; the result is always 0, so only the
// unit list is compared.
int Stack(CConstCtrl_Base& model) {
    model.Create_Physical_Data();
    return 0;
}

// Same form as Stack, for the numbering step.
int Number(CConstCtrl_Base& model) {
    model.Create_UnitID_for_Physical();
    return 0;
}

// Each row gives name, code, racks, units before and units after; {} leaves the racks to the
// fixture. In "Orn250PairMovesWholeToNextRack" with racks {8, 42}, both QLI halves go to P1,0
// together and QLA follows at P1,1. In "Orn250SmallRackPassedOverForGood" with {5, 3, 42}, the
// pair lands in rack 2 and QLA stays there rather than going back to rack 0.
TEST(PhysicalConversion, StacksEachClassInFillOrder) {
    // "Orn250StopsAtGap" leaves L1,0 empty, so QLA and QLY get no P.
    // "Orn230StopsAtGapAboveFirstCell" does the same with L0,1. "OktR280PassesOverGaps" expects
    // code 13 to stack past the empty paths.
    RunConversionCases(
        {
            {"Orn250EveryType",
             5,
             {},
             {"ORN250 L-2,-2", "QLE L0,0", "QLA L1,0", "QLI.A L2,0", "QLI.B L3,0", "QLO L0,1", "QLY L1,1"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L1,0 P0,2", "QLI.A L2,0 P0,3", "QLI.B L3,0 P0,3",
              "QLO L0,1 P0,4", "QLY L1,1 P0,5"}},
            {"Orn250PairMovesWholeToNextRack",
             5,
             {8, 42},
             {"ORN250 L-2,-2", "QLE L0,0", "QLI.A L1,0", "QLI.B L2,0", "QLA L3,0"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLI.A L1,0 P1,0", "QLI.B L2,0 P1,0", "QLA L3,0 P1,1"}},
            {"Orn250PairListedBFirst",
             5,
             {8, 42},
             {"ORN250 L-2,-2", "QLE L0,0", "QLI.B L2,0", "QLI.A L1,0", "QLA L3,0"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLI.B L2,0 P1,0", "QLI.A L1,0 P1,0", "QLA L3,0 P1,1"}},
            {"Orn250SmallRackPassedOverForGood",
             5,
             {5, 3, 42},
             {"ORN250 L-2,-2", "QLE L0,0", "QLI.A L1,0", "QLI.B L2,0", "QLA L3,0"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLI.A L1,0 P2,0", "QLI.B L2,0 P2,0", "QLA L3,0 P2,1"}},
            {"Orn250StopsAtGap",
             5,
             {},
             {"ORN250 L-2,-2", "QLE L0,0", "QLA L2,0", "QLY L3,0"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L2,0", "QLY L3,0"}},
            {"Orn250WithoutControllerCountsItsHeight",
             5,
             {5, 42},
             {"QLE L0,0", "QLA L1,0"},
             {"QLE L0,0 P0,0", "QLA L1,0 P1,0"}},
            {"Orn250LoneHalfTakesPairHeight",
             5,
             {7, 42},
             {"ORN250 L-2,-2", "QLI.a L0,0", "QLE L1,0"},
             {"ORN250 L-2,-2 P0,0", "QLI.a L0,0 P0,1", "QLE L1,0 P1,0"}},
            {"Orn250HalfBWithoutHalfAStackedAlone",
             5,
             {9, 42},
             {"ORN250 L-2,-2", "QLE L0,0", "QLI.B L1,0", "QLA L2,0"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLI.B L1,0 P0,2", "QLA L2,0 P1,0"}},
            {"Orn230ControllerFirstThenRowOne",
             2,
             {9, 42},
             {"ORN230 L1,0", "QLE L0,1", "QLA L1,1", "QLO L0,2"},
             {"ORN230 L1,0 P0,0", "QLE L0,1 P0,1", "QLA L1,1 P0,2", "QLO L0,2 P1,0"}},
            {"Orn230Pair",
             2,
             {},
             {"ORN230 L1,0", "QLI.A L0,1", "QLI.B L1,1", "QLE L0,2"},
             {"ORN230 L1,0 P0,0", "QLI.A L0,1 P0,1", "QLI.B L1,1 P0,1", "QLE L0,2 P0,2"}},
            {"Orn230StopsAtGapAboveFirstCell",
             2,
             {},
             {"ORN230 L1,0", "QLA L1,1"},
             {"ORN230 L1,0 P0,0", "QLA L1,1"}},
            {"Orn210OnePath",
             0,
             {4, 42},
             {"ORN210 L0,0", "QLE L0,1", "QLA L0,2"},
             {"ORN210 L0,0 P0,0", "QLE L0,1 P0,1", "QLA L0,2 P1,0"}},
            {"Orn210StopsAtGap",
             1,
             {},
             {"ORN210 L0,0", "QLE L0,1", "QLA L0,3"},
             {"ORN210 L0,0 P0,0", "QLE L0,1 P0,1", "QLA L0,3"}},
            {"OrnQxControllerFiveUnits",
             4,
             {9, 42},
             {"ORN_QX L-2,-2", "QLE L0,0", "QLA L1,0", "QLY L2,0"},
             {"ORN_QX L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L1,0 P0,2", "QLY L2,0 P1,0"}},
            {"OrnQxPairListedBFirst",
             4,
             {9, 42},
             {"ORN_QX L-2,-2", "QLI.B L1,0", "QLI.A L0,0", "QLE L2,0"},
             {"ORN_QX L-2,-2 P0,0", "QLI.B L1,0 P0,1", "QLI.A L0,0 P0,1", "QLE L2,0 P1,0"}},
            {"OrnQxQl72FourUnits",
             6,
             {9, 42},
             {"ORN_QX L-2,-2", "QL72 L0,0", "QLE L1,0"},
             {"ORN_QX L-2,-2 P0,0", "QL72 L0,0 P0,1", "QLE L1,0 P1,0"}},
            {"OktR240",
             11,
             {10, 42},
             {"OKT_R240 L-2,-2", "QL72 L0,0", "QLE L1,0", "QLA L0,1"},
             {"OKT_R240 L-2,-2 P0,0", "QL72 L0,0 P0,1", "QLE L1,0 P0,2", "QLA L0,1 P1,0"}},
            {"OktR210ControllerOrdinary",
             7,
             {8, 42},
             {"OKT_R210 L0,0", "QL72 L0,1", "QLE L0,2", "QLA L0,3"},
             {"OKT_R210 L0,0 P0,0", "QL72 L0,1 P0,1", "QLE L0,2 P0,2", "QLA L0,3 P1,0"}},
            {"OktR280PassesOverGaps",
             13,
             {},
             {"OKT_R280 L-2,-2", "QLE L0,0", "QLA L2,0", "QLY L5,1"},
             {"OKT_R280 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L2,0 P0,2", "QLY L5,1 P0,3"}},
            {"OktR280QliBoxIsTwoUnits",
             13,
             {6, 42},
             {"OKT_R280 L-2,-2", "QLI L0,0", "QLE L1,0"},
             {"OKT_R280 L-2,-2 P0,0", "QLI L0,0 P0,1", "QLE L1,0 P1,0"}},
        },
        Stack);
}

// In each row the racks are too small for some units, and those units are expected to end with no
// P; "Orn250LaterRackTooSmall" also expects the old P4,4 on the QLE to be removed.
TEST(PhysicalConversion, UnitsThatNoRackTakesStayUnplaced) {
    RunConversionCases(
        {
            {"Orn250LaterRackTooSmall",
             5,
             {3, 1},
             {"ORN250 L-2,-2", "QLE L0,0 P4,4", "QLA L1,0"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0", "QLA L1,0"}},
            // The box after the pair would fit into rack 1, but it comes later than the pair.
            {"Orn250PairTooBigForEveryLaterRack",
             5,
             {3, 2},
             {"ORN250 L-2,-2", "QLI.A L0,0", "QLI.B L1,0", "QLE L2,0"},
             {"ORN250 L-2,-2 P0,0", "QLI.A L0,0", "QLI.B L1,0", "QLE L2,0"}},
            {"OktR210", 7, {2, 1}, {"OKT_R210 L0,0", "QLE L0,1"}, {"OKT_R210 L0,0 P0,0", "QLE L0,1"}},
        },
        Stack);

    const UnitText t(StandardSettings());
    auto model = ModelOf(5);
    // Cleared after ModelOf, so the model has no racks whatever ModelOf set up; no unit is then
    // expected to get a P.
    model->m_RackData.clear();
    Place(*model, t, {"ORN250 L-2,-2", "QLE L0,0"});
    model->Create_Physical_Data();
    EXPECT_EQ(t.Describe(model->m_ConstData), (Texts{"ORN250 L-2,-2", "QLE L0,0"}));
}

// A controller and count boxes on the four paths of the ORN250 model, in fill order.
Texts Orn250Boxes(int count) {
    // Box i goes to path i % 4, row i / 4, e.g. i = 5 gives L1,1, matching the fill order across
    // the four paths.
    Texts texts{"ORN250 L-2,-2"};
    for (int i = 0; i < count; ++i)
        texts.push_back("QLE L" + std::to_string(i % 4) + "," + std::to_string(i / 4));
    return texts;
}

// With {42, 42} and 20 boxes, boxes 1 to 19 go to P0,1 to P0,19 and box 20 to P1,0. With {60, 42}
// and 21 boxes, boxes 1 to 20 stay in rack 0 and box 21 goes to P1,0.
TEST(PhysicalConversion, RackFullMovesOnToPositionZeroOfNextRack) {
    struct Case {
        const char* name;
        std::vector<int> racks;
        int boxes;
        int inRack0;  // boxes at positions 1 .. inRack0 of rack 0, the rest in rack 1 from 0
    };
    const Case kCases[] = {
        {"FortyTwoUnitRacks", {42, 42}, 20, 19},
        // A rack above 42 units would take more than 21 units; position 20 stays the top.
        {"RackAboveLargestSize", {60, 42}, 21, 20},
    };
    const UnitText t(StandardSettings());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto model = ModelOf(5, c.racks);
        Place(*model, t, Orn250Boxes(c.boxes));
        model->Create_Physical_Data();
        for (int i = 1; i <= c.boxes; ++i) {
            // Box i is read at index i, which relies on the controller staying at index 0 and on
            // Create_Physical_Data not reordering the list.
            const UnitRecord& unit = model->m_ConstData[i];
            const bool first = i <= c.inRack0;
            EXPECT_EQ(unit.P_RackNo, first ? 0 : 1) << "box " << i;
            // For a box in rack 1 the position is i - inRack0 - 1, e.g. i = 20 with inRack0 = 19
            // gives 0.
            EXPECT_EQ(unit.P_Height, first ? i : i - c.inRack0 - 1) << "box " << i;
        }
    }
}

// The expected numbering differs by class. Code 5 gives both QLI halves one id while code 4 gives
// them two. Codes 5 and 12 remove the controller's id while codes 3 and 9 give it #00. In code 13,
// paths 0 to 3 count from #00 and paths 4 and up from #24. Old ids such as #09 are replaced.
TEST(PhysicalConversion, NumbersEachClassInPhysicalOrder) {
    RunConversionCases(
        {
            {"Orn250PairOneIdControllerNone",
             5,
             {},
             {"ORN250 L-2,-2 P0,0 #07 s=SN1", "QLE L0,0 P0,1", "QLI.B L2,0 P0,2", "QLI.A L1,0 P0,2",
              "QLA L3,0 P1,0"},
             {"ORN250 L-2,-2 P0,0 s=SN1", "QLE L0,0 P0,1 #00", "QLI.B L2,0 P0,2 #01", "QLI.A L1,0 P0,2 #01",
              "QLA L3,0 P1,0 #02"}},
            {"Orn250LoneHalfAlone",
             5,
             {},
             {"ORN250 P0,0", "QLI.a L0,0 P0,1 #09", "QLE L1,0 P0,2"},
             {"ORN250 P0,0", "QLI.a L0,0 P0,1 #00", "QLE L1,0 P0,2 #01"}},
            {"OrnQxPairTwoIds",
             4,
             {},
             {"ORN_QX L-2,-2 P0,0", "QLI.A L0,0 P0,1", "QLI.B L1,0 P0,1", "QLE L2,0 P0,2"},
             {"ORN_QX L-2,-2 P0,0", "QLI.A L0,0 P0,1 #00", "QLI.B L1,0 P0,1 #01", "QLE L2,0 P0,2 #02"}},
            {"OrnQxPairListedBFirst",
             4,
             {},
             {"ORN_QX L-2,-2 P0,0", "QLI.B L1,0 P0,1", "QLI.A L0,0 P0,1", "QLE L2,0 P0,2"},
             {"ORN_QX L-2,-2 P0,0", "QLI.B L1,0 P0,1 #01", "QLI.A L0,0 P0,1 #00", "QLE L2,0 P0,2 #02"}},
            {"OrnQxQl72LoneHalfAlone",
             6,
             {},
             {"ORN_QX P0,0", "QLI.a L0,0 P0,1", "QLE L1,0 P0,2"},
             {"ORN_QX P0,0", "QLI.a L0,0 P0,1 #00", "QLE L1,0 P0,2 #01"}},
            {"OktR280PathsFourToSevenFrom24",
             13,
             {},
             {"OKT_R280 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L4,0 P0,2", "QLY L1,0 P0,3", "QL72 L5,0 P1,0",
              "QLE L2,0 P1,1"},
             {"OKT_R280 L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QLA L4,0 P0,2 #24", "QLY L1,0 P0,3 #01",
              "QL72 L5,0 P1,0 #25", "QLE L2,0 P1,1 #02"}},
            {"OktR260ControllerNone",
             12,
             {},
             {"OKT_R260 L-2,-2 P0,0 #03", "QLE L0,0 P0,1", "QLA L1,0 P1,0"},
             {"OKT_R260 L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QLA L1,0 P1,0 #01"}},
            {"Orn230BaseNumbersController",
             3,
             {},
             {"ORN230 L1,0 P0,0", "QLI.A L0,1 P0,1", "QLI.B L1,1 P0,1", "QLE L0,2 P0,2"},
             {"ORN230 L1,0 P0,0 #00", "QLI.A L0,1 P0,1 #01", "QLI.B L1,1 P0,1 #01", "QLE L0,2 P0,2 #02"}},
            {"OktR220Base",
             9,
             {},
             {"OKT_R220 L0,0 P0,0", "QLE L0,1 P0,1"},
             {"OKT_R220 L0,0 P0,0 #00", "QLE L0,1 P0,1 #01"}},
        },
        Number);
}

// Entries with ids "#01" and "#02" are expected to get the listed marks, the "#77" entry keeps its
// 7, and entries with empty ids stay 0.
TEST(PhysicalConversion, Orn250MarksAllFiveOverLimitEntries) {
    const UnitText t(StandardSettings());
    auto model = ModelOf(5);
    Place(*model, t, {"ORN250 P0,0", "QLE P0,1", "QLI.A P0,2", "QLI.B P0,2", "QLA P1,0"});
    model->m_OverLimit_UnitID = {"", "#01", "", "#02", "#77"};
    model->m_OverLimitMark_Physi = {0, 0, 0, 0, 7};
    model->Create_UnitID_for_Physical();
    EXPECT_EQ(model->m_OverLimitMark_Physi, (std::array<int, 5>{0, 5002, 0, 5021, 7}));

    // Code 4 with "#00" in entry 0 is expected to leave that entry's mark at 0.
    auto pq300 = ModelOf(4);
    Place(*pq300, t, {"ORN_QX P0,0", "QLE P0,1"});
    pq300->m_OverLimit_UnitID[0] = "#00";
    pq300->Create_UnitID_for_Physical();
    EXPECT_EQ(pq300->m_OverLimitMark_Physi[0], 0);
}

// A QLI half whose partner is missing is expected to make the numbering throw
// ModelConsistencyError.
TEST(PhysicalConversion, HalfWithoutPartnerFailsTheNumbering) {
    struct Case {
        const char* name;
        int code;
        Texts start;
        Texts after;
    };
    const Case kCases[] = {
        {"Orn250HalfA",
         5,
         {"ORN250 P0,0", "QLE P0,1", "QLI.A P0,2", "QLA P0,3"},
         {"ORN250 P0,0", "QLE P0,1 #00", "QLI.A P0,2 #01", "QLA P0,3"}},
        {"OrnQxHalfB",
         4,
         {"ORN_QX P0,0", "QLE P0,1", "QLI.B P0,2"},
         {"ORN_QX P0,0", "QLE P0,1 #00", "QLI.B P0,2 #02"}},
        {"OrnQxQl72HalfAWithOldId",
         6,
         {"ORN_QX P0,0", "QLE P0,1 #05", "QLI.A P0,2 #09", "QLA P0,3 #07"},
         {"ORN_QX P0,0", "QLE P0,1 #00", "QLI.A P0,2 #01", "QLA P0,3 #07"}},
    };
    const UnitText t(StandardSettings());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto model = ModelOf(c.code);
        Place(*model, t, c.start);
        EXPECT_THROW(model->Create_UnitID_for_Physical(), ModelConsistencyError);
        // The list is checked after the throw: units up to and including the lone half are already
        // renumbered, and later units keep their old id or none. In "OrnQxHalfB" the lone B half
        // gets #02.
        EXPECT_EQ(t.Describe(model->m_ConstData), c.after);
    }
}

}  // namespace
