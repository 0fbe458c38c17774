/*
 * Ten-rack view of family OktR240 with three ids and three marks.
 */
#include "views/CConstPhysiPQ500MDlg.h"

namespace {

constexpr TenRackClass kClass{PhysicalFamily::OktR240, 3, 3, false, false, false};

}  // namespace

CConstPhysiPQ500MDlg::CConstPhysiPQ500MDlg() : CConstPhysiTenRackDlg(127, kClass) {}
