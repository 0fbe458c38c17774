/*
 * Works out the drive-slot limits of a model. Each counted unit kind has a fixed number of drive
 * slots, and walks of the logical grid add them up in fill order against the limits of the model's
 * row. Add and Broken keep a Tally for each walk: at most one box may pass the limit (the crossing
 * box), and no counted box may follow it or follow a box that filled the limit exactly.
 * ArraySlotWalk and PathSlotWalk save every member they may write before they start, and restore
 * all of them when the walk fails. PathSlotTotals and CheckDriveNum only test sums, the display
 * functions write counters without positions or marks, and every exception is traced with the
 * row's class name and thrown again.
 */
#include "model/DriveSlotRules.h"

#include <algorithm>
#include <array>

#include "platform/core/TraceLog.h"
#include "model/ChainSteps.h"
#include "model/ResultCodes.h"

namespace slot_rules {
namespace {

// Drive slots per unit; a QLI box has two halves of 24.
constexpr PerKind kSlots{.qle = 12, .qla = 24, .qli = 24, .qlo = 84, .qly = 12, .ql72 = 60};
// The controller box is sized by the drive size through SizeIndex, not through kSlots.
constexpr int kControllerSlots[2] = {24, 12};  // by drive size: 2.5-inch, 3.5-inch
// The over-limit entries: 0 the array, 1 + p path p, for paths 0-3.
constexpr int kSharedPaths = 4;

// Any nonzero drive size selects index 1 (3.5-inch), so only 0 means 2.5-inch.
int SizeIndex(int driveSize) {
    return driveSize != 0 ? 1 : 0;
}

void TraceException(const ModelConstants& row, const char* operation, const std::string& detail = {}) {
    TraceLog(std::string(row.className) + "::" + operation + "  exception." + detail);
}

std::string Where(int path, int height) {
    return " path=" + std::to_string(path) + " height=" + std::to_string(height);
}

// Cell ids run path-first inside a row: with 4 paths, (path 1, row 2) is logicalCellBase + 1 + 8.
int CellId(const ModelConstants& row, int paths, const LogicalPos& pos) {
    return row.slots.logicalCellBase + pos.Path + paths * pos.Row;
}

// The mark of a restored position: its cell, or 0 for no position.
int MarkOf(const ModelConstants& row, int paths, const LogicalPos& pos) {
    return pos == LogicalPos{} ? 0 : CellId(row, paths, pos);
}

// The running count of one walk (the array, or one path).
struct Tally {
    // Starts at the walk's limit; a path walk may raise it to the total for an allowed all-QLO
    // fill.
    int limit;
    int total = 0;
    int boxes = 0;
    int qlo = 0;
    // Set by the box that passes the limit; crossingCount is the box count at that moment.
    bool crossing = false;
    int crossingCount = 0;
    // Set when the total equals the limit exactly; fullCount is the box count at that moment.
    bool full = false;
    int fullCount = 0;
};

enum class Step { Skipped, Counted, Crossing, Fail };

// Adds one unit to the tally. raisesLimit: a QLO box allowed above the limit raises the limit to
// the total (path walks) instead of becoming the crossing box (array walks).
Step Add(Tally& t, const SlotWalk& walk, UnitKind kind, int driveSize, bool raisesLimit) {
    // A kind outside walk.counted adds nothing and does not count as a box.
    const int slots = SlotsOf(kind, walk.counted, driveSize);
    if (slots < 0) return Step::Skipped;
    const int before = t.total;
    t.total += slots;
    ++t.boxes;
    if (kind == UnitKind::Qlo) {
        ++t.qlo;
        if (t.total <= t.limit) return Step::Counted;
        // A QLO box may pass the limit only as the walk.allQloBoxes-th box of an all-QLO walk. For
        // example, with allQloBoxes 2 and a limit of 150, QLO then QLO gives 168 and is allowed,
        // but QLA then QLO fails.
        const bool allQlo = walk.allQloBoxes > 0 && t.boxes == walk.allQloBoxes && t.qlo == t.boxes;
        if (!allQlo) return Step::Fail;
        // In an array walk the allowed QLO box falls through and becomes the crossing box.
        if (raisesLimit) {
            t.limit = t.total;
            return Step::Counted;
        }
    } else if (kind == UnitKind::Controller || t.total <= t.limit || before >= t.limit) {
        return Step::Counted;
    }
    // Only a box that starts below the limit and ends above it gets here. Example: limit 48, total
    // 36, a QLA box adds 24 to reach 60, so it crosses with an excess of 12.
    t.crossing = true;
    t.crossingCount = t.boxes;
    return Step::Crossing;
}

// After every unit: whether a counted box followed the crossing box or a box that filled the
// limit exactly.
bool Broken(Tally& t) {
    // Any box counted after the crossing box breaks the walk.
    if (t.crossing && t.boxes > t.crossingCount) return true;
    if (t.total == t.limit) {
        t.full = true;
        t.fullCount = t.boxes;
    }
    // Once the limit is filled exactly, the next counted box breaks the walk.
    return t.full && t.boxes > t.fullCount;
}

// Every member a walk may own; restoring all of them restores the owned ones and rewrites the
// others with the values they already hold.
struct OverLimitState {
    std::array<LogicalPos, 5> pos;
    std::array<int, 5> markLogi;
    std::array<int, 5> markPhysi;
    int usable;
    int over;
    std::array<int, 4> overPath;
    std::array<SlotCount, 4> pathSlot;

    // Takes every entry and counter, whichever walk runs, so RestoreTo can put them all back.
    static OverLimitState Of(const CConstCtrl_Base& m) {
        return {m.m_OverLimit_Pos,     m.m_OverLimitMark_Logi, m.m_OverLimitMark_Physi,
                m.m_Array_Slot_Usable, m.m_Array_Slot_Over,    m.m_Array_Slot_Over_Path,
                m.m_Path_Slot};
    }
    void RestoreTo(CConstCtrl_Base& m) const {
        m.m_OverLimit_Pos = pos;
        m.m_OverLimitMark_Logi = markLogi;
        m.m_OverLimitMark_Physi = markPhysi;
        m.m_Array_Slot_Usable = usable;
        m.m_Array_Slot_Over = over;
        m.m_Array_Slot_Over_Path = overPath;
        m.m_Path_Slot = pathSlot;
    }
};

void ClearEntry(CConstCtrl_Base& m, int entry) {
    m.m_OverLimit_Pos[entry] = {};
    m.m_OverLimitMark_Logi[entry] = 0;
    m.m_OverLimitMark_Physi[entry] = 0;
}

// The members the array walk owns, set to 0.
void ClearArrayOwned(CConstCtrl_Base& m, const SlotWalk& walk, int sharedPaths) {
    m.m_Array_Slot_Usable = 0;
    m.m_Array_Slot_Over = 0;
    // Only the first four path shares are cleared (SharedPaths is at most 4).
    std::fill_n(m.m_Array_Slot_Over_Path.begin(), sharedPaths, 0);
    ClearEntry(m, 0);
    if (walk.mirrorsPathSlot) m.m_Path_Slot[0] = {};
}

// What the array's crossing box at (path, row) writes.
void MarkArrayCrossing(CConstCtrl_Base& m, const ModelConstants& row, const Tally& t, LogicalPos cell,
                       int paths) {
    const SlotWalk& walk = row.slots.arrayWalk;
    // Positive, because a crossing box always ends above the limit.
    const int excess = t.total - t.limit;
    m.m_OverLimit_Pos[0] = cell;
    if (walk.marksCell) m.m_OverLimitMark_Logi[0] = CellId(row, paths, cell);
    m.m_Array_Slot_Over = excess;
    m.m_Array_Slot_Usable = t.limit;
    // The excess is booked only for paths 0-3; a crossing box on a later path leaves the path
    // shares at 0.
    if (walk.booksPathShare && cell.Path < kSharedPaths) m.m_Array_Slot_Over_Path[cell.Path] = excess;
    if (walk.mirrorsPathSlot) m.m_Path_Slot[0] = {t.limit, excess};
}

// A failing walk puts every member back and shows the restored crossing boxes again.
int Fail(CConstCtrl_Base& m, const ModelConstants& row, const OverLimitState& saved, int firstEntry,
         int lastEntry, bool marksCell, int paths, int code) {
    // The marks are then rebuilt from the restored positions: an entry with a position gets its
    // cell id back, an empty entry gets 0.
    saved.RestoreTo(m);
    if (marksCell)
        for (int e = firstEntry; e <= lastEntry; ++e)
            m.m_OverLimitMark_Logi[e] = MarkOf(row, paths, m.m_OverLimit_Pos[e]);
    return code;
}

// Adds the drive slots of the units in rows 0-20 of one path; halves counts the QLI records.
int PathSum(const CConstCtrl_Base& model, const Names& names, KindSet counted, int path, int& halves) {
    int sum = 0;
    halves = 0;
    // Rows 0 to kTopRow; a cell without a unit is skipped.
    for (int height = 0; height <= kTopRow; ++height) {
        const int i = model.Search_Logical_Data(path, height);
        if (i < 0) continue;
        const UnitKind kind = KindAt(model, names, i);
        const int slots = SlotsOf(kind, counted, model.m_Drive_Size);
        if (slots < 0) continue;
        sum += slots;
        // Only QLI records that are counted add to halves.
        if (kind == UnitKind::Qli) ++halves;
    }
    return sum;
}

int SharedPaths(const CConstCtrl_Base& model) {
    return std::clamp(model.Get_Path_Num(), 0, kSharedPaths);
}

}  // namespace

UnitKind KindAt(const CConstCtrl_Base& model, const Names& names, int index) {
    return count_rules::KindOf(model.m_ConstData[index], names.settings, names.controller);
}

int SlotsOf(UnitKind kind, KindSet counted, int driveSize) {
    // A kind missing from `counted` returns -1, which every caller treats as "skip".
    if ((counted & KindBit(kind)) == 0) return -1;
    return kind == UnitKind::Controller ? kControllerSlots[SizeIndex(driveSize)] : kSlots.Of(kind);
}

int ArraySlotWalk(CConstCtrl_Base& model, const ModelConstants& row, const Names& names) {
    try {
        const SlotWalk& walk = row.slots.arrayWalk;
        const int paths = model.Get_Path_Num();
        // The state is saved before anything is cleared, so Fail can restore the values from
        // before the call.
        const OverLimitState saved = OverLimitState::Of(model);
        ClearArrayOwned(model, walk, SharedPaths(model));
        Tally t{walk.limit};
        // Fill order is row by row, and every path of a row before the next row.
        for (int height = 0; height <= kTopRow; ++height) {
            for (int path = 0; path < paths; ++path) {
                const int i = model.Search_Logical_Data(path, height);
                if (i < 0) continue;
                const Step step = Add(t, walk, KindAt(model, names, i), model.m_Drive_Size, false);
                if (step == Step::Crossing) MarkArrayCrossing(model, row, t, {path, height}, paths);
                // Broken runs after every unit found, including skipped ones; a skipped unit does
                // not change the box count, so it cannot break the walk.
                if (step == Step::Fail || Broken(t))
                    return Fail(model, row, saved, 0, 0, walk.marksCell, paths, rc::kArraySlotsOver);
            }
        }
        // Over is still 0 only if no box crossed; then entry 0 is cleared and every counted slot
        // is usable.
        if (model.m_Array_Slot_Over == 0) {
            ClearEntry(model, 0);
            model.m_Array_Slot_Usable = t.total;
            std::fill_n(model.m_Array_Slot_Over_Path.begin(), SharedPaths(model), 0);
            if (walk.mirrorsPathSlot) model.m_Path_Slot[0] = {t.total, 0};
        }
        return rc::kOk;
    } catch (...) {
        TraceException(row, "Check_Drive_Num_Array_slot");
        throw;
    }
}

int PathSlotWalk(CConstCtrl_Base& model, const ModelConstants& row, const Names& names) {
    // Declared outside the try so the catch can report where the walk stopped.
    int path = 0;
    int height = 0;
    try {
        const SlotWalk& walk = row.slots.pathWalk;
        const int paths = model.Get_Path_Num();
        const int shared = SharedPaths(model);
        const OverLimitState saved = OverLimitState::Of(model);
        // Only paths 0-3 are cleared and walked, even when the model has more paths.
        for (path = 0; path < shared; ++path) {
            model.m_Path_Slot[path] = {};
            ClearEntry(model, path + 1);
        }
        for (path = 0; path < shared; ++path) {
            // Each path starts a fresh tally, so a crossing on one path does not affect the
            // others.
            Tally t{walk.limit};
            for (height = 0; height <= kTopRow; ++height) {
                const int i = model.Search_Logical_Data(path, height);
                if (i < 0) continue;
                // raisesLimit is true: an allowed all-QLO fill raises this path's limit instead of
                // crossing.
                const Step step = Add(t, walk, KindAt(model, names, i), model.m_Drive_Size, true);
                if (step == Step::Crossing) {
                    // Path p uses entry p + 1 and is always marked, whatever the walk's marksCell
                    // says.
                    model.m_OverLimit_Pos[path + 1] = {path, height};
                    model.m_OverLimitMark_Logi[path + 1] = CellId(row, paths, {path, height});
                    model.m_Path_Slot[path] = {t.limit, t.total - t.limit};
                }
                if (step == Step::Fail || Broken(t))
                    return Fail(model, row, saved, 1, shared, true, paths, rc::kPathSlotsOver);
            }
            // No crossing on this path: its entry is cleared and its whole count is usable.
            if (model.m_Path_Slot[path].Over == 0) {
                ClearEntry(model, path + 1);
                model.m_Path_Slot[path].Usable = t.total;
            }
        }
        return rc::kOk;
    } catch (...) {
        TraceException(row, "Check_Drive_Num_Path_slot", Where(path, height));
        throw;
    }
}

int PathSlotTotals(const CConstCtrl_Base& model, const ModelConstants& row, const Names& names) {
    int path = 0;
    try {
        const PathSlotTotal& rule = row.slots.pathTotal;
        // Every path of the model is tested here, not only the first four.
        for (path = 0; path < model.Get_Path_Num(); ++path) {
            int halves = 0;
            const int sum = PathSum(model, names, rule.counted, path, halves);
            // The raised limit applies only when the path's QLI halves equal atQliCount exactly;
            // for example, with atQliCount 2, a path with two halves gets bySize[size], and one
            // with three gets the normal limit.
            const bool raised = rule.raised.atQliCount > 0 && halves == rule.raised.atQliCount;
            const int limit = raised ? rule.raised.bySize[SizeIndex(model.m_Drive_Size)] : rule.limit;
            if (sum > limit) return rc::kPathSlotsOver;
        }
        return rc::kOk;
    } catch (...) {
        TraceException(row, "Check_Drive_Num_1Path", Where(path, 0));
        throw;
    }
}

int CheckDriveNum(const ModelConstants& row, int driveSize, const count_rules::BoxCounts& counts) {
    const DriveNumRule& rule = row.slots.driveNum;
    // QLO and QL72 counts are never tested here.
    const struct {
        UnitKind kind;
        int count;
    } products[] = {{UnitKind::Qla, counts.qla},
                    {UnitKind::Qle, counts.qle},
                    {UnitKind::Qli, counts.qli},
                    {UnitKind::Qly, counts.qly}};
    long long sum = 0;
    for (const auto& [kind, count] : products) {
        const int slots = SlotsOf(kind, rule.counted, driveSize);
        if (slots < 0) continue;
        // A QLI box is two halves; a huge count must not wrap below the limit.
        const long long product = 1LL * std::max(count, 0) * slots * (kind == UnitKind::Qli ? 2 : 1);
        // Each kind is tested on its own before the sum, so one oversized kind fails even when
        // testsSum is off.
        if (product > rule.limit) return rc::kArraySlotsOver;
        sum += product;
    }
    if (!rule.testsSum) return rc::kOk;
    // The controller box comes as one QLA box with 2.5-inch drives, as one QLE box with 3.5-inch.
    const bool controllerOnly =
        SizeIndex(driveSize) == 0 ? counts.qla == 1 && counts.qle == 0 : counts.qla == 0 && counts.qle == 1;
    // Example: 2.5-inch drives, qla 1 (the controller box), qle 0, and qli equal to atQliCount
    // give the limit bySize[0].
    const bool raised = rule.raised.atQliCount > 0 && counts.qli == rule.raised.atQliCount && controllerOnly;
    const int limit = raised ? rule.raised.bySize[SizeIndex(driveSize)] : rule.limit;
    return sum > limit ? rc::kArraySlotsOver : rc::kOk;
}

int CheckDriveNumForSave(const CConstCtrl_Base& model, const ModelConstants& row, const Names& names) {
    try {
        // The QLA, QLE and QLI boxes of the logical diagram (a lone half as a whole box), with the
        // same pair test as the rule chains, then the controller by the drive size.
        constexpr KindSet kCounted = KindBit(UnitKind::Qla) | KindBit(UnitKind::Qle) | KindBit(UnitKind::Qli);
        chain_steps::LogicalCounts counted;
        // A failed pair test returns the counting pass's code before any slot test.
        if (int code = chain_steps::CountLogical(model, names, kCounted, counted); code != rc::kOk)
            return code;
        count_rules::BoxCounts counts = counted.boxes;
        // The controller box is added the same way CheckDriveNum expects it in its controllerOnly
        // test.
        ++(SizeIndex(model.m_Drive_Size) == 0 ? counts.qla : counts.qle);
        return CheckDriveNum(row, model.m_Drive_Size, counts);
    } catch (...) {
        TraceException(row, "Check_Drive_Num_For_Save");
        throw;
    }
}

void ArraySlotDisplay(CConstCtrl_Base& model, const ModelConstants& row, const Names& names) {
    try {
        int total = 0;
        for (int path = 0; path < model.Get_Path_Num(); ++path) {
            int halves = 0;
            // The pathTotal kinds are summed over every path; the half count is not used.
            total += PathSum(model, names, row.slots.pathTotal.counted, path, halves);
        }
        model.m_Array_Slot_Usable = total;
        model.m_Array_Slot_Over = 0;
        std::fill_n(model.m_Array_Slot_Over_Path.begin(), SharedPaths(model), 0);
    } catch (...) {
        TraceException(row, "Check_Drive_Num_OFFHDD");
        throw;
    }
}

void PathSlotDisplay(CConstCtrl_Base& model, const ModelConstants& row, const Names& names) {
    try {
        // Only paths 0-3 have path counters.
        for (int path = 0; path < SharedPaths(model); ++path) {
            int halves = 0;
            model.m_Path_Slot[path] = {PathSum(model, names, row.slots.pathTotal.counted, path, halves), 0};
        }
    } catch (...) {
        TraceException(row, "Check_Drive_Num_1Path_OFFHDD");
        throw;
    }
}

void ClearOverLimitMark(CConstCtrl_Base& model, const ModelConstants& row) {
    for (int e = 0; e < row.slots.overLimitEntries; ++e) {
        ClearEntry(model, e);
        // Unit ids are cleared only here, never by ClearEntry, so a failing walk leaves them as
        // they were.
        model.m_OverLimit_UnitID[e].clear();
    }
}

}  // namespace slot_rules
