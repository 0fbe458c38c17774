/*
 * Builds the cable figure dialog that the editor fills before opening: model code, language,
 * settings and a control object that supplies the cable counts. OnInitDialog runs a fixed
 * sequence: it checks the model, sets captions and fonts, reads the rack count, and embeds a view
 * in a frame. It then hides the paths the model lacks, sets both toggles and fills the counts.
 * Virtual hooks let subclasses change the accepted model, title, captions, view class, path layout
 * and view setup. Every highlight button goes through ButtonLineColor, and the view reports unit
 * clicks back through SetSelectCable.
 */
#include "cable/CWiringDlg.h"

#include <string>
#include <vector>

#include "cable/CWiringMH10Dlg.h"
#include "cable/CWiringPQ500M_M2Dlg.h"
#include "cable/CWiringPQ500M_M3Dlg.h"
#include "cable/CWiringPQ500S_S0Dlg.h"
#include "cable/CWiringPQ500S_S1Dlg.h"
#include "cable/CWiringPQDlg.h"
#include "cable/CWiringSDlg.h"
#include "cable/CWiringXSDlg.h"
#include "cable/LineMode.h"
#include "cable/WiringViewChoice.h"
#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"

namespace {

constexpr int kTemplate = 108;
constexpr int kPlaceholder = 1017;
constexpr int kEnd = 1024;
// Check boxes read by ReadToggles; their state is copied into the view as m_PushBTN_UnitID and
// m_PushBTN_Serial.
constexpr int kUnitIdToggle = 1025, kSerialToggle = 1026;
constexpr int kRoute0Count = 1000, kRoute1Count = 1005;
constexpr int kPathCounts[] = {1006, 1008, 1010, 1012};
constexpr int kPartialAll = 1014, kWholeAll = 1015, kPartialRack = 1022, kWholeRack = 1023;
constexpr int kSystemErrorMessage = 6699;

struct Caption {
    int id;
    int stringId;
};
// Captions of every model; 1002 and 1003 follow the model code.
constexpr Caption kCaptions[] = {
    {1018, 6075}, {1019, 6076}, {1020, 6077}, {1021, 6078}, {1001, 6068}, {1004, 6071}, {1007, 6072},
    {1009, 6073}, {1011, 6074}, {1013, 6077}, {1016, 6078}, {1024, 6079}, {1025, 6083}, {1026, 6082},
};
// Only their font is set from this list; Get_Path_Route_Disp writes their text.
constexpr int kCountIds[] = {1000, 1005, 1014, 1015, 1022, 1023};

// The title: a model's display name and the caption strings that follow it.
struct Title {
    // A pointer to the CIniSetting string member that starts the title. The captions are appended
    // in order, and a 0 entry is skipped.
    std::string CIniSetting::*name;
    int captions[2];  // 0: none
};

Title TitleOf(int code) {
    switch (code) {
        case 0:
            return {&CIniSetting::m_CTL1, {6062, 0}};
        case 1:
            return {&CIniSetting::m_CTL1, {6063, 0}};
        case 2:
            return {&CIniSetting::m_CTL2, {6064, 0}};
        case 3:
            return {&CIniSetting::m_CTL2, {6065, 0}};
        case 4:
            return {&CIniSetting::m_CTL4, {6066, 0}};
        // Code 6 is the only one with two captions: m_CTL4 followed by Text(6110) and then
        // Text(6066).
        case 6:
            return {&CIniSetting::m_CTL4, {6110, 6066}};
        case 7:
            return {&CIniSetting::m_CTL5, {6062, 0}};
        case 8:
            return {&CIniSetting::m_CTL5, {6063, 0}};
        case 9:
            return {&CIniSetting::m_CTL6, {6062, 0}};
        case 10:
            return {&CIniSetting::m_CTL6, {6063, 0}};
        case 11:
            return {&CIniSetting::m_CTL7, {6066, 0}};
        case 12:
            return {&CIniSetting::m_CTL8, {6066, 0}};
        // Code 5, codes above 12 and negative codes all fall here.
        default:
            return {&CIniSetting::m_CTL3, {6067, 0}};
    }
}

// The path buttons and counts a model lacks.
std::vector<int> HiddenPathControls(int code) {
    switch (code) {
        case 0:
        case 1:
        case 7:
        case 8:
        case 9:
        case 10:
            // Removes the buttons and counts of paths 1 to 3 (1007/1008, 1009/1010, 1011/1012),
            // leaving path 0 alone.
            return {1007, 1009, 1011, 1008, 1010, 1012};
        case 2:
        case 3:
        case 11:
        case 12:
            // Removes paths 2 and 3, leaving paths 0 and 1.
            return {1009, 1011, 1010, 1012};
        default:
            return {};
    }
}

// The view class of each kind that exists; the others leave the frame empty.
const ui::ViewClass* ViewClassFor(WiringViewKind kind) {
    switch (kind) {
        case WiringViewKind::PQ:
            return &ui::ViewClassOf<CWiringPQDlg>();
        case WiringViewKind::PQ500S_S0:
            return &ui::ViewClassOf<CWiringPQ500S_S0Dlg>();
        case WiringViewKind::PQ500S_S1:
            return &ui::ViewClassOf<CWiringPQ500S_S1Dlg>();
        case WiringViewKind::PQ500M_M2:
            return &ui::ViewClassOf<CWiringPQ500M_M2Dlg>();
        case WiringViewKind::PQ500M_M3:
            return &ui::ViewClassOf<CWiringPQ500M_M3Dlg>();
        case WiringViewKind::MH10:
            return &ui::ViewClassOf<CWiringMH10Dlg>();
        case WiringViewKind::S:
            return &ui::ViewClassOf<CWiringSDlg>();
        case WiringViewKind::XS:
            return &ui::ViewClassOf<CWiringXSDlg>();
        default:
            // With nullptr, CreateView leaves the frame empty and m_cls_View stays null.
            return nullptr;
    }
}

}  // namespace

CWiringDlg::CWiringDlg(ui::Window* parent) : CWiringDlg(kTemplate, kPathCounts, parent) {}

// m_PathCounts keeps a span, so the array must outlive the dialog. Both constructors pass
// namespace-scope arrays, which do.
CWiringDlg::CWiringDlg(int templateId, std::span<const int> pathCounts, ui::Window* parent)
    : ui::Dialog(templateId, parent), m_PathCounts(pathCounts) {
    UI_ROUTE(1001, ui::Notify::Clicked, CWiringDlg::OnBnClickedStandard);
    UI_ROUTE(1002, ui::Notify::Clicked, CWiringDlg::OnBnClickedRoute0);
    UI_ROUTE(1003, ui::Notify::Clicked, CWiringDlg::OnBnClickedRoute1);
    UI_ROUTE(1004, ui::Notify::Clicked, CWiringDlg::OnBnClickedPath0);
    UI_ROUTE(1007, ui::Notify::Clicked, CWiringDlg::OnBnClickedPath1);
    UI_ROUTE(1009, ui::Notify::Clicked, CWiringDlg::OnBnClickedPath2);
    UI_ROUTE(1011, ui::Notify::Clicked, CWiringDlg::OnBnClickedPath3);
    UI_ROUTE(1013, ui::Notify::Clicked, CWiringDlg::OnBnClickedPath02);
    UI_ROUTE(1016, ui::Notify::Clicked, CWiringDlg::OnBnClickedPath13);
    UI_ROUTE(kEnd, ui::Notify::Clicked, CWiringDlg::OnBnClickedEnd);
    UI_ROUTE(kUnitIdToggle, ui::Notify::Clicked, CWiringDlg::OnBnClickedUnitID);
    UI_ROUTE(kSerialToggle, ui::Notify::Clicked, CWiringDlg::OnBnClickedSerial);
    EndOnInitDialogError();
}

CWiringDlg::~CWiringDlg() = default;

void CWiringDlg::Set_Language(int language) {
    m_Language = language;
}

void CWiringDlg::Set_Model(int modelCode) {
    m_Model = modelCode;
}

bool CWiringDlg::OnInitDialog() {
    TraceLog(ClassName() + "::OnInitDialog, FUNC_IN");
    // Language 1 gets Courier New, and every other language gets the other face, both at size 9.
    m_Font = {m_Language == 1 ? "Courier New" : "ＭＳ ゴシック", 9};
    // On rejection nothing else is set up. m_cls_View stays null, which is why ButtonLineColor,
    // InvSetPaint and SetWindowView check it.
    if (!AcceptsModel()) {
        TraceLog(ClassName() + "::OnInitDialog, SYSTEM_ERR");
        ui::MessageBox(res::LanguageId(kSystemErrorMessage, m_Language), ui::Icon::Stop);
        EndDialog(ui::kIdCancel);
        TraceLog(ClassName() + "::OnInitDialog, FUNC_OUT");
        return true;
    }
    SetCaptions();
    // The toggle values are set before CreateView because CreateView copies them into the view.
    // The check boxes set below match these values.
    m_PushBTN_UnitID = 1;
    m_PushBTN_Serial = 0;
    // Must precede CreateView, because ViewClassToShow picks the view from the rack count and the
    // model.
    m_Rack_Num = m_cls_ConstCtrl->GetRackNum();
    CreateView();
    ArrangePaths();
    SetChecked(kUnitIdToggle, true);
    SetChecked(kSerialToggle, false);
    Get_Path_Route_Disp();
    TraceLog(ClassName() + "::OnInitDialog, FUNC_OUT");
    return true;
}

bool CWiringDlg::AcceptsModel() const {
    return m_cls_ConstCtrl != nullptr;
}

std::string CWiringDlg::Text(int stringId) const {
    return std::string(res::StringText(res::LanguageId(stringId, m_Language)));
}

std::string CWiringDlg::TitleText() const {
    const Title title = TitleOf(m_Model);
    std::string caption = m_IniSetting.*title.name;
    for (int id : title.captions)
        if (id != 0) caption += Text(id);
    return caption;
}

bool CWiringDlg::UsesClusterCaptions() const {
    // Codes 4 and 6 to 12 only; code 5 and the rest use the other route captions.
    return m_Model == 4 || (m_Model >= 6 && m_Model <= 12);
}

const ui::ViewClass* CWiringDlg::ViewClassToShow() const {
    return ViewClassFor(WiringViewFor(m_Rack_Num, m_Model));
}

void CWiringDlg::SetCaptions() {
    SetWindowText(TitleText());
    SetFont(m_Font);
    for (const Caption& c : kCaptions) {
        SetItemText(c.id, Text(c.stringId));
        SetItemFont(c.id, m_Font);
    }
    const bool clusters = UsesClusterCaptions();
    // The route buttons' captions depend on the hook: 6092/6093 with cluster captions, 6069/6070
    // without.
    SetItemText(1002, Text(clusters ? 6092 : 6069));
    SetItemText(1003, Text(clusters ? 6093 : 6070));
    SetItemFont(1002, m_Font);
    SetItemFont(1003, m_Font);
    for (int id : kCountIds) SetItemFont(id, m_Font);
    // A subclass with more path counts gets its extra count controls set in the same font here.
    for (int id : m_PathCounts) SetItemFont(id, m_Font);
}

void CWiringDlg::CreateView() {
    // The frame is placed over the placeholder's rectangle and is created even when no view class
    // fits.
    ui::Frame& frame = ui::Frame::Create(*this, ItemRect(kPlaceholder));
    const ui::ViewClass* cls = ViewClassToShow();
    if (!cls) return;
    ui::FormView* window = frame.CreateView(*cls);
    auto* view = dynamic_cast<WiringView*>(window);
    if (!view) {
        ui::MessageBox(res::LanguageId(kSystemErrorMessage, m_Language), ui::Icon::Stop);
        EndDialog(ui::kIdCancel);
        return;
    }
    // Copied before PrepareView and OnInitialUpdate, so the view's initial update sees the
    // dialog's model, settings and toggles.
    view->m_Language = m_Language;
    view->m_Model = m_Model;
    view->m_cls_ConstCtrl = m_cls_ConstCtrl;
    view->m_PushBTN_UnitID = m_PushBTN_UnitID;
    view->m_PushBTN_Serial = m_PushBTN_Serial;
    view->m_IniSetting = m_IniSetting;
    PrepareView(*view);
    window->OnInitialUpdate();
    frame.RecalcLayout();
    view->m_cls_WiringDlg = this;
    m_cls_View = view;
    // The same object as m_cls_View, kept as a window so ButtonLineColor can invalidate it.
    m_ViewWindow = window;
}

void CWiringDlg::ArrangePaths() {
    for (int id : HiddenPathControls(m_Model)) ShowItem(id, false);
}

void CWiringDlg::Get_Path_Route_Disp() {
    TraceLog(ClassName() + "::Get_Path_Route_Disp, FUNC_IN");
    ui::Guarded(ClassName() + "::Get_Path_Route_Disp", [this] {
        int sum = 0;
        // Each path's count goes to its control and into the Whole All sum, hidden paths included.
        // Example: counts 3, 2, 0 and 1 show 6 in 1015.
        for (std::size_t path = 0; path < m_PathCounts.size(); ++path) {
            const int count = m_cls_ConstCtrl->GetENC_CableNum(static_cast<int>(path));
            SetItemText(m_PathCounts[path], std::to_string(count));
            sum += count;
        }
        SetItemText(kRoute0Count, std::to_string(m_cls_ConstCtrl->GetENC_CableNum_CTL(0)));
        SetItemText(kRoute1Count, std::to_string(m_cls_ConstCtrl->GetENC_CableNum_CTL(1)));
        SetItemText(kWholeAll, std::to_string(sum));
        // The Partial counts start at 0 until a unit is clicked in the figure.
        SetItemText(kPartialAll, "0");
        SetItemText(kWholeRack, std::to_string(m_cls_ConstCtrl->GetENC_BetweenRack(0)));
        SetItemText(kPartialRack, "0");
    });
    TraceLog(ClassName() + "::Get_Path_Route_Disp, FUNC_OUT");
}

void CWiringDlg::SetSelectCable(int rack, int row) {
    TraceLog(ClassName() + "::SetSelectCable, FUNC_IN");
    ui::Guarded(ClassName() + "::SetSelectCable", [&] {
        const int path = m_cls_ConstCtrl->GetENC_SelectDrive_Cable_Path(rack, row, 0);
        const int between = m_cls_ConstCtrl->GetENC_SelectDrive_Cable_Rack(rack, row, 0);
        SetItemText(kPartialAll, std::to_string(path));
        SetItemText(kPartialRack, std::to_string(between));
        // Refreshes the member flags from the check boxes but does not pass them to the view;
        // SetWindowView does that.
        ReadToggles();
    });
    TraceLog(ClassName() + "::SetSelectCable, FUNC_OUT");
}

void CWiringDlg::ButtonLineColor(int mode) {
    TraceLog(ClassName() + "::ButtonLineColor, FUNC_IN");
    // Called with (-1, -1) so the Partial counts are rewritten before the highlight mode changes.
    // The view's selected unit is then reset to 0, and the view is repainted.
    SetSelectCable(-1, -1);
    if (m_cls_View) {
        m_cls_View->SetSelectUnit(0);
        m_cls_View->SetLineMode(mode);
        m_ViewWindow->Invalidate();
    }
    TraceLog(ClassName() + "::ButtonLineColor, FUNC_OUT");
}

void CWiringDlg::InvSetPaint(unsigned flag) {
    if (m_cls_View) m_cls_View->SetPaintFlag(flag);
}

void CWiringDlg::ReadToggles() {
    m_PushBTN_UnitID = IsChecked(kUnitIdToggle) ? 1 : 0;
    m_PushBTN_Serial = IsChecked(kSerialToggle) ? 1 : 0;
}

void CWiringDlg::SetWindowView() {
    TraceLog(ClassName() + "::SetWindowView, FUNC_IN");
    ReadToggles();
    // The view is touched only when a flag differs from its copy, so a click that changes nothing
    // does not redo the labels.
    if (m_cls_View && (m_cls_View->m_PushBTN_UnitID != m_PushBTN_UnitID ||
                       m_cls_View->m_PushBTN_Serial != m_PushBTN_Serial)) {
        m_cls_View->m_PushBTN_UnitID = m_PushBTN_UnitID;
        m_cls_View->m_PushBTN_Serial = m_PushBTN_Serial;
        m_cls_View->SetStaticWindowText();
    }
    TraceLog(ClassName() + "::SetWindowView, FUNC_OUT");
}

void CWiringDlg::OnOK() {}

bool CWiringDlg::PreTranslateMessage(const ui::Message& msg) {
    // Escape is returned as handled, so it goes no further. F5 invalidates the dialog and still
    // returns false.
    if (msg.IsKeyDown(ui::vk::kEscape)) return true;
    if (msg.IsKeyDown(ui::vk::kF5)) Invalidate();
    return false;
}

void CWiringDlg::OnPaint() {
    // The dialog draws nothing itself and passes a repaint request to the view, when there is one.
    InvSetPaint(CWiringPQDlg::kRepaintRequest);
}

void CWiringDlg::OnBnClickedStandard() {
    ButtonLineColor(LineMode::Standard);
}

void CWiringDlg::OnBnClickedRoute0() {
    ButtonLineColor(LineMode::Route0);
}

void CWiringDlg::OnBnClickedRoute1() {
    ButtonLineColor(LineMode::Route1);
}

void CWiringDlg::OnBnClickedPath0() {
    ButtonLineColor(LineMode::Path0);
}

void CWiringDlg::OnBnClickedPath1() {
    ButtonLineColor(LineMode::Path0 + 1);
}

void CWiringDlg::OnBnClickedPath2() {
    ButtonLineColor(LineMode::Path0 + 2);
}

void CWiringDlg::OnBnClickedPath3() {
    ButtonLineColor(LineMode::Path0 + 3);
}

void CWiringDlg::OnBnClickedPath02() {
    // Button 1013 selects AllPath, and 1016 selects RackToRack.
    ButtonLineColor(LineMode::AllPath);
}

void CWiringDlg::OnBnClickedPath13() {
    ButtonLineColor(LineMode::RackToRack);
}

void CWiringDlg::OnBnClickedEnd() {
    // The End button closes the dialog with Cancel, as the error paths do.
    EndDialog(ui::kIdCancel);
}

void CWiringDlg::OnBnClickedUnitID() {
    TraceLog(ClassName() + "::OnBnClickedUnitID, FUNC_IN");
    SetWindowView();
    // Logs the flag as SetWindowView has just read it from the check box.
    TraceLog(ClassName() + "::OnBnClickedUnitID, FUNC_OUT, PushBTN:" + std::to_string(m_PushBTN_UnitID));
}

void CWiringDlg::OnBnClickedSerial() {
    TraceLog(ClassName() + "::OnBnClickedSerial, FUNC_IN");
    SetWindowView();
    TraceLog(ClassName() + "::OnBnClickedSerial, FUNC_OUT, PushBTN:" + std::to_string(m_PushBTN_Serial));
}
