// The physical check and the check of a derived logical diagram of every class: hand-made
// layouts and the code of the first failing rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/RuleChainFixture.h"
#include "tests/model/RuleFixture.h"

namespace {

using model_test::ChainCase;
using model_test::ChainModel;
using model_test::Join;
using model_test::kTenRacks;
using Texts = std::vector<std::string>;

// n units of a type (a QLI box as both halves) at consecutive positions of a rack from a
// position up.
Texts Stack(const std::string& type, int n, int rack, int position) {
    // QLI gives two records per position, halves A and B at the same P; any other type gives one.
    // Stack("QLI", 2, 1, 0) gives "QLI.A P1,0", "QLI.B P1,0", "QLI.A P1,1", "QLI.B P1,1".
    Texts texts;
    for (int i = 0; i < n; ++i) {
        const std::string at = " P" + std::to_string(rack) + "," + std::to_string(position + i);
        if (type == "QLI") {
            texts.push_back("QLI.A" + at);
            texts.push_back("QLI.B" + at);
        } else {
            texts.push_back(type + at);
        }
    }
    return texts;
}

// Each row gives the name, model code, unit texts and expected result, with optional trailing
// fields where given. Paired rows isolate one rule: "MhGapBelowBoxCounts" and "MhGapBelowBoxFits"
// differ only in 6 against 7 and expect 18 against 0. "MhTenQliAndOneBoxFillARack" and
// "MhOneMoreBoxOverfillsIt" differ by one QLE and expect 0 against 18.
const ChainCase kPhysical[] = {
    // ORN250 (code 5): the controller test, the box counts and the rack fit.
    {"MhNothingPlaced", 5, {}, 25},
    {"MhControllerAlone", 5, {"ORN250 P0,0"}, 28},
    {"MhControllerOnlyInRackOne", 5, {"ORN250 P1,0", "QLE P1,1"}, 33},
    {"MhControllerInRackOneWhileLogicalSpotHoldsIt", 5, {"ORN250 L-2,-2 P1,0", "QLE L0,0 P0,0"}, 33},
    {"MhBoxBelowControllerWhileLogicalSpotHoldsIt", 5, {"ORN250 L-2,-2 P0,1", "QLE L0,0 P0,0"}, 47},
    {"MhSecondControllerInRackZero", 5, {"ORN250 P0,0", "QLE P0,1", "ORN250 P0,2"}, 33},
    {"MhSecondControllerInRackOne", 5, {"ORN250 P0,0", "QLE P0,1", "ORN250 P1,0"}, 33},
    {"MhDriveBoxOnly", 5, {"QLE P0,0"}, 25},
    {"MhControllerAboveGap", 5, {"ORN250 P0,3", "QLE P1,0"}, 0},
    {"MhGapBelowBoxCounts", 5, {"ORN250 P0,0", "QLA P0,2"}, 18, {6}},
    {"MhGapBelowBoxFits", 5, {"ORN250 P0,0", "QLA P0,2"}, 0, {7}},
    {"MhEmptyRackOfAnySize", 5, {"ORN250 P0,0", "QLA P0,1"}, 0, {5, 0}},
    {"MhTenQliAndOneBoxFillARack",
     5,
     Join({{"ORN250 P0,0"}, Stack("QLI", 10, 1, 0), {"QLE P1,10"}}),
     0,
     {3, 42}},
    {"MhOneMoreBoxOverfillsIt",
     5,
     Join({{"ORN250 P0,0"}, Stack("QLI", 10, 1, 0), Stack("QLE", 2, 1, 10)}),
     18,
     {3, 42}},
    {"MhPairsAndLoneHalfWithinQliLimit", 5,
     Join({{"ORN250 P0,0"}, Stack("QLI", 10, 1, 0), Stack("QLI", 10, 2, 0), {"QLI.a P3,0"}}), 0},
    {"MhOnePairTooMany", 5, Join({{"ORN250 P0,0"}, Stack("QLI", 10, 1, 0), Stack("QLI", 11, 2, 0)}), 3},
    {"MhBoxCountBeforeFit", 5, Join({{"ORN250 P0,0"}, Stack("QLE", 41, 0, 1)}), 1, {3}},
    // ORN230 (code 2): QLO boxes outside 360HDD mode after the box counts.
    {"SControllerAlone", 2, {"ORN230 P0,0"}, 0},
    {"SQloOutside360Hdd", 2, {"ORN230 P0,0", "QLO P0,1"}, 52},
    {"SQloIn360Hdd", 2, {"ORN230 P0,0", "QLO P0,1"}, 0, kTenRacks, {.hdd360Mode = 1}},
    {"SQloCountBeforeQloOutside360Hdd", 2, Join({{"ORN230 P0,0"}, Stack("QLO", 5, 0, 1)}), 51},
    {"SQloTooHigh", 2, {"ORN230 P0,0", "QLO P0,1"}, 18, {6}, {.hdd360Mode = 1}},
    // ORN210 (code 0): every unit 2 high.
    {"XsControllerAndBoxFitFour", 0, {"ORN210 P0,0", "QLE P0,1"}, 0, {4}},
    {"XsControllerAndBoxOverThree", 0, {"ORN210 P0,0", "QLE P0,1"}, 18, {3}},
    {"XsBoxCount", 0, Join({{"ORN210 P0,0"}, Stack("QLE", 9, 0, 1)}), 1},
    // ORN QX (code 4) and with QL72 boxes (code 6): a controller box of 5.
    {"QxControllerAlone", 4, {"ORN_QX P0,0"}, 28},
    {"QxBoxCountBeforeDriveSlots", 4, Join({{"ORN_QX P0,0"}, Stack("QLE", 20, 0, 1), Stack("QLE", 29, 1, 0)}),
     1},
    {"QxFortyEightQlaMakeTheSlotLimit", 4,
     Join({{"ORN_QX P0,0"}, Stack("QLA", 18, 0, 1), Stack("QLA", 21, 1, 0), Stack("QLA", 9, 2, 0)}), 0},
    {"QxPairFitsNine", 4, Join({{"ORN_QX P0,0"}, Stack("QLI", 1, 0, 1)}), 0, {9}},
    {"QxPairOverEight", 4, Join({{"ORN_QX P0,0"}, Stack("QLI", 1, 0, 1)}), 18, {8}},
    {"Ql72BoxFitsNine", 6, {"ORN_QX P0,0", "QL72 P0,1"}, 0, {9}},
    {"Ql72BoxOverEight", 6, {"ORN_QX P0,0", "QL72 P0,1"}, 18, {8}},
    // OKT models: controller boxes of 4 (R280, R240) and 2 (R210).
    {"R280ControllerAlone", 13, {"OKT_R280 P0,0"}, 28},
    {"R280ControllerAndBoxFitSix", 13, {"OKT_R280 P0,0", "QLE P0,1"}, 0, {6}},
    {"R280ControllerAndBoxOverFive", 13, {"OKT_R280 P0,0", "QLE P0,1"}, 18, {5}},
    {"R240BoxBelowController", 11, {"QLE P0,0", "OKT_R240 P0,1"}, 47},
    {"R210ControllerAlone", 7, {"OKT_R210 P0,0"}, 0},
    {"R210BoxCount", 7, Join({{"OKT_R210 P0,0"}, Stack("QLE", 5, 0, 1)}), 1},
    {"R210Ql72FitsSix", 7, {"OKT_R210 P0,0", "QL72 P0,1"}, 0, {6}},
};

// Besides the code, the unit list is expected to be unchanged, so the physical check must not
// write to m_ConstData.
TEST(PhysicalCheck, EveryClassGivesTheCodeOfItsFirstFailingRule) {
    for (const ChainCase& c : kPhysical) {
        SCOPED_TRACE(c.name);
        const auto model = ChainModel(c);
        const auto before = model->m_ConstData;
        EXPECT_EQ(model->Check_Physical_Data(), c.result);
        EXPECT_EQ(model->m_ConstData, before);
    }
}

// Controller texts reused by the rows below: the ORN250 controller sits at L-2,-2 and the ORN230
// at L1,0.
const std::string kMH = "ORN250 L-2,-2 P0,0";
const std::string kS = "ORN230 L1,0 P0,0";

// Each row expects a Check_Logical_Data_Phy result. "MhFirstHalfBeforeOtherBox" and
// "MhSecondHalfAlone" both expect 99 for a QLI half whose partner is not next to it.
const ChainCase kDerived[] = {
    {"MhNoController", 5, {"QLE L0,0"}, 25},
    {"MhControllerAlone", 5, {kMH}, 0},
    {"MhQloFollowers", 5, {kMH, "QLO L0,0", "QLE L0,1", "QLE L0,2", "QLE L0,3"}, 54},
    {"MhPathMaximum", 5, Join({{kMH}, model_test::Boxes("QLE", 11, 1)}), 48},
    {"MhFirstHalfBeforeOtherBox", 5, {kMH, "QLI.A L0,0", "QLE L1,0"}, 99},
    {"MhSecondHalfAlone", 5, {kMH, "QLE L0,0", "QLI.B L1,0"}, 99},
    {"MhUnbalancedPathsPass", 5, {kMH, "QLE L3,0", "QLE L3,5"}, 0},
    {"SControllerAlone", 2, {kS}, 0},
    {"SQloFollowersIn360Hdd",
     2,
     {kS, "QLO L0,1", "QLE L0,2", "QLE L0,3", "QLE L0,4"},
     54,
     kTenRacks,
     {.hdd360Mode = 1}},
    {"SQloOutside360HddPasses", 2, {kS, "QLO L0,1"}, 0},
    {"SFirstHalfBeforeOtherBox", 2, {kS, "QLI.A L0,1", "QLE L1,1"}, 99},
    {"QxKeepsTheBase", 4, {}, 0},
    {"Ql72FirstHalfBeforeOtherBox", 6, {"ORN_QX L-2,-2", "QLI.A L0,0", "QLE L1,0"}, 99},
    {"XsNoController", 0, {}, 25},
    {"XsPathMaximum", 0, Join({{"ORN210 L0,0"}, model_test::Boxes("QLE", 10, 1, 1)}), 48},
    {"R280NoController", 13, {}, 25},
    {"R280ControllerAloneHasNoBoxCount", 13, {"OKT_R280 L-2,-2"}, 0},
    {"R210PathMaximum", 7, Join({{"OKT_R210 L0,0"}, model_test::Boxes("QLE", 5, 1, 1)}), 48},
};

TEST(DerivedLogicalCheck, EveryClassGivesTheCodeOfItsFirstFailingRule) {
    for (const ChainCase& c : kDerived) {
        SCOPED_TRACE(c.name);
        const auto model = ChainModel(c);
        // Only the returned code is checked here; the list may change.
        EXPECT_EQ(model->Check_Logical_Data_Phy(), c.result);
    }
}

// A lowercase "QLI.a" half is expected to pass with 0, to leave m_Exist_QLI_a at 0 and to set
// m_BlueMark_Logi to the listed value.
TEST(DerivedLogicalCheck, LoneHalfPassesAndIsMarkedWithoutTheFlag) {
    struct Case {
        const char* name;
        int code;
        Texts units;
        int mark;
    };
    const Case kLone[] = {
        {"Mh", 5, {kMH, "QLE L0,0", "QLI.a L1,0"}, 4002},
        {"S", 2, {kS, "QLI.a L0,1"}, 4002},
    };
    for (const Case& c : kLone) {
        SCOPED_TRACE(c.name);
        // The expected result in this ChainCase is unused; only the code and the units shape the
        // model.
        const auto model = ChainModel({c.name, c.code, c.units, 0});
        EXPECT_EQ(model->Check_Logical_Data_Phy(), 0);
        EXPECT_EQ(model->m_Exist_QLI_a, 0);
        EXPECT_EQ(model->m_BlueMark_Logi, c.mark);
    }
}

}  // namespace
