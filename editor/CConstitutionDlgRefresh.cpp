// The editor's refresh of both diagram views: the selection and mark colours, rewriting and
// clearing the cells.
#include <initializer_list>

#include "editor/CConstitutionDlg.h"
#include "model/CConstCtrl_Base.h"
#include "views/DiagramView.h"

namespace {

// Copies the view's marks into the display copies and hands them with the selection to the
// view's colour setters.
void Colour(DiagramView& view, int select1, int select2, std::array<int, 5>& marks, int& blue) {
    for (int i = 0; i < view.OverLimitMarkCount(); ++i) marks[i] = view.m_OverLimitMark[i];
    if (view.HasBlue()) blue = view.m_BlueMark;
    if (view.HasSelectColor()) view.SetSelectColor(select1, select2, marks[0]);
    if (view.HasOverLimitColor()) view.SetOverLimitColor(marks[1], marks[2], marks[3], marks[4]);
    if (view.HasBlue()) view.SetBlueColor(blue);
}

}  // namespace

void CConstitutionDlg::SetSelectColor(int selectID, int dropID) {
    m_SelectID1 = selectID;
    m_SelectID2 = dropID;
    Invalidate();
    if (m_cls_LogiView)
        Colour(*m_cls_LogiView, m_SelectID1, m_SelectID2, m_Disp_OverLimitMark_Logi, m_Disp_BlueMark_Logi);
    if (m_cls_PhysiView)
        Colour(*m_cls_PhysiView, m_SelectID1, m_SelectID2, m_Disp_OverLimitMark_Physi, m_Disp_BlueMark_Physi);
}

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
    if (logical != 0) {
        m_cls_ConstCtrl->Delete_Logical_Data();
        if (m_cls_LogiView) m_cls_LogiView->ClearWindowText();
    } else {
        m_cls_ConstCtrl->Delete_Physical_Data();
        if (m_cls_PhysiView) m_cls_PhysiView->ClearWindowText();
    }
    for (DiagramView* view : {m_cls_LogiView, m_cls_PhysiView}) {
        if (!view) continue;
        view->m_OverLimitMark = {};
        view->m_BlueMark = 0;
    }
}
