#include "views/DropDecision.h"

#include "views/CellIds.h"

namespace {

constexpr int kEightPathModel = 13;

}  // namespace

DropAnswer DecideDragOver(const DragState& drag) {
    if (!drag.hasFormat || drag.sourceId == 0) return DropAnswer::Refuse;
    const bool physical = IsPhysicalCellId(drag.targetId);
    // A box never crosses from one diagram to the other.
    if (IsPhysicalCellId(drag.sourceId) != physical) return DropAnswer::Refuse;
    // The views that scroll during a drag: four to ten racks, and the eight-path logical view.
    if (physical && drag.rackPhysiNumber >= 4 && drag.rackPhysiNumber <= 10) return DropAnswer::AskView;
    if (!physical && drag.modelCode == kEightPathModel) return DropAnswer::AskView;
    return DropAnswer::Accept;
}
