/*
 * Supplies the shared steps of the rule chains. The logical cells are walked in fill order, each
 * row across every path before the next row. Boxes are counted by kind, with QLI halves paired.
 * Unit heights are fitted into rack sizes, once by logical order and once by physical positions.
 * There are also checks on where the controller stands, on gaps in the paths and on the balance
 * between paths. CheckPhysicalData chains these steps through chain::Run, sharing one BoxCounts
 * between them.
 */
#include "model/ChainSteps.h"

#include <algorithm>
#include <vector>

#include "model/ResultCodes.h"

namespace chain_steps {
namespace {

constexpr int kGapHeight = 2;  // an empty position below the top unit of a rack

using slot_rules::KindAt;

// The counter of a drive box kind (QLI boxes by their records until the caller halves them);
// null for any other kind.
int* CounterOf(BoxCounts& n, UnitKind kind) {
    // QLI counts one per record; the caller halves the count.
    switch (kind) {
        case UnitKind::Qla:
            return &n.qla;
        case UnitKind::Qle:
            return &n.qle;
        case UnitKind::Qli:
            return &n.qli;
        case UnitKind::Qlo:
            return &n.qlo;
        case UnitKind::Qly:
            return &n.qly;
        case UnitKind::Ql72:
            return &n.ql72;
        // Controller and Other have no counter, so callers skip them.
        default:
            break;
    }
    return nullptr;
}

int HeightOf(const PerKind& heights, int otherHeight, UnitKind kind) {
    // Other has its own height in the fit; every other kind reads it from heights.
    return kind == UnitKind::Other ? otherHeight : heights.Of(kind);
}

// What a cell visitor returns to end the walk without a failure.
constexpr int kStop = -1;

// Calls visit(path, row, index) for the cells of paths first..last in fill order, with the index
// of the cell's first unit or -1, until it returns non-zero; returns that code, or 0 at the end
// or after kStop.
template <class Visit>
int ForEachCell(const CConstCtrl_Base& model, int firstPath, int lastPath, Visit&& visit) {
    // Rows are the outer loop. With two paths, the order is (0,0), (1,0), (0,1), (1,1) and so on.
    for (int row = 0; row <= kTopRow; ++row)
        for (int path = firstPath; path <= lastPath; ++path)
            if (const int code = visit(path, row, model.Search_Logical_Data(path, row)); code != rc::kOk)
                return code == kStop ? rc::kOk : code;
    return rc::kOk;
}

template <class Visit>
int ForEachCell(const CConstCtrl_Base& model, Visit&& visit) {
    // If Get_Path_Num is 0, lastPath is -1 and no cell is visited.
    return ForEachCell(model, 0, model.Get_Path_Num() - 1, visit);
}

// The height a QLI half counts in a fit by halves: the first half its pair's, the second none.
// -1 when an "A" half has no partner.
int QliHalfHeight(const CConstCtrl_Base& model, const Names& names, const UnitRecord& unit, int height) {
    // A lone A half counts its full height. An A half with a partner counts the full height, its B
    // half counts 0, and an A half without a partner gives -1.
    if (unit.QLI_ID == kQliLoneA) return height;
    if (unit.QLI_ID != kQliHalfA) return 0;
    return HasPartnerAfter(model, names, unit.L_PathNo, unit.L_Height) ? height : -1;
}

}  // namespace

bool HasPartnerAfter(const CConstCtrl_Base& model, const Names& names, int path, int row) {
    // path and row are copies, so NextCell only moves the local cell to where the partner should
    // be.
    if (model.Search_Logical_Data_QLI(path, row, 0) == -1) return false;
    // The search also takes a unit of any type there; the second half must be a QLI half.
    model.NextCell(path, row);
    for (const UnitRecord& unit : model.m_ConstData) {
        // Only the first record at that cell that is not an A half decides the result.
        if (unit.L_PathNo != path || unit.L_Height != row || unit.QLI_ID == kQliHalfA) continue;
        return unit.UnitData == names.settings.m_DRIVE_BOX3 &&
               (unit.QLI_ID == kQliHalfB || unit.QLI_ID == kQliLoneA);
    }
    return false;
}

bool HasPartnerBefore(const CConstCtrl_Base& model, int path, int row) {
    return model.Search_Logical_Data_QLI(path, row, 1) != -1;
}

int CountLogical(const CConstCtrl_Base& model, const Names& names, KindSet counted, LogicalCounts& counts) {
    // The counts start from zero on every call.
    counts = {};
    BoxCounts& n = counts.boxes;
    const int code = ForEachCell(model, [&](int path, int row, int i) {
        if (i < 0) return rc::kOk;
        const UnitKind kind = KindAt(model, names, i);
        if ((counted & KindBit(kind)) == 0) return rc::kOk;
        if (kind != UnitKind::Qli) {
            if (int* counter = CounterOf(n, kind)) ++*counter;
            return rc::kOk;
        }
        const std::string& half = model.m_ConstData[i].QLI_ID;
        if (half == kQliLoneA) {
            // A lone A half adds two records, so it counts as one box after the halving.
            n.qli += 2;
            ++counts.loneHalves;
            return rc::kOk;
        }
        const bool paired =
            half == kQliHalfA ? HasPartnerAfter(model, names, path, row) : HasPartnerBefore(model, path, row);
        // An unpaired half ends the walk, but the halving below still runs.
        if (!paired) return rc::kSystemError;
        ++n.qli;
        return rc::kOk;
    });
    // For example, one A/B pair plus one lone A half gives 4 records, which is 2 boxes.
    n.qli /= 2;
    return code;
}

int CountLogicalFlaggingLoneHalf(CConstCtrl_Base& model, const Names& names, KindSet counted,
                                 LogicalCounts& counts) {
    const int code = CountLogical(model, names, counted, counts);
    // This only sets the flag; it never clears it.
    if (counts.loneHalves > 0) model.m_Exist_QLI_a = 1;
    return code;
}

int CheckQliPairs(const CConstCtrl_Base& model, const Names& names) {
    LogicalCounts unused;
    // Only QLI records are counted; the counts are thrown away and only the pairing result is
    // kept.
    return CountLogical(model, names, KindBit(UnitKind::Qli), unused);
}

int LogicalRackFit(const CConstCtrl_Base& model, const Names& names, const LogicalFit& fit) {
    const int racks = model.GetRackNum();
    int rack = 0;
    // startHeight preloads rack 0 with units that are not in the grid, such as a controller
    // outside the grid.
    int used = fit.startHeight;
    return ForEachCell(model, [&](int, int, int i) {
        // An empty cell ends the fit only when stopsAtFirstEmpty is set; otherwise it is skipped.
        if (i < 0) return fit.stopsAtFirstEmpty ? kStop : rc::kOk;
        const UnitKind kind = KindAt(model, names, i);
        int height = HeightOf(fit.heights, fit.otherHeight, kind);
        if (kind == UnitKind::Qli && fit.qliByHalves) {
            height = QliHalfHeight(model, names, model.m_ConstData[i], height);
            if (height < 0) return rc::kSystemError;
        }
        // A zero height, such as a second QLI half, uses no space and never moves to the next
        // rack.
        if (height == 0) return rc::kOk;
        used += height;
        // Example: rack 0 of size 10, start 4 and 2-unit boxes give 6, 8, 10. The next box makes
        // 12, so the fit moves to rack 1 with 2 used. A unit taller than every rack goes past the
        // last rack.
        while (rack < racks && used > model.GetRackUnitSize(rack)) {
            ++rack;
            used = height;
        }
        return rack >= racks ? rc::kRackOver : rc::kOk;
    });
}

int PhysicalRackFit(const CConstCtrl_Base& model, const Names& names, const PhysicalFit& fit) {
    for (int rack = 0; rack < model.GetRackNum(); ++rack) {
        const int size = model.GetRackUnitSize(rack);
        int sum = 0;
        bool unitAbove = false;
        // The scan goes from top to bottom. Empty positions above the highest unit are free; each
        // empty position below it adds kGapHeight.
        for (int position = kTopPosition; position >= 0; --position) {
            const int i = model.Search_Physical_Data(rack, position);
            if (i >= 0) {
                sum += HeightOf(fit.heights, fit.otherHeight, KindAt(model, names, i));
                unitAbove = true;
            } else if (unitAbove) {
                sum += kGapHeight;
            }
        }
        if (sum > size) return rc::kRackOver;
    }
    return rc::kOk;
}

BoxCounts CountPhysical(const CConstCtrl_Base& model, const Names& names, KindSet counted) {
    BoxCounts n;
    // Every record is counted, whatever its position, but only for kinds in counted.
    for (int i = 0; i < static_cast<int>(model.m_ConstData.size()); ++i)
        if (const UnitKind kind = KindAt(model, names, i); (counted & KindBit(kind)) != 0)
            ++*CounterOf(n, kind);
    n.qli /= 2;
    return n;
}

int PhysicalController(const CConstCtrl_Base& model, const Names& names) {
    // Only rack 0 is scanned, from the bottom up. The result stays kNoController until a
    // controller box is found.
    int result = rc::kNoController;
    bool unitBelow = false;
    for (int position = 0; position <= kTopPosition; ++position) {
        const int i = model.Search_Physical_Data(0, position);
        if (i < 0) continue;
        if (KindAt(model, names, i) != UnitKind::Controller) {
            // A unit counts as below only if it comes before the first controller box.
            if (result != rc::kOk) unitBelow = true;  // before the first controller box
            continue;
        }
        // A second controller box in rack 0 fails before the below-check runs.
        if (result == rc::kOk) return rc::kSecondController;
        if (unitBelow) return rc::kBoxBelowController;
        result = rc::kOk;
    }
    // A controller box in another rack would take a second logical spot.
    for (const UnitRecord& unit : model.m_ConstData)
        if (unit.P_RackNo > 0 && unit.UnitData == names.controller) return rc::kSecondController;
    return result;
}

int CheckGaps(const CConstCtrl_Base& model, const GapScan& scan, bool skipsFirstCell, int groupCount) {
    int expected = groupCount;
    const int records = static_cast<int>(model.m_ConstData.size());
    // The scan's Expected choice overrides groupCount. For example, 5 records with
    // RecordsLessController expect 4 units.
    if (scan.expected == Expected::AllRecords) expected = records;
    if (scan.expected == Expected::RecordsLessController) expected = records - 1;
    int seen = 0;
    return ForEachCell(model, scan.first, scan.last, [&](int path, int row, int i) {
        // With skipsFirstCell set, the controller's cell (0, 0) is neither counted nor treated as
        // a gap.
        if (skipsFirstCell && path == 0 && row == 0) return rc::kOk;
        if (i >= 0) {
            ++seen;
            return rc::kOk;
        }
        // An empty cell is fine only once every expected unit has been seen. A gap on path 1 of a
        // scan that starts at path 0 returns codeBase + 1.
        return seen != expected ? scan.codeBase + path - scan.first : rc::kOk;
    });
}

int CheckGaps(const CConstCtrl_Base& model, const GapScan& scan, bool skipsFirstCell) {
    return CheckGaps(model, scan, skipsFirstCell, 0);
}

int CheckPathRules(const CConstCtrl_Base& model, const PathRules& rules) {
    // A negative path count gives an empty vector, and so no checks.
    std::vector<int> units(static_cast<std::size_t>(std::max(model.Get_Path_Num(), 0)), 0);
    for (int path = 0; path < static_cast<int>(units.size()); ++path) {
        for (const UnitRecord& unit : model.m_ConstData)
            if (unit.L_PathNo == path && unit.L_Height >= 0 && unit.L_Height <= kTopRow) ++units[path];
        if (rules.trzFromPath > 0 && path >= rules.trzFromPath && units[path] > 0 &&
            model.Get_ONOFF_TRZ() != 1)
            return rc::kTrzPathUnused;
    }
    // firstPathStart adds units to path 0 that have no record there.
    if (!units.empty()) units[0] += rules.firstPathStart;
    const auto count = [&](int path) { return path < static_cast<int>(units.size()) ? units[path] : 0; };
    // All less-than checks run before any more-than check, so left must lie between right and
    // right + 1. For example, 3 against 4 gives lessCode and 5 against 3 gives moreCode.
    for (const Balance& b : rules.balance)
        if (count(b.left) < count(b.right)) return b.lessCode;
    for (const Balance& b : rules.balance)
        if (count(b.left) > count(b.right) + 1) return b.moreCode;
    for (const GapScan& scan : rules.gaps) {
        int group = 0;
        // group becomes the expected count only when the scan's Expected choice is neither record
        // count.
        for (int path = scan.first; path <= scan.last; ++path) group += count(path);
        if (const int code = CheckGaps(model, scan, rules.skipsFirstCell, group); code != rc::kOk)
            return code;
    }
    return rc::kOk;
}

const PathRules& FourPathRules() {
    // Each adjacent pair of the four paths has its own codes, offset by the pair's index.
    static constexpr Balance kBalance[] = {
        {0, 1, rc::kPathAboveBefore, rc::kPathBeyondNext},
        {1, 2, rc::kPathAboveBefore + 1, rc::kPathBeyondNext + 1},
        {2, 3, rc::kPathAboveBefore + 2, rc::kPathBeyondNext + 2},
    };
    static constexpr GapScan kGaps[] = {{0, 3, Expected::RecordsLessController, rc::kPathGap}};
    static constexpr PathRules kRules{.balance = kBalance, .gaps = kGaps};
    return kRules;
}

void MarkLoneHalf(CConstCtrl_Base& model, int cellBase) {
    // Any earlier mark is cleared first, so with no lone half all three mark fields stay reset.
    model.m_Blue_Pos = {};
    model.m_BlueMark_Logi = 0;
    model.m_BlueMark_Physi = 0;
    const int paths = model.Get_Path_Num();
    ForEachCell(model, [&](int path, int row, int i) {
        if (i >= 0 && model.m_ConstData[i].QLI_ID == kQliLoneA) {
            model.m_Blue_Pos = {path, row};
            // The last lone half in fill order wins. With 2 paths, cell (1, 3) gives cellBase + 8.
            model.m_BlueMark_Logi = cellBase + 1 + path + paths * row;
        }
        return rc::kOk;
    });
}

int CheckPhysicalData(const CConstCtrl_Base& model, const Names& names, const PhysicalCheck& check) {
    // The second step fills counts and the next two steps read it, so the steps must keep this
    // order.
    BoxCounts counts;
    return chain::Run(check.name, {
                                      {[&] { return PhysicalController(model, names); },
                                       chain::From(rc::kNoController, rc::kSetController)},
                                      {[&] {
                                          counts = CountPhysical(model, names, check.counted);
                                          return rc::kOk;
                                      }},
                                      {[&] { return check.boxNum(counts); }, check.boxNumMap},
                                      {[&] { return check.extra ? check.extra(counts) : rc::kOk; }},
                                      {[&] { return PhysicalRackFit(model, names, check.fit); }},
                                  });
}

}  // namespace chain_steps
