// DriveSlotRules.h: the drive-slot limits that the model rule classes run the same way with their
// own rows: the fill-order walks that keep the "Usable" and "Over" counters and mark the box that
// passes a limit, the per-path totals, the test of box counts, and the clearing of the marks.
#pragma once

#include <string>

#include "settings/CIniSetting.h"
#include "model/BoxCountRules.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelConstants.h"

namespace slot_rules {

// The unit kinds and names a walk needs: the model's own settings and its controller name.
struct Names {
    const CIniSetting& settings;
    const std::string& controller;
};

// The kind of the unit at index of the model's unit list.
UnitKind KindAt(const CConstCtrl_Base& model, const Names& names, int index);

// Drive slots of one unit of a kind (the controller box by the drive size); -1 for a kind
// outside counted.
int SlotsOf(UnitKind kind, KindSet counted, int driveSize);

// The array walk of the row: adds the drive slots in fill order against the array limit, sets the
// array counters and mark entry 0. 0 passes (at most one box, the last counted, passes the limit,
// and is marked); 5 fails, and every member the walk owns is back as it was before the call.
int ArraySlotWalk(CConstCtrl_Base& model, const ModelConstants& row, const Names& names);

// The path walk of the row: each path 0-3 by itself against the path limit, with the path counters
// and mark entries 1-4. 0 passes; 6 fails, with the owned members back as they were.
int PathSlotWalk(CConstCtrl_Base& model, const ModelConstants& row, const Names& names);

// 6 when the drive slots of a path exceed the path limit of the row (the lowest such path decides),
// else 0; counters and marks are not touched.
int PathSlotTotals(const CConstCtrl_Base& model, const ModelConstants& row, const Names& names);

// The drive slots of box counts against the limit of the row: 5 over, else 0. A negative count is
// taken as 0.
int CheckDriveNum(const ModelConstants& row, int driveSize, const count_rules::BoxCounts& counts);

// The box counts of the logical diagram, with the controller box added as one QLA box (2.5-inch
// drives) or one QLE box (3.5-inch), tested by CheckDriveNum; 99 when a QLI half has no partner.
int CheckDriveNumForSave(const CConstCtrl_Base& model, const ModelConstants& row, const Names& names);

// The array counters shown for a diagram that is not walked: every drive slot of the logical grid
// is usable, none is over. Positions and marks are not touched.
void ArraySlotDisplay(CConstCtrl_Base& model, const ModelConstants& row, const Names& names);
// The same for each path's counters.
void PathSlotDisplay(CConstCtrl_Base& model, const ModelConstants& row, const Names& names);

// Clears the positions, marks and unit ids of the row's over-limit entries; counters stay.
void ClearOverLimitMark(CConstCtrl_Base& model, const ModelConstants& row);

}  // namespace slot_rules
