/*
 * Ten-rack view of family OktR280 with no marks, where an out-of-range rack fails.
 */
#include "views/CConstPhysiPQ500HDlg.h"

namespace {

constexpr TenRackClass kClass{PhysicalFamily::OktR280, 0, 0, false, false, true};

}  // namespace

CConstPhysiPQ500HDlg::CConstPhysiPQ500HDlg() : CConstPhysiTenRackDlg(127, kClass) {}
