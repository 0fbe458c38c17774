// ViewTemplates.h: the dialog templates of the diagram views, whose grids of cells are built by
// rule rather than listed control by control.
#pragma once

#include "resources/DialogTemplate.h"

namespace res {

// The four-path logical view: 84 cells, path captions, the count block and the note.
DialogTemplate LogicalFourPathTemplate(int id);
// The ten-rack physical view: 210 cells, rack captions, size edits and "U" labels.
DialogTemplate PhysicalTenRackTemplate(int id);

// The ids of the caption, size edit and "U" label of rack r (0..9) in the ten-rack template.
int RackCaptionId(int rack);
int RackSizeEditId(int rack);
int RackUnitLabelId(int rack);

}  // namespace res
