/*
 * Runs the drive box count dialog. The kFields table ties each box type to its label, its edit,
 * the setting string that names it and the count member it fills, so captions, visibility,
 * starting text and accepted counts all come from the same rows. OnInitDialog sets the font, the
 * captions and the layout's visible fields before it writes each count into its edit. OK reads
 * every edit, backs up the model's units and runs the model's base check on the typed counts. If
 * the check passes it stores the counts and closes; otherwise it shows the code and restores the
 * backup. The caller sets the model pointer, edit mode and settings before DoModal.
 */
#include "editor/CBaseDriveDlg.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/BaseDriveRules.h"
#include "editor/EditorMessages.h"
#include "model/CConstCtrl_Base.h"
#include "model/ResultCodes.h"
#include "platform/core/TraceLog.h"
#include "resources/StringTable.h"

namespace {

constexpr int kTemplate = 106;
constexpr int kTitle = 1000;
constexpr int kCaption = 6018;
constexpr int kOkCaption = 6008;
constexpr int kCancelCaption = 6009;
// Two digits: at most 99 boxes of a type.
constexpr int kCountLimit = 2;

// One count field per box type, in the order of BoxType.
struct Field {
    BoxType type;
    int label;
    int edit;
    // Member pointer into CIniSetting: the label's caption is read from this setting string, not
    // from the string table.
    std::string CIniSetting::*name;
    // Member pointer into the dialog: the same member seeds the edit when the dialog opens and
    // receives the count once OK passes.
    int CBaseDriveDlg::*count;
};
// FieldOf and ShowLayout index this array by the enum's value, so each row must sit at the index
// of its type.
constexpr std::array<Field, kBoxTypeCount> kFields = {{
    {BoxType::Qle, 1001, 1006, &CIniSetting::m_DRIVE_BOX1, &CBaseDriveDlg::m_QLE_Num},
    {BoxType::Qla, 1002, 1007, &CIniSetting::m_DRIVE_BOX2, &CBaseDriveDlg::m_QLA_Num},
    {BoxType::Qli, 1003, 1008, &CIniSetting::m_DRIVE_BOX3, &CBaseDriveDlg::m_QLI_Num},
    {BoxType::Qlo, 1004, 1009, &CIniSetting::m_DRIVE_BOX4, &CBaseDriveDlg::m_QLO_Num},
    {BoxType::Qly, 1005, 1010, &CIniSetting::m_DRIVE_BOX5, &CBaseDriveDlg::m_QLY_Num},
    {BoxType::Ql72, 1011, 1012, &CIniSetting::m_DRIVE_BOX6, &CBaseDriveDlg::m_QL72_Num},
}};

const Field& FieldOf(BoxType type) {
    return kFields[static_cast<std::size_t>(type)];
}

}  // namespace

CBaseDriveDlg::CBaseDriveDlg(ui::Window* parent) : ui::Dialog(kTemplate, parent) {
    UI_ROUTE(ui::kIdOk, ui::Notify::Clicked, CBaseDriveDlg::OnBnClickedOk);
    UI_ROUTE(ui::kIdCancel, ui::Notify::Clicked, CBaseDriveDlg::OnBnClickedCancel);
}

CBaseDriveDlg::~CBaseDriveDlg() = default;

void CBaseDriveDlg::SetLanguage(int language) {
    m_Language = language;
}

// The counts come out in a different order from kFields (QLA before QLE), which is the argument
// order of the model's count calls.
void CBaseDriveDlg::GetBaseDriveNum(int* qla, int* qle, int* qli, int* qlo, int* qly, int* ql72) const {
    *qla = m_QLA_Num;
    *qle = m_QLE_Num;
    *qli = m_QLI_Num;
    *qlo = m_QLO_Num;
    *qly = m_QLY_Num;
    *ql72 = m_QL72_Num;
}

void CBaseDriveDlg::ErrorMassage(int errnum) {
    TraceLog("CBaseDriveDlg::ErrorMassage, FUNC_IN");
    ShowResultMessage(errnum, m_Language, m_IniSetting);
    TraceLog("CBaseDriveDlg::ErrorMassage, FUNC_OUT, errnum:" + std::to_string(errnum));
}

bool CBaseDriveDlg::OnInitDialog() {
    TraceLog("CBaseDriveDlg::OnInitDialog, FUNC_IN");
    ui::Dialog::OnInitDialog();
    // Language 1 gets one face and every other language gets the other, both at 9 points.
    m_Font = ui::Font{m_Language == 1 ? "Courier New" : "ＭＳ ゴシック", 9};
    SetFont(m_Font);
    SetCaptions();
    // ShowLayout runs before the counts are written into the edits, so a preset type that it sets
    // to 1 shows as 1.
    ShowLayout();
    for (const Field& f : kFields) {
        SetItemText(f.edit, std::to_string(this->*f.count));
        SetTextLimit(f.edit, kCountLimit);
    }
    TraceLog("CBaseDriveDlg::OnInitDialog, FUNC_OUT");
    return true;
}

void CBaseDriveDlg::SetCaptions() {
    const std::string title = std::string(res::LanguageText(kCaption, m_Language));
    SetWindowText(title);
    SetItemText(kTitle, title);
    for (const Field& f : kFields) SetItemText(f.label, m_IniSetting.*f.name);
    SetItemText(ui::kIdOk, std::string(res::LanguageText(kOkCaption, m_Language)));
    SetItemText(ui::kIdCancel, std::string(res::LanguageText(kCancelCaption, m_Language)));
}

void CBaseDriveDlg::ShowLayout() {
    const CountFields fields = FieldsOfLayout(Model().Get_BaseDrive_Layout(), m_IniSetting);
    // A layout with a preset type forces that type's count to 1, which replaces the value the
    // caller set.
    if (fields.preset) this->*FieldOf(*fields.preset).count = 1;
    for (const Field& f : kFields) {
        const bool shown = fields.shown[static_cast<std::size_t>(f.type)];
        ShowItem(f.label, shown);
        ShowItem(f.edit, shown);
    }
}

CConstCtrl_Base& CBaseDriveDlg::Model() const {
    if (!m_cls_ConstCtrl) throw std::logic_error("CBaseDriveDlg: no model");
    return *m_cls_ConstCtrl;
}

void CBaseDriveDlg::OnBnClickedOk() {
    TraceLog("CBaseDriveDlg::OnBnClickedOk, FUNC_IN");
    // Hidden fields are read too: they still hold the counts shown at the start.
    std::array<int, kBoxTypeCount> typed{};
    // ReadCount turns each edit's text into a number. Because typed is indexed by BoxType, count()
    // below can hand the values to the check in any argument order.
    for (const Field& f : kFields) typed[static_cast<std::size_t>(f.type)] = ReadCount(ItemText(f.edit));
    const auto count = [&typed](BoxType type) { return typed[static_cast<std::size_t>(type)]; };

    CConstCtrl_Base& model = Model();
    std::vector<UnitRecord> backup;
    if (model.Backup_ConstData(backup, m_Edit_Mode) != 0) {
        // Without a backup the check could not be undone: it is not run.
        ErrorMassage(rc::kSystemError);
    } else if (const int code =
                   model.Check_LP_Data_Base(count(BoxType::Qla), count(BoxType::Qle), count(BoxType::Qli),
                                            count(BoxType::Qlo), count(BoxType::Qly), count(BoxType::Ql72));
               code == 0) {
        // The counts reach the members only when the check returns 0, so after a failed OK,
        // GetBaseDriveNum still gives the opening counts.
        for (const Field& f : kFields) this->*f.count = count(f.type);
        EndDialog(ui::kIdOk);
    } else {
        ErrorMassage(code);
        // The message appears before the units are restored, and the dialog stays open for another
        // try.
        RestoreBackup(model, backup, m_Edit_Mode, m_IniSetting.m_DRIVE_BOX3);
    }
    // This runs on every path, including a failed backup.
    model.Free_BackupConstData(backup);
    TraceLog("CBaseDriveDlg::OnBnClickedOk, FUNC_OUT, QLE:" + std::to_string(m_QLE_Num) +
             ", QLA:" + std::to_string(m_QLA_Num) + ", QLI:" + std::to_string(m_QLI_Num) +
             ", QLO:" + std::to_string(m_QLO_Num) + ", QLY:" + std::to_string(m_QLY_Num) +
             ", QL72:" + std::to_string(m_QL72_Num));
}

void CBaseDriveDlg::OnBnClickedCancel() {
    TraceLog("CBaseDriveDlg::OnBnClickedCancel, FUNC_IN");
    EndDialog(ui::kIdCancel);
    TraceLog("CBaseDriveDlg::OnBnClickedCancel, FUNC_OUT");
}

bool CBaseDriveDlg::PreTranslateMessage(const ui::Message& msg) {
    // Returning true keeps these two messages from the dialog; every other message goes on.
    return msg.IsKeyDown(ui::vk::kEscape) || msg.kind == ui::MessageKind::RButtonDown;
}
