/*
 * Lets the user enter one size per rack for an imported model. Initialize reads the model's rack
 * limit and presets every size. OnInitDialog then shows fonts, texts, the title and the visible
 * rows from that state. OK reads every edit back and has the model check each counted rack before
 * the dialog closes. The language, the model code, m_cls_ConstCtrl and m_IniSetting must be set
 * before Initialize, and Initialize must run before the dialog opens; otherwise m_RackNum stays 0
 * and all ten rows show 0.
 */
#include "files/CMaxRackDlg.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"

namespace {

constexpr int kTemplate = 105;
constexpr int kHeading = 1000;
constexpr int kRackCountLabel = 1021;
constexpr int kRackCountCombo = 1022;
constexpr int kSizeDigits = 2;

constexpr int kMsgSizeOverMaximum = 6626;
constexpr int kMsgRackOneTooSmall = 6627;
constexpr int kQuestionCancelImport = 6631;
constexpr int kTitleSuffix = 6091;
constexpr int kCheckSizeOverMaximum = 1;

// One rack row: its label, the size edit, the "U" static, and the label's text.
struct RackRow {
    int label, edit, unit, labelText;
};
// Entry i is rack i: m_RackSize[i] is read from and written to kRows[i].edit, so the order of this
// table is the order of the racks.
constexpr RackRow kRows[CMaxRackDlg::kMaxRacks] = {
    {1001, 1006, 1026, 6012}, {1002, 1007, 1027, 6013}, {1003, 1008, 1028, 6014}, {1004, 1009, 1029, 6015},
    {1005, 1011, 1030, 6016}, {1010, 1016, 1031, 6084}, {1012, 1017, 1032, 6085}, {1013, 1018, 1033, 6086},
    {1014, 1019, 1034, 6087}, {1015, 1020, 1035, 6088},
};

struct Caption {
    int id, stringId;
};
constexpr Caption kCaptions[] = {
    {kHeading, 6011}, {kRackCountLabel, 6089}, {ui::kIdOk, 6008}, {ui::kIdCancel, 6009}};

std::string Text(int japaneseId, int language) {
    return std::string(res::LanguageText(japaneseId, language));
}

// The rows shown: two racks for the 2-rack models, three for the 3-rack one, else all.
int ShownRows(int rackNum) {
    // For example, 3 shows rows 0 to 2, while 0, 1 or 4 all show every one of the ten rows.
    return rackNum == 2 || rackNum == 3 ? rackNum : CMaxRackDlg::kMaxRacks;
}

}  // namespace

CMaxRackDlg::CMaxRackDlg(ui::Window* parent) : ui::Dialog(kTemplate, parent) {
    UI_ROUTE(ui::kIdOk, ui::Notify::Clicked, CMaxRackDlg::OnBnClickedOk);
    UI_ROUTE(ui::kIdCancel, ui::Notify::Clicked, CMaxRackDlg::OnBnClickedCancel);
}

void CMaxRackDlg::Initialize() {
    TraceLog("CMaxRackDlg::Initialize, FUNC_IN");
    try {
        // A missing model throws into the catch below, which reports it and leaves m_RackNum and
        // m_RackSize unchanged.
        if (!m_cls_ConstCtrl) throw std::logic_error("no model");
        int maxRackNum = 0;
        int maxRackSize = 0;
        m_cls_ConstCtrl->Get_Rack_Limit(maxRackNum, maxRackSize);
        // The clamp keeps the loop below inside the array: a limit of 12 gives 10 racks, and a
        // negative limit gives 0.
        m_RackNum = std::clamp(maxRackNum, 0, kMaxRacks);
        // Racks past m_RackNum are zeroed, so ShowRows writes 0 into their hidden edits.
        m_RackSize.fill(0);
        for (int i = 0; i < m_RackNum; ++i) m_RackSize[i] = maxRackSize;
    } catch (...) {
        ui::ReportSystemError("CMaxRackDlg::Initialize");
    }
    TraceLog("CMaxRackDlg::Initialize, FUNC_OUT");
}

int CMaxRackDlg::GetRackSize(int rackNo) const {
    return rackNo >= 0 && rackNo < kMaxRacks ? m_RackSize[rackNo] : 0;
}

bool CMaxRackDlg::OnInitDialog() {
    TraceLog("CMaxRackDlg::OnInitDialog, FUNC_IN");
    ui::Dialog::OnInitDialog();
    // Language 1 gets Courier New; any other value gets the Japanese gothic font.
    m_Font = ui::Font{m_Language == 1 ? "Courier New" : "ＭＳ ゴシック", 9};
    for (int id : {kHeading, kRackCountLabel, ui::kIdOk, ui::kIdCancel}) SetItemFont(id, m_Font);
    for (const RackRow& row : kRows)
        for (int id : {row.label, row.edit, row.unit}) SetItemFont(id, m_Font);
    SetWindowText(Title());
    SetTexts();
    ShowRows();
    // The rack count is fixed by Initialize, so its label and combo stay hidden.
    ShowItem(kRackCountLabel, false);
    ShowItem(kRackCountCombo, false);
    TraceLog("CMaxRackDlg::OnInitDialog, FUNC_OUT");
    return true;
}

std::string CMaxRackDlg::Title() const {
    const CIniSetting& s = m_IniSetting;
    std::string name;
    // For two racks, a model code outside 0, 1 and 7 to 10 leaves the name empty, and the title is
    // only the suffix.
    if (m_RackNum == 2) {
        if (m_Model == 0 || m_Model == 1) name = s.m_CTL1;
        if (m_Model == 7 || m_Model == 8) name = s.m_CTL5;
        if (m_Model == 9 || m_Model == 10) name = s.m_CTL6;
    } else if (m_RackNum == 3) {
        name = s.m_CTL2;
    } else {
        switch (m_Model) {
            case 5:
                name = s.m_CTL3;
                break;
            case 11:
                name = s.m_CTL7;
                break;
            case 12:
                name = s.m_CTL8;
                break;
            case 13:
                name = s.m_CTL9;
                break;
            default:
                name = s.m_CTL4;
                break;
        }
    }
    return name + Text(kTitleSuffix, m_Language);
}

void CMaxRackDlg::SetTexts() {
    for (const Caption& c : kCaptions) SetItemText(c.id, Text(c.stringId, m_Language));
    for (const RackRow& row : kRows) SetItemText(row.label, Text(row.labelText, m_Language));
}

void CMaxRackDlg::ShowRows() {
    const int shown = ShownRows(m_RackNum);
    for (int i = 0; i < kMaxRacks; ++i) {
        const RackRow& row = kRows[i];
        for (int id : {row.label, row.edit, row.unit}) ShowItem(id, i < shown);
        // Two digits limit each entered size to 0 through 99, hidden rows included.
        SetTextLimit(row.edit, kSizeDigits);
        SetItemText(row.edit, std::to_string(m_RackSize[i]));
    }
}

void CMaxRackDlg::OnBnClickedOk() {
    TraceLog("CMaxRackDlg::OnBnClickedOk, FUNC_IN");
    // All ten edits are read back, hidden ones included, but only the first m_RackNum are checked
    // below.
    for (int i = 0; i < kMaxRacks; ++i) m_RackSize[i] = ItemInt(kRows[i].edit);
    for (int i = 0; i < m_RackNum; ++i) {
        // Unlike Initialize, nothing here catches this throw.
        if (!m_cls_ConstCtrl) throw std::logic_error("no model");
        const int check = m_cls_ConstCtrl->Check_RackUnitSize(i, m_RackSize[i]);
        if (check == 0) continue;
        // Any nonzero result other than 1 gets the rack-one message. The first failing rack stops
        // the loop, and the dialog stays open.
        const int message = check == kCheckSizeOverMaximum ? kMsgSizeOverMaximum : kMsgRackOneTooSmall;
        ui::MessageBox(res::LanguageId(message, m_Language), ui::Icon::Stop);
        TraceLog("CMaxRackDlg::OnBnClickedOk, FUNC_OUT, rack:" + std::to_string(i));
        return;
    }
    EndDialog(ui::kIdOk);
    TraceLog("CMaxRackDlg::OnBnClickedOk, FUNC_OUT");
}

void CMaxRackDlg::OnBnClickedCancel() {
    TraceLog("CMaxRackDlg::OnBnClickedCancel, FUNC_IN");
    const int answer = ui::MessageBox(res::LanguageId(kQuestionCancelImport, m_Language), ui::Icon::Question,
                                      ui::Buttons::OkCancel);
    // Only OK in the question box closes the dialog, with the Cancel result; Cancel in the box
    // keeps it open.
    if (answer == ui::kIdOk) EndDialog(ui::kIdCancel);
    TraceLog("CMaxRackDlg::OnBnClickedCancel, FUNC_OUT");
}

bool CMaxRackDlg::PreTranslateMessage(const ui::Message& msg) {
    // Returning true for these two keeps Esc from closing the dialog without the question in
    // OnBnClickedCancel; every other message returns false.
    return msg.IsKeyDown(ui::vk::kEscape) || msg.kind == ui::MessageKind::RButtonDown;
}
