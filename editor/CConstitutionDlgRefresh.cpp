// The editor's refresh of both diagram views: rewriting and clearing the cells.
#include "editor/CConstitutionDlg.h"
#include "views/DiagramClear.h"
#include "views/DiagramView.h"

void CConstitutionDlg::WindowTextAll() {
    if (m_cls_LogiView) {
        m_cls_LogiView->m_IniSetting = m_IniSetting;
        m_cls_LogiView->SetLogiWindowText();
    }
    if (m_cls_PhysiView) {
        m_cls_PhysiView->m_IniSetting = m_IniSetting;
        m_cls_PhysiView->SetPhysiWindowText();
    }
}

void CConstitutionDlg::WindowTextClearAll(int logical) {
    ClearDiagram(*this, *m_cls_ConstCtrl, logical != 0);
}
