// ChainSteps.h: the steps that the logical rule chains and the physical checks of the model
// rule classes share, each run with the class's own row: the counting passes, the QLI pair
// tests, the rack fits of both diagrams, the path rules, the lone-half mark, the physical
// controller test and the physical check itself.
#pragma once

#include <functional>
#include <span>

#include "model/BoxCountRules.h"
#include "model/CConstCtrl_Base.h"
#include "model/DriveSlotRules.h"
#include "model/LimitRows.h"
#include "model/RuleChain.h"

namespace chain_steps {

using Names = slot_rules::Names;
using count_rules::BoxCounts;

// What a counting pass of the logical grid found: the box counts, and how many lone "a" halves
// it counted as whole QLI boxes.
struct LogicalCounts {
    BoxCounts boxes;
    int loneHalves = 0;
};

// Whether the "A" half at (path, row) has its second half: the first unit of the next cell that
// is not an "A" half must be a QLI "B" half or a lone "a" half.
bool HasPartnerAfter(const CConstCtrl_Base& model, const Names& names, int path, int row);
// Whether the "B" half at (path, row) has an "A" (or "a") half in the cell before.
bool HasPartnerBefore(const CConstCtrl_Base& model, int path, int row);

// Counts the boxes of the kinds in `counted` over the logical grid in fill order; QLI boxes by
// their halves, a lone "a" half as a whole box. 0, or 99 at the first QLI half without its
// partner; `counts` holds what was counted up to there.
int CountLogical(const CConstCtrl_Base& model, const Names& names, KindSet counted, LogicalCounts& counts);
// The counting pass of the models that remember a lone half: as CountLogical, and
// m_Exist_QLI_a becomes 1 once a lone "a" half has been counted (it is never set back here).
int CountLogicalFlaggingLoneHalf(CConstCtrl_Base& model, const Names& names, KindSet counted,
                                 LogicalCounts& counts);
// 99 when a QLI half of the logical grid has no partner (a lone "a" half passes), else 0.
int CheckQliPairs(const CConstCtrl_Base& model, const Names& names);

// The heights a class counts in the rack fit of the logical order.
struct LogicalFit {
    int startHeight = 0;  // what rack 0 holds before the first cell (the controller box outside the grid)
    PerKind heights;      // by unit kind
    int otherHeight = 2;  // a unit of any other type
    // QLI halves: the first ("A" after its pair test, or "a") counts heights.qli, the "B" half 0.
    // Otherwise every half counts heights.qli.
    bool qliByHalves = false;
    bool stopsAtFirstEmpty = false;  // the walk ends at the first empty cell
};
// Fills the racks in rack order with the units in logical fill order; a unit that does not fit
// starts the next rack. 0, 18 when the units need more racks than there are, 99 a QLI pair
// test failed.
int LogicalRackFit(const CConstCtrl_Base& model, const Names& names, const LogicalFit& fit);

// The heights a class counts in the rack fit of the physical diagram.
struct PhysicalFit {
    PerKind heights;      // by the kind of the first unit of a position
    int otherHeight = 2;  // a unit of any other type
};
// 18 when the units of a rack, with 2 for every empty position below its top unit, are higher
// than the rack's size; else 0.
int PhysicalRackFit(const CConstCtrl_Base& model, const Names& names, const PhysicalFit& fit);

// The box counts of every unit record of the kinds in `counted`, positions not looked at; the
// QLI records are halved, rounded down.
BoxCounts CountPhysical(const CConstCtrl_Base& model, const Names& names, KindSet counted);

// The controller box in the physical diagram, whatever the logical spot holds: 0 one controller
// box in rack 0 with no unit below it; 1 none in rack 0; 33 a second one in rack 0 or one in
// another rack; 47 a unit below it in rack 0.
int PhysicalController(const CConstCtrl_Base& model, const Names& names);

// Where a scan for empty cells expects its count of occupied cells to end.
enum class Expected {
    RecordsLessController,  // every unit record but the controller box outside the grid
    AllRecords,             // every unit record (the controller box stands in the grid)
    GroupCounts,            // the units counted on the scanned paths
};

// A balance rule between two paths: `lessCode` when the left path holds fewer units than the
// right one, `moreCode` when it holds two or more units more.
struct Balance {
    int left, right, lessCode, moreCode;
};

// A scan of the paths first..last in fill order: an empty cell met before the expected number
// of occupied cells gives codeBase + (its path - first).
struct GapScan {
    int first, last;
    Expected expected;
    int codeBase;
};

struct PathRules {
    int firstPathStart = 0;  // added to the count of path 0 (a cell the grid does not have)
    int trzFromPath = 0;     // units from this path on need the TRZ option (67); 0: no such paths
    std::span<const Balance> balance;
    std::span<const GapScan> gaps;
    bool skipsFirstCell = false;  // path 0 of row 0 is no cell
};
// The path rules: the TRZ paths, then every "fewer" rule, every "more" rule, and the gap scans.
int CheckPathRules(const CConstCtrl_Base& model, const PathRules& rules);
// The rules of the four-path models: paths 0-3 in balance, no empty cell before the last unit.
const PathRules& FourPathRules();
// One gap scan by itself (the chains of the one-path models).
int CheckGaps(const CConstCtrl_Base& model, const GapScan& scan, bool skipsFirstCell = false);

// The blue mark of the last lone "a" half in fill order: its position, and the cell id of the
// cell after it (cellBase + 1 + path + paths x row); the marks are cleared first.
void MarkLoneHalf(CConstCtrl_Base& model, int cellBase);

// What a class's physical check runs between the controller test and the rack fit.
struct PhysicalCheck {
    const char* name;  // class and method for the trace
    KindSet counted;
    std::function<int(const BoxCounts&)> boxNum;
    chain::Map boxNumMap;
    std::function<int(const BoxCounts&)> extra;  // the class's extra count rule, if any
    PhysicalFit fit;
};
// The physical check: controller test (no controller: 25), box counts, the extra rule, rack fit.
int CheckPhysicalData(const CConstCtrl_Base& model, const Names& names, const PhysicalCheck& check);

// A class's Check_Box_Num with counts of one pass.
template <class Model>
int BoxNum(const Model& model, const BoxCounts& c, int loneHalves = 0) {
    return model.Check_Box_Num(c.qla, c.qle, c.qli, c.qlo, c.qly, c.ql72, loneHalves);
}

}  // namespace chain_steps
