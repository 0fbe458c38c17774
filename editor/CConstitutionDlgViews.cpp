#include <array>
#include <string_view>

#include "editor/CConstitutionDlg.h"
#include "editor/ViewChoice.h"
#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/FormView.h"
#include "views/DiagramView.h"
#include "views/ViewClasses.h"

namespace {

constexpr int kLogiHost = 1012;
constexpr int kPhysiHost = 1015;

}  // namespace

void CConstitutionDlg::LogicalScreen(int paths) {
    TraceLog("CConstitutionDlg::LogicalScreen, FUNC_IN");
    MakeView(LogicalViewName(m_Model, paths), kLogiHost, m_LogiFrame, m_cls_LogiView, m_Save_OverLimitID_Logi,
             m_Save_BlueID_Logi);
    TraceLog("CConstitutionDlg::LogicalScreen, FUNC_OUT");
}

void CConstitutionDlg::PhysicalScreen(int racks) {
    TraceLog("CConstitutionDlg::PhysicalScreen, FUNC_IN");
    MakeView(PhysicalViewName(m_Model, racks), kPhysiHost, m_PhysiFrame, m_cls_PhysiView,
             m_Save_OverLimitID_Physi, m_Save_BlueID_Physi);
    TraceLog("CConstitutionDlg::PhysicalScreen, FUNC_OUT");
}

void CConstitutionDlg::MakeView(std::string_view className, int host, ui::Frame*& frame, DiagramView*& view,
                                const std::array<int, 5>& savedIds, int savedBlue) {
    const ui::Rect rect = ItemRect(host);
    if (frame) frame->DestroyWindow();
    frame = nullptr;
    view = nullptr;
    frame = &ui::Frame::Create(*this, rect);
    const ui::ViewClass* cls = ViewClassNamed(className);
    // No class for this count: the placeholder shows nothing, as a view without cells.
    if (!cls) return;
    auto* made = dynamic_cast<DiagramView*>(frame->CreateView(*cls));
    if (!made) {
        m_ViewFailed = 1;
        return;
    }
    made->m_Language = m_Language;
    made->m_Model = m_Model;
    made->m_cls_ConstCtrl = m_cls_ConstCtrl.get();
    made->m_IniSetting = m_IniSetting;
    for (int i = 0; i < made->PresetOverLimitIdCount(); ++i) made->m_OverLimitID[i] = savedIds[i];
    if (made->HasBlue()) made->m_BlueID = savedBlue;
    made->OnInitialUpdate();
    frame->RecalcLayout();
    made->m_cls_ConstitutionDlg = this;
    view = made;
}

void CConstitutionDlg::DestroyViews() {
    for (ui::Frame** frame : {&m_LogiFrame, &m_PhysiFrame}) {
        if (*frame) (*frame)->DestroyWindow();
        *frame = nullptr;
    }
    m_cls_LogiView = nullptr;
    m_cls_PhysiView = nullptr;
}

void CConstitutionDlg::MakeViews() {
    DestroyViews();
    m_ViewFailed = 0;
    LogicalScreen(m_cls_ConstCtrl->Get_Path_Num());
    PhysicalScreen(m_cls_ConstCtrl->GetRackNum());
    if (m_ViewFailed == 1) ErrorMassage(99);  // the system error, as when the editor opens
}
