/*
 * Constructs the cable figure view of the stacked ten-rack row on form template 126.
 */
#include "cable/CWiringMH10Dlg.h"

namespace {

constexpr int kFormTemplate = 126;

}  // namespace

CWiringMH10Dlg::CWiringMH10Dlg() : CWiringPQDlg(kFormTemplate, StackedRow()) {}
