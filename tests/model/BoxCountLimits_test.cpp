/*
 * Checks, case by case, the answers of three model rules for each model code. Check_Box_Num covers
 * the box count limits, the order in which failing rules report, the need for a drive box, ignored
 * types, negative counts and lone QLI halves. Check_1Path_Box_Max covers the boxes per path, and
 * Check_Exist_BaseUnit the placement of the controller. Each case builds a fresh model through
 * RuleModel with the given modes, so no state carries from one case to the next. SCOPED_TRACE
 * names the case that fails.
 */
#include <gtest/gtest.h>

#include "model/ResultCodes.h"
#include "tests/model/RuleFixture.h"

namespace model_test {
namespace {

// These are the model codes passed to RuleModel; codes 8 and 10 are not used here.
constexpr int kOrn210 = 0, kOrn210Large = 1, kOrn230 = 2, kOrn230Large = 3, kOrnQx = 4, kOrn250 = 5,
              kOrnQx72 = 6, kR210 = 7, kR220 = 9, kR240 = 11, kR260 = 12, kR280 = 13;

// Cases give only the counts they need; the other fields stay 0.
struct Counts {
    int qla = 0, qle = 0, qli = 0, qlo = 0, qly = 0, ql72 = 0;
};

// result is an rc code. loneHalves is passed as the last argument of Check_Box_Num and is 0 unless
// a case sets it.
struct BoxNumCase {
    const char* name;
    int code;
    Counts in;
    int result;
    Modes modes = {};
    int loneHalves = 0;
};

// Check_Box_Num is reached through AsRuleClass, whose generic lambda receives the model as that
// helper passes it.
int BoxNum(CConstCtrl_Base& m, const Counts& c, int lone) {
    return AsRuleClass(
        m, [&](auto& model) { return model.Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72, lone); });
}

void RunBoxNumCases(const std::vector<BoxNumCase>& cases) {
    for (const BoxNumCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = RuleModel(c.code, c.modes);
        EXPECT_EQ(BoxNum(*m, c.in, c.loneHalves), c.result);
    }
}

// For ORN250 the cases fit a total of 40 cells in which a QLI box takes two. Thus 10+10+2*5+5+5 =
// 40 passes, one more QLY gives 41 and fails, and 1 QLA + 20 QLI is 41 and fails. For ORN230 they
// fit a total of 17: 8 QLE + 5 QLI = 18 fails.
TEST(CheckBoxNum, LimitPassesAndOneOverFailsForEveryClass) {
    RunBoxNumCases({
        {"Orn250QleAtLimit", kOrn250, {.qle = 40}, rc::kOk},
        {"Orn250QleOver", kOrn250, {.qle = 41}, rc::kQleOver},
        {"Orn250QliAtLimit", kOrn250, {.qli = 20}, rc::kOk},
        {"Orn250QliOver", kOrn250, {.qli = 21}, rc::kQliOver},
        {"Orn250QliFillTheTotal", kOrn250, {.qla = 1, .qli = 20}, rc::kBoxTotalOver},
        {"Orn250QloAtLimit", kOrn250, {.qlo = 12}, rc::kOk},
        {"Orn250QloOver", kOrn250, {.qlo = 13}, rc::kQloOver},
        {"Orn250QlyOver", kOrn250, {.qly = 41}, rc::kQlyOver},
        {"Orn250TotalAtLimit", kOrn250, {.qla = 10, .qle = 10, .qli = 5, .qlo = 5, .qly = 5}, rc::kOk},
        {"Orn250TotalOver", kOrn250, {.qla = 10, .qle = 10, .qli = 5, .qlo = 5, .qly = 6}, rc::kBoxTotalOver},
        {"Orn230QleAtLimit", kOrn230, {.qle = 17}, rc::kOk},
        {"Orn230QleOver", kOrn230, {.qle = 18}, rc::kQleOver},
        {"Orn230QlaOver", kOrn230, {.qla = 10}, rc::kQlaOver},
        {"Orn230TotalOver", kOrn230, {.qla = 9, .qle = 9}, rc::kBoxTotalOver},
        {"Orn230QliOver", kOrn230, {.qli = 6}, rc::kQliOver},
        {"Orn230QloOver", kOrn230, {.qlo = 5}, rc::kQloOver},
        {"Orn230QliAndQloFillTheTotal", kOrn230, {.qle = 4, .qli = 5, .qlo = 4}, rc::kBoxTotalOver},
        {"Orn230LargeQleAtLimit", kOrn230Large, {.qle = 19}, rc::kOk},
        {"Orn230LargeQlaOver", kOrn230Large, {.qla = 10}, rc::kQlaOver},
        {"Orn230HddQlaAtLimit", kOrn230, {.qla = 14}, rc::kOk, {.hdd360 = 1}},
        {"Orn230HddQlaOver", kOrn230, {.qla = 15}, rc::kQlaOver, {.hdd360 = 1}},
        {"Orn230HddLargeQlaAtLimit", kOrn230Large, {.qla = 15}, rc::kOk, {.hdd360 = 1}},
        {"Orn230HddLargeQlaOver", kOrn230Large, {.qla = 16}, rc::kQlaOver, {.hdd360 = 1}},
        {"Orn230HddQleAtLimit", kOrn230, {.qle = 19}, rc::kOk, {.hdd360 = 1}},
        {"Orn230HddQliAtLimit", kOrn230, {.qli = 7}, rc::kOk, {.hdd360 = 1}},
        {"Orn230HddQliOver", kOrn230, {.qli = 8}, rc::kQliOver, {.hdd360 = 1}},
        {"Orn210AtLimit", kOrn210, {.qla = 4, .qle = 4}, rc::kOk},
        {"Orn210TotalOver", kOrn210, {.qla = 4, .qle = 5}, rc::kBoxTotalOver},
        {"Orn210QlaOver", kOrn210, {.qla = 5}, rc::kQlaOver},
        {"Orn210QleOver", kOrn210, {.qle = 9}, rc::kQleOver},
        {"Orn210LargeAtLimit", kOrn210Large, {.qla = 5, .qle = 4}, rc::kOk},
        {"Orn210LargeTotalOver", kOrn210Large, {.qla = 5, .qle = 5}, rc::kBoxTotalOver},
        {"OrnQxQleAtLimit", kOrnQx, {.qle = 48}, rc::kOk},
        {"OrnQxQleOver", kOrnQx, {.qle = 49}, rc::kQleOver},
        {"OrnQxQliOver", kOrnQx, {.qli = 25}, rc::kQliOver},
        {"OrnQxQlyOver", kOrnQx, {.qly = 49}, rc::kQlyOver},
        {"OrnQxTotalOver", kOrnQx, {.qla = 1, .qli = 24}, rc::kBoxTotalOver},
        {"OrnQx72Ql72AtLimit", kOrnQx72, {.ql72 = 20}, rc::kOk},
        {"OrnQx72Ql72Over", kOrnQx72, {.ql72 = 21}, rc::kQl72Over},
        {"OrnQx72TotalAtLimit", kOrnQx72, {.qla = 28, .ql72 = 20}, rc::kOk},
        {"OrnQx72TotalOver", kOrnQx72, {.qla = 29, .ql72 = 20}, rc::kBoxTotalOver},
        {"R280TotalAtLimit", kR280, {.qla = 12, .ql72 = 12}, rc::kOk},
        {"R280TotalOver", kR280, {.qla = 13, .ql72 = 12}, rc::kBoxTotalOver},
        {"R280QlaOver", kR280, {.qla = 25}, rc::kQlaOver},
        {"R280TrzQl72CountsTwice", kR280, {.qla = 24, .ql72 = 12}, rc::kOk, {.trz = 1}},
        {"R280TrzQl72CountsTwiceOver", kR280, {.qla = 25, .ql72 = 12}, rc::kBoxTotalOver, {.trz = 1}},
        {"R280TrzQlaAtLimit", kR280, {.qla = 48}, rc::kOk, {.trz = 1}},
        {"R280TrzQl72Over", kR280, {.ql72 = 25}, rc::kQl72Over, {.trz = 1}},
        {"R240AtLimit", kR240, {.qla = 8, .qle = 8}, rc::kOk},
        {"R240TotalOver", kR240, {.qla = 8, .qle = 9}, rc::kBoxTotalOver},
        {"R240Ql72Over", kR240, {.ql72 = 9}, rc::kQl72Over},
        {"R260QlyAtLimit", kR260, {.qly = 24}, rc::kOk},
        {"R260QlyOver", kR260, {.qly = 25}, rc::kQlyOver},
        {"R210CountsTheController", kR210, {.qla = 4}, rc::kOk},
        {"R210TotalOver", kR210, {.qla = 2, .qle = 3}, rc::kBoxTotalOver},
        {"R210CarriesNoQly", kR210, {.qly = 1}, rc::kQlyOver},
        {"R210Ql72Over", kR210, {.ql72 = 3}, rc::kQl72Over},
        {"R220CountsTheController", kR220, {.qla = 7}, rc::kOk},
        {"R220TotalOver", kR220, {.qla = 4, .qle = 4}, rc::kBoxTotalOver},
    });
}

// The rules report in the order QLE, QLA, QLI, QLO, QLY, QL72, then the total. Only the first
// failing rule's code is returned.
TEST(CheckBoxNum, FirstFailingRuleWins) {
    RunBoxNumCases({
        {"QleBeforeQla", kOrn250, {.qla = 41, .qle = 41}, rc::kQleOver},
        {"QlaBeforeQli", kOrn250, {.qla = 41, .qli = 21}, rc::kQlaOver},
        {"QliBeforeQlo", kOrn250, {.qli = 21, .qlo = 13}, rc::kQliOver},
        {"QloBeforeQly", kOrn250, {.qlo = 13, .qly = 41}, rc::kQloOver},
        {"QlyBeforeQl72", kOrnQx72, {.qly = 49, .ql72 = 21}, rc::kQlyOver},
        {"Ql72BeforeTotal", kOrnQx72, {.qla = 48, .ql72 = 21}, rc::kQl72Over},
    });
}

// Counts that are all zero fail with kNoDriveBox only for the models listed with that code. The
// other models accept a configuration without boxes.
TEST(CheckBoxNum, EmptyCountsNeedADriveBoxWhereTheModelSaysSo) {
    const struct {
        int code;
        int result;
    } rows[] = {{kOrn210, rc::kOk},         {kOrn230, rc::kOk},          {kOrnQx, rc::kNoDriveBox},
                {kOrn250, rc::kNoDriveBox}, {kOrnQx72, rc::kNoDriveBox}, {kR210, rc::kOk},
                {kR220, rc::kOk},           {kR240, rc::kNoDriveBox},    {kR260, rc::kNoDriveBox},
                {kR280, rc::kNoDriveBox}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        auto m = RuleModel(row.code);
        EXPECT_EQ(BoxNum(*m, {}, 0), row.result);
    }
}

// Counts of a type the model does not carry add nothing to its limits or its total. They do not
// count as a drive box either, as the OrnQx case shows with QLO 5 and QL72 5.
TEST(CheckBoxNum, TypesTheModelDoesNotCarryAreIgnored) {
    RunBoxNumCases({
        {"Orn250IgnoresQl72", kOrn250, {.qla = 40, .ql72 = 99}, rc::kOk},
        {"Orn230IgnoresQlyAndQl72", kOrn230, {.qle = 17, .qly = 99, .ql72 = 99}, rc::kOk},
        {"Orn210IgnoresQliAndQlo", kOrn210, {.qla = 4, .qle = 4, .qli = 99, .qlo = 99}, rc::kOk},
        {"OrnQxIgnoresQloAndQl72", kOrnQx, {.qle = 48, .qlo = 99, .ql72 = 99}, rc::kOk},
        {"OrnQxIgnoredCountsAreNoDriveBox", kOrnQx, {.qlo = 5, .ql72 = 5}, rc::kNoDriveBox},
        {"R240IgnoresQliAndQlo", kR240, {.qla = 16, .qli = 99, .qlo = 99}, rc::kOk},
    });
}

// A negative count is no count: it must not lower the total.
TEST(CheckBoxNum, NegativeCountsCountAsNone) {
    // R210 counts its controller as one of five cells. So 4 QLA passes, while 3 QLA + 2 QL72 = 6
    // cells fails, even though a QLE of -2 would bring the sum down to 4 if it were added.
    RunBoxNumCases({
        {"Orn250NegativeQly", kOrn250, {.qla = 1, .qle = 40, .qly = -1}, rc::kBoxTotalOver},
        {"Orn230NegativeQla", kOrn230, {.qla = -5, .qle = 18}, rc::kQleOver},
        {"Orn230NegativeQlaTotal", kOrn230, {.qla = -5, .qle = 10, .qli = 4}, rc::kBoxTotalOver},
        {"OrnQxAllNegative", kOrnQx, {.qla = -1, .qle = -1, .qli = -1, .qly = -1}, rc::kNoDriveBox},
        {"R210NegativeQle", kR210, {.qla = 4, .qle = -2}, rc::kOk},
        {"R210NegativeQleTotal", kR210, {.qla = 3, .qle = -2, .qly = 0, .ql72 = 2}, rc::kBoxTotalOver},
    });
}

// The total counts cells: a lone "a" half counted as a whole QLI box stands in one cell.
TEST(CheckBoxNum, LoneHalfCountedInTheCallLowersTheTotal) {
    // The reduction stops at the QLI count. With no QLI, 40 QLA + 1 QLE stays at 41. With one QLI,
    // five lone halves still leave 40 + 2 - 1 = 41. A negative count removes nothing and adds
    // nothing: OrnQx 45 QLA + 1 QLI is 47 of its 48.
    RunBoxNumCases({
        {"Orn250LoneHalfFits", kOrn250, {.qla = 1, .qli = 20}, rc::kOk, {}, 1},
        {"Orn250TwoLoneHalves", kOrn250, {.qla = 2, .qli = 20}, rc::kOk, {}, 2},
        {"Orn250LoneHalfOnlyOnce", kOrn250, {.qla = 2, .qli = 20}, rc::kBoxTotalOver, {}, 1},
        {"Orn230LoneHalf", kOrn230, {.qle = 8, .qli = 5}, rc::kOk, {}, 1},
        {"Orn230WithoutLoneHalf", kOrn230, {.qle = 8, .qli = 5}, rc::kBoxTotalOver},
        {"OrnQxLoneHalf", kOrnQx, {.qla = 1, .qli = 24}, rc::kOk, {}, 1},
        {"NoQliNoReduction", kOrn250, {.qla = 41}, rc::kQlaOver, {}, 1},
        {"LoneHalvesBeyondTheQliCount", kOrn250, {.qla = 40, .qle = 1}, rc::kBoxTotalOver, {}, 3},
        {"MoreLoneHalvesThanQliBoxes", kOrn250, {.qle = 40, .qli = 1}, rc::kBoxTotalOver, {}, 5},
        {"OrnQxNegativeLoneHalves", kOrnQx, {.qla = 45, .qli = 1}, rc::kOk, {}, -3},
    });
}

// The editor's flag outlives the lone half it was set for; it does not lower the total.
TEST(CheckBoxNum, LoneHalfFlagAloneDoesNotLowerTheTotal) {
    // Only the argument lowers the total. The flag set by hand changes no answer, and the call
    // leaves it at 1.
    auto m = RuleModel(kOrn250);
    m->m_Exist_QLI_a = 1;
    EXPECT_EQ(BoxNum(*m, {.qla = 1, .qli = 20}, 0), rc::kBoxTotalOver);
    EXPECT_EQ(BoxNum(*m, {.qla = 1, .qli = 20}, 1), rc::kOk);
    EXPECT_EQ(m->m_Exist_QLI_a, 1);
}

// The TRZ state is read at each call: 30 QLA is over the limit of 24 without TRZ and within the
// limit of 48 once Set_ONOFF_TRZ(1) is called on the same model.
TEST(CheckBoxNum, Orn280LimitsFollowTheTrzStateAtEveryCall) {
    auto m = RuleModel(kR280);
    EXPECT_EQ(BoxNum(*m, {.qla = 30}, 0), rc::kQlaOver);
    m->Set_ONOFF_TRZ(1);
    EXPECT_EQ(BoxNum(*m, {.qla = 30}, 0), rc::kOk);
}

// Only model classes that have Check_1Path_Box_Max run it. For any other class the lambda throws
// std::logic_error, which gtest reports as a failed case.
int Path1BoxMax(CConstCtrl_Base& m) {
    return AsRuleClass(m, [](auto& model) -> int {
        if constexpr (requires { model.Check_1Path_Box_Max(); })
            return model.Check_1Path_Box_Max();
        else
            throw std::logic_error("no path maximum");
    });
}

// Case names give the per-path maxima: ten for ORN250, twelve for ORN_QX72 and R260, six for R280.
// On ORN210 the controller counts toward its path's ten, and on ORN230 a QLO counts four.
TEST(Check1PathBoxMax, PathMaximumOfEveryClass) {
    RunLayoutCases(
        {
            {"Orn250TenPass", kOrn250, OnPath(2, 0, Times(10, "QLA")), rc::kOk},
            {"Orn250ElevenFail", kOrn250, OnPath(2, 0, Times(11, "QLE")), rc::kPathBoxesOver},
            {"Orn250QliHalvesCountOne", kOrn250,
             OnPath(0, 0, Join({Times(5, "QLI.A"), Times(5, "QLI.B"), {"QLI.a"}})), rc::kPathBoxesOver},
            {"Orn250TenOnEachPathPass", kOrn250,
             Join({OnPath(0, 0, Times(10, "QLO")), OnPath(1, 0, Times(10, "QLY")),
                   OnPath(3, 0, Times(10, "QLA"))}),
             rc::kOk},
            {"Orn230QloCountsFour", kOrn230,
             Join({{"ORN230 L1,0"}, OnPath(1, 1, {"QLO", "QLO", "QLA", "QLA"})}), rc::kPathBoxesOver},
            {"Orn230ControllerAndTen", kOrn230, Join({{"ORN230 L1,0"}, OnPath(1, 1, {"QLO", "QLO", "QLA"})}),
             rc::kOk},
            {"Orn210ControllerAndNine", kOrn210, Join({{"ORN210 L0,0"}, OnPath(0, 1, Times(9, "QLA"))}),
             rc::kOk},
            {"Orn210ControllerAndTen", kOrn210, Join({{"ORN210 L0,0"}, OnPath(0, 1, Times(10, "QLE"))}),
             rc::kPathBoxesOver},
            {"OrnQx72TwelvePass", kOrnQx72, OnPath(1, 0, Times(12, "QLA")), rc::kOk},
            {"OrnQx72ThirteenFail", kOrnQx72, OnPath(1, 0, Times(13, "QLI.A")), rc::kPathBoxesOver},
            {"OrnQx72Ql72NotCounted", kOrnQx72, OnPath(1, 0, Join({Times(12, "QLA"), Times(9, "QL72")})),
             rc::kOk},
            {"R280SixPass", kR280, OnPath(7, 0, Times(6, "QL72")), rc::kOk},
            {"R280SevenFail", kR280, OnPath(7, 0, Times(7, "QLY")), rc::kPathBoxesOver},
            {"R280OtherTypesAddNothing", kR280, OnPath(0, 0, Join({Times(6, "QLA"), Times(3, "QLO")})),
             rc::kOk},
            {"R240Ql72CountsTwo", kR240, OnPath(1, 0, Times(4, "QL72")), rc::kOk},
            {"R240Ql72CountsTwoOver", kR240, OnPath(1, 0, Join({Times(4, "QL72"), {"QLA"}})),
             rc::kPathBoxesOver},
            {"R260TwelvePass", kR260, OnPath(0, 0, Times(12, "QLE")), rc::kOk},
            {"R260ThirteenFail", kR260, OnPath(0, 0, Times(13, "QLE")), rc::kPathBoxesOver},
            {"R210ControllerAndFour", kR210, Join({{"OKT_R210 L0,0"}, OnPath(0, 1, Times(4, "QLA"))}),
             rc::kOk},
            {"R210ControllerAndFive", kR210, Join({{"OKT_R210 L0,0"}, OnPath(0, 1, Times(5, "QLA"))}),
             rc::kPathBoxesOver},
            {"R220FourQl72RaiseTheMaximum", kR220, Join({{"OKT_R220 L0,0"}, OnPath(0, 1, Times(4, "QL72"))}),
             rc::kOk},
            {"R220ThreeQl72KeepTheMaximum", kR220,
             Join({{"OKT_R220 L0,0"}, OnPath(0, 1, Join({Times(3, "QL72"), Times(2, "QLA")}))}),
             rc::kPathBoxesOver},
        },
        Path1BoxMax);
}

int ExistBaseUnit(CConstCtrl_Base& m) {
    return m.Check_Exist_BaseUnit();
}

// Only rack 0 decides. A box below the controller there is reported before a second controller. A
// controller only in rack 1, or one at the spot of a different model, counts as none.
TEST(CheckExistBaseUnit, ControllerAtItsSpotOrOnceInRackZero) {
    RunLayoutCases(
        {
            {"EmptyConfiguration", kOrn250, {}, rc::kNoController},
            {"EmptyOrn210", kOrn210, {}, rc::kNoController},
            {"ControllerOutsideTheGrid", kOrn250, {"ORN250 L-2,-2 P0,0"}, rc::kOk},
            {"ControllerAtOrn230Spot", kOrn230, {"ORN230 L1,0 P0,0"}, rc::kOk},
            {"DriveBoxAtOrn230Spot", kOrn230, {"QLE L1,0", "ORN230 P0,0"}, rc::kNoController},
            {"OtherModelAtTheSpot", kOrnQx, {"ORN250 L-2,-2 P0,0"}, rc::kNoController},
            {"ControllerAtR220Spot", kR220, {"OKT_R220 L0,0"}, rc::kOk},
            {"ControllerOfR280", kR280, {"OKT_R280 L-2,-2"}, rc::kOk},
            {"RackZeroDecides", kOrn250, {"QLA L0,0 P0,1", "ORN250 P0,0"}, rc::kOk},
            {"BoxBelowController", kOrn250, {"QLE P0,0", "ORN250 P0,1"}, rc::kBoxBelowController},
            {"TwoControllers", kOrn250, {"ORN250 P0,0", "ORN250 P0,3"}, rc::kSecondController},
            {"BoxBelowBeforeSecond",
             kOrn250,
             {"QLE P0,0", "ORN250 P0,1", "ORN250 P0,2"},
             rc::kBoxBelowController},
            {"SecondControllerAboveBoxes",
             kOrnQx,
             {"ORN_QX P0,0", "QLA P0,1", "ORN_QX P0,5"},
             rc::kSecondController},
            {"ControllerOnlyInRackOne", kOrn250, {"ORN250 P1,0", "QLA P0,0"}, rc::kNoController},
            {"OtherRacksPlayNoPart", kOrnQx72, {"QLA P1,0", "ORN_QX P0,0", "ORN_QX P1,1"}, rc::kOk},
        },
        ExistBaseUnit);
}

}  // namespace
}  // namespace model_test
