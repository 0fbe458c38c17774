/*
 * Checks how drag-and-drop moves treat QLI units, whose "A" and "B" halves form pairs, alongside
 * lone halves and plain boxes such as QLE and QLA. Most tests are tables handed to RunMoves with a
 * model code and a grid. Each case names a layout, the cell dragged, the cell dropped on, the
 * expected outcome and an expected unit list. On logical grids a pair fills a cell and the one
 * after it, wrapping to the next row; on physical grids both halves share one rack position. The
 * last two tests sweep every drop between the lowest cells and check that none loses, doubles or
 * splits anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/views/MoveTable.h"

namespace {

using namespace movetest;
using Kind = CellGrid::Kind;

// Message codes the refusals are expected to carry; the cases below show which layout gives which,
// e.g. an "A" half dropped where the following cell is taken gets kRightSideTaken.
constexpr int kCannotSetHere = 6633, kRightSideTaken = 6634, kCannotSetHereB = 6635, kLeftSideTaken = 6636;

// Cells are written path/row, and a row's cell 3 is followed by cell 0 of the next row.
const CellGrid kFourPath = CellGrid::Logical(Kind::FourPath);

// Two pairs: X at 0/0 and 1/0, Y at 2/1 and 3/1.
const std::vector<Unit> kTwoPairs = {{"QLI", "A", 0, 0, "#00"},
                                     {"QLI", "B", 1, 0, "#00"},
                                     {"QLI", "A", 2, 1, "#01"},
                                     {"QLI", "B", 3, 1, "#01"}};
// The same two pairs after exchanging cells: each pair moves whole and its id goes with it, #00 to
// 2/1 and 3/1, #01 to 0/0 and 1/0.
const std::vector<Unit> kTwoPairsExchanged = {{"QLI", "A", 2, 1, "#00"},
                                              {"QLI", "B", 3, 1, "#00"},
                                              {"QLI", "A", 0, 0, "#01"},
                                              {"QLI", "B", 1, 0, "#01"}};
// One pair at 0/2 and 1/2.
const std::vector<Unit> kPair = {{"QLI", "A", 0, 2, "#01"}, {"QLI", "B", 1, 2, "#01"}};

// Takes units by value so the shared tables stay untouched; the extra units go after them, in the
// order given.
std::vector<Unit> With(std::vector<Unit> units, std::initializer_list<Unit> more) {
    units.insert(units.end(), more);
    return units;
}

TEST(QliPairMoves, FourPathPairsMoveAndExchangeWhole) {
    // A half dropped on free cells carries its partner: a "B" dropped at 0/4 puts its "A" in the
    // cell before, which wraps back to 3/3. Either half of one pair dropped on either half of the
    // other swaps the pairs whole, and a half dropped on its own partner is answered with
    // kOwnOtherHalf.
    RunMoves(5, kFourPath,
             {
                 {"PairToFreeCells",
                  kPair,
                  {0, 2},
                  {2, 2},
                  kMoved,
                  {{{"QLI", "A", 2, 2, "#01"}, {"QLI", "B", 3, 2, "#01"}}}},
                 {"BHalfToFreeCellsAcrossARow",
                  kPair,
                  {1, 2},
                  {0, 4},
                  kMoved,
                  {{{"QLI", "A", 3, 3, "#01"}, {"QLI", "B", 0, 4, "#01"}}}},
                 {"AOntoA", kTwoPairs, {0, 0}, {2, 1}, kMoved, kTwoPairsExchanged},
                 {"BOntoB", kTwoPairs, {1, 0}, {3, 1}, kMoved, kTwoPairsExchanged},
                 {"AOntoTheOtherPairsB", kTwoPairs, {0, 0}, {3, 1}, kMoved, kTwoPairsExchanged},
                 {"BOntoTheOtherPairsA", kTwoPairs, {1, 0}, {2, 1}, kMoved, kTwoPairsExchanged},
                 {"AOntoItsOwnB", kPair, {0, 2}, {1, 2}, kOwnOtherHalf, {}},
                 {"BOntoItsOwnA", kPair, {1, 2}, {0, 2}, kOwnOtherHalf, {}},
                 {"PlainBoxesExchange",
                  With(kPair, {{"QLE", "", 0, 0}, {"QLA", "", 3, 5}}),
                  {0, 0},
                  {3, 5},
                  kMoved,
                  With(kPair, {{"QLA", "", 0, 0}, {"QLE", "", 3, 5}})},
             });
}

TEST(QliPairMoves, FourPathRefusalsChangeNothing) {
    const std::vector<Unit> withQle = With(kPair, {{"QLE", "", 0, 0}});
    // Each refusal comes from the cell the partner would need: A moved from 0/2 to 3/1 would put B
    // at 0/2, the cell A still holds, so kRightSideTaken; B moved from 1/2 to 2/2 needs A at 1/2,
    // giving kLeftSideTaken. No cell follows 3/20 for a B, none precedes 0/0 for an A, and a QLE
    // at 3/3 or 1/4 blocks the partner's cell the same way.
    RunMoves(5, kFourPath,
             {
                 {"OneCellBack", kPair, {0, 2}, {3, 1}, Refused(kRightSideTaken, true), {}},
                 {"OneCellOn", kPair, {1, 2}, {2, 2}, Refused(kLeftSideTaken, true), {}},
                 {"AHalfToTheLastCell", kPair, {0, 2}, {3, 20}, Refused(kCannotSetHere, true), {}},
                 {"BHalfToTheFirstCell",
                  {{"QLI", "A", 3, 4, "#02"}, {"QLI", "B", 0, 5, "#02"}},
                  {0, 5},
                  {0, 0},
                  Refused(kCannotSetHereB, true),
                  {}},
                 {"AHalfBesideABox",
                  With(kPair, {{"QLE", "", 3, 3}}),
                  {0, 2},
                  {2, 3},
                  Refused(kRightSideTaken, true),
                  {}},
                 {"BHalfBesideABox",
                  With(kPair, {{"QLE", "", 1, 4}}),
                  {1, 2},
                  {2, 4},
                  Refused(kLeftSideTaken, true),
                  {}},
                 {"BoxOntoAHalf", withQle, {0, 0}, {1, 2}, kNotBetweenQli, {}},
                 {"HalfOntoABox", withQle, {0, 2}, {0, 0}, kNotBetweenQli, {}},
             });
    // Models 6 and 4 refuse the last cell just as model 5 does.
    RunMoves(6, kFourPath,
             {{"QL72ModelLastCell", kPair, {0, 2}, {3, 20}, Refused(kCannotSetHere, true), {}}});
    RunMoves(4, kFourPath, {{"QXModelLastCell", kPair, {0, 2}, {3, 20}, Refused(kCannotSetHere, true), {}}});
}

TEST(QliPairMoves, LoneHalvesNeverSplitAPair) {
    // Y at 0/5 and 1/5; a lone "a" half at 0/3.
    const std::vector<Unit> lone = {
        {"QLI", "a", 0, 3, "#02"}, {"QLI", "A", 0, 5, "#03"}, {"QLI", "B", 1, 5, "#03"}};
    // The same lone half placed at 2/3, so a pair dropped on it lands in 2/3 and 3/3.
    const std::vector<Unit> loneAt23 = {
        {"QLI", "a", 2, 3, "#02"}, {"QLI", "A", 0, 5, "#03"}, {"QLI", "B", 1, 5, "#03"}};
    // A pair and a lone half exchange by the pair taking the lone half's cell and the next one
    // while the lone half goes to the pair's "A" cell: "a" from 0/3 onto 0/5 leaves the pair at
    // 0/3 and 1/3 and "a" at 0/5. When another pair's half stands next to the lone half (#04 at
    // 1/3 and 2/3), or no cell follows it (3/20), the expected answer is kSplitRefused.
    RunMoves(5, kFourPath,
             {
                 {"LoneHalfToFreeCells",
                  lone,
                  {0, 3},
                  {2, 6},
                  kMoved,
                  {{{"QLI", "a", 2, 6, "#02"}, {"QLI", "A", 0, 5, "#03"}, {"QLI", "B", 1, 5, "#03"}}}},
                 {"LoneHalfOntoAPairBringsThePairIn",
                  lone,
                  {0, 3},
                  {0, 5},
                  kMoved,
                  {{{"QLI", "A", 0, 3, "#03"}, {"QLI", "B", 1, 3, "#03"}, {"QLI", "a", 0, 5, "#02"}}}},
                 {"PairOntoALoneHalf",
                  loneAt23,
                  {0, 5},
                  {2, 3},
                  kMoved,
                  {{{"QLI", "A", 2, 3, "#03"}, {"QLI", "B", 3, 3, "#03"}, {"QLI", "a", 0, 5, "#02"}}}},
                 {"LoneHalfBesideAPairsHalfOntoAPair",
                  With(lone, {{"QLI", "A", 1, 3, "#04"}, {"QLI", "B", 2, 3, "#04"}}),
                  {0, 3},
                  {0, 5},
                  kSplitRefused,
                  {}},
                 {"PairOntoALoneHalfBesideAPairsHalf",
                  With(lone, {{"QLI", "A", 1, 3, "#04"}, {"QLI", "B", 2, 3, "#04"}}),
                  {0, 5},
                  {0, 3},
                  kSplitRefused,
                  {}},
                 {"PairOntoALoneBBesideAPairsB",
                  {{"QLI", "A", 1, 3, "#04"},
                   {"QLI", "B", 2, 3, "#04"},
                   {"QLI", "B", 3, 3, "#02"},
                   {"QLI", "A", 0, 5, "#03"},
                   {"QLI", "B", 1, 5, "#03"}},
                  {1, 5},
                  {3, 3},
                  kSplitRefused,
                  {}},
                 {"PairOntoALoneHalfInTheLastCell",
                  {{"QLI", "a", 3, 20, "#02"}, {"QLI", "A", 0, 5, "#03"}, {"QLI", "B", 1, 5, "#03"}},
                  {0, 5},
                  {3, 20},
                  kSplitRefused,
                  {}},
                 {"AHalfOntoABHalfWithoutItsA",
                  With(kTwoPairs, {{"QLI", "B", 1, 7, "#05"}}),
                  {0, 0},
                  {1, 7},
                  kUnchangedShown,
                  {}},
             });
}

// A lone half exchanged with a pair's half of its kind: the pair comes whole into the lone half's
// cell and the one beside it (after an "a" half, before a "B" half without its "A"), and whatever
// stood there takes the place of the pair's other half.
TEST(QliPairMoves, ALoneHalfBesideABoxTakesThePairWhole) {
    // A lone "a" half at 0/3 with a QLE after it; Y at 0/5 and 1/5.
    const std::vector<Unit> lone = {{"QLI", "a", 0, 3, "#02"},
                                    {"QLE", "", 1, 3, "#09"},
                                    {"QLI", "A", 0, 5, "#03"},
                                    {"QLI", "B", 1, 5, "#03"}};
    // The pair ends in 0/3 and 1/3, and the lone half and its QLE move together into the pair's
    // old cells, 0/5 and 1/5.
    const std::vector<Unit> pairIn = {{"QLI", "A", 0, 3, "#03"},
                                      {"QLI", "B", 1, 3, "#03"},
                                      {"QLI", "a", 0, 5, "#02"},
                                      {"QLE", "", 1, 5, "#09"}};
    // The same at 2/3, its QLE at 3/3.
    const std::vector<Unit> loneAt23 = {{"QLI", "a", 2, 3, "#02"},
                                        {"QLE", "", 3, 3, "#09"},
                                        {"QLI", "A", 0, 5, "#03"},
                                        {"QLI", "B", 1, 5, "#03"}};
    const std::vector<Unit> pairInAt23 = {{"QLI", "A", 2, 3, "#03"},
                                          {"QLI", "B", 3, 3, "#03"},
                                          {"QLI", "a", 0, 5, "#02"},
                                          {"QLE", "", 1, 5, "#09"}};
    // A "B" half at 3/3 without its "A", a QLA before it.
    const std::vector<Unit> loneB = {{"QLA", "", 2, 3, "#09"},
                                     {"QLI", "B", 3, 3, "#02"},
                                     {"QLI", "A", 0, 5, "#03"},
                                     {"QLI", "B", 1, 5, "#03"}};
    // For a lone "B" the pair fills the QLA's cell 2/3 and the B's cell 3/3, and the QLA and the B
    // go to 0/5 and 1/5.
    const std::vector<Unit> pairInBeforeB = {{"QLI", "A", 2, 3, "#03"},
                                             {"QLI", "B", 3, 3, "#03"},
                                             {"QLA", "", 0, 5, "#09"},
                                             {"QLI", "B", 1, 5, "#02"}};
    // A lone "a" half at 3/3 right before Y at 0/4 and 1/4; another lone "a" half after one.
    const std::vector<Unit> beforeY = {
        {"QLI", "a", 3, 3, "#02"}, {"QLI", "A", 0, 4, "#03"}, {"QLI", "B", 1, 4, "#03"}};
    // With the lone half right before the pair, the pair shifts back one cell to 3/3 and 0/4 and
    // the lone half lands at 1/4 after it.
    const std::vector<Unit> yFirst = {
        {"QLI", "A", 3, 3, "#03"}, {"QLI", "B", 0, 4, "#03"}, {"QLI", "a", 1, 4, "#02"}};
    const std::vector<Unit> twoLone = {{"QLI", "a", 0, 3, "#02"},
                                       {"QLI", "a", 1, 3, "#04"},
                                       {"QLI", "A", 0, 5, "#03"},
                                       {"QLI", "B", 1, 5, "#03"}};
    // A pair's "B" dropped on a lone "a", or a pair's "A" on a lone "B", is expected as
    // kUnchangedShown; each other exchange gives the same result list whichever side is dragged.
    const std::vector<MoveCase> cases = {
        {"LoneHalfBesideABoxOntoAPair", lone, {0, 3}, {0, 5}, kMoved, pairIn},
        {"LoneHalfBesideABoxOntoAPairsB", lone, {0, 3}, {1, 5}, kMoved, pairIn},
        {"PairOntoALoneHalfBesideABox", loneAt23, {0, 5}, {2, 3}, kMoved, pairInAt23},
        {"PairsBOntoALoneHalfTakesNoPart", loneAt23, {1, 5}, {2, 3}, kUnchangedShown, {}},
        {"LoneBBesideABoxOntoAPairsB", loneB, {3, 3}, {1, 5}, kMoved, pairInBeforeB},
        {"LoneBBesideABoxOntoAPairsA", loneB, {3, 3}, {0, 5}, kMoved, pairInBeforeB},
        {"PairsBOntoALoneBBesideABox", loneB, {1, 5}, {3, 3}, kMoved, pairInBeforeB},
        {"PairsAOntoALoneBTakesNoPart", loneB, {0, 5}, {3, 3}, kUnchangedShown, {}},
        {"LoneHalfOntoThePairAfterIt", beforeY, {3, 3}, {0, 4}, kMoved, yFirst},
        {"PairOntoTheLoneHalfBeforeIt", beforeY, {0, 4}, {3, 3}, kMoved, yFirst},
        {"LoneHalfBesideALoneHalfOntoAPair",
         twoLone,
         {0, 3},
         {0, 5},
         kMoved,
         {{{"QLI", "A", 0, 3, "#03"},
           {"QLI", "B", 1, 3, "#03"},
           {"QLI", "a", 0, 5, "#02"},
           {"QLI", "a", 1, 5, "#04"}}}},
    };
    // The same table must hold for models 4, 5 and 6; SCOPED_TRACE names the model in any failure.
    for (int model : {4, 5, 6}) {
        SCOPED_TRACE("model " + std::to_string(model));
        RunMoves(model, kFourPath, cases);
    }
    // Two paths: a lone "a" half at 0/2 with a QLE after it; Y across a row at 1/4 and 0/5.
    const std::vector<Unit> twoPaths = {{"ORN230", "", 1, 0},
                                        {"QLI", "a", 0, 2, "#02"},
                                        {"QLE", "", 1, 2, "#09"},
                                        {"QLI", "A", 1, 4, "#03"},
                                        {"QLI", "B", 0, 5, "#03"}};
    // On the two-path grid the pair from 1/4 and 0/5 comes into 0/2 and 1/2, and the lone half and
    // its QLE take 1/4 and 0/5.
    const std::vector<Unit> twoPathsPairIn = {{"ORN230", "", 1, 0},
                                              {"QLI", "A", 0, 2, "#03"},
                                              {"QLI", "B", 1, 2, "#03"},
                                              {"QLI", "a", 1, 4, "#02"},
                                              {"QLE", "", 0, 5, "#09"}};
    for (int model : {2, 3}) {
        SCOPED_TRACE("model " + std::to_string(model));
        RunMoves(model, CellGrid::Logical(Kind::TwoPathWideBase),
                 {
                     {"LoneHalfBesideABoxOntoAPair", twoPaths, {0, 2}, {1, 4}, kMoved, twoPathsPairIn},
                     {"PairOntoALoneHalfBesideABox", twoPaths, {1, 4}, {0, 2}, kMoved, twoPathsPairIn},
                 });
    }
}

TEST(QliPairMoves, TwoPathPairsKeepOffTheControllersCell) {
    const CellGrid grid = CellGrid::Logical(Kind::TwoPathWideBase);
    const std::vector<Unit> base = {
        {"ORN230", "", 1, 0}, {"QLI", "A", 0, 2, "#01"}, {"QLI", "B", 1, 2, "#01"}};
    // The ORN230 holds 1/0, so a "B" dropped at 0/1 has no free cell before it and gets
    // kCannotSetHereB, and a lone "B" at 0/1 cannot be exchanged with a pair. Rows here hold two
    // cells, so A at 1/3 puts B at 0/4.
    RunMoves(2, grid,
             {
                 {"AHalfToTheLastCell", base, {0, 2}, {1, 20}, Refused(kCannotSetHere, true), {}},
                 {"BHalfBesideTheController", base, {1, 2}, {0, 1}, Refused(kCannotSetHereB, true), {}},
                 {"PairAcrossARow",
                  base,
                  {0, 2},
                  {1, 3},
                  kMoved,
                  {{{"ORN230", "", 1, 0}, {"QLI", "A", 1, 3, "#01"}, {"QLI", "B", 0, 4, "#01"}}}},
                 {"HalfOntoTheController", base, {0, 2}, {1, 0}, Refused(6619, false), {}},
                 {"BHalfOntoAPairAcrossARow",
                  With(base, {{"QLI", "A", 1, 5, "#02"}, {"QLI", "B", 0, 6, "#02"}}),
                  {1, 2},
                  {1, 5},
                  kMoved,
                  {{{"ORN230", "", 1, 0},
                    {"QLI", "A", 0, 2, "#02"},
                    {"QLI", "B", 1, 2, "#02"},
                    {"QLI", "A", 1, 5, "#01"},
                    {"QLI", "B", 0, 6, "#01"}}}},
                 {"ALoneBBesideTheControllerTakesNoPair",
                  With(base, {{"QLI", "B", 0, 1, "#03"}}),
                  {1, 2},
                  {0, 1},
                  kSplitRefused,
                  {}},
             });
}

TEST(QliPairMoves, PhysicalBoxesMoveWithBothHalves) {
    const std::vector<Unit> box = {
        {"QLI", "A", 1, 0, "#01"}, {"QLI", "B", 1, 0, "#01"}, {"QLE", "", 2, 3, "#02"}, {"ORN250", "", 0, 0}};
    const std::vector<Unit> moved = {
        {"QLE", "", 1, 0, "#02"}, {"QLI", "A", 2, 3, "#01"}, {"QLI", "B", 2, 3, "#01"}, {"ORN250", "", 0, 0}};
    // Both halves of a box share one position: the box moved from 1/0 onto the QLE at 2/3 swaps
    // with it whole. A lone "B" at 1/1 without its partner is expected to give kSystemError.
    RunMoves(5, CellGrid::Physical(10, 21),
             {
                 {"BoxOntoQle", box, {1, 0}, {2, 3}, kMoved, moved},
                 {"QleOntoBox", box, {2, 3}, {1, 0}, kMoved, moved},
                 {"ControllerIntoRackOne", box, {0, 0}, {1, 4}, Refused(kCannotSetHere, false), {}},
                 {"HalfWithoutItsPartnerIsPutBack",
                  {{"QLE", "", 1, 0, "#02"}, {"QLI", "B", 1, 1, "#03"}},
                  {1, 0},
                  {1, 1},
                  kSystemError,
                  {}},
             });
    // The five-rack grid accepts a drop at 4/19.
    RunMoves(5, CellGrid::Physical(5, 20),
             {{"FiveRacks", {{"QLE", "", 1, 0}}, {1, 0}, {4, 19}, kMoved, {{{"QLE", "", 4, 19}}}}});
    // Model 2 moves the physical box the same way.
    RunMoves(2, CellGrid::Physical(3, 21), {{"TwoPathModel", box, {1, 0}, {2, 3}, kMoved, moved}});
}

TEST(QliPairMoves, TheQxModelsHalvesKeepTheirOwnIds) {
    const std::vector<Unit> boxes = {{"QLI", "A", 1, 0, "#01"},
                                     {"QLI", "B", 1, 0, "#02"},
                                     {"QLI", "A", 2, 0, "#03"},
                                     {"QLI", "B", 2, 0, "#04"},
                                     {"QLE", "", 3, 0, "#05"}};
    // In model 4 each half keeps its own id, and a swap moves the ids with their halves: the box
    // holding #01 and #02 reappears at 2/0 or 3/0 with the same ids.
    RunMoves(4, CellGrid::Physical(10, 21),
             {
                 {"TwoBoxes",
                  boxes,
                  {1, 0},
                  {2, 0},
                  kMoved,
                  {{{"QLI", "A", 1, 0, "#03"},
                    {"QLI", "B", 1, 0, "#04"},
                    {"QLI", "A", 2, 0, "#01"},
                    {"QLI", "B", 2, 0, "#02"},
                    {"QLE", "", 3, 0, "#05"}}}},
                 {"BoxAndQle",
                  boxes,
                  {3, 0},
                  {1, 0},
                  kMoved,
                  {{{"QLE", "", 1, 0, "#05"},
                    {"QLI", "A", 2, 0, "#03"},
                    {"QLI", "B", 2, 0, "#04"},
                    {"QLI", "A", 3, 0, "#01"},
                    {"QLI", "B", 3, 0, "#02"}}}},
             });
}

// The units as boxes, wherever they stand: a move neither loses nor doubles one.
std::vector<std::string> Boxes(const std::vector<UnitRecord>& units) {
    // Each unit becomes its type, QLI_ID and UnitID joined with slashes, and sorting makes the
    // list independent of order and position, so equal lists mean the move kept every unit exactly
    // once.
    std::vector<std::string> boxes;
    for (const UnitRecord& u : units) boxes.push_back(u.UnitData + "/" + u.QLI_ID + "/" + u.UnitID);
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

// Every QLI half at a physical position has its partner there.
bool BoxesWhole(const CConstCtrl_Base& model) {
    for (const UnitRecord& u : model.m_ConstData) {
        // Units whose QLI_ID is neither half are not checked; each half looks up its own position
        // with 0 for an "A" and 1 for another half, and a negative result fails the whole model.
        if (u.QLI_ID != kQliHalfA && u.QLI_ID != kQliHalfB) continue;
        if (model.Search_Physical_Data_QLI(u.P_RackNo, u.P_Height, u.QLI_ID == kQliHalfA ? 0 : 1) < 0)
            return false;
    }
    return true;
}

// Every drop between the lowest cells (ids from the diagram's first) of a layout of pairs, lone
// halves and plain boxes, with the list as given: it either is refused with the unit list as it
// was, or keeps every box once and every pair whole.
void SweepAllDrops(int modelCode, CellGrid grid, const std::vector<Unit>& layout, int cells,
                   bool bFirst = false) {
    const CIniSetting names = EnglishNames();
    const bool physical = !grid.IsLogical();
    // Cell ids start at 5000 on a physical grid and 4000 on a logical one, so from = 3 is id 5003
    // or 4003.
    const int base = physical ? 5000 : 4000;
    std::vector<UnitRecord> before = Records(layout, physical);
    // With bFirst the records are reordered by BHalvesFirst, so the same layout is also tried in
    // that order.
    if (bFirst) before = BHalvesFirst(before, physical);
    int moved = 0, refused = 0;
    for (int from = 0; from < cells; ++from) {
        for (int to = 0; to < cells; ++to) {
            const int fromId = base + from, toId = base + to;
            // Drops onto the same cell are skipped, as are ids the grid has no position for.
            if (from == to || !grid.PositionOf(fromId) || !grid.PositionOf(toId)) continue;
            SCOPED_TRACE(std::to_string(fromId) + " onto " + std::to_string(toId));
            // A fresh model for each drop keeps every drop independent of the ones swept before
            // it.
            std::unique_ptr<CConstCtrl_Base> model = CreateModelWithSettings(modelCode, names);
            model->m_ConstData = before;
            MoveRules rules(*model, modelCode, names, grid);
            const MoveOutcome outcome = rules.DragAndDrop(fromId, toId);
            // A result of 1 counts as a refusal, which must leave the list exactly as it was.
            if (outcome.result == 1) {
                ++refused;
                EXPECT_EQ(model->m_ConstData, before);
                continue;
            }
            // Only drops that changed the list count as moves; an accepted drop that changes
            // nothing still gets the box and pair checks.
            moved += model->m_ConstData != before ? 1 : 0;
            EXPECT_EQ(Boxes(model->m_ConstData), Boxes(before));
            EXPECT_TRUE(physical ? BoxesWhole(*model) : PairsWhole(*model));
        }
    }
    // The layout gives both kinds of answer.
    EXPECT_GT(moved, 0);
    EXPECT_GT(refused, 0);
}

TEST(QliPairMoves, NoDropLosesABoxOrSplitsAPair) {
    const std::vector<Unit> fourPaths = {{"QLI", "A", 0, 0, "#00"}, {"QLI", "B", 1, 0, "#00"},
                                         {"QLE", "", 2, 0, "#01"},  {"QLI", "A", 3, 0, "#02"},
                                         {"QLI", "B", 0, 1, "#02"}, {"QLI", "a", 2, 1, "#03"},
                                         {"QLA", "", 0, 2, "#04"},  {"QLI", "A", 2, 2, "#05"},
                                         {"QLI", "B", 3, 2, "#05"}, {"QLI", "a", 3, 3, "#06"}};
    const std::vector<Unit> twoPaths = {{"ORN230", "", 1, 0},      {"QLI", "A", 0, 1, "#00"},
                                        {"QLI", "B", 1, 1, "#00"}, {"QLI", "a", 0, 2, "#01"},
                                        {"QLE", "", 1, 3, "#02"},  {"QLI", "A", 1, 4, "#03"},
                                        {"QLI", "B", 0, 5, "#03"}};
    // Lone "a" halves beside a box, right before a pair, before a pair's "B" half and before
    // another lone half.
    const std::vector<Unit> besideBoxes = {
        {"QLI", "a", 0, 0, "#00"}, {"QLE", "", 1, 0, "#01"},  {"QLI", "A", 2, 0, "#02"},
        {"QLI", "B", 3, 0, "#02"}, {"QLI", "a", 0, 1, "#03"}, {"QLI", "A", 1, 1, "#04"},
        {"QLI", "B", 2, 1, "#04"}, {"QLI", "a", 3, 1, "#05"}, {"QLI", "a", 0, 2, "#06"},
        {"QLA", "", 1, 2, "#07"},  {"QLI", "A", 3, 2, "#08"}, {"QLI", "B", 0, 3, "#08"},
        {"QLI", "a", 1, 3, "#09"}, {"QLE", "", 2, 3, "#10"},  {"QLI", "A", 0, 4, "#11"},
        {"QLI", "B", 1, 4, "#11"}};
    const std::vector<Unit> twoPathsBesideBoxes = {
        {"ORN230", "", 1, 0},      {"QLI", "a", 0, 1, "#00"}, {"QLE", "", 1, 1, "#01"},
        {"QLI", "A", 0, 2, "#02"}, {"QLI", "B", 1, 2, "#02"}, {"QLI", "a", 0, 3, "#03"},
        {"QLI", "A", 1, 3, "#04"}, {"QLI", "B", 0, 4, "#04"}, {"QLA", "", 1, 4, "#05"}};
    // Each layout is swept in both orders: 20 cells on the four-path grid and 12 on the two-path
    // one.
    for (bool bFirst : {false, true}) {
        SCOPED_TRACE(OrderName(bFirst));
        SweepAllDrops(5, kFourPath, fourPaths, 20, bFirst);
        SweepAllDrops(2, CellGrid::Logical(Kind::TwoPathWideBase), twoPaths, 12, bFirst);
        SweepAllDrops(5, kFourPath, besideBoxes, 20, bFirst);
        SweepAllDrops(2, CellGrid::Logical(Kind::TwoPathWideBase), twoPathsBesideBoxes, 12, bFirst);
    }
}

TEST(QliPairMoves, NoPhysicalDropLosesABoxOrAHalf) {
    // The ORN QX's halves keep ids of their own; the ORN250's share the box's id.
    const std::vector<Unit> ownIds = {{"ORN QX", "", 0, 0},      {"QLI", "A", 0, 1, "#00"},
                                      {"QLI", "B", 0, 1, "#01"}, {"QLE", "", 0, 2, "#02"},
                                      {"QLI", "A", 1, 0, "#03"}, {"QLI", "B", 1, 0, "#04"},
                                      {"QLA", "", 1, 3, "#05"}};
    const std::vector<Unit> sharedIds = {{"ORN250", "", 0, 0},      {"QLI", "A", 0, 1, "#00"},
                                         {"QLI", "B", 0, 1, "#00"}, {"QLE", "", 0, 2, "#01"},
                                         {"QLI", "A", 1, 0, "#02"}, {"QLI", "B", 1, 0, "#02"},
                                         {"QLA", "", 1, 3, "#03"}};
    for (bool bFirst : {false, true}) {
        SCOPED_TRACE(OrderName(bFirst));
        // 25 cells on each physical grid: model 4 for halves with ids of their own, model 5 for
        // halves sharing the box's id.
        SweepAllDrops(4, CellGrid::Physical(10, 21), ownIds, 25, bFirst);
        SweepAllDrops(5, CellGrid::Physical(10, 21), sharedIds, 25, bFirst);
    }
}

}  // namespace
