/*
 * Specializes the cable figure dialog for model code 13, which has eight path counts. It adds a
 * row of buttons and counts for paths 4 to 7, enabled only while m_ONOFF_TRZ is 1. The base
 * OnInitDialog drives the overridden hooks: AcceptsModel rejects every other model, ArrangePaths
 * hides the added row and moves the rows above it, and PrepareView passes the flag to the fixed
 * view. Set_ONOFF_TRZ must be called before the dialog opens, because the flag is read during that
 * setup.
 */
#include "cable/CWiring8PathDlg.h"

#include "cable/CWiringPQ500H_HDlg.h"
#include "cable/LineMode.h"
#include "cable/WiringView.h"
#include "model/CConstCtrl_Base.h"
#include "platform/ui/Frame.h"

namespace {

constexpr int kTemplate = 145;
constexpr int kEightPathModel = 13;
// Eight count controls, for paths 0 to 7, handed to the base, so Get_Path_Route_Disp queries eight
// paths and SetCaptions sets the font of all eight.
constexpr int kPathCounts[] = {1006, 1008, 1010, 1012, 1044, 1045, 1046, 1047};

// Paths 4 to 7: button, count, caption.
struct TrzPath {
    int button, count, caption;
};
constexpr TrzPath kTrzPaths[] = {
    {1034, 1044, 6127}, {1036, 1045, 6128}, {1038, 1046, 6129}, {1040, 1047, 6130}};

// Without the TRZ option the route row moves down by 10 pixels, the Standard and path 0 to 3
// row by 15.
constexpr int kRouteRow[] = {1002, 1000, 1003, 1005};
constexpr int kPathRow[] = {1001, 1004, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
constexpr int kRouteRowDrop = 10;
constexpr int kPathRowDrop = 15;

}  // namespace

CWiring8PathDlg::CWiring8PathDlg(ui::Window* parent) : CWiringDlg(kTemplate, kPathCounts, parent) {
    UI_ROUTE(1034, ui::Notify::Clicked, CWiring8PathDlg::OnBnClickedPath4);
    UI_ROUTE(1036, ui::Notify::Clicked, CWiring8PathDlg::OnBnClickedPath5);
    UI_ROUTE(1038, ui::Notify::Clicked, CWiring8PathDlg::OnBnClickedPath6);
    UI_ROUTE(1040, ui::Notify::Clicked, CWiring8PathDlg::OnBnClickedPath7);
}

void CWiring8PathDlg::Set_ONOFF_TRZ(int onOff) {
    m_ONOFF_TRZ = onOff;
}

bool CWiring8PathDlg::AcceptsModel() const {
    return m_cls_ConstCtrl != nullptr && m_Model == kEightPathModel;
}

std::string CWiring8PathDlg::TitleText() const {
    return m_IniSetting.m_CTL9 + Text(6066);
}

const ui::ViewClass* CWiring8PathDlg::ViewClassToShow() const {
    return &ui::ViewClassOf<CWiringPQ500H_HDlg>();
}

bool CWiring8PathDlg::OnInitDialog() {
    CWiringDlg::OnInitDialog();
    // For a rejected model the base has already shown the error and ended the dialog, so the path
    // 4 to 7 captions are skipped.
    if (!AcceptsModel()) return true;
    for (const TrzPath& p : kTrzPaths) {
        SetItemText(p.button, Text(p.caption));
        SetItemFont(p.button, DialogFont());
    }
    return true;
}

void CWiring8PathDlg::ArrangePaths() {
    for (const TrzPath& p : kTrzPaths) {
        EnableItem(p.button, m_ONOFF_TRZ == 1);
        EnableItem(p.count, m_ONOFF_TRZ == 1);
    }
    // m_cls_ConstCtrl is non-null here, because the base calls ArrangePaths only after
    // AcceptsModel passed. The base's HiddenPathControls is not applied, and for code 13 it would
    // hide nothing anyway.
    if (m_cls_ConstCtrl->Is_TRZ_Enable() != 0) return;
    for (const TrzPath& p : kTrzPaths) {
        ShowItem(p.button, false);
        ShowItem(p.count, false);
    }
    auto drop = [this](int id, int dy) {
        const ui::Rect r = ItemRect(id);
        // Moves the whole rectangle down. Example: with dy 15, a control at top 40 and bottom 60
        // ends at 55 and 75, and its left and right stay.
        MoveItem(id, {r.left, r.top + dy, r.right, r.bottom + dy});
    };
    for (int id : kRouteRow) drop(id, kRouteRowDrop);
    for (int id : kPathRow) drop(id, kPathRowDrop);
}

void CWiring8PathDlg::PrepareView(WiringView& view) {
    // CreateView calls this before the view's OnInitialUpdate, so the view has the flag from its
    // first update.
    view.m_ONOFF_TRZ = m_ONOFF_TRZ;
}

void CWiring8PathDlg::OnBnClickedPath4() {
    ButtonLineColor(LineMode::Path4);
}

void CWiring8PathDlg::OnBnClickedPath5() {
    ButtonLineColor(LineMode::Path4 + 1);
}

void CWiring8PathDlg::OnBnClickedPath6() {
    ButtonLineColor(LineMode::Path4 + 2);
}

void CWiring8PathDlg::OnBnClickedPath7() {
    ButtonLineColor(LineMode::Path4 + 3);
}
