/*
 * Handles mouse input and drag and drop for one diagram cell. A left click first calls
 * GetParentsPoint, which refreshes the editor pointer and the shared drag values. It then either
 * drags the cell's text to another cell or asks the editor to switch the edited diagram. A right
 * click opens the box selection dialog for the cell's position. The four globals are shared by
 * every cell: dadSourceEdit and dadDropWnd name the cell a drag started from and the cell that
 * took its drop, and dadModelCode and rackPhysiNumber are set again at each click. The move rules
 * run only after the drag loop returns with a Copy drop on another cell of the same view.
 */
#include "views/CEditForDaD.h"

#include <stdexcept>
#include <string>

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Ids.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"
#include "resources/StringTable.h"
#include "views/CellIds.h"
#include "views/DiagramClear.h"
#include "views/DiagramEditor.h"
#include "views/DiagramSwitch.h"
#include "views/DiagramView.h"
#include "views/DragValues.h"

// DragCell sets dadSourceEdit to itself and clears dadDropWnd before each drag, then reads
// dadDropWnd after DoDragDrop returns to find the cell that took the drop.
CEditForDaD* dadSourceEdit = nullptr;
CEditForDaD* dadDropWnd = nullptr;
// Written by GetParentsPoint at each click, so they always describe the cell clicked last.
int dadModelCode = 0;
int rackPhysiNumber = 0;

namespace {

constexpr int kEditLogical = 1;
constexpr int kEditPhysical = 2;

constexpr int kSystemError = 6699;

constexpr int kRackCountModel = 5;

// For a physical cell: the racks its drag may scroll over; -1 for the model's rack count.
int PhysicalDragRacks(int model) {
    if (model == kRackCountModel) return -1;
    if (model == 4 || model == 6 || model == 11 || model == 12 || model == 13) return 10;
    return 0;
}

// The controller's display name by model code, and its logical spot where it has one.
struct ControllerRow {
    // A member pointer, so SelectGetData can read the name from the cell's own copy of the
    // settings.
    std::string CIniSetting::*name;
    bool logicalSpot;
    int spotPath;
};
// Indexed by model code 0 to 13. For example, model 2 gives m_CTL2 with its logical spot at path
// 1, height 0, while model 4 gives m_CTL4 and has no logical spot.
constexpr ControllerRow kControllers[] = {
    {&CIniSetting::m_CTL1, true, 0},  {&CIniSetting::m_CTL1, true, 0},  {&CIniSetting::m_CTL2, true, 1},
    {&CIniSetting::m_CTL2, true, 1},  {&CIniSetting::m_CTL4, false, 0}, {&CIniSetting::m_CTL3, false, 0},
    {&CIniSetting::m_CTL4, false, 0}, {&CIniSetting::m_CTL5, true, 0},  {&CIniSetting::m_CTL5, true, 0},
    {&CIniSetting::m_CTL6, true, 0},  {&CIniSetting::m_CTL6, true, 0},  {&CIniSetting::m_CTL7, false, 0},
    {&CIniSetting::m_CTL8, false, 0}, {&CIniSetting::m_CTL9, false, 0},
};

const ControllerRow* ControllerOf(int model) {
    // A model code outside the table gives null, and SelectGetData then leaves the record's
    // UnitData empty.
    if (model < 0 || model >= static_cast<int>(std::size(kControllers))) return nullptr;
    return &kControllers[model];
}

}  // namespace

// The target is bound to this cell here but is only registered in SetUp.
CEditForDaD::CEditForDaD() : m_DropTarget(*this) {}

CEditForDaD::~CEditForDaD() {
    // A view that ends (a new model, a load) leaves no drag value pointing at its cells.
    if (dadSourceEdit == this) dadSourceEdit = nullptr;
    if (dadDropWnd == this) dadDropWnd = nullptr;
}

void CEditForDaD::SetUp(ui::Window& host, int id, const DiagramView& view) {
    // The cell is attached to the template's control before anything else is taken over from the
    // view.
    host.SubclassDlgItem(id, *this);
    m_Model = view.m_Model;
    m_Language = view.m_Language;
    m_cls_ConstCtrl = view.m_cls_ConstCtrl;
    m_DropTarget.Register(*this);
    m_IniSetting = view.m_IniSetting;
}

// Null when the parent window is not a DiagramView. Host turns that case into a logic_error, which
// the click handlers catch and report.
DiagramView* CEditForDaD::HostView() const {
    return dynamic_cast<DiagramView*>(GetParent());
}

DiagramView& CEditForDaD::Host() const {
    DiagramView* view = HostView();
    if (!view) throw std::logic_error("a cell outside a diagram view");
    return *view;
}

bool CEditForDaD::InEditedDiagram(int cellId) const {
    // Mode 1 is the logical diagram and mode 2 the physical one. For example, cell 5003 is in the
    // edited diagram only in mode 2. In mode 0 no cell is, so every left click asks for a switch.
    const int mode = m_pParentDlg->Get_Edit_Mode();
    return IsPhysicalCellId(cellId) ? mode == kEditPhysical : mode == kEditLogical;
}

void CEditForDaD::ReportSystemError(const char* where) const {
    TraceLog(std::string(where) + ", SYSTEM_ERR");
    ui::MessageBox(res::LanguageId(kSystemError, m_Language), ui::Icon::Stop);
}

bool CEditForDaD::OnLButtonDown(ui::Point) {
    const int cellId = GetDlgCtrlID();
    // Only ids outside 4000 to 5999 leave the click unhandled.
    if (!IsCellId(cellId)) return false;
    TraceLog("CEditForDaD::OnLButtonDown, FUNC_IN");
    try {
        // This must run first, because it sets m_pParentDlg. When the host is not a view, the
        // pointer stays null and the click does nothing.
        GetParentsPoint(cellId);
        if (m_pParentDlg) {
            if (InEditedDiagram(cellId))
                DragCell(cellId);
            else
                SwitchEditedDiagram(cellId);
        }
    } catch (...) {
        // Any exception from the lookup, the drag or the switch is logged and shown, and the click
        // still counts as handled.
        ReportSystemError("CEditForDaD::OnLButtonDown");
    }
    TraceLog("CEditForDaD::OnLButtonDown, FUNC_OUT");
    // Handled in every case: a cell never gets the caret.
    return true;
}

void CEditForDaD::DragCell(int cellId) {
    dadSourceEdit = this;
    // Only a drop of this very drag may name the target.
    dadDropWnd = nullptr;
    m_pParentDlg->SetSelectColor(cellId, 0);
    const std::string text = GetWindowText();
    // The payload is the text's bytes with a terminating zero, stored under the registered drag
    // format.
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    ui::DataObject data;
    data.SetData(ui::RegisterClipboardFormat(kDragFormatName), std::move(bytes));
    // The source's own target is revoked while the drag runs, so it cannot take its own drop. It
    // is registered again as soon as DoDragDrop returns.
    m_DropTarget.Revoke();
    const ui::DropEffect effect = ui::DoDragDrop(*GetParent(), cellId, data, ui::DropEffect::Copy);
    m_DropTarget.Register(*this);
    const CEditForDaD* target = dadDropWnd;
    // A move needs a Copy effect and a drop cell that is not this one and shares this cell's
    // parent window. When the rules then return 0, the source and the target both turn gold.
    const bool moved =
        effect == ui::DropEffect::Copy && target && target != this && target->GetParent() == GetParent();
    if (moved && DragAndDrop() == 0) m_pParentDlg->SetSelectColor(cellId, target->GetDlgCtrlID());
}

void CEditForDaD::SwitchEditedDiagram(int cellId) {
    // The controller result is passed for the call to fill and is not read afterwards.
    int controllerResult = 0;
    ::SwitchEditedDiagram(*m_pParentDlg, *m_cls_ConstCtrl, m_Model, m_Language,
                        IsPhysicalCellId(cellId) ? kEditPhysical : kEditLogical, controllerResult);
}

bool CEditForDaD::OnRButtonDown(ui::Point) {
    const int cellId = GetDlgCtrlID();
    // Unlike the left button, a right click on a non-cell id is still reported as handled.
    if (!IsCellId(cellId)) return true;
    TraceLog("CEditForDaD::OnRButtonDown, FUNC_IN");
    try {
        GetParentsPoint(cellId);
        if (m_pParentDlg && InEditedDiagram(cellId)) OpenSelectDrive(cellId);
    } catch (...) {
        ReportSystemError("CEditForDaD::OnRButtonDown");
    }
    TraceLog("CEditForDaD::OnRButtonDown, FUNC_OUT");
    return true;
}

void CEditForDaD::OpenSelectDrive(int cellId) {
    m_pParentDlg->SetSelectColor(cellId, 0);
    UnitRecord rec;
    SelectGetData(&rec, cellId);
    const bool physical = IsPhysicalCellId(cellId);
    // A physical cell sends its rack number and physical height with diagram 1; a logical cell
    // sends its path and logical height with diagram 0.
    const SelectDriveRequest request{.position = physical ? rec.P_RackNo : rec.L_PathNo,
                                     .height = physical ? rec.P_Height : rec.L_Height,
                                     .diagram = physical ? 1 : 0,
                                     .unitData = rec.UnitData,
                                     .qliId = rec.QLI_ID,
                                     .serialNo = rec.SerialNo};
    const CIniSetting settings = m_IniSetting;
    const int result = m_pParentDlg->RunSelectDrive(*m_cls_ConstCtrl, settings, m_Language, request);
    // OK rewrites every cell of the host view, kModalFailed shows the system error, and any other
    // result (Cancel) changes nothing.
    if (result == ui::kIdOk)
        WindowTextAll();
    else if (result == ui::kModalFailed)
        ui::MessageBox(res::LanguageId(kSystemError, m_Language), ui::Icon::Stop);
}

void CEditForDaD::GetParentsPoint(int cellId) {
    TraceLog("CEditForDaD::GetParentsPoint, FUNC_IN");
    // Reset on every click, so a logical cell always leaves it at 0.
    rackPhysiNumber = 0;
    dadModelCode = m_Model;
    const DiagramView* view = HostView();
    m_pParentDlg = view ? view->m_cls_ConstitutionDlg : nullptr;
    if (IsPhysicalCellId(cellId)) {
        const int racks = PhysicalDragRacks(m_Model);
        // For example, a physical cell of model 5 takes GetRackNum(), model 4 takes 10, and model
        // 0 takes 0.
        rackPhysiNumber = racks < 0 ? m_cls_ConstCtrl->GetRackNum() : racks;
    }
    TraceLog("CEditForDaD::GetParentsPoint, FUNC_OUT, rackPhysiNumber:" + std::to_string(rackPhysiNumber));
}

void CEditForDaD::SelectGetData(UnitRecord* record, int cellId) {
    const bool physical = IsPhysicalCellId(cellId);
    // A cell id the view's grid does not know queries the model at kNotPlaced for both the column
    // and the height.
    const CellPos pos = Host().CellPosition(cellId).value_or(CellPos{kNotPlaced, kNotPlaced});
    if (physical) {
        record->P_RackNo = pos.column;
        record->P_Height = pos.height;
    } else {
        record->L_PathNo = pos.column;
        record->L_Height = pos.height;
    }
    const int found =
        physical ? m_cls_ConstCtrl->Get_Physical_Data(record) : m_cls_ConstCtrl->Get_Logical_Data(record);
    // A nonzero result means the model had a unit at the position, and the record already holds
    // it.
    if (found != 0) return;
    record->UnitData.clear();
    record->UnitID.clear();
    record->SerialNo.clear();
    record->QLI_ID.clear();
    const ControllerRow* ctl = ControllerOf(m_Model);
    if (!ctl) return;
    // On an empty position, a physical cell shows the controller name in rack 0 at any height. A
    // logical cell shows it only at the model's spot path at height 0; for example, model 2 fills
    // logical cell (1, 0) with m_CTL2.
    const bool spot =
        physical ? pos.column == 0 : ctl->logicalSpot && pos.column == ctl->spotPath && pos.height == 0;
    if (spot) record->UnitData = m_IniSetting.*(ctl->name);
}

void CEditForDaD::WindowTextAll() {
    const bool physical = IsPhysicalCellId(GetDlgCtrlID());
    // For model 5, the rack count is read again before a physical rewrite, since the dialog may
    // have changed it.
    if (physical && m_Model == kRackCountModel) rackPhysiNumber = m_cls_ConstCtrl->GetRackNum();
    DiagramView& view = Host();
    // The view takes the cell's settings before rewriting, so the texts use what the dialog left
    // in them.
    view.m_IniSetting = m_IniSetting;
    if (physical)
        view.SetPhysiWindowText();
    else
        view.SetLogiWindowText();
}

void CEditForDaD::WindowTextClearAll() {
    const int cellId = GetDlgCtrlID();
    GetParentsPoint(cellId);
    // A physical cell passes true and so clears the logical diagram; a logical cell clears the
    // physical one.
    if (m_pParentDlg) ClearDiagram(*m_pParentDlg, *m_cls_ConstCtrl, IsPhysicalCellId(cellId));
}
