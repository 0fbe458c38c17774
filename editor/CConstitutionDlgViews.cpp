#include <array>
#include <string_view>
#include <typeinfo>

#include "editor/CConstitutionDlg.h"
#include "editor/ViewChoice.h"
#include "model/CConstCtrl_Base.h"
#include "model/ResultCodes.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/FormView.h"
#include "platform/ui/Frame.h"
#include "views/DiagramView.h"
#include "views/ViewClasses.h"

namespace {

constexpr int kLogiHost = 1012;
constexpr int kPhysiHost = 1015;

// What a view just made holds before its OnInitialUpdate: the kept ids its class takes, no marks,
// and no active diagram yet.
void PresetAsNew(DiagramView& view, const std::array<int, 5>& savedIds, int savedBlue) {
    view.m_OverLimitID = {};
    for (int i = 0; i < view.PresetOverLimitIdCount(); ++i) view.m_OverLimitID[i] = savedIds[i];
    view.m_BlueID = view.HasBlue() ? savedBlue : 0;
    view.m_OverLimitMark = {};
    view.m_BlueMark = 0;
    view.m_Edit_Mode = 0;
}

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
    PresetAsNew(*made, savedIds, savedBlue);
    made->OnInitialUpdate();
    frame->RecalcLayout();
    made->m_cls_ConstitutionDlg = this;
    view = made;
}

// A view of the class the model needs, made for the same model code, is set up the same way for
// the new model: it stays, takes the model and shows it as a new view would. False when there is
// no such view.
bool CConstitutionDlg::KeepView(std::string_view className, ui::Frame* frame, DiagramView*& view,
                                const std::array<int, 5>& savedIds, int savedBlue) {
    ui::FormView* form = frame ? frame->GetActiveView() : nullptr;
    auto* kept = dynamic_cast<DiagramView*>(form);
    const ui::ViewClass* cls = ViewClassNamed(className);
    if (!kept || !cls || typeid(*form) != cls->type || kept->m_Model != m_Model) return false;
    kept->m_cls_ConstCtrl = m_cls_ConstCtrl.get();
    kept->m_IniSetting = m_IniSetting;
    PresetAsNew(*kept, savedIds, savedBlue);
    kept->ShowNewModel();
    view = kept;
    return true;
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
    m_ViewFailed = 0;
    const int paths = m_cls_ConstCtrl->Get_Path_Num(), racks = m_cls_ConstCtrl->GetRackNum();
    if (!KeepView(LogicalViewName(m_Model, paths), m_LogiFrame, m_cls_LogiView, m_Save_OverLimitID_Logi,
                  m_Save_BlueID_Logi))
        LogicalScreen(paths);
    if (!KeepView(PhysicalViewName(m_Model, racks), m_PhysiFrame, m_cls_PhysiView, m_Save_OverLimitID_Physi,
                  m_Save_BlueID_Physi))
        PhysicalScreen(racks);
    if (m_ViewFailed == 1) ErrorMassage(rc::kSystemError);  // as when the editor opens
}

void CConstitutionDlg::ShowViewsAsNew() {
    if (DiagramView* logi = m_cls_LogiView) {
        PresetAsNew(*logi, m_Save_OverLimitID_Logi, m_Save_BlueID_Logi);
        logi->ShowNewModel();
    }
    if (DiagramView* physi = m_cls_PhysiView) {
        PresetAsNew(*physi, m_Save_OverLimitID_Physi, m_Save_BlueID_Physi);
        physi->ShowNewModel();
    }
}
