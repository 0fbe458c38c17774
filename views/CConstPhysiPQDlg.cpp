/*
 * Ten-rack view of family OrnQx with five marks and the over-limit colour.
 */
#include "views/CConstPhysiPQDlg.h"

namespace {

constexpr TenRackClass kClass{PhysicalFamily::OrnQx, 5, 5, false, true, false};

}  // namespace

CConstPhysiPQDlg::CConstPhysiPQDlg() : CConstPhysiTenRackDlg(127, kClass) {}
