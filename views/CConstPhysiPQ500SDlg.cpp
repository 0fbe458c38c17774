/*
 * Two-rack view on template 110, family OktR210: one id painted, two marks taken over and two of
 * the model's marks zeroed.
 */
#include "views/CConstPhysiPQ500SDlg.h"

namespace {

constexpr RackViewClass kClass{.racks = 2,
                               .family = PhysicalFamily::OktR210,
                               .overLimitIds = 1,
                               .overLimitMarks = 2,
                               .modelMarksZeroed = 2};

}  // namespace

CConstPhysiPQ500SDlg::CConstPhysiPQ500SDlg() : PhysicalRackView(110, kClass) {}
