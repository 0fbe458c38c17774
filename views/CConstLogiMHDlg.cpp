/*
 * Fills the logical diagram of four paths. OnInitialUpdate sets caption and count fonts and texts
 * from the string table in the view's language, hides the note, sets up the cells and then calls
 * SetLogiWindowText. Only when a model is attached does SetLogiWindowText clear the cells, write
 * each path's units, take over the model's blue and over-limit marks, and write the slot counts.
 * Every step reads the same model object, m_cls_ConstCtrl.
 */
#include "views/CConstLogiMHDlg.h"

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "resources/StringTable.h"
#include "views/CellText.h"

namespace {

// Template id handed to DiagramFormView.
constexpr int kTemplate = 112;
constexpr int kPaths = 4;
constexpr int kPathCaption = 1000, kPathCaptionText = 6034;
constexpr int kNote = 1004, kNoteText = 6642;
constexpr int kCountHeader = 1005, kCountHeaderText = 6099;
// The twelve count fields start here, three per path in the order usable, over, total; path 2 uses
// 1038, 1039 and 1040.
constexpr int kFirstCount = 1032;
// The usable, over and total captions of each path, with their texts.
constexpr int kCountCaptions[kPaths][3] = {
    {1006, 1008, 1010}, {1020, 1021, 1022}, {1023, 1024, 1025}, {1029, 1030, 1031}};
constexpr int kCountCaptionTexts[3] = {6100, 6101, 6102};

// Looks up a string id in the given language and copies the text into a std::string.
std::string Text(int id, int language) {
    return std::string(res::StringText(res::LanguageId(id, language)));
}

}  // namespace

CConstLogiMHDlg::CConstLogiMHDlg() : DiagramFormView(kTemplate) {}

void CConstLogiMHDlg::OnInitialUpdate() {
    TraceLog("CConstLogiMHDlg::OnInitialUpdate, FUNC_IN");
    try {
        const std::string face = Face();
        // Captions use the 9-point font and counts the 8-point one, both in the face Face()
        // returns.
        m_pCaptionFont = ui::Font{face, 9};
        m_pCountFont = ui::Font{face, 8};
        for (int p = 0; p < kPaths; ++p) {
            // Caption item 1000 + p shows text 6034 + p, so path 3 is item 1003 with text 6037;
            // the text is also kept in m_PathCaption.
            m_PathCaption[p] = Text(kPathCaptionText + p, m_Language);
            SetItemText(kPathCaption + p, m_PathCaption[p]);
            SetItemFont(kPathCaption + p, m_pCaptionFont);
        }
        // The message has no placeholder: the QLI name is handed to it and not shown.
        m_QLINote = Text(kNoteText, m_Language);
        SetItemText(kNote, m_QLINote);
        ShowItem(kNote, false);
        // Only fonts are set here; the twelve count fields 1032..1043 get their numbers in
        // Get_Path_Slot_Disp.
        for (int i = 0; i < 3 * kPaths; ++i) SetItemFont(kFirstCount + i, m_pCountFont);
        SetItemText(kCountHeader, Text(kCountHeaderText, m_Language));
        SetItemFont(kCountHeader, m_pCaptionFont);
        for (const auto& path : kCountCaptions) {
            for (int i = 0; i < 3; ++i) {
                SetItemText(path[i], Text(kCountCaptionTexts[i], m_Language));
                SetItemFont(path[i], m_pCountFont);
            }
        }
        // Language 1 gets a 7.0-point cell font and every other language 7.5.
        m_pCellFont = ui::Font{face, m_Language == 1 ? 7.0 : 7.5};
        SetUpCells(m_pCellFont);
        // Runs after SetUpCells, so the cells already carry their font when text is written.
        SetLogiWindowText();
    } catch (...) {
        // A failure is reported and swallowed, and the closing trace still runs.
        ReportFailure("::OnInitialUpdate", false);
    }
    TraceLog("CConstLogiMHDlg::OnInitialUpdate, FUNC_OUT");
}

void CConstLogiMHDlg::SetLogiWindowText() {
    TraceLog("CConstLogiMHDlg::SetLogiWindowText, FUNC_IN");
    try {
        // Without a model, the cells, marks and counts are left as they are.
        if (m_cls_ConstCtrl) {
            ClearWindowText();
            WriteUnits();
            CConstCtrl_Base& model = *m_cls_ConstCtrl;
            m_BlueMark = model.m_BlueMark_Logi;
            m_OverLimitMark = model.m_OverLimitMark_Logi;
            // The model's marks are zeroed after the copy, so a second call with no new marks sets
            // the view's marks to 0.
            model.m_BlueMark_Logi = 0;
            model.m_OverLimitMark_Logi.fill(0);
            Get_Path_Slot_Disp();
        }
    } catch (...) {
        ReportFailure("::SetLogiWindowText", false);
    }
    TraceLog("CConstLogiMHDlg::SetLogiWindowText, FUNC_OUT");
}

void CConstLogiMHDlg::WriteUnits() {
    // Heights form the outer loop and paths the inner one; only the model's path count is walked,
    // not kPaths.
    const int paths = m_cls_ConstCtrl->Get_Path_Num();
    const CellGrid grid = Grid();
    for (int h = 0; h < CellGrid::kLogicalHeights; ++h) {
        for (int p = 0; p < paths; ++p) {
            UnitRecord rec;
            rec.L_PathNo = p;
            rec.L_Height = h;
            // A zero return means there is no unit at that path and height.
            if (m_cls_ConstCtrl->Get_Logical_Data(&rec) == 0) continue;
            const int id = grid.IdAt({p, h});
            // Id 0 means the grid has no cell for that position.
            if (id == 0) continue;
            const LogicalTexts texts = LogicalCellText(rec, m_IniSetting);
            WriteCell(id, texts.own);
            // The B text goes to the next cell in fill order; the last cell has none.
            if (texts.next && grid.PositionOf(id + 1)) WriteCell(id + 1, *texts.next);
        }
    }
}

// When a path has array-booked slots but no over count of its own, the booked slots move from
// usable to over. For example, Usable 10, Over 0 and array 3 show 7, 3, 10; with Over 2 the array
// count is ignored and 10, 2, 12 is shown.
void CConstLogiMHDlg::Get_Path_Slot_Disp() {
    TraceLog("CConstLogiMHDlg::Get_Path_Slot_Disp, FUNC_IN");
    try {
        if (m_cls_ConstCtrl) {
            for (int p = 0; p < kPaths; ++p) {
                const SlotCount& slot = m_cls_ConstCtrl->m_Path_Slot[p];
                const int arrayOver = m_cls_ConstCtrl->m_Array_Slot_Over_Path[p];
                const bool booked = arrayOver != 0 && slot.Over == 0;
                const int usable = booked ? slot.Usable - arrayOver : slot.Usable;
                const int over = booked ? arrayOver : slot.Over;
                SetItemText(kFirstCount + 3 * p, std::to_string(usable));
                SetItemText(kFirstCount + 3 * p + 1, std::to_string(over));
                SetItemText(kFirstCount + 3 * p + 2, std::to_string(usable + over));
            }
        }
    } catch (...) {
        ReportFailure("::Get_Path_Slot_Disp", false);
    }
    TraceLog("CConstLogiMHDlg::Get_Path_Slot_Disp, FUNC_OUT");
}

// True for the captions, note, count header, count captions and count fields: 1000..1006, 1008,
// 1010, 1020..1025 and 1029..1043.
bool CConstLogiMHDlg::IsActiveStatic(int id) const {
    return (id >= 1000 && id <= 1006) || id == 1008 || id == 1010 || (id >= 1020 && id <= 1025) ||
           (id >= 1029 && id <= 1043);
}
