/*
 * Builds the ten-rack view whose controller is named by m_CTL7; the row is static because the view
 * keeps only a reference to it.
 */
#include "cable/CWiringPQ500M_M2Dlg.h"

namespace {

const FigureRow& Row() {
    static const FigureRow row = TenRackOktRow(&CIniSetting::m_CTL7);
    return row;
}

}  // namespace

CWiringPQ500M_M2Dlg::CWiringPQ500M_M2Dlg() : CWiringPQ500Dlg(Row()) {}
