#include "editor/CConstitutionDlg.h"

#include "platform/core/TraceLog.h"
#include "platform/ui/Ids.h"
#include "views/SelectColor.h"

void CConstitutionDlg::SetSelectColor(int selectID, int dropID) {
    TraceLog("CConstitutionDlg::SetSelectColor, FUNC_IN");
    try {
        m_SelectID1 = selectID;
        m_SelectID2 = dropID;
        Invalidate();
        if (m_cls_LogiView)
            ServeSelectColor(*m_cls_LogiView, m_SelectID1, m_SelectID2, m_Disp_OverLimitMark_Logi,
                             m_Disp_BlueMark_Logi);
        if (m_cls_PhysiView)
            ServeSelectColor(*m_cls_PhysiView, m_SelectID1, m_SelectID2, m_Disp_OverLimitMark_Physi,
                             m_Disp_BlueMark_Physi);
    } catch (...) {
        TraceLog("CConstitutionDlg::SetSelectColor, SYSTEM_ERR");
        throw;
    }
    TraceLog("CConstitutionDlg::SetSelectColor, FUNC_OUT");
}

int CConstitutionDlg::RunSelectDrive(CConstCtrl_Base&, const CIniSetting&, int, const SelectDriveRequest&) {
    // The box selection dialog is not part of the editor yet: the right click only selects.
    return ui::kIdCancel;
}
