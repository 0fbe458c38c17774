/*
 * Tests the drive slot limits of the model classes. The array and path walks are checked for the
 * counters and over-limit marks they leave, starting from a known earlier state, including what a
 * failing walk puts back. Further tests cover the box-count check, the save check, the one-path
 * totals, the HDD-off totals, and clearing the over-limit entries of each class. SlotState gathers
 * every member these checks read or write. SetState seeds it with Before(), and With, ArrayResult,
 * RestoredArray and RestoredPaths build the expected state by changing only the members a walk is
 * meant to touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "model/ResultCodes.h"
#include "tests/model/RuleFixture.h"

namespace model_test {
namespace {

// These are the model codes passed to RuleModel, named by the class each one builds.
constexpr int kOrn210 = 0, kOrn210Large = 1, kOrn230 = 2, kOrn230Large = 3, kOrnQx = 4, kOrn250 = 5,
              kOrnQx72 = 6, kR210 = 7, kR220 = 9, kR240 = 11, kR260 = 12, kR280 = 13;

// Every over-limit member of the model.
struct SlotState {
    // Entry 0 belongs to the array walk; the path walks use entries from 1 upwards, as the
    // expected states below show.
    std::array<LogicalPos, 5> pos;
    std::array<int, 5> logi;
    std::array<int, 5> physi;
    int usable;
    int over;
    // The array walk's over count for each path, next to its total in over.
    std::array<int, 4> overPath;
    // The usable and over slot totals of each path, written by the path walk.
    std::array<SlotCount, 4> path;
};

// The braced list follows the field order of SlotState, so a reordered field would silently swap
// values.
SlotState StateOf(const CConstCtrl_Base& m) {
    return {m.m_OverLimit_Pos,     m.m_OverLimitMark_Logi, m.m_OverLimitMark_Physi,
            m.m_Array_Slot_Usable, m.m_Array_Slot_Over,    m.m_Array_Slot_Over_Path,
            m.m_Path_Slot};
}

// The inverse of StateOf. Seeding every member lets a test see exactly which members a check
// overwrote.
void SetState(CConstCtrl_Base& m, const SlotState& s) {
    m.m_OverLimit_Pos = s.pos;
    m.m_OverLimitMark_Logi = s.logi;
    m.m_OverLimitMark_Physi = s.physi;
    m.m_Array_Slot_Usable = s.usable;
    m.m_Array_Slot_Over = s.over;
    m.m_Array_Slot_Over_Path = s.overPath;
    m.m_Path_Slot = s.path;
}

// Every member is printed to text, so a failed comparison shows which entry or counter differs. It
// also means SlotState needs no operator==.
std::string Describe(const SlotState& s) {
    std::ostringstream out;
    for (int e = 0; e < 5; ++e)
        out << "entry " << e << ": (" << s.pos[e].Path << "," << s.pos[e].Row << ") logi " << s.logi[e]
            << " physi " << s.physi[e] << "\n";
    out << "array usable " << s.usable << " over " << s.over << " by path";
    for (int v : s.overPath) out << " " << v;
    out << "\npaths";
    for (const SlotCount& p : s.path) out << " {" << p.Usable << "," << p.Over << "}";
    return out.str();
}

// The counters and marks a walk finds: what an earlier call left, with the logical marks already
// copied and reset by the views.
SlotState Before() {
    // Every member except the logical marks holds a distinct non-zero value, so any member a walk
    // writes shows up as a change. The logical marks start at zero, as the views leave them.
    return {{{{1, 2}, {2, 3}, {3, 4}, {1, 5}, {2, 6}}},
            {},
            {{5001, 5002, 5003, 5004, 5005}},
            111,
            22,
            {{1, 2, 3, 4}},
            {{{10, 1}, {20, 2}, {30, 3}, {40, 4}}}};
}

// s is taken by value, so Before() and other starting states are never changed by the edit.
SlotState With(SlotState s, const std::function<void(SlotState&)>& change) {
    change(s);
    return s;
}

enum class Walk { Array, Path };

struct WalkCase {
    const char* name;
    int code;
    std::vector<std::string> units;
    Walk walk;
    int result;
    SlotState after;
};

// For each case this builds a fresh model of the code, places the units, and seeds Before(). It
// then runs one walk and compares the result, the whole slot state, and the unit list. The unit
// list must be unchanged, since a walk only counts and marks.
void RunWalkCases(const std::vector<WalkCase>& cases) {
    const UnitText t(StandardSettings());
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = RuleModel(c.code);
        Place(*m, t, c.units);
        SetState(*m, Before());
        // A case runs exactly one walk, so the state it leaves belongs to that walk alone.
        const int result =
            c.walk == Walk::Array ? m->Check_Drive_Num_Array_slot() : m->Check_Drive_Num_Path_slot();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Describe(StateOf(*m)), Describe(c.after));
        EXPECT_EQ(t.Describe(m->m_ConstData), t.Describe(t.Units(c.units)));
    }
}

// What a passing array walk leaves: its crossing box (none at (0, 0)) and the array counters.
SlotState ArrayResult(LogicalPos crossing, int mark, int usable, int over, std::array<int, 4> overPath) {
    // In a passing array walk only entry 0 and the array counters change, and entry 0's physical
    // mark is cleared. Entries 1 to 4 and the per-path counters keep their Before() values.
    return With(Before(), [=](SlotState& s) {
        s.pos[0] = crossing;
        s.logi[0] = mark;
        s.physi[0] = 0;
        s.usable = usable;
        s.over = over;
        s.overPath = overPath;
    });
}

// A walk that fails gives back what it found, and shows the crossing boxes it found again.
SlotState RestoredArray(int mark0) {
    // A failing array walk leaves every counter as it found it; only the logical mark of entry 0
    // shows again.
    return With(Before(), [=](SlotState& s) { s.logi[0] = mark0; });
}

// InFillOrder(4, 0, ...) places unit i at path i % 4 and row i / 4, as the crossings show. The
// 41st unit, index 40, is at (0, 10), and the 12th QLO, index 11, is at (3, 2). Forty QLA give 960
// usable slots with none over, and units the walk does not count, such as QL72 and the controller,
// do not change that.
TEST(DriveSlotArrayWalk, CountersAndMarksOfOrn250) {
    RunWalkCases({
        {"FortyQlaFillTheLimit", kOrn250, InFillOrder(4, 0, Times(40, "QLA")), Walk::Array, rc::kOk,
         ArrayResult({}, 0, 960, 0, {0, 0, 0, 0})},
        {"BoxAfterFullFails", kOrn250, InFillOrder(4, 0, Times(41, "QLA")), Walk::Array, rc::kArraySlotsOver,
         RestoredArray(4009)},
        {"SecondHalfAfterFullFails", kOrn250, InFillOrder(4, 0, Join({Times(39, "QLA"), {"QLI.A", "QLI.B"}})),
         Walk::Array, rc::kArraySlotsOver, RestoredArray(4009)},
        {"CrossingBoxIsMarked", kOrn250, InFillOrder(4, 0, Join({Times(39, "QLA"), {"QLE", "QLA"}})),
         Walk::Array, rc::kOk, ArrayResult({0, 10}, 4040, 960, 12, {12, 0, 0, 0})},
        {"BoxAfterCrossingFails", kOrn250, InFillOrder(4, 0, Join({Times(39, "QLA"), {"QLE", "QLA", "QLE"}})),
         Walk::Array, rc::kArraySlotsOver, RestoredArray(4009)},
        {"TwelfthQloCrosses", kOrn250, InFillOrder(4, 0, Times(12, "QLO")), Walk::Array, rc::kOk,
         ArrayResult({3, 2}, 4011, 960, 48, {0, 0, 0, 48})},
        {"QloOverTheLimitFailsAtOnceAndRestores", kOrn250,
         InFillOrder(4, 0, Join({{"QLA", "QLA"}, Times(11, "QLO")})), Walk::Array, rc::kArraySlotsOver,
         RestoredArray(4009)},
        {"UnitsNotCountedAreSkipped", kOrn250,
         InFillOrder(4, 0, Join({Times(40, "QLA"), {"QL72", "ORN250"}})), Walk::Array, rc::kOk,
         ArrayResult({}, 0, 960, 0, {0, 0, 0, 0})},
        {"EmptyDiagram", kOrn250, {}, Walk::Array, rc::kOk, ArrayResult({}, 0, 0, 0, {0, 0, 0, 0})},
    });
}

// ORN230 places its controller at (1, 0) and its boxes from row 2 on two paths. The Large variant
// accepts 14 QLA and a QLE with no crossing where the plain one crosses. ORN210's array walk also
// writes path 0's counters, and ORN QX72 records its crossing at (3, 4) with no logical mark.
TEST(DriveSlotArrayWalk, CountersAndMarksOfTheOtherClasses) {
    const std::vector<std::string> orn230Ctl = {"ORN230 L1,0"};
    const std::vector<std::string> orn210Ctl = {"ORN210 L0,0"};
    RunWalkCases({
        {"Orn230CrossingBoxOwnsTwoPaths", kOrn230,
         Join({orn230Ctl, InFillOrder(2, 2, Join({Times(13, "QLA"), {"QLE", "QLA"}}))}), Walk::Array, rc::kOk,
         ArrayResult({0, 8}, 4015, 360, 12, {12, 0, 3, 4})},
        {"Orn230QloOverTheLimitFails", kOrn230,
         Join({orn230Ctl, InFillOrder(2, 2, {"QLA", "QLO", "QLO", "QLO", "QLO"})}), Walk::Array,
         rc::kArraySlotsOver, RestoredArray(4004)},
        {"Orn230LargeControllerCountsTwelve", kOrn230Large,
         Join({orn230Ctl, InFillOrder(2, 2, Join({Times(14, "QLA"), {"QLE"}}))}), Walk::Array, rc::kOk,
         ArrayResult({}, 0, 360, 0, {0, 0, 3, 4})},
        {"Orn210FullThenQleFails", kOrn210,
         Join({orn210Ctl, OnPath(0, 1, {"QLA", "QLA", "QLA", "QLA", "QLE"})}), Walk::Array,
         rc::kArraySlotsOver, RestoredArray(4003)},
        {"Orn210LargeFillsTheLimit", kOrn210Large,
         Join({orn210Ctl, OnPath(0, 1, {"QLA", "QLA", "QLA", "QLA", "QLE"})}), Walk::Array, rc::kOk,
         With(ArrayResult({}, 0, 120, 0, {0, 2, 3, 4}),
              [](SlotState& s) {
                  // Path 0 is the only path of ORN210, so its counters are written along with the
                  // array totals.
                  s.path[0] = {120, 0};
              })},
        {"Orn210CrossingSetsPathZero", kOrn210,
         Join({orn210Ctl, OnPath(0, 1, {"QLA", "QLA", "QLA", "QLE", "QLA"})}), Walk::Array, rc::kOk,
         With(ArrayResult({0, 5}, 4005, 120, 12, {0, 2, 3, 4}),
              [](SlotState& s) {
                  // The crossing here also raises path 0's over count to 12.
                  s.path[0] = {120, 12};
              })},
        {"OrnQx72TwentiethQl72CrossesUnmarked", kOrnQx72, InFillOrder(4, 0, Times(20, "QL72")), Walk::Array,
         rc::kOk, ArrayResult({3, 4}, 0, 1152, 48, {0, 0, 0, 0})},
        {"OrnQx72BoxAfterCrossingFails", kOrnQx72, InFillOrder(4, 0, Join({Times(20, "QL72"), {"QLE"}})),
         Walk::Array, rc::kArraySlotsOver, Before()},
    });
}

// The views reset the logical marks once they have copied them; a failing walk shows them again.
SlotState RestoredPaths(int firstEntry, int lastEntry, const std::array<int, 5>& marks) {
    // Only the entries the class's path walk uses show their marks again; the other entries and
    // every counter stay as in Before().
    return With(Before(), [=](SlotState& s) {
        for (int e = firstEntry; e <= lastEntry; ++e) s.logi[e] = marks[e];
    });
}

// The ORN250 path walk owns entries 1 to 4, one per path, and ORN230's owns entries 1 and 2. A
// passing walk rewrites those entries and the per-path counters. Entry 0 and the array counters
// keep their Before() values.
TEST(DriveSlotPathWalk, CountersAndMarksOfEveryPath) {
    const std::array<int, 5> orn250Marks = {0, 4014, 4019, 4021, 4026};
    const std::array<int, 5> orn230Marks = {0, 4007, 4010, 0, 0};
    RunWalkCases({
        {"Orn250ThreeQloRaiseThePathLimit", kOrn250, OnPath(0, 0, Times(3, "QLO")), Walk::Path, rc::kOk,
         With(Before(),
              [](SlotState& s) {
                  // With no crossing, each path entry is cleared, and three QLO on path 0 give it
                  // 252 usable slots.
                  for (int e = 1; e <= 4; ++e) s.pos[e] = {}, s.physi[e] = 0;
                  s.path = {{{252, 0}, {0, 0}, {0, 0}, {0, 0}}};
              })},
        {"Orn250BoxAfterThreeQloFails", kOrn250, OnPath(0, 0, {"QLO", "QLO", "QLO", "QLE"}), Walk::Path,
         rc::kPathSlotsOver, RestoredPaths(1, 4, orn250Marks)},
        {"Orn250QloOverThePathLimitFails", kOrn250, OnPath(3, 0, {"QLA", "QLO", "QLO", "QLO"}), Walk::Path,
         rc::kPathSlotsOver, RestoredPaths(1, 4, orn250Marks)},
        {"Orn250CrossingBoxOfOnePath", kOrn250, OnPath(1, 0, Join({Times(9, "QLA"), {"QLE", "QLA"}})),
         Walk::Path, rc::kOk,
         With(Before(),
              [](SlotState& s) {
                  // A crossing on path 1 is recorded in entry 2, that is, path plus one.
                  for (int e = 1; e <= 4; ++e) s.pos[e] = {}, s.physi[e] = 0;
                  s.pos[2] = {1, 10};
                  s.logi[2] = 4041;
                  s.path = {{{0, 0}, {240, 12}, {0, 0}, {0, 0}}};
              })},
        {"Orn230ControllerCountsOnPathOne", kOrn230,
         Join({{"ORN230 L1,0"},
               OnPath(1, 1, Join({Times(8, "QLA"), {"QLE", "QLA"}})),
               OnPath(0, 1, {"QLI.A"})}),
         Walk::Path, rc::kOk,
         With(Before(),
              [](SlotState& s) {
                  // Entries 3 and 4 and the counters of paths 2 and 3 keep their Before() values,
                  // because the ORN230 path walk does not touch them.
                  s.pos[1] = {};
                  s.physi[1] = 0;
                  s.pos[2] = {1, 10};
                  s.logi[2] = 4020;
                  s.physi[2] = 0;
                  s.path[0] = {24, 0};
                  s.path[1] = {240, 12};
              })},
        {"Orn230QloOverThePathLimitFails", kOrn230,
         Join({{"ORN230 L1,0"}, OnPath(1, 1, {"QLO", "QLO", "QLA", "QLO"})}), Walk::Path, rc::kPathSlotsOver,
         RestoredPaths(1, 2, orn230Marks)},
        {"OrnQx72FifthQl72CrossesEachPath", kOrnQx72, InFillOrder(4, 0, Times(20, "QL72")), Walk::Path,
         rc::kOk,
         With(Before(),
              [](SlotState& s) {
                  // The fifth QL72 on each path lands in row 4 and crosses, giving each path 288
                  // usable slots and 12 over.
                  for (int p = 0; p < 4; ++p) {
                      s.pos[p + 1] = {p, 4};
                      s.logi[p + 1] = 4016 + p;
                      s.physi[p + 1] = 0;
                      s.path[p] = {288, 12};
                  }
              })},
    });
}

// First a layout passes both walks, and its state is kept. Placing two more units makes both walks
// fail, and the state must then equal the accepted one, logical marks included.
TEST(DriveSlotWalk, FailingWalkGivesBackTheLastAcceptedState) {
    const UnitText t(StandardSettings());
    auto m = RuleModel(kOrn250);
    // The last box passes the array limit, and two paths pass their limit in row 10.
    Place(*m, t, InFillOrder(4, 0, Join({Times(36, "QLA"), Times(4, "QLE"), {"QLA", "QLE", "QLA"}})));
    ASSERT_EQ(m->Check_Drive_Num_Array_slot(), rc::kOk);
    ASSERT_EQ(m->Check_Drive_Num_Path_slot(), rc::kOk);
    const SlotState accepted = StateOf(*m);
    // The array crossing is at (2, 10). The path crossings are in entries 1 and 3, for paths 0 and
    // 2, and only path 2 has an array over count.
    EXPECT_EQ(Describe(accepted), Describe({{{{2, 10}, {0, 10}, {}, {2, 10}, {}}},
                                            {{4042, 4040, 0, 4042, 0}},
                                            {},
                                            960,
                                            12,
                                            {{0, 0, 12, 0}},
                                            {{{240, 12}, {240, 0}, {240, 12}, {228, 0}}}}));
    // This mirrors the views clearing the logical marks once they have copied them, so the failing
    // walks must bring the marks back themselves.
    m->m_OverLimitMark_Logi = {};  // the views copied the marks

    Place(*m, t, {"QLY L3,10", "QLA L1,11"});
    EXPECT_EQ(m->Check_Drive_Num_Array_slot(), rc::kArraySlotsOver);
    EXPECT_EQ(m->Check_Drive_Num_Path_slot(), rc::kPathSlotsOver);
    EXPECT_EQ(Describe(StateOf(*m)), Describe(accepted));
}

struct DriveNumCase {
    const char* name;
    int code;
    // The counts are in the order QLA, QLE, QLI, QLO, QLY, QL72, which is also the argument order
    // of Check_Drive_Num.
    std::array<int, 6> counts;  // QLA, QLE, QLI, QLO, QLY, QL72
    int result;
};

// AsRuleClass hands over the concrete class. The requires-expression picks Check_Drive_Num at
// compile time, and a class without it throws, so a case with the wrong code fails instead of
// passing.
int DriveNum(CConstCtrl_Base& m, const std::array<int, 6>& c) {
    return AsRuleClass(m, [&](auto& model) -> int {
        if constexpr (requires { model.Check_Drive_Num(0, 0, 0, 0, 0, 0); })
            return model.Check_Drive_Num(c[0], c[1], c[2], c[3], c[4], c[5]);
        else
            throw std::logic_error("no box-count drive check");
    });
}

TEST(CheckDriveNum, DriveSlotsOfBoxCounts) {
    // For ORN230, 10 QLA or 20 QLE reach the limit, and 5 QLA with 11 QLE fail, so a QLA counts as
    // two QLE. For ORN QX the limit is 48 QLA or 96 QLE, and QLY also counts toward the sum. A
    // negative count must not pull a total back under the limit, and a count near the top of the
    // int range must still fail rather than wrap into a passing total.
    const DriveNumCase cases[] = {
        {"Orn230QlaAtLimit", kOrn230, {10, 0, 0, 0, 0, 0}, rc::kOk},
        {"Orn230QlaOver", kOrn230, {11, 0, 0, 0, 0, 0}, rc::kArraySlotsOver},
        {"Orn230QleAtLimit", kOrn230, {0, 20, 0, 0, 0, 0}, rc::kOk},
        {"Orn230QleOver", kOrn230, {0, 21, 0, 0, 0, 0}, rc::kArraySlotsOver},
        {"Orn230QliOver", kOrn230, {0, 0, 6, 0, 0, 0}, rc::kArraySlotsOver},
        {"Orn230SumOver", kOrn230, {5, 11, 0, 0, 0, 0}, rc::kArraySlotsOver},
        {"Orn230FiveQliAndControllerRaiseTheLimit", kOrn230, {1, 0, 5, 0, 0, 0}, rc::kOk},
        {"Orn230FiveQliAndOneMoreBox", kOrn230, {1, 1, 5, 0, 0, 0}, rc::kArraySlotsOver},
        {"Orn230QloAndQlyNotUsed", kOrn230, {1, 0, 4, 99, 99, 99}, rc::kOk},
        {"Orn230LargeFiveQliAndController", kOrn230Large, {0, 1, 5, 0, 0, 0}, rc::kOk},
        {"Orn230LargeControllerAsQlaDoesNotRaise", kOrn230Large, {1, 0, 5, 0, 0, 0}, rc::kArraySlotsOver},
        {"OrnQxQlaAtLimit", kOrnQx, {48, 0, 0, 0, 0, 0}, rc::kOk},
        {"OrnQxQlaOver", kOrnQx, {49, 0, 0, 0, 0, 0}, rc::kArraySlotsOver},
        {"OrnQxQlyOver", kOrnQx, {0, 0, 0, 0, 97, 0}, rc::kArraySlotsOver},
        {"OrnQxSumAtLimit", kOrnQx, {24, 48, 0, 0, 0, 0}, rc::kOk},
        {"OrnQxSumOver", kOrnQx, {24, 48, 0, 0, 1, 0}, rc::kArraySlotsOver},
        {"OrnQxNegativeCountDoesNotLowerTheSum", kOrnQx, {25, 48, 0, 0, -10, 0}, rc::kArraySlotsOver},
        {"OrnQxHugeCountDoesNotWrap", kOrnQx, {89478486, 0, 0, 0, 0, 0}, rc::kArraySlotsOver},
        {"Orn230HugeQliCountDoesNotWrap", kOrn230, {1, 0, 44739243, 0, 0, 0}, rc::kArraySlotsOver},
        {"OrnQxQloAndQl72NotUsed", kOrnQx, {48, 0, 0, 99, 0, 99}, rc::kOk},
        {"OrnQx72NoSumTest", kOrnQx72, {48, 96, 24, 0, 96, 0}, rc::kOk},
        {"OrnQx72NoQl72Test", kOrnQx72, {0, 0, 0, 0, 0, 99}, rc::kOk},
        {"OrnQx72QliOver", kOrnQx72, {0, 0, 25, 0, 0, 0}, rc::kArraySlotsOver},
    };
    // Each case gets a fresh model, so no state carries over from the case before.
    for (const DriveNumCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = RuleModel(c.code);
        EXPECT_EQ(DriveNum(*m, c.counts), c.result);
    }
}

// Gives one QLI pair per row from row 1: the A half on path 0 and the B half on path 1.
std::vector<std::string> QliPairs(int rows) {
    std::vector<std::string> units;
    for (int row = 1; row <= rows; ++row) {
        units.push_back("QLI.A L0," + std::to_string(row));
        units.push_back("QLI.B L1," + std::to_string(row));
    }
    return units;
}

// The controller alone with 10 QLA already fails, while 10 QLA pass the box-count check without
// it, so the save check counts the controller as a box. A half without its partner gives
// kSystemError, and QLO is not counted.
TEST(CheckDriveNumForSave, CountsTheLogicalDiagramOfOrn230) {
    const std::vector<std::string> ctl = {"ORN230 L1,0"};
    RunLayoutCases(
        {
            {"FiveQliAndTheController", kOrn230, Join({ctl, QliPairs(5)}), rc::kOk},
            {"OneMoreBoxFails", kOrn230, Join({ctl, QliPairs(5), {"QLE L0,6"}}), rc::kArraySlotsOver},
            {"LoneHalfCountsAsABox", kOrn230, Join({ctl, QliPairs(4), {"QLI.a L0,5"}}), rc::kOk},
            {"QloNotCounted", kOrn230, Join({ctl, QliPairs(5), {"QLO L0,6"}}), rc::kOk},
            {"LargeFiveQliAndTheController", kOrn230Large, Join({ctl, QliPairs(5)}), rc::kOk},
            {"HalfAWithoutB", kOrn230, Join({ctl, {"QLI.A L0,1"}}), rc::kSystemError},
            {"HalfBWithoutA", kOrn230, Join({ctl, {"QLI.B L1,1"}}), rc::kSystemError},
            {"ElevenQla", kOrn230, Join({ctl, InFillOrder(2, 2, Times(10, "QLA"))}), rc::kArraySlotsOver},
            {"ControllerAloneWithoutAnyUnit", kOrn230, {}, rc::kOk},
        },
        [](CConstCtrl_Base& m) { return m.Check_Drive_Num_For_Save(); });
}

// For ORN230, path 0 takes 5 QLA. On path 1 the controller and 4 QLA fill the limit. Five QLI
// halves on a path raise its limit, but six keep the normal one. ORN QX takes 12 QLA per path and
// does not count QL72, while ORN QX72 does count QL72.
TEST(CheckDriveNum1Path, PathTotalsWithoutMarks) {
    const std::vector<std::string> ctl = {"ORN230 L1,0"};
    RunLayoutCases(
        {
            {"Orn230AtPathLimit", kOrn230, OnPath(0, 1, Times(5, "QLA")), rc::kOk},
            {"Orn230OverPathLimit", kOrn230, OnPath(0, 1, Join({Times(5, "QLA"), {"QLE"}})),
             rc::kPathSlotsOver},
            {"Orn230ControllerCounts", kOrn230, Join({ctl, OnPath(1, 1, Times(4, "QLA"))}), rc::kOk},
            {"Orn230ControllerCountsOver", kOrn230, Join({ctl, OnPath(1, 1, Times(4, "QLA")), {"QLE L1,5"}}),
             rc::kPathSlotsOver},
            {"Orn230FiveHalvesRaiseTheLimit", kOrn230, OnPath(0, 1, Join({Times(5, "QLI.A"), {"QLE"}})),
             rc::kOk},
            {"Orn230FiveHalvesRaisedLimitOver", kOrn230,
             OnPath(0, 1, Join({Times(5, "QLI.A"), {"QLA", "QLE"}})), rc::kPathSlotsOver},
            {"Orn230SixHalvesKeepTheLimit", kOrn230, OnPath(0, 1, Times(6, "QLI.A")), rc::kPathSlotsOver},
            {"Orn230QloNotCounted", kOrn230, OnPath(0, 1, Join({Times(5, "QLA"), {"QLO"}})), rc::kOk},
            {"Orn230LargeFiveHalvesRaiseTheLimit", kOrn230Large,
             OnPath(0, 1, Join({Times(5, "QLI.A"), {"QLE"}})), rc::kOk},
            {"Orn230LargeFiveHalvesRaisedLimitOver", kOrn230Large,
             OnPath(0, 1, Join({Times(5, "QLI.A"), {"QLE", "QLE"}})), rc::kPathSlotsOver},
            {"OrnQxAtPathLimit", kOrnQx, OnPath(3, 0, Times(12, "QLA")), rc::kOk},
            {"OrnQxOverPathLimit", kOrnQx, OnPath(3, 0, Join({Times(12, "QLA"), {"QLY"}})),
             rc::kPathSlotsOver},
            {"OrnQxQl72NotCounted", kOrnQx, OnPath(3, 0, Join({Times(12, "QLA"), {"QL72"}})), rc::kOk},
            {"OrnQx72Ql72Counted", kOrnQx72, OnPath(2, 0, Join({Times(4, "QL72"), {"QLA", "QLA"}})), rc::kOk},
            {"OrnQx72Ql72CountedOver", kOrnQx72,
             OnPath(2, 0, Join({Times(4, "QL72"), {"QLA", "QLA", "QLE"}})), rc::kPathSlotsOver},
        },
        [](CConstCtrl_Base& m) { return m.Check_Drive_Num_1Path(); });
}

// Both calls pass even with counts of 99. The expected state shows that the array usable total and
// the over counts of paths 0 and 1 are rewritten, and that the totals of paths 0 and 1 are
// rewritten. Every entry and mark keeps its Before() value.
TEST(CheckDriveNumOffHdd, DisplayTotalsOfOrn230) {
    const UnitText t(StandardSettings());
    auto m = RuleModel(kOrn230);
    Place(*m, t, {"ORN230 L1,0", "QLA L0,1", "QLA L0,2", "QLI.A L0,3", "QLI.B L1,3", "QLO L1,4"});
    SetState(*m, Before());
    EXPECT_EQ(m->Check_Drive_Num_OFFHDD(99, 99, 99), rc::kOk);
    EXPECT_EQ(m->Check_Drive_Num_1Path_OFFHDD(), rc::kOk);
    EXPECT_EQ(Describe(StateOf(*m)), Describe(With(Before(), [](SlotState& s) {
                  s.usable = 24 + 48 + 48;
                  s.over = 0;
                  s.overPath = {0, 0, 3, 4};
                  s.path[0] = {72, 0};
                  s.path[1] = {48, 0};
              })));
}

// Each row gives how many leading over-limit entries the class clears. An entry counts as cleared
// when its position, both marks and unit ID are cleared. The entries after those, and all
// counters, must keep their values.
TEST(ClearOverLimitMark, ClearsTheEntriesOfTheClass) {
    const struct {
        int code;
        int entries;
    } rows[] = {{kOrn210, 2}, {kOrn230, 3}, {kOrnQx, 0}, {kOrn250, 5}, {kOrnQx72, 5}, {kR220, 0}, {kR280, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        auto m = RuleModel(row.code);
        // The logical marks are made non-zero here, since Before() leaves them at zero and a clear
        // would not show.
        const SlotState start = With(Before(), [](SlotState& s) { s.logi = {4001, 4002, 4003, 4004, 4005}; });
        SetState(*m, start);
        m->m_OverLimit_UnitID = {"#01", "#02", "#03", "#04", "#05"};
        m->Clear_Over_Limit_Mark();
        SlotState expected = start;
        for (int e = 0; e < row.entries; ++e)
            expected.pos[e] = {}, expected.logi[e] = 0, expected.physi[e] = 0;
        EXPECT_EQ(Describe(StateOf(*m)), Describe(expected));
        // Each unit ID must be empty exactly for the cleared entries.
        for (int e = 0; e < 5; ++e) EXPECT_EQ(m->m_OverLimit_UnitID[e].empty(), e < row.entries) << e;
    }
}

// The OKT models and ORN QX keep the base operations for what they do not check.
TEST(DriveSlotWalk, ModelsWithoutTheRuleChangeNothing) {
    // Even 50 QLO must pass every check here and leave the slot state exactly as seeded.
    const UnitText t(StandardSettings());
    for (int code : {kOrnQx, kR210, kR220, kR240, kR260, kR280}) {
        SCOPED_TRACE(code);
        auto m = RuleModel(code);
        Place(*m, t, InFillOrder(m->Get_Path_Num(), 0, Times(50, "QLO")));
        SetState(*m, Before());
        EXPECT_EQ(m->Check_Drive_Num_Array_slot(), rc::kOk);
        EXPECT_EQ(m->Check_Drive_Num_Path_slot(), rc::kOk);
        EXPECT_EQ(m->Check_Drive_Num_OFFHDD(0, 0, 0), rc::kOk);
        EXPECT_EQ(m->Check_Drive_Num_1Path_OFFHDD(), rc::kOk);
        EXPECT_EQ(m->Check_Drive_Num_For_Save(), rc::kOk);
        // ORN QX is left out of this check only, because it has its own path limit in the one-path
        // tests above.
        if (code != kOrnQx) {
            EXPECT_EQ(m->Check_Drive_Num_1Path(), rc::kOk);
        }
        EXPECT_EQ(Describe(StateOf(*m)), Describe(Before()));
    }
}

}  // namespace
}  // namespace model_test
