// The editor's option radios, the transfer of the rack sizes from the physical view into the
// model, and the drive slot checks after a load or a reset.
#include <algorithm>

#include "editor/CConstitutionDlg.h"
#include "editor/DriveChecks.h"
#include "model/CConstCtrl_Base.h"
#include "views/DiagramView.h"

namespace {

constexpr int kSingle = 1003, kDual = 1004;
constexpr int kHddOff = 1030, kHddOn = 1029;
constexpr int kTrzOff = 1032, kTrzOn = 1033;

constexpr int kCodeRackTooLarge = 26;
constexpr int kCodeRackTooSmall = 27;
constexpr int kRackSizeOverMaximum = 1;

// Racks whose size edit the physical view shows: the first ones of the model, one per column.
int ShownRacks(const DiagramView* view) {
    return view && view->HasRackSizes() ? view->Grid().Columns() : 0;
}

}  // namespace

void CConstitutionDlg::OnBnClickedSingle() {
    m_Radio_SD_Control = 0;
}

void CConstitutionDlg::OnBnClickedDual() {
    m_Radio_SD_Control = 1;
}

// The 360HDD radios switch the model's mode at once; the member follows when a command reads
// the radios.
void CConstitutionDlg::OnBnClickedHddOff() {
    m_cls_ConstCtrl->m_360HDD_Mode = 0;
}

void CConstitutionDlg::OnBnClickedHddOn() {
    m_cls_ConstCtrl->m_360HDD_Mode = 1;
}

void CConstitutionDlg::OnBnClickedTrzOff() {
    m_Radio_ONOFF_TRZ = 0;
}

void CConstitutionDlg::OnBnClickedTrzOn() {
    m_Radio_ONOFF_TRZ = 1;
}

// A group's value is the position of its checked button: the first 0, the second 1.
void CConstitutionDlg::ReadRadios() {
    m_Radio_SD_Control = CheckedRadioButton(kSingle, kDual) == kDual ? 1 : 0;
    m_Radio_ONOFF_HDD = CheckedRadioButton(kHddOn, kHddOff) == kHddOn ? 1 : 0;
    m_Radio_ONOFF_TRZ = CheckedRadioButton(kTrzOff, kTrzOn) == kTrzOn ? 1 : 0;
}

int CConstitutionDlg::UpdateRackUnitSize() {
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    DiagramView* view = m_cls_PhysiView;
    // A rack the view has no edit for keeps the size the model has.
    const int racks = std::min(model.GetRackNum(), ShownRacks(view));
    for (int rack = 0; rack < racks; ++rack) {
        const int size = view->Get_RackUnitSize(rack);
        const int refused = model.Check_RackUnitSize(rack, size);
        if (refused != 0) {
            ErrorMassage(refused == kRackSizeOverMaximum ? kCodeRackTooLarge : kCodeRackTooSmall);
            return 1;
        }
        model.ModifyRackUnitSize(rack, size);
    }
    if (view) view->Init_RackUnitSize();
    return 0;
}

int CConstitutionDlg::Check_Drive_Num_Load() {
    return DriveChecksAfterLoad(*m_cls_ConstCtrl, m_Model, m_Radio_ONOFF_HDD);
}

int CConstitutionDlg::Check_Drive_Num_Reset() {
    return DriveChecksAfterReset(*m_cls_ConstCtrl, m_Model, m_Radio_ONOFF_HDD);
}
