/*
 * The main dialog. OnInitDialog first runs the language dialog modally, then sets the font, the
 * captions, the settings' language block and the model list for the chosen language. The combo box
 * and m_PositionTable are filled together, so a combo index is also an index into the table of
 * model codes; ReadSelectedModel maps the current selection through it into m_Model. OK validates
 * the box code and runs the configuration editor modally on the model, language, code and a copy
 * of the settings; the main dialog stays open afterwards.
 */
#include "app/CTARNToolDlg.h"

#include "app/CLanguageDlg.h"
#include "app/ModelList.h"
#include "editor/CConstitutionDlg.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"
#include "settings/BoxCode.h"

namespace {

constexpr int kTemplate = 102;
constexpr int kModelCaption = 1000;
constexpr int kLoadLog = 1001;
constexpr int kBoxCodeCaption = 1008;
constexpr int kBoxCode = 1009;
constexpr int kModelList = 1027;

constexpr int kEnglish = 1;
constexpr int kMsgBoxCode = 6646;
constexpr int kMsgSystemError = 6699;

struct Caption {
    int id;
    int stringId;
};
constexpr Caption kCaptions[] = {
    {kModelCaption, 6000}, {kBoxCodeCaption, 6090}, {kLoadLog, 6007},
    {ui::kIdOk, 6008},     {ui::kIdCancel, 6009},
};
constexpr int kTitle = 6010;

// The string id is given in its Japanese form; LanguageText picks the text for the given language.
std::string Text(int japaneseId, int language) {
    return std::string(res::LanguageText(japaneseId, language));
}

}  // namespace

CTARNToolDlg::CTARNToolDlg() : ui::Dialog(kTemplate) {
    UI_ROUTE(ui::kIdOk, ui::Notify::Clicked, CTARNToolDlg::OnBnClickedOk);
    UI_ROUTE(ui::kIdCancel, ui::Notify::Clicked, CTARNToolDlg::OnBnClickedCancel);
    UI_ROUTE(kModelList, ui::Notify::SelChange, CTARNToolDlg::OnCbnSelchangeModel);
    UI_ROUTE(kLoadLog, ui::Notify::Clicked, CTARNToolDlg::OnBnClickedFileInput);
}

bool CTARNToolDlg::OnInitDialog() {
    TraceLog("CTARNToolDlg::OnInitDialog, FUNC_IN");
    ui::Dialog::OnInitDialog();
    CLanguageDlg languageDlg;
    const int chosen = languageDlg.DoModal();
    // Cancel in the language dialog ends the main dialog, and with it the program, before any
    // control is set up.
    if (chosen == ui::kIdCancel) {
        EndDialog(ui::kIdCancel);
        return false;
    }
    // If the language dialog could not be shown, the system-error message appears in English and
    // the program goes on in English.
    if (chosen == ui::kModalFailed) {
        ui::MessageBox(res::LanguageId(kMsgSystemError, kEnglish), ui::Icon::Stop);
        m_Language = kEnglish;
    } else {
        m_Language = languageDlg.GetLanguage();
    }
    ui::SetCurrentLanguage(m_Language);
    m_Font = ui::Font{m_Language == kEnglish ? "Courier New" : "ＭＳ ゴシック", 9};
    SetFont(m_Font);
    SetCaptions();
    // The settings' language block must be selected before FillModelList, which reads the display
    // names from that block.
    m_IniSetting.SelectLanguage(m_Language);
    FillModelList();
    SetTextLimit(kBoxCode, static_cast<int>(kBoxCodeMaxLength));
    // The enabling rule of "Load log" applies from the first change of the selection on.
    EnableItem(kLoadLog, true);
    TraceLog("CTARNToolDlg::OnInitDialog, FUNC_OUT");
    return true;
}

void CTARNToolDlg::SetCaptions() {
    SetWindowText(Text(kTitle, m_Language));
    for (const Caption& c : kCaptions) SetItemText(c.id, Text(c.stringId, m_Language));
}

void CTARNToolDlg::FillModelList() {
    ComboClear(kModelList);
    m_PositionTable.clear();
    // Rows whose name is "off" yield no entry, so a combo position can differ from the row's place
    // in the fixed table.
    for (const ModelListEntry& entry : ModelListEntries(m_IniSetting, m_Language)) {
        ComboAdd(kModelList, entry.text);
        m_PositionTable.push_back(entry.modelCode);
    }
    // With no entries, nothing is selected and m_Model keeps its earlier value.
    if (m_PositionTable.empty()) return;
    ComboSetSel(kModelList, 0);
    m_Model = m_PositionTable.front();
}

bool CTARNToolDlg::ReadSelectedModel() {
    const int sel = ComboSel(kModelList);
    // A selection of -1 (none) or one beyond the table is rejected, and m_Model is left unchanged.
    if (sel < 0 || sel >= static_cast<int>(m_PositionTable.size())) return false;
    m_Model = m_PositionTable[sel];
    return true;
}

void CTARNToolDlg::OnCbnSelchangeModel() {
    if (!ReadSelectedModel()) return;
    // Load log is enabled only for the model codes IsTraceImportModel accepts: 0, 1, 2, 3 and 5.
    EnableItem(kLoadLog, IsTraceImportModel(m_Model));
}

void CTARNToolDlg::OnBnClickedOk() {
    TraceLog("CTARNToolDlg::OnBnClickedOk, FUNC_IN");
    if (!ReadSelectedModel()) return;
    const std::string boxCode = ItemText(kBoxCode);
    // An invalid code shows a message in the current language and leaves the dialog open for
    // another try.
    if (!IsValidBoxCode(boxCode)) {
        ui::MessageBox(res::LanguageId(kMsgBoxCode, m_Language), ui::Icon::Stop);
        return;
    }
    CConstitutionDlg editor;
    editor.Set_Model(m_Model);
    editor.Set_Language(m_Language);
    editor.Set_BaseUnit_SN(boxCode);
    editor.m_IniSetting = m_IniSetting;
    // The editor starts here with argument 0; the "Load log" command calls Initialize with 1.
    editor.Initialize(0);
    TraceLog("CTARNToolDlg::OnBnClickedOk, FUNC_OK, Unit:" + std::to_string(m_Model) +
             ", SerialUnit:" + boxCode);
    if (editor.DoModal() == ui::kModalFailed)
        ui::MessageBox(res::LanguageId(kMsgSystemError, m_Language), ui::Icon::Stop);
    TraceLog("CTARNToolDlg::OnBnClickedOk, FUNC_OUT");
}

void CTARNToolDlg::OnBnClickedCancel() {
    EndDialog(ui::kIdCancel);
}

bool CTARNToolDlg::PreTranslateMessage(const ui::Message& msg) {
    return msg.IsKeyDown(ui::vk::kEscape) || msg.kind == ui::MessageKind::RButtonDown;
}
