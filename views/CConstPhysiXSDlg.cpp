/*
 * Two-rack view on template 110 for family Orn210: one id painted, two marks taken over and
 * zeroed.
 */
#include "views/CConstPhysiXSDlg.h"

namespace {

constexpr RackViewClass kClass{.racks = 2,
                               .family = PhysicalFamily::Orn210,
                               .overLimitIds = 1,
                               .overLimitMarks = 2,
                               .modelMarksZeroed = 2};

}  // namespace

CConstPhysiXSDlg::CConstPhysiXSDlg() : PhysicalRackView(110, kClass) {}
