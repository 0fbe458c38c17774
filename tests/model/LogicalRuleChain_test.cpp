// The logical rule chain of every class: hand-made layouts and the code of the first failing
// rule, with the cases where the order of the rules decides which code comes first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ResultCodes.h"
#include "tests/model/RuleChainFixture.h"
#include "tests/model/RuleFixture.h"

namespace {

using model_test::Boxes;
using model_test::ChainCase;
using model_test::ChainModel;
using model_test::InFillOrder;
using model_test::Join;
using Texts = std::vector<std::string>;

// Each class's controller text gives an L part for the logical cell and a P part for the physical
// place. L-2,-2 leaves the controller outside the logical grid. kS puts it at path 1, row 0, and
// kXS and kR210 put it at cell 0,0.
const std::string kMH = "ORN250 L-2,-2 P0,0";
const std::string kS = "ORN230 L1,0 P0,0";
const std::string kXS = "ORN210 L0,0 P0,0";
const std::string kQX = "ORN_QX L-2,-2 P0,0";
const std::string kR280 = "OKT_R280 L-2,-2 P0,0";
const std::string kR240 = "OKT_R240 L-2,-2 P0,0";
const std::string kR210 = "OKT_R210 L0,0 P0,0";

// n QLI boxes as "A" and "B" halves in fill order.
Texts Pairs(int n) {
    Texts halves;
    // Each pass appends both halves, so n=2 gives A, B, A, B. The texts carry no position, so
    // callers pass them through InFillOrder to give them cells.
    for (int i = 0; i < n; ++i) halves.insert(halves.end(), {"QLI.A", "QLI.B"});
    return halves;
}

// Each case holds a name, model code, unit texts and expected code, then an optional rack list and
// options. The rack list has one size per rack and defaults to kTenRacks when options follow; an
// empty list leaves no rack, and such cases expect 18. Boxes spreads n boxes over the given paths,
// so 10 over 4 gives 3,3,2,2. Order cases pin which rule wins. For ORN250, 41 boxes give 1 before
// 48, and 11 boxes on one path give 48 before 8. For ORN210, 10 boxes give 48 while 9 give 1.
const ChainCase kCases[] = {
    // ORN250 (code 5), four paths, the controller box outside the grid.
    {"MhNothingPlaced", 5, {}, 25},
    {"MhDriveBoxWithoutController", 5, {"QLE L0,0"}, 25},
    {"MhControllerAlone", 5, {kMH}, 28},
    {"MhThreeThreeTwoTwoPasses", 5, Join({{kMH}, Boxes("QLE", 10, 4)}), 0},
    {"MhTwoThreeTwoTwo", 5, Join({{kMH}, Boxes("QLE", 8, 4), {"QLE L1,2"}}), 8},
    {"MhThreeOneOneOne", 5, Join({{kMH}, Boxes("QLE", 4, 4), {"QLE L0,1", "QLE L0,2"}}), 11},
    {"MhEmptyCellBeforeLastUnit", 5,
     Join({{kMH}, Boxes("QLE", 4, 4), {"QLE L1,1", "QLE L2,1", "QLE L3,1", "QLE L0,2"}}), 14},
    {"MhEmptyCellOnPathTwo",
     5,
     {kMH, "QLE L0,0", "QLE L1,0", "QLE L3,0", "QLE L0,1", "QLE L1,1", "QLE L2,1"},
     16},
    {"MhPairPasses", 5, {kMH, "QLI.A L0,0", "QLI.B L1,0"}, 0},
    {"MhPairOverRowEnd", 5, {kMH, "QLE L0,0", "QLE L1,0", "QLI.A L3,0", "QLE L2,0", "QLI.B L0,1"}, 0},
    {"MhFirstHalfInLastCell", 5, {kMH, "QLI.A L3,20"}, 99},
    {"MhFirstHalfBeforeOtherBox", 5, {kMH, "QLI.A L0,0", "QLE L1,0"}, 99},
    {"MhSecondHalfAlone", 5, {kMH, "QLE L0,0", "QLI.B L1,0"}, 99},
    {"MhLoneHalfPasses", 5, {kMH, "QLE L0,0", "QLE L1,0", "QLE L2,0", "QLI.a L3,0"}, 0},
    {"MhQloFollowersBeforePathBalance", 5, {kMH, "QLO L0,0", "QLE L0,1", "QLE L0,2", "QLE L0,3"}, 54},
    {"MhBoxCountBeforePathMaximum", 5, Join({{kMH}, Boxes("QLE", 41, 4)}), 1},
    {"MhPathMaximumBeforePathBalance", 5, Join({{kMH}, Boxes("QLE", 11, 1)}), 48},
    {"MhControllerAndThreeBoxesFitNine", 5, Join({{kMH}, Boxes("QLE", 3, 4)}), 0, {9}},
    {"MhFourthBoxFindsNoRack", 5, Join({{kMH}, Boxes("QLE", 4, 4)}), 18, {9}},
    {"MhQloStartsNextRack", 5, {kMH, "QLE L0,0", "QLE L1,0", "QLO L2,0"}, 0, {9, 5}},
    {"MhQloTooHighForNextRack", 5, {kMH, "QLE L0,0", "QLE L1,0", "QLO L2,0"}, 18, {9, 4}},
    {"MhNoRacks", 5, {kMH, "QLE L0,0"}, 18, {}},
    // ORN230 (code 2), two paths, the controller box at path 1, row 0.
    {"SNothingPlaced", 2, {}, 25},
    {"SDriveBoxInControllerSpot", 2, {"QLE L1,0"}, 25},
    {"SControllerAlone", 2, {kS}, 0},
    {"SBoxOnPathZero", 2, {kS, "QLA L0,1"}, 0},
    {"SBoxOnPathOne", 2, {kS, "QLA L1,1"}, 8},
    {"SEmptyCellOnPathOne", 2, {kS, "QLE L0,1", "QLE L0,2", "QLE L1,2"}, 15},
    {"SQloOutside360Hdd", 2, {kS, "QLO L0,1"}, 52},
    {"SQloIn360Hdd", 2, {kS, "QLO L0,1"}, 0, model_test::kTenRacks, {.hdd360Mode = 1}},
    {"SQloCountBeforeQloOutside360Hdd", 2, Join({{kS}, Boxes("QLO", 5, 2, 2)}), 51},
    {"SQloFollowersIn360Hdd",
     2,
     {kS, "QLO L0,1", "QLE L0,2", "QLE L0,3", "QLE L0,4"},
     54,
     model_test::kTenRacks,
     {.hdd360Mode = 1}},
    {"SQloFollowersNotTestedOutside360Hdd", 2, {kS, "QLO L0,1", "QLE L0,2", "QLE L0,3", "QLE L0,4"}, 52},
    {"SLoneHalfPasses", 2, {kS, "QLI.a L0,1"}, 0},
    {"SFirstHalfBeforeOtherBox", 2, {kS, "QLI.A L0,1", "QLE L1,1"}, 99},
    {"SFourPairsAndBoxReachTheSlotLimit", 2, Join({{kS}, InFillOrder(2, 2, Join({Pairs(4), {"QLA"}}))}), 0},
    {"SControllerDrivesCountInTheSlotTotal", 2,
     Join({{kS}, InFillOrder(2, 2, Join({Pairs(4), {"QLA", "QLE"}}))}), 5},
    {"SFivePairsBesideTheControllerAlonePass", 2, Join({{kS}, InFillOrder(2, 2, Pairs(5))}), 0},
    {"SSecondBoxFindsNoRack", 2, {kS, "QLE L0,1"}, 18, {2}},
    {"SSecondBoxStartsNextRack", 2, {kS, "QLE L0,1"}, 0, {2, 2}},
    // ORN210 (code 0), one path, the controller box at row 0.
    {"XsNothingPlaced", 0, {}, 25},
    {"XsControllerAlone", 0, {kXS}, 0},
    {"XsEmptyCellBelowBox", 0, {kXS, "QLE L0,2"}, 14},
    {"XsPathMaximumBeforeBoxCount", 0, Join({{kXS}, Boxes("QLE", 10, 1, 1)}), 48},
    {"XsBoxCount", 0, Join({{kXS}, Boxes("QLE", 9, 1, 1)}), 1},
    {"XsBoxFindsNoRack", 0, {kXS, "QLE L0,1"}, 18, {2}},
    {"XsBoxStartsNextRack", 0, {kXS, "QLE L0,1"}, 0, {2, 2}},
    // ORN QX (code 4) and ORN QX with QL72 boxes (code 6).
    {"QxControllerAlone", 4, {kQX}, 28},
    {"QxBoxCount", 4, Join({{kQX}, Boxes("QLE", 49, 4)}), 1},
    {"QxBoxOnPathOne", 4, {kQX, "QLE L1,0"}, 8},
    {"QxFirstHalfBeforeOtherBox", 4, {kQX, "QLI.A L0,0", "QLE L1,0"}, 99},
    {"QxControllerAndBoxFitSeven", 4, {kQX, "QLE L0,0"}, 0, {7}},
    {"QxSecondBoxFindsNoRack", 4, {kQX, "QLE L0,0", "QLE L1,0"}, 18, {7}},
    {"QxPairCountsFour", 4, {kQX, "QLI.A L0,0", "QLI.B L1,0"}, 0, {9}},
    {"QxPairTooHigh", 4, {kQX, "QLI.A L0,0", "QLI.B L1,0"}, 18, {8}},
    {"Ql72ControllerAlone", 6, {kQX}, 28},
    {"Ql72BoxFitsNine", 6, {kQX, "QL72 L0,0"}, 0, {9}},
    {"Ql72BoxTooHigh", 6, {kQX, "QL72 L0,0"}, 18, {8}},
    {"Ql72BoxOnPathOne", 6, {kQX, "QLE L1,0"}, 8},
    // OKT R280 (code 13), eight paths, paths 4-7 only with the TRZ option.
    {"R280ControllerAlone", 13, {kR280}, 28},
    {"R280PathFourWithoutTrzBeforeBalance", 13, {kR280, "QLE L1,0", "QLE L4,0"}, 67},
    {"R280PathFourWithTrz", 13, {kR280, "QLE L4,0"}, 0, model_test::kTenRacks, {.trz = 1}},
    {"R280PathsZeroToThreeWithTrz",
     13,
     Join({{kR280}, Boxes("QLE", 4, 8)}),
     0,
     model_test::kTenRacks,
     {.trz = 1}},
    {"R280PathFiveBeforeFour", 13, {kR280, "QLE L5,0"}, 57, model_test::kTenRacks, {.trz = 1}},
    {"R280PathFourTwoAboveFive", 13, {kR280, "QLE L4,0", "QLE L4,1"}, 60, model_test::kTenRacks, {.trz = 1}},
    {"R280EmptyCellOnPathFour",
     13,
     Join({{kR280}, Boxes("QLE", 8, 8), {"QLE L4,2"}}),
     63,
     model_test::kTenRacks,
     {.trz = 1}},
    {"R280LowerBalanceBeforeUpper",
     13,
     {kR280, "QLE L1,0", "QLE L5,0"},
     8,
     model_test::kTenRacks,
     {.trz = 1}},
    {"R280BoxFindsNoRack", 13, {kR280, "QL72 L0,0"}, 18, {7}},
    {"R280BoxFitsEight", 13, {kR280, "QL72 L0,0"}, 0, {8}},
    // OKT R240 (code 11), two paths; OKT R210 (code 7), one path with the controller box.
    {"R240ControllerAlone", 11, {kR240}, 28},
    {"R240BoxOnPathOne", 11, {kR240, "QLE L1,0"}, 8},
    {"R240EmptyCellOnPathZero", 11, {kR240, "QLE L0,0", "QLE L1,0", "QLE L1,1", "QLE L0,2"}, 14},
    {"R240TwoAbovePathOne", 11, {kR240, "QLE L0,0", "QLE L1,0", "QLE L0,1", "QLE L0,2"}, 11},
    {"R210ControllerAlone", 7, {kR210}, 0},
    {"R210EmptyCellBelowBox", 7, {kR210, "QLE L0,2"}, 14},
    {"R210BoxCountBeforePathMaximum", 7, Join({{kR210}, Boxes("QLE", 5, 1, 1)}), 1},
    {"R210BoxFindsNoRack", 7, {kR210, "QLE L0,1"}, 18, {2}},
};

// Every case runs the whole chain on a freshly built model and compares the returned code.
TEST(LogicalRuleChain, EveryClassGivesTheCodeOfItsFirstFailingRule) {
    for (const ChainCase& c : kCases) {
        // The trace names the case, so a failing expectation inside the loop reports which layout
        // broke.
        SCOPED_TRACE(c.name);
        const auto model = ChainModel(c);
        // The copy is taken before the chain runs, so the second expectation proves the chain
        // leaves the placed unit data unchanged, whether it passes or fails.
        const auto before = model->m_ConstData;
        EXPECT_EQ(model->Check_Logical_Data(), c.result);
        EXPECT_EQ(model->m_ConstData, before);
    }
}

// A lowercase "QLI.a" is a lone half. Each layout still passes with 0, sets m_Exist_QLI_a, records
// the lone half's cell in m_Blue_Pos and writes the expected logical mark.
TEST(LogicalRuleChain, LoneHalfCountsAsOneBoxAndMarksTheCellAfterIt) {
    struct Case {
        const char* name;
        int code;
        Texts units;
        LogicalPos blue;
        int mark;
    };
    // In MhLastOfTwoInFillOrder, the lone half at L0,1 is listed before the one at L0,0, yet the
    // blue cell is {0,1}. The kept half is therefore the last one in fill order, not the last one
    // in the text. In the S cases, row 1 gives 4002 on path 0 and 4003 on path 1.
    const Case kLone[] = {
        {"MhLastPath", 5, {kMH, "QLE L0,0", "QLE L1,0", "QLE L2,0", "QLI.a L3,0"}, {3, 0}, 4004},
        {"MhMiddlePath", 5, {kMH, "QLE L0,0", "QLI.a L1,0"}, {1, 0}, 4002},
        {"MhLastOfTwoInFillOrder",
         5,
         {kMH, "QLI.a L0,1", "QLI.a L0,0", "QLE L1,0", "QLE L2,0", "QLE L3,0"},
         {0, 1},
         4005},
        {"SPathZero", 2, {kS, "QLI.a L0,1"}, {0, 1}, 4002},
        {"SPathOne", 2, {kS, "QLE L0,1", "QLI.a L1,1"}, {1, 1}, 4003},
    };
    for (const Case& c : kLone) {
        SCOPED_TRACE(c.name);
        const auto model = ChainModel({c.name, c.code, c.units, 0});
        // The physical mark is preset to a nonzero value, so the final expectation shows that the
        // chain resets it to 0 whenever it records a logical mark.
        model->m_BlueMark_Physi = 5007;
        EXPECT_EQ(model->Check_Logical_Data(), 0);
        EXPECT_EQ(model->m_Exist_QLI_a, 1);
        EXPECT_EQ(model->m_Blue_Pos, c.blue);
        EXPECT_EQ(model->m_BlueMark_Logi, c.mark);
        EXPECT_EQ(model->m_BlueMark_Physi, 0);
    }
}

// The flag, blue cell and mark are preset, then a valid A/B pair runs through the chain. The chain
// resets the cell to {0,0} and the mark to 0, but the flag stays 1.
TEST(LogicalRuleChain, LoneHalfFlagIsNeverClearedByTheChain) {
    const auto model = ChainModel({"Pair", 5, {kMH, "QLI.A L0,0", "QLI.B L1,0"}, 0});
    model->m_Exist_QLI_a = 1;
    model->m_Blue_Pos = {2, 3};
    model->m_BlueMark_Logi = 4014;
    EXPECT_EQ(model->Check_Logical_Data(), 0);
    EXPECT_EQ(model->m_Exist_QLI_a, 1);
    EXPECT_EQ(model->m_Blue_Pos, (LogicalPos{0, 0}));
    EXPECT_EQ(model->m_BlueMark_Logi, 0);
}

// QLO followers fail with 54 before the blue step is reached. The flag reads 1, but the preset
// mark 4014 survives because the step that writes it never ran.
TEST(LogicalRuleChain, ChainStoppedBeforeTheBlueStepLeavesTheMark) {
    const auto model =
        ChainModel({"Stopped", 5, {kMH, "QLI.a L0,0", "QLO L1,0", "QLE L1,1", "QLE L1,2", "QLE L1,3"}, 0});
    model->m_BlueMark_Logi = 4014;
    EXPECT_EQ(model->Check_Logical_Data(), 54);
    EXPECT_EQ(model->m_Exist_QLI_a, 1);
    EXPECT_EQ(model->m_BlueMark_Logi, 4014);
}

// A lone half alone on path 1 unbalances the paths, and the chain fails with 8. The expected mark
// is already written (4002 for ORN250, 4003 for ORN230), so the blue step runs before the path
// balance rule.
TEST(LogicalRuleChain, BlueMarkIsSetBeforeThePathRulesFail) {
    struct Case {
        const char* name;
        int code;
        Texts units;
        int mark;
    };
    const Case kUnbalanced[] = {
        {"Mh", 5, {kMH, "QLI.a L1,0"}, 4002},
        {"S", 2, {kS, "QLI.a L1,1"}, 4003},
    };
    for (const Case& c : kUnbalanced) {
        SCOPED_TRACE(c.name);
        const auto model = ChainModel({c.name, c.code, c.units, 0});
        EXPECT_EQ(model->Check_Logical_Data(), 8);
        EXPECT_EQ(model->m_BlueMark_Logi, c.mark);
    }
}

// For code 4, a lone half passes with 0 but neither sets the flag nor writes a mark; only the
// ORN250 and ORN230 cases above touch them.
TEST(LogicalRuleChain, ModelsWithoutTheLoneHalfFlagLeaveItAlone) {
    const auto model = ChainModel({"Qx", 4, {kQX, "QLE L0,0", "QLI.a L1,0"}, 0});
    EXPECT_EQ(model->Check_Logical_Data(), 0);
    EXPECT_EQ(model->m_Exist_QLI_a, 0);
    EXPECT_EQ(model->m_BlueMark_Logi, 0);
}

// Both load-time checks return 1 only for code 2 with the 360HDD switch off and a QLO placed. The
// logical check needs the QLO's L cell, and the physical check needs its P place. A unit with only
// P gives 0 and 1, and any other case gives 0 and 0.
TEST(LogicalRuleChain, LoadTimeQloTestsOfTheOrn230) {
    struct Case {
        const char* name;
        int code;
        Texts units;
        bool hdd360Off;
        int logical;
        int physical;
    };
    const Case kLoad[] = {
        {"LogicalQloSwitchOff", 2, {kS, "QLO L0,1 P0,1"}, true, 1, 1},
        {"PhysicalOnlyQloSwitchOff", 2, {"ORN230 P0,0", "QLO P0,1"}, true, 0, 1},
        {"QloSwitchOn", 2, {kS, "QLO L0,1 P0,1"}, false, 0, 0},
        {"NoQloSwitchOff", 2, {kS, "QLE L0,1 P0,1"}, true, 0, 0},
        {"OtherClassSwitchOff", 5, {kMH, "QLO L0,0 P0,1"}, true, 0, 0},
    };
    for (const Case& c : kLoad) {
        SCOPED_TRACE(c.name);
        // The expected chain code is 0 and unused here; only the hdd360Off option and the default
        // racks matter to these two checks.
        const auto model =
            ChainModel({c.name, c.code, c.units, 0, model_test::kTenRacks, {.hdd360Off = c.hdd360Off}});
        EXPECT_EQ(model->Check_Logical_QLO_360HDD(), c.logical);
        EXPECT_EQ(model->Check_Physical_QLO_360HDD(), c.physical);
    }
}

}  // namespace
