// PhysicalViewTemplates.h: the dialog templates of the physical views of two to nine racks, whose
// grids of cells are built by rule.
#pragma once

#include "resources/DialogTemplate.h"

namespace res {

// Template 110: two racks of 21 heights, 120 units wide each.
DialogTemplate PhysicalTwoRackTemplate();
// Template 113: three racks of 21 heights.
DialogTemplate PhysicalThreeRackTemplate();
// Template 114 + racks (3 to 9): racks of 20 heights, 261 + 78 x (racks - 3) units wide.
DialogTemplate PhysicalRackRowTemplate(int racks);

}  // namespace res
