/*
 * Three-rack view on template 113, family Orn230: one id painted, three marks taken over and
 * zeroed, the blue mark kept, and a rack outside the view read as size 0.
 */
#include "views/CConstPhysiSDlg.h"

namespace {

constexpr RackViewClass kClass{.racks = 3,
                               .family = PhysicalFamily::Orn230,
                               .overLimitIds = 1,
                               .overLimitMarks = 3,
                               .modelMarksZeroed = 3,
                               .blue = true,
                               .rackOutside = RackOutside::Zero};

}  // namespace

CConstPhysiSDlg::CConstPhysiSDlg() : PhysicalRackView(113, kClass) {}
