// Dealing the racks out over the logical paths, the controller-only mode, the split logical
// numbering of the OKT R280 model, and round trips between the two diagrams.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/PositionConversion.h"
#include "model/ResultCodes.h"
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

// Deals the physical diagram out over the logical paths, returning 0 or a result code.
int Deal(CConstCtrl_Base& model) {
    return model.Create_Logical_Data();
}

// Each case gives a name, a model code, rack sizes, the units to place and the expected texts.
// When QLI halves are listed B first, A still takes the earlier path and B the next cell, as in
// Orn250PairListedBFirst, where A goes to L3,0 and B to L0,1. A unit in rack 2 continues from the
// fill point that rack 0 reached.
TEST(LogicalConversion, DealsEachClassOverItsPaths) {
    RunConversionCases(
        {
            {"Orn250RowByRow",
             5,
             {},
             {"ORN250 P0,0 s=SN1", "QLE P0,1", "QLA P0,2", "QLY P0,3", "QLO P0,4", "QLE P0,5"},
             {"ORN250 L-2,-2 P0,0 s=SN1", "QLE L0,0 P0,1", "QLA L1,0 P0,2", "QLY L2,0 P0,3", "QLO L3,0 P0,4",
              "QLE L0,1 P0,5"}},
            {"Orn250PairFromLastPath",
             5,
             {},
             {"ORN250 P0,0", "QLE P0,1", "QLE P0,2", "QLE P0,3", "QLI.A P0,4", "QLI.B P0,4", "QLA P0,5"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLE L1,0 P0,2", "QLE L2,0 P0,3", "QLI.A L3,0 P0,4",
              "QLI.B L0,1 P0,4", "QLA L1,1 P0,5"}},
            {"Orn250PairListedBFirst",
             5,
             {},
             {"ORN250 P0,0", "QLE P0,1", "QLE P0,2", "QLE P0,3", "QLI.B P0,4", "QLI.A P0,4", "QLA P0,5"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLE L1,0 P0,2", "QLE L2,0 P0,3", "QLI.B L0,1 P0,4",
              "QLI.A L3,0 P0,4", "QLA L1,1 P0,5"}},
            {"Orn250LaterRacksGoOnFromFillPoint",
             5,
             {},
             {"ORN250 P0,0", "QLE P0,1", "QLA P2,0", "QLY P2,1"},
             {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L1,0 P2,0", "QLY L2,0 P2,1"}},
            {"Orn250LoneHalfLeftOut",
             5,
             {},
             {"ORN250 P0,0", "QLI.a P0,1", "QLE P0,2"},
             {"ORN250 L-2,-2 P0,0", "QLI.a P0,1", "QLE L0,0 P0,2"}},
            {"Orn230FirstCellStaysEmpty",
             2,
             {},
             {"ORN230 P0,0", "QLE P0,1", "QLA P0,2", "QLY P0,3"},
             {"ORN230 L1,0 P0,0", "QLE L0,1 P0,1", "QLA L1,1 P0,2", "QLY L0,2 P0,3"}},
            {"Orn230PairListedBFirst",
             3,
             {},
             {"ORN230 P0,0", "QLE P0,1", "QLI.B P0,2", "QLI.A P0,2", "QLA P0,3"},
             {"ORN230 L1,0 P0,0", "QLE L0,1 P0,1", "QLI.B L0,2 P0,2", "QLI.A L1,1 P0,2", "QLA L1,2 P0,3"}},
            {"Orn210OneRowEach",
             0,
             {},
             {"ORN210 P0,0", "QLE P0,1", "QLA P1,0"},
             {"ORN210 L0,0 P0,0", "QLE L0,1 P0,1", "QLA L0,2 P1,0"}},
            {"OrnQxPair",
             4,
             {},
             {"ORN_QX P0,0", "QLI.A P0,1", "QLI.B P0,1", "QLE P0,2"},
             {"ORN_QX L-2,-2 P0,0", "QLI.A L0,0 P0,1", "QLI.B L1,0 P0,1", "QLE L2,0 P0,2"}},
            {"OrnQxQl72",
             6,
             {},
             {"ORN_QX P0,0", "QL72 P0,1", "QLI.B P0,2", "QLI.A P0,2"},
             {"ORN_QX L-2,-2 P0,0", "QL72 L0,0 P0,1", "QLI.B L2,0 P0,2", "QLI.A L1,0 P0,2"}},
            {"OktR240TwoPaths",
             11,
             {},
             {"OKT_R240 P0,0", "QLE P0,1", "QLA P0,2", "QLY P0,3"},
             {"OKT_R240 L-2,-2 P0,0", "QLE L0,0 P0,1", "QLA L1,0 P0,2", "QLY L0,1 P0,3"}},
            {"OktR210OneRowEach",
             8,
             {},
             {"OKT_R210 P0,0", "QL72 P0,1", "QLE P1,0"},
             {"OKT_R210 L0,0 P0,0", "QL72 L0,1 P0,1", "QLE L0,2 P1,0"}},
        },
        Deal);
}

// An unpaired QLI half stops the dealing with rc::kSystemError, which the case names give as 99.
// Units already dealt keep their L values, and those after the half stay undealt, as with QLE in
// Orn250HalfA.
TEST(LogicalConversion, HalfWithoutPartnerStopsWith99) {
    RunConversionCases(
        {
            {"Orn250HalfA",
             5,
             {},
             {"ORN250 P0,0", "QLI.A P0,1", "QLE P0,2"},
             {"ORN250 L-2,-2 P0,0", "QLI.A L0,0 P0,1", "QLE P0,2"},
             rc::kSystemError},
            {"OrnQxQl72HalfB",
             6,
             {},
             {"ORN_QX P0,0", "QLE P0,1", "QLI.B P0,2", "QLA P0,3"},
             {"ORN_QX L-2,-2 P0,0", "QLE L0,0 P0,1", "QLI.B P0,2", "QLA P0,3"},
             rc::kSystemError},
            {"Orn230HalfA",
             2,
             {},
             {"ORN230 P0,0", "QLI.A P0,1"},
             {"ORN230 L1,0 P0,0", "QLI.A L0,1 P0,1"},
             rc::kSystemError},
        },
        Deal);
}

TEST(LogicalConversion, OktR280DealsOverFourOrEightPaths) {
    const UnitText t(StandardSettings());
    for (int trz : {0, 1}) {
        SCOPED_TRACE("TRZ " + std::to_string(trz));
        // With TRZ on, code 13 deals over eight paths, otherwise over four.
        const int paths = trz == 1 ? 8 : 4;
        auto model = ModelOf(13);
        model->Set_ONOFF_TRZ(trz);
        Place(*model, t, {"OKT_R280 P0,0"});
        // Nine QLE boxes at rack 0 positions 1 to 9, after the controller.
        for (int i = 1; i <= 9; ++i) Place(*model, t, {"QLE P0," + std::to_string(i)});
        ASSERT_EQ(model->Create_Logical_Data(), 0);
        for (int i = 1; i <= 9; ++i) {
            // Box i goes to path (i-1) % paths at height (i-1) / paths. With TRZ off, box 5 lands
            // at path 0, height 1. With TRZ on, box 9 lands at path 0, height 1.
            EXPECT_EQ(model->m_ConstData[i].L_PathNo, (i - 1) % paths) << "box " << i;
            EXPECT_EQ(model->m_ConstData[i].L_Height, (i - 1) / paths) << "box " << i;
        }
    }
}

TEST(LogicalConversion, OrnQxPathDriveFailureClearsLogicalDiagram) {
    struct Case {
        const char* name;
        int boxes;  // QLA boxes of 24 slots, dealt over four paths
        int result;
    };
    // 48 QLA dealt over four paths give 12 per path and pass. 49 put 13 on path 0 and give 6.
    const Case kCases[] = {{"AtPathLimit", 48, 0}, {"OnePathOver", 49, 6}};
    const UnitText t(StandardSettings());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto model = ModelOf(4);
        Place(*model, t, {"ORN_QX P0,0"});
        for (int i = 1; i <= c.boxes; ++i)
            Place(*model, t, {"QLA P" + std::to_string(i / 21) + "," + std::to_string(i % 21)});
        EXPECT_EQ(model->Create_Logical_Data(), c.result);
        // Counts units with a logical place. On failure the count is 0, though every unit stays in
        // m_ConstData.
        const int placed = static_cast<int>(std::ranges::count_if(
            model->m_ConstData, [](const UnitRecord& u) { return u.L_PathNo != kNotPlaced; }));
        EXPECT_EQ(placed, c.result == 0 ? c.boxes + 1 : 0);
        EXPECT_EQ(static_cast<int>(model->m_ConstData.size()), c.boxes + 1);
    }
}

TEST(LogicalConversion, ControllerOnlyModePutsBackABareController) {
    struct Family {
        int code;
        const char* controller;
    };
    // Five families that keep their controller outside the grid at L-2,-2.
    const Family kFamilies[] = {
        {4, "ORN_QX"}, {5, "ORN250"}, {6, "ORN_QX"}, {11, "OKT_R240"}, {13, "OKT_R280"}};
    const UnitText t(StandardSettings());
    for (const Family& f : kFamilies) {
        const std::string ctl = f.controller;
        // ControllerInRack0: in controller-only mode, the controller in rack 0 is replaced by a
        // bare one at L-2,-2 P0,0, losing its id and serial. Other units are not dealt.
        // ControllerOnlyInRack1: a controller outside rack 0 is left as it is, and a bare one is
        // added in front. With no units, the bare controller is created.
        std::vector<ConversionCase> cases = {
            {"ControllerInRack0",
             f.code,
             {},
             {"QLE P0,1 L3,3", ctl + ".A P0,0 #03 s=SN12345", "QLA P1,0"},
             {"QLE L3,3 P0,1", ctl + " L-2,-2 P0,0", "QLA P1,0"}},
            {"ControllerOnlyInRack1",
             f.code,
             {},
             {"QLE P0,0", ctl + " P1,0 s=SN12345"},
             {ctl + " L-2,-2 P0,0", "QLE P0,0", ctl + " P1,0 s=SN12345"}},
            {"NoUnits", f.code, {}, {}, {ctl + " L-2,-2 P0,0"}},
        };
        RunConversionCases(cases, [](CConstCtrl_Base& model) {
            // Set before each conversion because the fixture passes a freshly built model to the
            // lambda.
            model.m_CTL_Only = 1;
            return model.Create_Logical_Data();
        });
    }

    // The editor then clears the physical diagram: only the bare controller is left.
    auto model = ModelOf(5);
    Place(*model, t, {"ORN250 P0,0 s=SN12345", "QLE P0,1"});
    model->m_CTL_Only = 1;
    ASSERT_EQ(model->Create_Logical_Data(), 0);
    // Turned off again before Delete_Physical_Data.
    model->m_CTL_Only = 0;
    model->Delete_Physical_Data();
    // Only the bare controller with its logical place is left; the QLE and the physical place are
    // gone.
    EXPECT_EQ(t.Describe(model->m_ConstData), (Texts{"ORN250 L-2,-2"}));
}

// ORN230 sits in the grid at L1,0. Here controller-only mode still deals every unit and keeps the
// serial.
TEST(LogicalConversion, ControllerInGridClassesDealWholeDiagramEvenInControllerOnlyMode) {
    RunConversionCases(
        {{"Orn230", 2, {}, {"ORN230 P0,0 s=SN1", "QLE P0,1"}, {"ORN230 L1,0 P0,0 s=SN1", "QLE L0,1 P0,1"}}},
        [](CConstCtrl_Base& model) {
            model.m_CTL_Only = 1;
            return model.Create_Logical_Data();
        });
}

// Create_UnitID_for_Logical_PQ numbers the units on paths 0-3 from 00 and those on paths 4-7 from
// 24. With TRZ off, units on paths 4-7 keep their ids (#09) or stay without one. The controller
// keeps #05 either way.
TEST(LogicalConversion, OktR280LogicalNumberingCountsPathsFourToSevenFrom24) {
    const Texts start = {"OKT_R280 L-2,-2 #05", "QLE L0,0", "QLA L4,0 #09", "QLY L1,0",
                         "QL72 L0,1",           "QLE L5,1"};
    auto numberWithTrz = [](int trz) {
        return [trz](CConstCtrl_Base& model) {
            model.Set_ONOFF_TRZ(trz);
            model.Create_UnitID_for_Logical_PQ();
            // Numbering has no result code, so 0 is returned to fit the fixture's call shape.
            return 0;
        };
    };
    RunConversionCases({{"TrzOn",
                         13,
                         {},
                         start,
                         {"OKT_R280 L-2,-2 #05", "QLE L0,0 #00", "QLA L4,0 #24", "QLY L1,0 #01",
                          "QL72 L0,1 #02", "QLE L5,1 #25"}}},
                       numberWithTrz(1));
    RunConversionCases({{"TrzOffKeepsIdsOfPathsFourToSeven",
                         13,
                         {},
                         start,
                         {"OKT_R280 L-2,-2 #05", "QLE L0,0 #00", "QLA L4,0 #09", "QLY L1,0 #01",
                          "QL72 L0,1 #02", "QLE L5,1"}}},
                       numberWithTrz(0));
}

TEST(LogicalConversion, NumberingVariantOfEachModelCode) {
    for (int code = 0; code < 14; ++code) {
        // Codes 4 and 7 to 13 use the PQ variant of logical numbering, and codes 0 to 3, 5 and 6
        // do not.
        const bool pq = code == 4 || code >= 7;
        EXPECT_EQ(conversion::UsesLogicalNumberingPQ(code), pq) << "model code " << code;
    }
}

// Create from the logical diagram, then switching to physical editing (the logical diagram is
// cleared) and Create from the physical diagram, in the editor's order of calls.
void CreateFromLogical(CConstCtrl_Base& model, int code) {
    // Logical ids first, then the physical diagram is derived from the logical one and given its
    // own ids.
    conversion::CreateLogicalUnitIds(model, code);
    model.Create_Physical_Data();
    model.Create_UnitID_for_Physical();
}

int CreateFromPhysical(CConstCtrl_Base& model, int code) {
    // Logical placement is cleared before dealing, so Create_Logical_Data works only from the
    // physical diagram.
    model.Delete_Logical_Data();
    const int result = model.Create_Logical_Data();
    model.Create_UnitID_for_Physical();
    conversion::CreateLogicalUnitIds(model, code);
    // Returns the dealing result only; the two numbering steps return nothing here.
    return result;
}

TEST(LogicalConversion, RoundTripOnDefaultRacksGivesBackTheLayout) {
    struct Case {
        std::vector<int> codes;
        Texts logical;
        // Texts after Create from the logical diagram.
        Texts created;      // after Create from the logical diagram
        // Left empty when the round trip must reproduce created exactly.
        Texts roundTrip{};  // after the round trip, where the ids differ from those of created
    };
    // For code 4 the QLI halves keep two ids through the round trip. For code 6, which has no PQ
    // numbering, they end up sharing one id.
    const Case kCases[] = {
        {{0, 1},
         {"ORN210 L0,0", "QLE L0,1", "QLA L0,2"},
         {"ORN210 L0,0 P0,0 #00", "QLE L0,1 P0,1 #01", "QLA L0,2 P0,2 #02"}},
        {{2, 3},
         {"ORN230 L1,0", "QLE L0,1", "QLI.A L1,1", "QLI.B L0,2", "QLO L1,2"},
         {"ORN230 L1,0 P0,0 #00", "QLE L0,1 P0,1 #01", "QLI.A L1,1 P0,2 #02", "QLI.B L0,2 P0,2 #02",
          "QLO L1,2 P0,3 #03"}},
        {{4},
         {"ORN_QX L-2,-2", "QLE L0,0", "QLA L1,0", "QLY L2,0", "QLI.A L3,0", "QLI.B L0,1", "QLE L1,1"},
         {"ORN_QX L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QLA L1,0 P0,2 #01", "QLY L2,0 P0,3 #02",
          "QLI.A L3,0 P0,4 #03", "QLI.B L0,1 P0,4 #04", "QLE L1,1 P0,5 #05"}},
        {{5},
         {"ORN250 L-2,-2", "QLE L0,0", "QLA L1,0", "QLY L2,0", "QLI.B L0,1", "QLI.A L3,0", "QLE L1,1",
          "QLO L2,1"},
         {"ORN250 L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QLA L1,0 P0,2 #01", "QLY L2,0 P0,3 #02",
          "QLI.B L0,1 P0,4 #03", "QLI.A L3,0 P0,4 #03", "QLE L1,1 P0,5 #04", "QLO L2,1 P0,6 #05"}},
        {{6},
         {"ORN_QX L-2,-2", "QL72 L0,0", "QLI.A L1,0", "QLI.B L2,0", "QLE L3,0", "QLA L0,1"},
         // The physical numbering gives the halves two ids, the logical one (which stays here) one.
         {"ORN_QX L-2,-2 P0,0", "QL72 L0,0 P0,1 #00", "QLI.A L1,0 P0,2 #01", "QLI.B L2,0 P0,2 #02",
          "QLE L3,0 P0,3 #03", "QLA L0,1 P0,4 #04"},
         {"ORN_QX L-2,-2 P0,0", "QL72 L0,0 P0,1 #00", "QLI.A L1,0 P0,2 #01", "QLI.B L2,0 P0,2 #01",
          "QLE L3,0 P0,3 #02", "QLA L0,1 P0,4 #03"}},
        {{7, 8},
         {"OKT_R210 L0,0", "QL72 L0,1", "QLE L0,2"},
         {"OKT_R210 L0,0 P0,0 #00", "QL72 L0,1 P0,1 #01", "QLE L0,2 P0,2 #02"}},
        {{9, 10},
         {"OKT_R220 L0,0", "QL72 L0,1", "QLE L0,2"},
         {"OKT_R220 L0,0 P0,0 #00", "QL72 L0,1 P0,1 #01", "QLE L0,2 P0,2 #02"}},
        {{11},
         {"OKT_R240 L-2,-2", "QLE L0,0", "QL72 L1,0", "QLA L0,1"},
         {"OKT_R240 L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QL72 L1,0 P0,2 #01", "QLA L0,1 P0,3 #02"}},
        {{12},
         {"OKT_R260 L-2,-2", "QLE L0,0", "QL72 L1,0", "QLA L0,1"},
         {"OKT_R260 L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QL72 L1,0 P0,2 #01", "QLA L0,1 P0,3 #02"}},
        {{13},
         {"OKT_R280 L-2,-2", "QLE L0,0", "QLA L1,0", "QL72 L2,0", "QLY L3,0", "QLE L0,1"},
         {"OKT_R280 L-2,-2 P0,0", "QLE L0,0 P0,1 #00", "QLA L1,0 P0,2 #01", "QL72 L2,0 P0,3 #02",
          "QLY L3,0 P0,4 #03", "QLE L0,1 P0,5 #04"}},
    };
    const UnitText t(StandardSettings());
    for (const Case& c : kCases) {
        for (int code : c.codes) {
            SCOPED_TRACE("model code " + std::to_string(code));
            // A fresh model per code, so nothing carries over between the codes of a case.
            auto model = ModelOf(code);
            Place(*model, t, c.logical);
            CreateFromLogical(*model, code);
            EXPECT_EQ(t.Describe(model->m_ConstData), c.created);
            // The round trip must deal without error before its texts are compared.
            EXPECT_EQ(CreateFromPhysical(*model, code), 0);
            EXPECT_EQ(t.Describe(model->m_ConstData), c.roundTrip.empty() ? c.created : c.roundTrip);
        }
    }
}

}  // namespace
