/*
 * Constructs the cable figure view of the two-rack row on form template 116.
 */
#include "cable/CWiringXSDlg.h"

namespace {

constexpr int kFormTemplate = 116;

}  // namespace

CWiringXSDlg::CWiringXSDlg() : CWiringPQDlg(kFormTemplate, TwoRackRow()) {}
