// The editor's Base command: the drive box count dialog, then both diagrams built from the
// accepted counts.
#include <vector>

#include "editor/BaseDriveRules.h"
#include "editor/CBaseDriveDlg.h"
#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "model/ResultCodes.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/ControlHandle.h"

namespace {

constexpr int kBase = 1008;
constexpr int kEditNone = 0;

// Codes 0 to 13 are accepted; any other code makes Base show the system error without opening the
// count dialog.
bool KnownModelCode(int modelCode) {
    return modelCode >= 0 && modelCode <= 13;
}

}  // namespace

void CConstitutionDlg::RouteBaseCommand() {
    UI_ROUTE(kBase, ui::Notify::Clicked, CConstitutionDlg::OnBnClickedBase);
}

void CConstitutionDlg::OnBnClickedBase() {
    TraceLog("CConstitutionDlg::OnBnClickedBase, FUNC_IN");
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    // This is cleared before the count dialog runs; RunBaseDrive enables the Create button
    // afterwards.
    model.m_Exist_QLI_a = 0;
    CBaseDriveDlg dlg;
    dlg.SetLanguage(m_Language);
    dlg.m_cls_ConstCtrl = &model;
    dlg.m_IniSetting = m_IniSetting;
    dlg.m_Edit_Mode = m_Edit_Mode;
    if (!KnownModelCode(m_Model)) {
        ErrorMassage(rc::kSystemError);
    } else if (UpdateRackUnitSize() == 0) {
        ReadRadios();
        model.m_360HDD_Mode = m_Radio_ONOFF_HDD;
        model.Set_ONOFF_HDD(m_Radio_ONOFF_HDD);
        model.m_TRZ_Mode = m_Radio_ONOFF_TRZ;
        model.Set_ONOFF_TRZ(m_Radio_ONOFF_TRZ);
        if (const int code = RunBaseDrive(dlg); code != 0) ErrorMassage(code);
    }
    TraceLog("CConstitutionDlg::OnBnClickedBase, FUNC_OUT");
}

int CConstitutionDlg::RunBaseDrive(CBaseDriveDlg& dlg) {
    // A failed DoModal maps to the system error. Cancel returns 0 and leaves the model untouched.
    const int result = dlg.DoModal();
    if (result == ui::kModalFailed) return rc::kSystemError;
    if (result != ui::kIdOk) return 0;
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    std::vector<UnitRecord> backup;
    // The units are backed up so that a refused build can be rolled back. A failed backup skips
    // the build, and its code is returned.
    int code = model.Backup_ConstData(backup, m_Edit_Mode);
    if (code == 0) {
        int qla = 0, qle = 0, qli = 0, qlo = 0, qly = 0, ql72 = 0;
        dlg.GetBaseDriveNum(&qla, &qle, &qli, &qlo, &qly, &ql72);
        code = model.Create_LP_Data_Base(qla, qle, qli, qlo, qly, ql72);
        if (code != 0)
            RestoreBackup(model, backup, m_Edit_Mode, m_IniSetting.m_DRIVE_BOX3);
        else
            m_Edit_Mode = kEditNone;
    }
    // On every path past OK, the views and counters are refreshed, Create is enabled and the
    // selection is cleared, even after a failed backup or a refused build.
    model.Create_PhysiMark_for_OverLimit();
    WindowTextAll();
    Get_Array_Slot_Disp();
    if (model.m_pCreateButton) model.m_pCreateButton->EnableWindow(true);
    SetSelectColor(0, 0);
    Invalidate();
    model.Free_BackupConstData(backup);
    return code;
}
