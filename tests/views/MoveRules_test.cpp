/*
 * Checks MoveRules::DragAndDrop for each controller family through RunMoves tables. Each case lays
 * out units, drags from one cell to another, and expects an outcome and the units afterwards. The
 * families differ in which unit names count as their controller and where that controller may
 * stay. In the logical view it keeps a fixed controller cell. In the physical view it stays in
 * rack 0. A dispatch sweep pairs every model code from 0 to 13 with every controller name. The
 * last test checks that drops which name no usable cell return a quiet outcome and leave the
 * records untouched.
 */
#include "views/MoveRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/views/MoveTable.h"

namespace {

using namespace movetest;
using Kind = CellGrid::Kind;

// Message numbers the refused outcomes carry, as the cases below expect them: one for a controller
// held in its logical cell, the other for the remaining refused placements.
constexpr int kControllerMoved = 6619, kCannotSetHere = 6633;

// Grids built once and shared by the tests. RunMoves turns each case's (column, height) into a
// cell id through the grid it is given.
const CellGrid kOnePath = CellGrid::Logical(Kind::OnePath);
const CellGrid kTwoRacks = CellGrid::Physical(2, 21);

// Code 0 on one path with the ORN210 controller at (0, 0). The controller can neither be dragged
// away nor covered, while other boxes move or swap. A drag that starts on an empty cell moves the
// box at the target back into the start cell.
TEST(MoveRulesXS, LogicalMovesKeepTheControllerInItsCell) {
    const std::vector<Unit> base = {{"ORN210", "", 0, 0}, {"QLE", "", 0, 1}, {"QLA", "", 0, 2}};
    // kUnchangedShown has the same fields as kMoved. What sets the empty-onto-empty case apart is
    // its empty after, which makes RunMoves demand the unit list exactly as laid out.
    RunMoves(0, kOnePath,
             {
                 {"ControllerStays", base, {0, 0}, {0, 5}, Refused(kControllerMoved, false), {}},
                 {"NothingOntoTheController", base, {0, 1}, {0, 0}, Refused(kControllerMoved, false), {}},
                 {"BoxToAnEmptyCell",
                  base,
                  {0, 1},
                  {0, 5},
                  kMoved,
                  {{{"ORN210", "", 0, 0}, {"QLE", "", 0, 5}, {"QLA", "", 0, 2}}}},
                 {"TwoBoxesExchange",
                  base,
                  {0, 2},
                  {0, 1},
                  kMoved,
                  {{{"ORN210", "", 0, 0}, {"QLA", "", 0, 1}, {"QLE", "", 0, 2}}}},
                 {"EmptyOntoEmpty", base, {0, 7}, {0, 8}, kUnchangedShown, {}},
                 {"EmptyOntoABoxMovesTheBox",
                  base,
                  {0, 9},
                  {0, 2},
                  kMoved,
                  {{{"ORN210", "", 0, 0}, {"QLE", "", 0, 1}, {"QLA", "", 0, 9}}}},
             });
}

// With no controller unit placed, a box in the controller's cell (0, 0) may leave only for an
// empty cell, and no box may be dropped onto it. Both refusals carry kCannotSetHere rather than
// kControllerMoved. Dragging from the empty (0, 4) onto it moves the box out to (0, 4).
TEST(MoveRulesXS, ABoxInTheControllersCellOnlyGoesToAnEmptyCell) {
    const std::vector<Unit> base = {{"QLE", "", 0, 0}, {"QLA", "", 0, 1}};
    RunMoves(0, kOnePath,
             {
                 {"ToABox", base, {0, 0}, {0, 1}, Refused(kCannotSetHere, false), {}},
                 {"ABoxOntoIt", base, {0, 1}, {0, 0}, Refused(kCannotSetHere, false), {}},
                 {"ToAnEmptyCell", base, {0, 0}, {0, 4}, kMoved, {{{"QLE", "", 0, 4}, {"QLA", "", 0, 1}}}},
                 {"EmptyOntoIt", base, {0, 4}, {0, 0}, kMoved, {{{"QLE", "", 0, 4}, {"QLA", "", 0, 1}}}},
             });
}

// Code 1 on two racks: the controller may swap places inside rack 0, here with QLE at height 4,
// but may not enter rack 1. A rack 1 box may not be dropped onto it either, since that exchange
// would put the controller into rack 1.
TEST(MoveRulesXS, PhysicalMovesKeepTheControllerInRackZero) {
    const std::vector<Unit> base = {{"ORN210", "", 0, 0}, {"QLE", "", 0, 4}, {"QLA", "", 1, 2}};
    RunMoves(1, kTwoRacks,
             {
                 {"ControllerInsideRackZero",
                  base,
                  {0, 0},
                  {0, 4},
                  kMoved,
                  {{{"QLE", "", 0, 0}, {"ORN210", "", 0, 4}, {"QLA", "", 1, 2}}}},
                 {"ControllerIntoRackOne", base, {0, 0}, {1, 0}, Refused(kCannotSetHere, false), {}},
                 {"RackOneBoxOntoController", base, {1, 2}, {0, 0}, Refused(kCannotSetHere, false), {}},
                 {"RackOneBoxIntoRackZero",
                  base,
                  {1, 2},
                  {0, 7},
                  kMoved,
                  {{{"ORN210", "", 0, 0}, {"QLE", "", 0, 4}, {"QLA", "", 0, 7}}}},
             });
}

// The wide-base grid puts the controller cell at (1, 0), not (0, 0). The same two refusals hold
// there, and other boxes still move, here into path 1 beside the controller.
TEST(MoveRulesS, TheControllerHoldsTheWideCell) {
    const CellGrid grid = CellGrid::Logical(Kind::TwoPathWideBase);
    const std::vector<Unit> base = {{"ORN230", "", 1, 0}, {"QLE", "", 0, 1}};
    RunMoves(2, grid,
             {
                 {"ControllerStays", base, {1, 0}, {1, 3}, Refused(kControllerMoved, false), {}},
                 {"NothingOntoTheController", base, {0, 1}, {1, 0}, Refused(kControllerMoved, false), {}},
                 {"BoxesMove", base, {0, 1}, {1, 1}, kMoved, {{{"ORN230", "", 1, 0}, {"QLE", "", 1, 1}}}},
             });
}

// Code 9 holds either OKT name in (0, 0) of the logical view, while an ordinary box beside it
// still moves.
TEST(MoveRulesPQS, EitherControllerNameStays) {
    RunMoves(
        9, kOnePath,
        {
            {"OwnName", {{"OKT R220", "", 0, 0}}, {0, 0}, {0, 3}, Refused(kControllerMoved, false), {}},
            {"SiblingName", {{"OKT R210", "", 0, 0}}, {0, 0}, {0, 3}, Refused(kControllerMoved, false), {}},
            {"BoxMoves",
             {{"OKT R220", "", 0, 0}, {"QLE", "", 0, 1}},
             {0, 1},
             {0, 2},
             kMoved,
             {{{"OKT R220", "", 0, 0}, {"QLE", "", 0, 2}}}},
        });
    // Code 7 on two racks keeps the sibling name R220 in rack 0 as well.
    RunMoves(7, kTwoRacks,
             {
                 {"SiblingNameLeavesNoRack",
                  {{"OKT R220", "", 0, 0}},
                  {0, 0},
                  {1, 0},
                  Refused(kCannotSetHere, false),
                  {}},
             });
}

// Code 11 has no logical controller cell, so logical drags swap two boxes or send a box up to
// height 20 of path 1 without refusal.
TEST(MoveRulesPQM, LogicalMovesAreNeverRefused) {
    const std::vector<Unit> base = {{"QLE", "", 0, 0}, {"QLA", "", 1, 0}, {"QLY", "", 0, 1}};
    RunMoves(11, CellGrid::Logical(Kind::TwoPath),
             {
                 {"BoxOntoABox",
                  base,
                  {0, 0},
                  {1, 0},
                  kMoved,
                  {{{"QLA", "", 0, 0}, {"QLE", "", 1, 0}, {"QLY", "", 0, 1}}}},
                 {"BoxToTheTop",
                  base,
                  {0, 1},
                  {1, 20},
                  kMoved,
                  {{{"QLE", "", 0, 0}, {"QLA", "", 1, 0}, {"QLY", "", 1, 20}}}},
             });
    // In a ten-rack physical view, OKT R240 still may not leave rack 0.
    RunMoves(12, CellGrid::Physical(10, 21),
             {
                 {"SiblingControllerLeavesNoRack",
                  {{"OKT R240", "", 0, 0}},
                  {0, 0},
                  {3, 0},
                  Refused(kCannotSetHere, false),
                  {}},
             });
}

// Code 13: on eight paths a box in path 5 swaps with one in path 0. Physically, OKT R280 may move
// within rack 0, from height 0 to 9, but not into rack 1.
TEST(MoveRulesPQH, EightPathMovesAndTheControllersRack) {
    RunMoves(13, CellGrid::Logical(Kind::EightPath),
             {
                 {"AcrossTheHalves",
                  {{"QLE", "", 5, 2}, {"QLA", "", 0, 0}},
                  {5, 2},
                  {0, 0},
                  kMoved,
                  {{{"QLA", "", 5, 2}, {"QLE", "", 0, 0}}}},
             });
    RunMoves(13, CellGrid::Physical(10, 21),
             {
                 {"ControllerIntoRackOne",
                  {{"OKT R280", "", 0, 0}},
                  {0, 0},
                  {1, 0},
                  Refused(kCannotSetHere, false),
                  {}},
                 {"ControllerInsideRackZero",
                  {{"OKT R280", "", 0, 0}},
                  {0, 0},
                  {0, 9},
                  kMoved,
                  {{{"OKT R280", "", 0, 9}}}},
             });
}

// Every model code picks its family: its own controller names (and only those) stay in rack 0
// of the physical diagram and, where the family has one, in the logical controller cell.
TEST(MoveRulesDispatch, EachModelCodeKnowsItsControllers) {
    // Every controller name of all families. Each row below says which of them its code owns.
    const std::vector<std::string> kAllNames = {"ORN210",   "ORN230",   "ORN250",   "ORN QX",  "OKT R210",
                                                "OKT R220", "OKT R240", "OKT R260", "OKT R280"};
    // One model code's family: its physical grid, its logical grid when it has a controller cell,
    // that cell, and the names it keeps as controllers.
    struct Row {
        int code;
        CellGrid physical;
        std::optional<CellGrid> logical;  // the grid of a family with a logical controller cell
        Cell spot;
        std::vector<std::string> own;
    };
    const CellGrid tenRacks = CellGrid::Physical(10, 21);
    const CellGrid wide = CellGrid::Logical(Kind::TwoPathWideBase);
    // Rows with no logical grid leave spot at its default; their logical cases are built but never
    // run.
    const Row kRows[] = {
        {0, kTwoRacks, kOnePath, {0, 0}, {"ORN210"}},
        {1, kTwoRacks, kOnePath, {0, 0}, {"ORN210"}},
        {2, CellGrid::Physical(3, 21), wide, {1, 0}, {"ORN230"}},
        {3, CellGrid::Physical(3, 21), wide, {1, 0}, {"ORN230"}},
        {4, tenRacks, std::nullopt, {}, {"ORN QX"}},
        {5, tenRacks, std::nullopt, {}, {"ORN250"}},
        {6, tenRacks, std::nullopt, {}, {"ORN QX"}},
        {7, kTwoRacks, kOnePath, {0, 0}, {"OKT R210", "OKT R220"}},
        {8, kTwoRacks, kOnePath, {0, 0}, {"OKT R210", "OKT R220"}},
        {9, kTwoRacks, kOnePath, {0, 0}, {"OKT R210", "OKT R220"}},
        {10, kTwoRacks, kOnePath, {0, 0}, {"OKT R210", "OKT R220"}},
        {11, tenRacks, std::nullopt, {}, {"OKT R240", "OKT R260"}},
        {12, tenRacks, std::nullopt, {}, {"OKT R240", "OKT R260"}},
        {13, tenRacks, std::nullopt, {}, {"OKT R280"}},
    };
    // For each code, every name is tried as a lone unit. Physically it is dragged from rack 0,
    // height 0 to rack 1, height 0. Logically it goes from the code's spot to (0, 5). An owned
    // name must be refused with the list unchanged. Any other name is an ordinary box and must
    // land at the target. For example, code 2 refuses ORN230 in both views but moves ORN210 from
    // (1, 0) to (0, 5).
    for (const Row& row : kRows) {
        SCOPED_TRACE("model code " + std::to_string(row.code));
        std::vector<MoveCase> physical, logical;
        for (const std::string& name : kAllNames) {
            const bool own = std::find(row.own.begin(), row.own.end(), name) != row.own.end();
            // MoveCase stores the name as a const char* into kAllNames, which must outlive the
            // RunMoves calls below.
            physical.push_back({name.c_str(),
                                {{name, "", 0, 0}},
                                {0, 0},
                                {1, 0},
                                own ? Refused(kCannotSetHere, false) : kMoved,
                                own ? std::nullopt : std::optional<std::vector<Unit>>{{{name, "", 1, 0}}}});
            logical.push_back({name.c_str(),
                               {{name, "", row.spot.column, row.spot.height}},
                               row.spot,
                               {0, 5},
                               own ? Refused(kControllerMoved, false) : kMoved,
                               own ? std::nullopt : std::optional<std::vector<Unit>>{{{name, "", 0, 5}}}});
        }
        RunMoves(row.code, row.physical, physical);
        if (row.logical) RunMoves(row.code, *row.logical, logical);
    }
}

// Drops that the one-path logical view cannot resolve into a move must return result 1 with no
// message and no rewrite, and leave the records as they were.
TEST(MoveRulesBadInput, ADropThatNamesNoCellOfTheViewMovesNothing) {
    const CIniSetting names = EnglishNames();
    std::unique_ptr<CConstCtrl_Base> model = CreateModelWithSettings(0, names);
    // Logical records (physical false): one QLE at path 0, height 1.
    model->m_ConstData = Records({{"QLE", "", 0, 1}}, false);
    // The same model serves every case, so comparing with this copy after each drop also catches a
    // change left behind by an earlier case.
    const std::vector<UnitRecord> before = model->m_ConstData;
    MoveRules rules(*model, 0, names, kOnePath);
    const MoveOutcome quiet{1, 0, false, false};
    struct Case {
        const char* name;
        int from, to;
    };
    // Each id pair is labelled by its case name. Whichever way the drop fails to name a move, the
    // same quiet outcome is expected.
    const Case kCases[] = {{"NoTarget", 4001, 0},
                           {"OtherDiagram", 4001, 5001},
                           {"OutsideTheGrid", 4001, 4021},
                           {"ItsOwnCell", 4001, 4001},
                           {"PhysicalOnLogicalView", 5001, 5002}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules.DragAndDrop(c.from, c.to), quiet);
        EXPECT_EQ(model->m_ConstData, before);
    }
    // Code 14 lies past the 0 to 13 of the dispatch table. A drop between two ids of the one-path
    // view must still return the quiet outcome.
    MoveRules unknown(*model, 14, names, kOnePath);
    EXPECT_EQ(unknown.DragAndDrop(4001, 4002), quiet);
}

}  // namespace
