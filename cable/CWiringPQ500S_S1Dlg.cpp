/*
 * Builds the two-rack view whose controller is named by m_CTL6; the row is static because the view
 * keeps only a reference to it.
 */
#include "cable/CWiringPQ500S_S1Dlg.h"

namespace {

const FigureRow& Row() {
    static const FigureRow row = TwoRackOktRow(&CIniSetting::m_CTL6);
    return row;
}

}  // namespace

CWiringPQ500S_S1Dlg::CWiringPQ500S_S1Dlg() : CWiringPQ500Dlg(Row()) {}
