#include <array>
#include <string_view>

#include "editor/CConstitutionDlg.h"
#include "editor/ViewChoice.h"
#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Frame.h"
#include "views/CConstLogiMHDlg.h"
#include "views/CConstLogiPQ500HDlg.h"
#include "views/CConstLogiPQ500MDlg.h"
#include "views/CConstLogiPQ500SDlg.h"
#include "views/CConstLogiPQDlg.h"
#include "views/CConstLogiSDlg.h"
#include "views/CConstLogiXSDlg.h"
#include "views/CConstPhysiMH10Dlg.h"
#include "views/CConstPhysiMH3Dlg.h"
#include "views/CConstPhysiMH4Dlg.h"
#include "views/CConstPhysiMH5Dlg.h"
#include "views/CConstPhysiMH6Dlg.h"
#include "views/CConstPhysiMH7Dlg.h"
#include "views/CConstPhysiMH8Dlg.h"
#include "views/CConstPhysiMH9Dlg.h"
#include "views/CConstPhysiPQ500HDlg.h"
#include "views/CConstPhysiPQ500MDlg.h"
#include "views/CConstPhysiPQ500SDlg.h"
#include "views/CConstPhysiPQDlg.h"
#include "views/CConstPhysiSDlg.h"
#include "views/CConstPhysiXSDlg.h"
#include "views/DiagramView.h"

namespace {

constexpr int kLogiHost = 1012;
constexpr int kPhysiHost = 1015;

struct BuiltView {
    std::string_view name;
    const ui::ViewClass& (*cls)();
};

// The view classes by the names the view choice gives; a path or rack count for which the choice
// names no class leaves its placeholder empty.
constexpr BuiltView kBuiltViews[] = {
    {"CConstLogiXSDlg", &ui::ViewClassOf<CConstLogiXSDlg>},
    {"CConstLogiPQ500SDlg", &ui::ViewClassOf<CConstLogiPQ500SDlg>},
    {"CConstLogiSDlg", &ui::ViewClassOf<CConstLogiSDlg>},
    {"CConstLogiPQ500MDlg", &ui::ViewClassOf<CConstLogiPQ500MDlg>},
    {"CConstLogiMHDlg", &ui::ViewClassOf<CConstLogiMHDlg>},
    {"CConstLogiPQDlg", &ui::ViewClassOf<CConstLogiPQDlg>},
    {"CConstLogiPQ500HDlg", &ui::ViewClassOf<CConstLogiPQ500HDlg>},
    {"CConstPhysiMH10Dlg", &ui::ViewClassOf<CConstPhysiMH10Dlg>},
    {"CConstPhysiPQDlg", &ui::ViewClassOf<CConstPhysiPQDlg>},
    {"CConstPhysiPQ500MDlg", &ui::ViewClassOf<CConstPhysiPQ500MDlg>},
    {"CConstPhysiPQ500HDlg", &ui::ViewClassOf<CConstPhysiPQ500HDlg>},
    {"CConstPhysiXSDlg", &ui::ViewClassOf<CConstPhysiXSDlg>},
    {"CConstPhysiPQ500SDlg", &ui::ViewClassOf<CConstPhysiPQ500SDlg>},
    {"CConstPhysiSDlg", &ui::ViewClassOf<CConstPhysiSDlg>},
    {"CConstPhysiMH3Dlg", &ui::ViewClassOf<CConstPhysiMH3Dlg>},
    {"CConstPhysiMH4Dlg", &ui::ViewClassOf<CConstPhysiMH4Dlg>},
    {"CConstPhysiMH5Dlg", &ui::ViewClassOf<CConstPhysiMH5Dlg>},
    {"CConstPhysiMH6Dlg", &ui::ViewClassOf<CConstPhysiMH6Dlg>},
    {"CConstPhysiMH7Dlg", &ui::ViewClassOf<CConstPhysiMH7Dlg>},
    {"CConstPhysiMH8Dlg", &ui::ViewClassOf<CConstPhysiMH8Dlg>},
    {"CConstPhysiMH9Dlg", &ui::ViewClassOf<CConstPhysiMH9Dlg>},
};

const ui::ViewClass* BuiltViewNamed(std::string_view name) {
    for (const BuiltView& v : kBuiltViews)
        if (v.name == name) return &v.cls();
    return nullptr;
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
    const ui::ViewClass* cls = BuiltViewNamed(className);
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
