/*
 * Constructs the cable figure view of the three-rack row on form template 125.
 */
#include "cable/CWiringSDlg.h"

namespace {

constexpr int kFormTemplate = 125;

}  // namespace

CWiringSDlg::CWiringSDlg() : CWiringPQDlg(kFormTemplate, ThreeRackRow()) {}
