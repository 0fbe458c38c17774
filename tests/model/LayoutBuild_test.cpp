// Building both diagrams from box counts for every model class, the rack step and the two
// pre-checks of the counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/BoxCountRules.h"
#include "model/CConstCtrl_KV420MH.h"
#include "model/CConstCtrl_KV420S.h"
#include "model/CConstCtrl_KV420XS.h"
#include "model/CConstCtrl_PQ300.h"
#include "model/CConstCtrl_PQ310.h"
#include "model/CConstCtrl_PQ500H.h"
#include "model/CConstCtrl_PQ500M.h"
#include "model/CConstCtrl_PQ500S.h"
#include "model/ModelFactory.h"
#include "tests/model/ModelFixture.h"

namespace {

using model_test::StandardSettings;
using model_test::UnitText;
using Texts = std::vector<std::string>;

// The six box counts in their fixed order.
using Counts = count_rules::BoxCounts;

// Passes the six counts in the order qla, qle, qli, qlo, qly, ql72. The tests read a result of 0
// as a successful build and any other value as a rule's result code.
int Create(CConstCtrl_Base& model, const Counts& c) {
    return model.Create_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
}
// Runs the base-data pre-check with the same count order. The kBaseChecks cases show that, for
// some classes, a passing check also replaces the units with the built layout.
int CheckBase(CConstCtrl_Base& model, const Counts& c) {
    return model.Check_LP_Data_Base(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
}

// The rack check of the model's class (it is no operation of the model interface); -1 for a
// class not listed.
template <class... Classes>
int RackCheckOf(const CConstCtrl_Base& model, const Counts& c) {
    // Stays -1 when the model is none of the listed classes, because no lambda call then assigns
    // it.
    int result = -1;
    // The lambda returns whether the cast hit. This lets the fold below stop at the first class
    // that matches.
    const auto run = [&](const auto* typed) {
        if (typed != nullptr)
            result = typed->Check_Enable_Set_Rack(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72);
        return typed != nullptr;
    };
    (run(dynamic_cast<const Classes*>(&model)) || ...);
    return result;
}

int RackCheck(const CConstCtrl_Base& model, const Counts& c) {
    // All eight model classes are listed, so every model code built by the factory reaches its own
    // rack check.
    return RackCheckOf<CConstCtrl_KV420MH, CConstCtrl_KV420S, CConstCtrl_KV420XS, CConstCtrl_PQ300,
                       CConstCtrl_PQ310, CConstCtrl_PQ500H, CConstCtrl_PQ500M, CConstCtrl_PQ500S>(model, c);
}

std::unique_ptr<CConstCtrl_Base> NewConfiguration(int code, int trz = 0) {
    // The factory stamps the serial number "BOX00001" on the controller, and the expected texts
    // end with it as s=BOX00001.
    auto model = CreateNewConfiguration(code, StandardSettings(), "BOX00001");
    // TRZ is set before any build because it changes the layout. With code 13 it decides whether
    // boxes are dealt over four or eight paths.
    model->Set_ONOFF_TRZ(trz);
    return model;
}

Texts Describe(const CConstCtrl_Base& model) {
    // Renders m_ConstData as one text per unit. In the expected texts, L gives the logical path
    // and height, P gives the rack and position, # gives the id and s gives the serial. L-2,-2
    // marks a controller kept outside the path grid.
    return UnitText(StandardSettings()).Describe(model.m_ConstData);
}

// One build scenario. The expected units are listed in m_ConstData order, controller first. trz
// and hdd360 default to 0.
struct BuildCase {
    const char* name;
    int code;
    Counts counts;
    Texts units;
    // Applied through Set_ONOFF_TRZ before the build.
    int trz = 0;
    // Copied into m_360HDD_Mode before the build. Orn230QloBeforeQli needs it, because a QLO
    // outside that mode fails with 52 (see kChainFailures).
    int hdd360 = 0;
};

const BuildCase kBuilds[] = {
    {"Orn250OneOfEachType",
     5,
     {.qla = 1, .qle = 1, .qli = 1, .qlo = 1, .qly = 1},
     {"ORN250 L-2,-2 P0,0 s=BOX00001", "QLY L0,0 P0,1 #00", "QLO L1,0 P0,2 #01", "QLI.A L2,0 P0,3 #02",
      "QLI.B L3,0 P0,3 #02", "QLA L0,1 P0,4 #03", "QLE L1,1 P0,5 #04"}},
    {"Orn250QliHalfBWrapsToTheNextRow",
     5,
     {.qli = 1, .qly = 3},
     {"ORN250 L-2,-2 P0,0 s=BOX00001", "QLY L0,0 P0,1 #00", "QLY L1,0 P0,2 #01", "QLY L2,0 P0,3 #02",
      "QLI.A L3,0 P0,4 #03", "QLI.B L0,1 P0,4 #03"}},
    {"Orn230StartsAboveItsController",
     2,
     {.qla = 2},
     {"ORN230 L1,0 P0,0 #00 s=BOX00001", "QLA L0,1 P0,1 #01", "QLA L1,1 P0,2 #02"}},
    {"Orn230QloBeforeQli",
     3,
     {.qle = 1, .qli = 1, .qlo = 1},
     {"ORN230 L1,0 P0,0 #00 s=BOX00001", "QLO L0,1 P0,1 #01", "QLI.A L1,1 P0,2 #02", "QLI.B L0,2 P0,2 #02",
      "QLE L1,2 P0,3 #03"},
     0,
     1},
    {"Orn210OnePath",
     0,
     {.qle = 3},
     {"ORN210 L0,0 P0,0 #00 s=BOX00001", "QLE L0,1 P0,1 #01", "QLE L0,2 P0,2 #02", "QLE L0,3 P0,3 #03"}},
    {"Orn210QlaBeforeQle",
     1,
     {.qla = 1, .qle = 1},
     {"ORN210 L0,0 P0,0 #00 s=BOX00001", "QLA L0,1 P0,1 #01", "QLE L0,2 P0,2 #02"}},
    {"OrnQxNumbersEveryHalf",
     4,
     {.qla = 1, .qli = 1, .qly = 1},
     {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLY L0,0 P0,1 #00", "QLI.A L1,0 P0,2 #01", "QLI.B L2,0 P0,2 #02",
      "QLA L3,0 P0,3 #03"}},
    {"OrnQxWithQl72",
     6,
     {.qla = 1, .qle = 1, .qli = 1, .qly = 1, .ql72 = 1},
     {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLY L0,0 P0,1 #00", "QL72 L1,0 P0,2 #01", "QLI.A L2,0 P0,3 #02",
      "QLI.B L3,0 P0,3 #02", "QLA L0,1 P0,4 #03", "QLE L1,1 P0,5 #04"}},
    {"OktR210OnePath",
     7,
     {.qla = 1, .ql72 = 1},
     {"OKT_R210 L0,0 P0,0 #00 s=BOX00001", "QL72 L0,1 P0,1 #01", "QLA L0,2 P0,2 #02"}},
    {"OktR220",
     10,
     {.qle = 1, .qly = 2},
     {"OKT_R220 L0,0 P0,0 #00 s=BOX00001", "QLY L0,1 P0,1 #01", "QLY L0,2 P0,2 #02", "QLE L0,3 P0,3 #03"}},
    {"OktR240AlternatesPaths",
     11,
     {.ql72 = 3},
     {"OKT_R240 L-2,-2 P0,0 s=BOX00001", "QL72 L0,0 P0,1 #00", "QL72 L1,0 P0,2 #01", "QL72 L0,1 P0,3 #02"}},
    {"OktR260",
     12,
     {.qla = 1, .qly = 1},
     {"OKT_R260 L-2,-2 P0,0 s=BOX00001", "QLY L0,0 P0,1 #00", "QLA L1,0 P0,2 #01"}},
    // Paths 4-7 are numbered from 24.
    {"OktR280TrzOnFillsEightPathsRowByRow",
     13,
     {.qla = 9},
     {"OKT_R280 L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00", "QLA L1,0 P0,2 #01", "QLA L2,0 P0,3 #02",
      "QLA L3,0 P0,4 #03", "QLA L4,0 P0,5 #24", "QLA L5,0 P0,6 #25", "QLA L6,0 P0,7 #26", "QLA L7,0 P0,8 #27",
      "QLA L0,1 P0,9 #04"},
     1},
    {"OktR280TrzOffFillsPathsZeroToThree",
     13,
     {.qla = 5},
     {"OKT_R280 L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00", "QLA L1,0 P0,2 #01", "QLA L2,0 P0,3 #02",
      "QLA L3,0 P0,4 #03", "QLA L0,1 P0,5 #04"}},
    // Counts of types a model does not build, and negative counts, give no units.
    {"OrnQxIgnoresQlo", 4, {.qla = 1, .qlo = 3}, {"ORN_QX L-2,-2 P0,0 s=BOX00001", "QLA L0,0 P0,1 #00"}},
    {"Orn230IgnoresQlyAndQl72", 2, {.qly = 2, .ql72 = 1}, {"ORN230 L1,0 P0,0 #00 s=BOX00001"}},
    {"NegativeCountIsZero", 5, {.qla = -3, .qle = 1}, {"ORN250 L-2,-2 P0,0 s=BOX00001", "QLE L0,0 P0,1 #00"}},
};

// Every model class builds from counts, and the result is compared unit by unit.
TEST(LayoutBuild, CountsGiveTheUnitsOfEveryClass) {
    for (const BuildCase& c : kBuilds) {
        SCOPED_TRACE(c.name);
        const auto model = NewConfiguration(c.code, c.trz);
        // Set before Create so the QLO rule of model code 3 sees 360 HDD mode.
        model->m_360HDD_Mode = c.hdd360;
        EXPECT_EQ(Create(*model, c.counts), 0);
        EXPECT_EQ(Describe(*model), c.units);
        // After a build the rack count equals the size of m_DefaultRackData.
        EXPECT_EQ(model->GetRackNum(), static_cast<int>(model->m_DefaultRackData.size()));
    }
}

// A Create that fails in its rule chain, with the result code expected from it.
struct ChainFailureCase {
    const char* name;
    int code;
    Counts counts;
    int result;
};

// Empty counts give 28 when there is no drive box. 41 QLE gives 1, a QLO outside 360 HDD mode
// gives 52, and too many boxes in total give 4.
const ChainFailureCase kChainFailures[] = {
    {"Orn250NoDriveBox", 5, {}, 28},
    {"Orn250TooManyQle", 5, {.qle = 41}, 1},
    {"Orn230QloOutside360HddMode", 2, {.qlo = 1}, 52},
    {"OrnQxTooManyBoxes", 4, {.qla = 40, .qli = 5}, 4},
    {"OktR240NoDriveBox", 11, {}, 28},
    {"Orn210TooManyBoxes", 0, {.qla = 4, .qle = 5}, 4},
};

TEST(LayoutBuild, FailingRuleChainLeavesNoUnits) {
    for (const ChainFailureCase& c : kChainFailures) {
        SCOPED_TRACE(c.name);
        const auto model = NewConfiguration(c.code);
        EXPECT_EQ(Create(*model, c.counts), c.result);
        // No partial layout is left behind after any failing rule.
        EXPECT_TRUE(model->m_ConstData.empty());
    }
}

// Units placed by hand are dropped by the build. Building twice with the same counts gives the
// same single-QLE layout, and the controller keeps the factory serial.
TEST(LayoutBuild, RebuildReplacesHandPlacedUnitsAndKeepsTheSerialNumber) {
    const UnitText t(StandardSettings());
    const auto model = NewConfiguration(5);
    // Set_P_Data_QLI_Array is used here only to put arbitrary units into the diagram before the
    // build.
    model->Set_P_Data_QLI_Array(t.Unit("QLE L2,5 P3,4 #07"));
    model->Set_P_Data_QLI_Array(t.Unit("QLA L3,6"));
    ASSERT_EQ(Create(*model, {.qle = 1}), 0);
    ASSERT_EQ(Create(*model, {.qle = 1}), 0);
    EXPECT_EQ(Describe(*model), (Texts{"ORN250 L-2,-2 P0,0 s=BOX00001", "QLE L0,0 P0,1 #00"}));
    EXPECT_EQ(model->Get_BaseUnit_SerialNo(), "BOX00001");
}

// In the ORN250 layout, positions count boxes, not units. Boxes 1-19 take positions 1-19 of rack
// 0, and the twentieth QLA goes to position 0 of rack 1.
TEST(LayoutBuild, TwentiethBoxOfOrn250OpensTheSecondRack) {
    const auto model = NewConfiguration(5);
    ASSERT_EQ(Create(*model, {.qla = 20}), 0);
    // 21 units: the controller plus twenty QLA.
    ASSERT_EQ(model->m_ConstData.size(), 21u);
    EXPECT_EQ(model->m_ConstData[19].P_RackNo, 0);
    EXPECT_EQ(model->m_ConstData[19].P_Height, 19);
    EXPECT_EQ(model->m_ConstData[20].P_RackNo, 1);
    EXPECT_EQ(model->m_ConstData[20].P_Height, 0);
}

TEST(LayoutBuild, QloOpensTheNextRackAndLaterBoxesStayThere) {
    const auto model = NewConfiguration(5);
    // Shrinking rack 0 to 11 units is what makes the QLO step into rack 1.
    ASSERT_EQ(model->ModifyRackUnitSize(0, 11), 0);
    ASSERT_EQ(Create(*model, {.qla = 1, .qlo = 1, .qly = 2}), 0);
    // The QLO starts rack 1 at P1,0. The following QLA stays in rack 1 at P1,1 rather than
    // returning to rack 0, while the logical path numbering carries on across racks.
    EXPECT_EQ(Describe(*model), (Texts{"ORN250 L-2,-2 P0,0 s=BOX00001", "QLY L0,0 P0,1 #00",
                                       "QLY L1,0 P0,2 #01", "QLO L2,0 P1,0 #02", "QLA L3,0 P1,1 #03"}));
}

// With every rack cut to 6 units, 60 QLA boxes cannot be placed for any model code. The rack check
// and the build both return 18, and the build leaves no units.
TEST(LayoutBuild, NoRackWithRoomGives18AndLeavesNoUnits) {
    for (int code = 0; code < kModelCodeCount; ++code) {
        SCOPED_TRACE("model code " + std::to_string(code));
        const auto model = NewConfiguration(code);
        // Loops over the model's current rack count, so every default rack is shrunk.
        for (int rack = 0; rack < model->GetRackNum(); ++rack) model->ModifyRackUnitSize(rack, 6);
        // Every model builds QLA boxes; four of them need at least 8 units beside the controller.
        EXPECT_EQ(RackCheck(*model, {.qla = 60}), 18);
        EXPECT_EQ(model->Create_LP_Data_Base(60, 0, 0, 0, 0, 0), 18);
        EXPECT_TRUE(model->m_ConstData.empty());
    }
}

TEST(LayoutBuild, RackZeroThatCannotHoldTheControllerGives18) {
    // The rack sizes are 2 and 42. Rack 0 is too small for the controller, so even one QLE gives
    // 18.
    const auto model = model_test::ModelOfCode(5, {"ORN250 L-2,-2 P0,0"}, {2, 42});
    EXPECT_EQ(RackCheck(*model, {.qle = 1}), 18);
    EXPECT_EQ(Create(*model, {.qle = 1}), 18);
    EXPECT_TRUE(model->m_ConstData.empty());
    // A model with no racks at all also gives 18, even for empty counts.
    const auto noRacks = model_test::ModelOfCode(0, {"ORN210 L0,0 P0,0"});
    EXPECT_EQ(RackCheck(*noRacks, {}), 18);
    EXPECT_EQ(Create(*noRacks, {}), 18);
    EXPECT_TRUE(noRacks->m_ConstData.empty());
}

// The rack fill state (rack, position, used height) before and after one step.
struct RackPointCase {
    // The fill state fields are passed by reference to Get_Enable_RackPoint and checked after the
    // call.
    const char* name;
    int code;
    int rack, position, used;
    // A box kind whose unit height the class decides. The cases show that unknown kinds fall back
    // to two units.
    int boxKind;
    // 0 when the box was placed, -1 when no rack is left.
    int result;
    int rackAfter, positionAfter, usedAfter;
};

// The racks are {10, 42}. FitsExactly: 8 + 2 = 10 fills rack 0, so the rack does not change.
// MovesToTheNextRack: 9 + 2 = 11 > 10, so the state becomes rack 1, position 0, used 2. Position
// is not advanced by the step. Stepping past rack 1 gives -1 with rack 2 and zeros.
const RackPointCase kRackPoints[] = {
    {"FitsInTheCurrentRack", 5, 0, 1, 3, 1, 0, 0, 1, 5},
    {"FitsExactly", 5, 0, 3, 8, 1, 0, 0, 3, 10},
    {"MovesToTheNextRack", 5, 0, 3, 9, 1, 0, 1, 0, 2},
    {"NoRackLeft", 5, 1, 5, 40, 0, -1, 2, 0, 0},
    {"Orn250FiveUnitBox", 5, 0, 1, 3, 2, 0, 0, 1, 8},
    {"Orn250UnknownKindIsTwoUnits", 5, 0, 1, 3, 7, 0, 0, 1, 5},
    {"Orn230FourUnitBox", 2, 0, 1, 2, 0, 0, 0, 1, 6},
    {"Orn210EveryKindIsTwoUnits", 0, 0, 1, 2, 0, 0, 0, 1, 4},
    {"OrnQxFiveUnitKindIsTwoUnits", 4, 0, 1, 5, 2, 0, 0, 1, 7},
    {"OktR280FourUnitBox", 13, 0, 1, 4, 0, 0, 0, 1, 8},
};

TEST(LayoutBuild, RackPointStepsTheFillState) {
    for (const RackPointCase& c : kRackPoints) {
        SCOPED_TRACE(c.name);
        // Each case gets two racks of 10 and 42 units.
        const auto model = model_test::ModelOfCode(c.code, {}, {10, 42});
        int rack = c.rack, position = c.position, used = c.used;
        // Updates rack, position and used in place.
        EXPECT_EQ(model->Get_Enable_RackPoint(rack, position, used, c.boxKind), c.result);
        EXPECT_EQ(rack, c.rackAfter);
        EXPECT_EQ(position, c.positionAfter);
        EXPECT_EQ(used, c.usedAfter);
    }
}

struct RackCheckCase {
    const char* name;
    int code;
    // Rack sizes appended in order to a model that starts with no racks.
    std::vector<int> racks;
    Counts counts;
    int result;
};

// QliBoxIsFourUnits against QliBoxOneTooMany: two QLI boxes fit in 11 units, but one extra QLY
// does not. Each QLI box is counted once, not once per half. The Orn210 pair likewise shows one
// more two-unit box overflowing racks of 6 and 2.
const RackCheckCase kRackChecks[] = {
    {"Orn250NineteenQlaFitOneRack", 5, {42}, {.qla = 19}, 0},
    {"Orn250TwentiethQlaNeedsASecondRack", 5, {42}, {.qla = 20}, 18},
    {"Orn250TwentyQlaFitTwoRacks", 5, {42, 42}, {.qla = 20}, 0},
    // The second QLO opens rack 1, and the QLA box cannot go back to the room left in rack 0.
    {"LeftoverRoomIsNotUsed", 5, {12, 5}, {.qla = 1, .qlo = 2}, 18},
    {"TwoQloFit", 5, {12, 5}, {.qlo = 2}, 0},
    {"QliBoxIsFourUnits", 5, {11}, {.qli = 2}, 0},
    {"QliBoxOneTooMany", 5, {11}, {.qli = 2, .qly = 1}, 18},
    {"Orn210CountsEveryBoxTwoUnits", 0, {6, 2}, {.qla = 2, .qle = 1}, 0},
    {"Orn210OneBoxTooMany", 0, {6, 2}, {.qla = 2, .qle = 2}, 18},
    {"CountsOfOtherTypesDoNotCount", 0, {6, 2}, {.qli = 5, .qlo = 5, .qly = 5, .ql72 = 5}, 0},
    {"OktR240Ql72IsFourUnits", 11, {12}, {.ql72 = 2}, 0},
    {"OktR240Ql72OneTooMany", 11, {12}, {.qla = 1, .ql72 = 2}, 18},
};

TEST(LayoutBuild, RackCheckPacksLikeTheBuilder) {
    for (const RackCheckCase& c : kRackChecks) {
        SCOPED_TRACE(c.name);
        const auto model = model_test::ModelOfCode(c.code, {});
        // Uses the current rack count as the new rack's number, so the racks are numbered 0, 1 and
        // so on in list order.
        for (int size : c.racks) model->m_RackData.push_back({model->GetRackNum(), size});
        EXPECT_EQ(RackCheck(*model, c.counts), c.result);
        // The rack check only measures and never builds units.
        EXPECT_TRUE(model->m_ConstData.empty());
    }
}

struct PathCheckCase {
    const char* name;
    int code;
    Counts counts;
    // 0 when every path stays within its limit, 48 when one goes over.
    int result;
    int trz = 0;
};

// OKT R240 deals over two paths. 16 QLA put 8 on each path and pass, while 17 put 9 on one and
// give 48. QL72 weighs two, so 8 QLA plus 8 QL72 weigh 24, which is 12 per path. For OKT R280 with
// TRZ off, 25 QLA put 7 on path 0, while the 24 that pass in kBaseChecks put 6 on each. With TRZ
// on, the 25 QLA spread over eight paths.
const PathCheckCase kPathChecks[] = {
    {"OktR240Ql72WeighsTwo", 11, {.ql72 = 3}, 0},
    {"OktR240PathAtItsLimit", 11, {.qla = 16}, 0},
    {"OktR240PathOverItsLimit", 11, {.qla = 17}, 48},
    {"OktR240Ql72AndQla", 11, {.qla = 8, .ql72 = 8}, 48},
    {"OktR280TrzOffDealsOverFourPaths", 13, {.qla = 25}, 48},
    {"OktR280TrzOnDealsOverEightPaths", 13, {.qla = 25}, 0, 1},
    {"OktR280TrzOnPathOver", 13, {.qla = 49}, 48, 1},
    {"OktR210ControllerAndTwoQl72", 7, {.ql72 = 2}, 0},
    {"OktR210OneMore", 7, {.qla = 1, .ql72 = 2}, 48},
    {"OktR220FullQl72RaisesTheLimit", 9, {.ql72 = 4}, 0},
    {"OktR220FullQl72AndOneMore", 9, {.qla = 1, .ql72 = 4}, 48},
    {"OktR220ThreeQl72AndTwoQla", 10, {.qla = 2, .ql72 = 3}, 48},
    {"OktR220EightUnits", 10, {.qla = 7}, 0},
    {"OtherClassesHaveNoPathCheck", 5, {.qla = 40}, 0},
};

TEST(LayoutBuild, PathCheckDealsTheBoxesInBuildOrder) {
    for (const PathCheckCase& c : kPathChecks) {
        SCOPED_TRACE(c.name);
        const auto model = model_test::ModelOfCode(c.code, {});
        // TRZ must be set before the check, since it sets the number of paths for code 13.
        model->Set_ONOFF_TRZ(c.trz);
        const Counts& n = c.counts;
        // Called through the base interface. Classes without a path rule return 0, as code 5 does
        // with 40 QLA.
        EXPECT_EQ(model->Check_Enable_Set_Path(n.qla, n.qle, n.qli, n.qlo, n.qly, n.ql72), c.result);
    }
}

struct RoundTripCase {
    int code;
    Counts counts;
    int trz = 0;
    int hdd360 = 0;
};

// Mixed counts of every model code, several of them over more than one rack.
const RoundTripCase kRoundTrips[] = {
    {0, {.qla = 2, .qle = 2}},
    {1, {.qla = 2, .qle = 3}},
    {2, {.qla = 1, .qle = 2, .qli = 1}},
    {3, {.qle = 1, .qli = 1, .qlo = 1}, 0, 1},
    {4, {.qla = 10, .qle = 10, .qli = 5, .qly = 8}},
    {5, {.qla = 2, .qli = 1, .qlo = 1, .qly = 16}},
    {6, {.qla = 10, .qle = 10, .qli = 4, .qly = 8, .ql72 = 6}},
    {7, {.qla = 1, .ql72 = 1}},
    {8, {.qle = 4}},
    {9, {.qla = 2, .qle = 1, .qly = 2, .ql72 = 1}},
    {10, {.ql72 = 4}},
    {11, {.qla = 2, .qly = 2, .ql72 = 6}},
    {12, {.qla = 4, .qle = 2, .qly = 4, .ql72 = 6}},
    {13, {.qla = 8, .qle = 8, .qly = 8}},
    {13, {.qla = 16, .qle = 16, .qly = 16}, 1},
};

// A built layout is a valid physical diagram, and dealing it out again gives the same logical one.
TEST(LayoutBuild, BuiltLayoutPassesThePhysicalCheckAndConvertsBack) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE("model code " + std::to_string(c.code) + ", TRZ " + std::to_string(c.trz));
        const auto model = NewConfiguration(c.code, c.trz);
        model->m_360HDD_Mode = c.hdd360;
        // The base-data pre-check must accept these counts before the build is tried.
        EXPECT_EQ(CheckBase(*model, c.counts), 0);
        // The build is skipped on failure, so the later checks never run against an empty or
        // partial diagram.
        if (Create(*model, c.counts) != 0) {
            ADD_FAILURE() << "the build failed";
            continue;
        }
        const Texts built = Describe(*model);
        // The built layout must be a valid physical diagram.
        EXPECT_EQ(model->Check_Physical_Data(), 0);
        // Clears only the logical placement. Dealing the physical diagram out again must reproduce
        // every L value and id of the built texts.
        model->Delete_Logical_Data();
        EXPECT_EQ(model->Create_Logical_Data(), 0);
        EXPECT_EQ(Describe(*model), built);
    }
}

struct BaseCheckCase {
    const char* name;
    int code;
    Counts counts;
    // Result of Check_LP_Data_Base. The cases show it is 7 for no boxes in five classes and 4 when
    // a path overflows. The path overflow is reported as 4, not the 48 of Check_Enable_Set_Path.
    int result;
    bool builds;  // the check has replaced the units by the layout of the counts
    int hdd360 = 0;
};

// Orn250BoxCountFirst: 41 QLE gives 1 even though 100 QLA would also break a limit, so the QLE
// count is judged first. Classes with builds = false pass or fail without touching the units.
// Orn210 and Orn230 build the bare controller even with no boxes.
const BaseCheckCase kBaseChecks[] = {
    {"Orn250NoBoxes", 5, {}, 7, false},
    {"OrnQxNoBoxes", 4, {}, 7, false},
    {"OrnQxWithQl72NoBoxes", 6, {}, 7, false},
    {"OktR240NoBoxes", 11, {}, 7, false},
    {"OktR280NoBoxes", 13, {}, 7, false},
    {"Orn230NoBoxesBuildsTheControllerAlone", 2, {}, 0, true},
    {"Orn210NoBoxesBuildsTheControllerAlone", 0, {}, 0, true},
    {"OktR210NoBoxes", 7, {}, 0, false},
    {"Orn250BoxCountFirst", 5, {.qla = 100, .qle = 41}, 1, false},
    {"Orn250Builds", 5, {.qla = 2, .qli = 1}, 0, true},
    {"Orn210Builds", 1, {.qle = 2}, 0, true},
    {"Orn210TooMany", 0, {.qla = 5}, 2, false},
    {"Orn230Builds", 3, {.qla = 1, .qle = 2}, 0, true},
    // The 3.5-inch controller counts as a QLE box: five QLI boxes and it pass the raised limit.
    {"Orn230ThreePointFiveInchControllerCountsAsQle", 3, {.qli = 5}, 0, true},
    {"Orn230ThreePointFiveInchOneQleTooMany", 3, {.qle = 1, .qli = 5}, 5, false},
    {"Orn230In360HddModeSkipsTheDriveCount", 2, {.qle = 1, .qli = 5}, 0, true, 1},
    {"OrnQxPassesWithoutBuilding", 4, {.qla = 48}, 0, false},
    {"OrnQxWithQl72PassesWithoutBuilding", 6, {.ql72 = 20}, 0, false},
    {"OktR240PathOverIsReportedAsTotal", 11, {.qla = 8, .ql72 = 8}, 4, false},
    {"OktR220PathOverIsReportedAsTotal", 9, {.qla = 1, .ql72 = 4}, 4, false},
    {"OktR210PathOverIsReportedAsTotal", 7, {.qla = 1, .ql72 = 2}, 4, false},
    {"OktR280Passes", 13, {.qla = 24}, 0, false},
    {"OktR260Passes", 12, {.qly = 3}, 0, false},
    {"NegativeCountsAreZero", 11, {.qla = -1, .qle = -5, .qly = 1}, 0, false},
};

TEST(LayoutBuild, BaseDataCheckOfEveryClass) {
    for (const BaseCheckCase& c : kBaseChecks) {
        SCOPED_TRACE(c.name);
        const auto model = NewConfiguration(c.code);
        model->m_360HDD_Mode = c.hdd360;
        // Snapshot taken so that a check that does not build can be shown to leave the units
        // untouched.
        const Texts before = Describe(*model);
        EXPECT_EQ(CheckBase(*model, c.counts), c.result);
        if (!c.builds) {
            EXPECT_EQ(Describe(*model), before);
            continue;
        }
        const Texts built = Describe(*model);
        // A fresh model built directly from the same counts must match what the check produced.
        const auto fresh = NewConfiguration(c.code);
        fresh->m_360HDD_Mode = c.hdd360;
        ASSERT_EQ(Create(*fresh, c.counts), 0);
        EXPECT_EQ(built, Describe(*fresh));
        // The editor builds again with the same counts; the result is the same.
        ASSERT_EQ(Create(*model, c.counts), 0);
        EXPECT_EQ(Describe(*model), built);
    }
}

TEST(LayoutBuild, BaseDataCheckRackStepComesBeforeTheBuild) {
    const auto model = NewConfiguration(0);
    // Orn210 racks of 4 and 2 units. Every Orn210 box takes two units.
    model->ModifyRackUnitSize(0, 4);
    model->ModifyRackUnitSize(1, 2);
    // Rack 0 holds the controller and one QLA, and the second QLA goes to position 0 of rack 1.
    EXPECT_EQ(CheckBase(*model, {.qla = 2}), 0);
    const Texts built = Describe(*model);
    EXPECT_EQ(built, (Texts{"ORN210 L0,0 P0,0 #00 s=BOX00001", "QLA L0,1 P0,1 #01", "QLA L0,2 P1,0 #02"}));
    // Three QLA do not fit, so the check returns 18 from its rack step. The units built by the
    // previous check stay, because the rack step fails before any rebuild.
    EXPECT_EQ(CheckBase(*model, {.qla = 3}), 18);
    EXPECT_EQ(Describe(*model), built);
}

TEST(LayoutBuild, BaseDataCheckWhoseBuildFailsLeavesNoUnits) {
    const auto model = NewConfiguration(2);
    // A QLO outside 360 HDD mode passes the earlier checks but fails in the build with 52. The
    // failed build clears the units.
    EXPECT_EQ(CheckBase(*model, {.qlo = 1}), 52);
    EXPECT_TRUE(model->m_ConstData.empty());
}

TEST(LayoutBuild, Orn230DriveCountCountsTheControllerOutside360HddMode) {
    const auto model = NewConfiguration(2);
    // Outside 360 HDD mode the controller counts as a drive. Five QLI still pass, but one more QLE
    // gives 5, and the layout built before stays.
    EXPECT_EQ(CheckBase(*model, {.qli = 5}), 0);
    const Texts built = Describe(*model);
    EXPECT_EQ(CheckBase(*model, {.qle = 1, .qli = 5}), 5);
    EXPECT_EQ(Describe(*model), built);
}

}  // namespace
