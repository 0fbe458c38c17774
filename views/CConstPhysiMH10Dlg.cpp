/*
 * Ten-rack view of family Orn250 with five marks, the blue mark and the over-limit colour.
 */
#include "views/CConstPhysiMH10Dlg.h"

namespace {

constexpr TenRackClass kClass{PhysicalFamily::Orn250, 5, 5, true, true, false};

}  // namespace

CConstPhysiMH10Dlg::CConstPhysiMH10Dlg() : CConstPhysiTenRackDlg(124, kClass) {}
