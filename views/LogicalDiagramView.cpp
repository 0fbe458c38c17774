/*
 * Builds and fills a logical diagram view from its LogicalClass row. OnInitialUpdate makes the
 * fonts, then the captions, note and count block, then the cells, hides the TRZ paths where
 * needed, and writes the model. SetLogiWindowText gathers each unit's text through
 * LogicalFamilyCellText into a map, rewrites the cells from it, moves the model's marks into the
 * view and refreshes the counts. Each public step is traced in and out, and a failure is reported
 * instead of passed on.
 */
#include "views/LogicalDiagramView.h"

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "resources/StringTable.h"

namespace {

constexpr int kNoteText = 6642;
constexpr int kCountHeaderText = 6099;
constexpr int kCountCaptionTexts[3] = {6100, 6101, 6102};
constexpr int kOrnQx = 4;
constexpr int kOrnQxWithQl72 = 6;
constexpr int kLowerPaths = 4;

std::string Text(int id, int language) {
    return std::string(res::StringText(res::LanguageId(id, language)));
}

struct Shown {
    int usable, over, total;
};

// Books the array excess as the over count when the rule allows. Example: Usable 10, Over 0,
// arrayOver 3 gives 7/3/10 under either booked rule. With Over 2, BookedWithoutOver gives 10/2/12
// instead. NoArray always shows Usable, Over and their sum.
Shown CountsOf(CountBlock::Rule rule, const SlotCount& slot, int arrayOver) {
    const bool booked = arrayOver != 0 && (rule == CountBlock::Rule::BookedAlways ||
                                           (rule == CountBlock::Rule::BookedWithoutOver && slot.Over == 0));
    if (booked) return {slot.Usable - arrayOver, arrayOver, slot.Usable};
    return {slot.Usable, slot.Over, slot.Usable + slot.Over};
}

}  // namespace

LogicalDiagramView::LogicalDiagramView(const LogicalClass& cls)
    : DiagramFormView(cls.templateId), m_PathCaption(cls.captionIds.size()), m_Class(cls) {}

// HiddenForModel4 counts for every model code except 4.
bool LogicalDiagramView::CountsShown() const {
    switch (m_Class.counts.use) {
        case CountBlock::Use::Shown:
            return true;
        case CountBlock::Use::HiddenForModel4:
            return m_Model != kOrnQx;
        case CountBlock::Use::None:
        case CountBlock::Use::Hidden:
            return false;
    }
    // Reached only for a value outside the enum, which is then treated as not counted.
    return false;
}

void LogicalDiagramView::OnInitialUpdate() {
    const std::string name = ClassName();
    TraceLog(name + "::OnInitialUpdate, FUNC_IN");
    try {
        const std::string face = Face();
        m_pCaptionFont = ui::Font{face, 9};
        m_pCountFont = ui::Font{face, 8};
        SetUpCaptions();
        SetUpNote();
        SetUpCountBlock();
        // Language 1 gets a 7-point cell font, every other language 7.5.
        m_pCellFont = ui::Font{face, m_Language == 1 ? 7.0 : 7.5};
        // The cells must exist before ShowTrzPaths, which hides them by their grid ids.
        SetUpCells(m_pCellFont);
        if (m_Class.trzPaths) ShowTrzPaths();
        SetLogiWindowText();
    } catch (...) {
        ReportFailure("::OnInitialUpdate", false);
    }
    TraceLog(name + "::OnInitialUpdate, FUNC_OUT");
}

void LogicalDiagramView::SetUpCaptions() {
    for (std::size_t p = 0; p < m_PathCaption.size(); ++p) {
        m_PathCaption[p] = Text(m_Class.captionTexts[p], m_Language);
        SetItemText(m_Class.captionIds[p], m_PathCaption[p]);
        SetItemFont(m_Class.captionIds[p], m_pCaptionFont);
    }
}

void LogicalDiagramView::SetUpNote() {
    switch (m_Class.note) {
        case LogicalClass::Note::FormattedHidden:
            // The message has no placeholder: the QLI name is handed to it and not shown.
            m_QLINote = Text(kNoteText, m_Language);
            SetItemText(m_Class.noteId, m_QLINote);
            ShowItem(m_Class.noteId, false);
            break;
        case LogicalClass::Note::Emptied:
            m_QLINote.clear();
            SetItemText(m_Class.noteId, m_QLINote);
            break;
        case LogicalClass::Note::None:
            break;
    }
}

void LogicalDiagramView::SetUpCountBlock() {
    const CountBlock& block = m_Class.counts;
    // Use None means the template has no block, so there is nothing to hide or set.
    if (block.use == CountBlock::Use::None) return;
    const bool shown = CountsShown();
    auto prepare = [&](int id, const ui::Font& font, int text) {
        if (!shown) {
            ShowItem(id, false);
            return;
        }
        SetItemFont(id, font);
        // A count static gets text 0, so it keeps its template text until Get_Path_Slot_Disp
        // writes a number into it.
        if (text != 0) SetItemText(id, Text(text, m_Language));
    };
    prepare(block.header, m_pCaptionFont, kCountHeaderText);
    for (int p = 0; p < block.paths; ++p) {
        for (int i = 0; i < 3; ++i) {
            prepare(block.captions[p][i], m_pCountFont, kCountCaptionTexts[i]);
            prepare(block.counts[p][i], m_pCountFont, 0);
        }
    }
}

void LogicalDiagramView::ShowTrzPaths() {
    // With TRZ enabled every path stays visible. Without a model, or with TRZ off, paths from
    // kLowerPaths up are hidden.
    if (m_cls_ConstCtrl && m_cls_ConstCtrl->Is_TRZ_Enable() != 0) return;
    SetScrollSizes({0, 0});
    for (std::size_t p = kLowerPaths; p < m_Class.captionIds.size(); ++p)
        ShowItem(m_Class.captionIds[p], false);
    const CellGrid grid = Grid();
    // Hides the cells of every column from kLowerPaths to the grid's last, at every height.
    for (int p = kLowerPaths; p < grid.Columns(); ++p)
        for (int h = 0; h < grid.HeightsPerColumn(); ++h) ShowItem(grid.IdAt({p, h}), false);
}

void LogicalDiagramView::SetLogiWindowText() {
    const std::string name = ClassName();
    TraceLog(name + "::SetLogiWindowText, FUNC_IN");
    try {
        if (m_cls_ConstCtrl) {
            RewriteCells([this](CellTexts& texts) { UnitTexts(texts); });
            // Runs after the rewrite. It zeroes the model's marks as it copies them, so a later
            // call takes over only marks set since.
            TakeOverMarks();
            const CountBlock::Use use = m_Class.counts.use;
            // Get_Path_Slot_Disp checks CountsShown again, so it writes nothing when
            // HiddenForModel4 meets model code 6 and the block is hidden.
            if (use == CountBlock::Use::Shown ||
                (use == CountBlock::Use::HiddenForModel4 && m_Model == kOrnQxWithQl72))
                Get_Path_Slot_Disp();
        }
    } catch (...) {
        ReportFailure("::SetLogiWindowText", false);
    }
    TraceLog(name + "::SetLogiWindowText, FUNC_OUT");
}

void LogicalDiagramView::UnitTexts(CellTexts& texts) const {
    // The path count comes from the model, not the grid. A path beyond the grid's columns only
    // reaches cells where the grid gives a nonzero id.
    const int paths = m_cls_ConstCtrl->Get_Path_Num();
    const CellGrid grid = Grid();
    for (int h = 0; h < CellGrid::kLogicalHeights; ++h) {
        for (int p = 0; p < paths; ++p) {
            // A position without a cell is not visited: its unit is not shown.
            const int id = grid.IdAt({p, h});
            if (id == 0) continue;
            UnitRecord rec;
            rec.L_PathNo = p;
            rec.L_Height = h;
            // A position with no unit adds no text, so RewriteCells empties its cell.
            if (m_cls_ConstCtrl->Get_Logical_Data(&rec) == 0) continue;
            const LogicalTexts unit = LogicalFamilyCellText(m_Class.family, rec, m_IniSetting);
            texts[id] = unit.own;
            // The B text goes to the next cell in fill order; the last cell has none.
            if (unit.next && grid.PositionOf(id + 1)) texts[id + 1] = *unit.next;
        }
    }
}

void LogicalDiagramView::TakeOverMarks() {
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    // Only the class's first overLimitMarks entries are moved; the others keep their values in
    // both places.
    for (int i = 0; i < m_Class.overLimitMarks; ++i) {
        m_OverLimitMark[i] = model.m_OverLimitMark_Logi[i];
        model.m_OverLimitMark_Logi[i] = 0;
    }
    if (m_Class.blue) {
        m_BlueMark = model.m_BlueMark_Logi;
        model.m_BlueMark_Logi = 0;
    }
}

void LogicalDiagramView::Get_Path_Slot_Disp() {
    const std::string name = ClassName();
    TraceLog(name + "::Get_Path_Slot_Disp, FUNC_IN");
    try {
        if (m_cls_ConstCtrl && CountsShown()) {
            const CountBlock& block = m_Class.counts;
            // Writes usable, over and total for each of the block's paths, from the model's
            // per-path slot counts.
            for (int p = 0; p < block.paths; ++p) {
                const Shown shown = CountsOf(block.rule, m_cls_ConstCtrl->m_Path_Slot[p],
                                             m_cls_ConstCtrl->m_Array_Slot_Over_Path[p]);
                SetItemText(block.counts[p][0], std::to_string(shown.usable));
                SetItemText(block.counts[p][1], std::to_string(shown.over));
                SetItemText(block.counts[p][2], std::to_string(shown.total));
            }
        }
    } catch (...) {
        ReportFailure("::Get_Path_Slot_Disp", false);
    }
    TraceLog(name + "::Get_Path_Slot_Disp, FUNC_OUT");
}

bool LogicalDiagramView::IsActiveStatic(int id) const {
    // Ranges include both ends.
    for (const LogicalClass::IdRange& r : m_Class.activeStatics)
        if (id >= r.first && id <= r.last) return true;
    return false;
}
