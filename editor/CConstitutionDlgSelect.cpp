/*
 * Keeps the selected and drop cell ids and passes them, with each view's shown marks, to both
 * diagram views; and runs the drive selection dialog for one cell on a given model.
 */
#include "editor/CConstitutionDlg.h"

#include "editor/CSelectDriveDlg.h"
#include "platform/core/TraceLog.h"
#include "views/SelectColor.h"

void CConstitutionDlg::SetSelectColor(int selectID, int dropID) {
    TraceLog("CConstitutionDlg::SetSelectColor, FUNC_IN");
    try {
        m_SelectID1 = selectID;
        m_SelectID2 = dropID;
        // The views repaint the cells whose colours their setters change.
        InvalidateOutsideFrames();
        if (m_cls_LogiView)
            ServeSelectColor(*m_cls_LogiView, m_SelectID1, m_SelectID2, m_Disp_OverLimitMark_Logi,
                             m_Disp_BlueMark_Logi);
        if (m_cls_PhysiView)
            ServeSelectColor(*m_cls_PhysiView, m_SelectID1, m_SelectID2, m_Disp_OverLimitMark_Physi,
                             m_Disp_BlueMark_Physi);
    } catch (...) {
        // The failure is only logged on the way out: the caller still gets the exception, and no
        // FUNC_OUT line is written for it.
        TraceLog("CConstitutionDlg::SetSelectColor, SYSTEM_ERR");
        throw;
    }
    TraceLog("CConstitutionDlg::SetSelectColor, FUNC_OUT");
}

int CConstitutionDlg::RunSelectDrive(CConstCtrl_Base& model, const CIniSetting& settings, int language,
                                     const SelectDriveRequest& request) {
    CSelectDriveDlg dlg;
    dlg.m_cls_ConstCtrl = &model;
    dlg.m_IniSetting = settings;
    dlg.Initalize(request.position, request.height, request.diagram, request.unitData, request.qliId,
                  request.serialNo);
    dlg.Set_Language(language);
    // The result is the dialog's end code, which is ui::kIdOk only after its OK handler has placed
    // the unit.
    return dlg.DoModal();
}
