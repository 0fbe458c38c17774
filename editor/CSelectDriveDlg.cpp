/*
 * Asks for the kind of unit and its box code for one diagram cell, and places that unit in the
 * model. m_cls_ConstCtrl must be set before DoModal, because Model() throws without it.
 * OnInitDialog fills the type list from the model's menu for the cell given to Initalize, and
 * m_BoxKinds holds each entry's kind at the same index. OK checks the typed code against the
 * chosen kind and places the unit. The dialog closes only when the model accepts the unit; every
 * refusal keeps it open with a message.
 */
#include "editor/CSelectDriveDlg.h"

#include <stdexcept>
#include <utility>

#include "editor/SelectDriveRules.h"
#include "model/CConstCtrl_Base.h"
#include "model/ModelFactory.h"
#include "platform/core/TextCodec.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"
#include "views/DragValues.h"

namespace {

constexpr int kTemplate = 107;
constexpr int kTitle = 1000;
constexpr int kCodeLabel = 1008;
constexpr int kBoxCode = 1009;
constexpr int kBoxTypes = 1027;

constexpr int kCaption = 6022;
constexpr int kCodeCaption = 6090;
constexpr int kEmptyEntry = 6026;
constexpr int kOkCaption = 6008;
constexpr int kCancelCaption = 6009;

// Model texts are code page 932 bytes; the edit shows UTF-8.
std::string ForDisplay(const std::string& bytes) {
    return core::Cp932ToUtf8(bytes).value_or(bytes);
}

}  // namespace

CSelectDriveDlg::CSelectDriveDlg(ui::Window* parent) : ui::Dialog(kTemplate, parent) {
    UI_ROUTE(ui::kIdOk, ui::Notify::Clicked, CSelectDriveDlg::OnBnClickedOk);
    UI_ROUTE(ui::kIdCancel, ui::Notify::Clicked, CSelectDriveDlg::OnBnClickedCancel);
    UI_ROUTE(kBoxTypes, ui::Notify::SelChange, CSelectDriveDlg::OnCbnSelchangeBoxType);
}

CSelectDriveDlg::~CSelectDriveDlg() = default;

// RunSelectDrive passes the cell position as width. The serial number is trimmed of trailing
// whitespace before it is shown in the code edit.
void CSelectDriveDlg::Initalize(int width, int height, int constKind, std::string unitData, std::string qliId,
                                std::string serialNo) {
    m_Width = width;
    m_Height = height;
    m_ConstKind = constKind;
    m_UnitData = std::move(unitData);
    m_QLI_id = std::move(qliId);
    m_AUT_EDTInputUnitNum = TrimTrailingWhitespace(serialNo);
    TraceLog("CSelectDriveDlg::Initalize, Width:" + std::to_string(m_Width) +
             ", Height:" + std::to_string(m_Height) + ", ConstKind:" + std::to_string(m_ConstKind) +
             ", Unit:" + m_UnitData + ", QLI-ID:" + m_QLI_id + ", Serial:" + m_AUT_EDTInputUnitNum);
}

void CSelectDriveDlg::Set_Language(int language) {
    m_Language = language;
}

// Every model access goes through here, so a dialog without a model fails with std::logic_error
// when FillBoxTypes first asks for the menu.
CConstCtrl_Base& CSelectDriveDlg::Model() const {
    if (!m_cls_ConstCtrl) throw std::logic_error("CSelectDriveDlg: no model");
    return *m_cls_ConstCtrl;
}

bool CSelectDriveDlg::OnInitDialog() {
    TraceLog("CSelectDriveDlg::OnInitDialog, FUNC_IN");
    ui::Dialog::OnInitDialog();
    SetItemText(kBoxCode, ForDisplay(m_AUT_EDTInputUnitNum));
    // Language 1 gets Courier New and every other language gets the Japanese Gothic font, both at
    // size 9.
    m_Font = ui::Font{m_Language == 1 ? "Courier New" : "ＭＳ ゴシック", 9};
    SetFont(m_Font);
    SetCaptions();
    // Until a type is picked, the code limit is the QLO one when the cell's unit data equals
    // m_DRIVE_BOX4, and the QLE one otherwise.
    const bool qlo = m_UnitData == m_IniSetting.m_DRIVE_BOX4;
    SetTextLimit(kBoxCode, static_cast<int>(BoxCodeLimit(qlo ? box_kind::kQlo : box_kind::kQle)));
    FillBoxTypes();
    TraceLog("CSelectDriveDlg::OnInitDialog, FUNC_OUT");
    return true;
}

void CSelectDriveDlg::SetCaptions() {
    const std::string title = std::string(res::LanguageText(kCaption, m_Language));
    SetWindowText(title);
    SetItemText(kTitle, title);
    SetItemText(kCodeLabel, std::string(res::LanguageText(kCodeCaption, m_Language)));
    SetItemText(ui::kIdOk, std::string(res::LanguageText(kOkCaption, m_Language)));
    SetItemText(ui::kIdCancel, std::string(res::LanguageText(kCancelCaption, m_Language)));
}

// The controller entry names the model of the cell that was clicked last, read once here.
void CSelectDriveDlg::FillBoxTypes() {
    // The menu code is kept because InitialSelection reads it again to choose the entry that
    // starts selected.
    m_MenuCode = Model().Get_SelectDrive_Menu(m_Width, m_Height, m_ConstKind, m_UnitData);
    const std::vector<MenuEntry> entries =
        MenuEntries(m_MenuCode, m_IniSetting, ControllerDisplayName(dadModelCode, m_IniSetting),
                    std::string(res::LanguageText(kEmptyEntry, m_Language)));
    // The combo and m_BoxKinds are cleared and filled together, so combo index i maps to
    // m_BoxKinds[i].
    ComboClear(kBoxTypes);
    m_BoxKinds.clear();
    for (const MenuEntry& e : entries) {
        ComboAdd(kBoxTypes, e.text);
        m_BoxKinds.push_back(e.kind);
    }
    const int selected = InitialSelection(entries, m_MenuCode, m_UnitData);
    // With no matching entry nothing is selected, and OK then does nothing until the user picks a
    // type.
    if (selected >= 0) ComboSetSel(kBoxTypes, selected);
}

int CSelectDriveDlg::KindOfSelection() const {
    const int sel = ComboSel(kBoxTypes);
    // Returns -1 when nothing is selected or the index lies past m_BoxKinds; each caller ignores
    // the event on a negative kind.
    return sel >= 0 && sel < static_cast<int>(m_BoxKinds.size()) ? m_BoxKinds[sel] : -1;
}

void CSelectDriveDlg::OnCbnSelchangeBoxType() {
    const int kind = KindOfSelection();
    if (kind < 0) return;
    m_SelectKind = kind;
    // Switching kinds changes at once how many characters the code edit accepts.
    SetTextLimit(kBoxCode, static_cast<int>(BoxCodeLimit(m_SelectKind)));
}

void CSelectDriveDlg::OnBnClickedOk() {
    TraceLog("CSelectDriveDlg::OnBnClickedOk, FUNC_IN");
    const int kind = KindOfSelection();
    if (kind < 0) {
        TraceLog("CSelectDriveDlg::OnBnClickedOk, FUNC_OUT");
        return;
    }
    m_SelectKind = kind;
    const std::string unitType = UnitTypeOf(kind, m_IniSetting, m_UnitData);
    // The empty kind stores no code, whatever was typed; any other kind takes the edit's text as
    // it stands.
    m_AUT_EDTInputUnitNum = kind == box_kind::kEmpty ? std::string() : ItemText(kBoxCode);
    const std::optional<std::string> boxCode = StoredBoxCode(m_AUT_EDTInputUnitNum, kind, unitType);
    // A code that StoredBoxCode rejects shows the message for that kind and keeps the dialog open
    // for correction.
    if (!boxCode) {
        ui::MessageBox(res::LanguageId(BoxCodeMessage(kind), m_Language), ui::Icon::Stop);
        TraceLog("CSelectDriveDlg::OnBnClickedOk, FUNC_OUT");
        return;
    }
    const Placement placement{m_Width, m_Height, m_ConstKind, unitType, *boxCode, m_QLI_id};
    const std::string& qliName = m_IniSetting.m_DRIVE_BOX3;
    // A nonzero refusal is the string id of the message that is shown, and the dialog stays open.
    if (const int refusal = PlaceUnit(Model(), placement, qliName); refusal != 0) {
        ui::MessageBox(res::LanguageId(refusal, m_Language), ui::Icon::Stop);
    } else {
        // The record is rebuilt from the placement only to write the trace line.
        const UnitRecord r = RecordOf(placement, qliName);
        TraceLog("CSelectDriveDlg::OnBnClickedOk, FUNC_OK, Logipath:" + std::to_string(r.L_PathNo) +
                 ", Logiheight:" + std::to_string(r.L_Height) + ", Physirack:" + std::to_string(r.P_RackNo) +
                 ", Physiheight:" + std::to_string(r.P_Height) + ", Unit:" + r.UnitData +
                 ", Serial:" + r.SerialNo + ", DriveID:" + r.UnitID + ", QLI-ID," + r.QLI_ID);
        EndDialog(ui::kIdOk);
    }
    TraceLog("CSelectDriveDlg::OnBnClickedOk, FUNC_OUT");
}

void CSelectDriveDlg::OnBnClickedCancel() {
    TraceLog("CSelectDriveDlg::OnBnClickedCancel, FUNC_IN");
    EndDialog(ui::kIdCancel);
    TraceLog("CSelectDriveDlg::OnBnClickedCancel, FUNC_OUT");
}

bool CSelectDriveDlg::PreTranslateMessage(const ui::Message& msg) {
    // Returns true only for an Escape key press or a right-button press, which marks those
    // messages as handled here.
    return msg.IsKeyDown(ui::vk::kEscape) || msg.kind == ui::MessageKind::RButtonDown;
}
