/*
 * Base form view of a diagram. It creates one cell object for each grid id present in its dialog
 * template and writes code page 932 texts into them converted to UTF-8. It colours each cell by
 * the selection, over-limit and blue marks and paints the background by whether its diagram is the
 * edited one. It scrolls while a drag nears its side edges. A colour change invalidates only the
 * cells whose colour differs, and failures are logged, with a message box shown at most once for a
 * failure reported with once set.
 */
#include "views/DiagramFormView.h"

#include <algorithm>

#include "platform/core/TextCodec.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"

namespace {

constexpr int kSystemError = 6699;
constexpr int kEditLogical = 1;
constexpr int kEditPhysical = 2;
// Client x where a drag scrolls the view: left below, right above.
constexpr int kScrollLeftBelow = 75;
constexpr int kScrollRightAbove = 380;

// Text for the layer: UTF-8 of the code page 932 bytes; a byte without a counterpart shows "?".
std::string ToDisplay(const std::string& bytes) {
    // When the conversion fails, every byte of 0x80 or above becomes "?" and ASCII stays readable.
    if (auto text = core::Cp932ToUtf8(bytes)) return *text;
    std::string shown = bytes;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return shown;
}

}  // namespace

DiagramFormView::DiagramFormView(int templateId)
    : ui::FormView(templateId), m_ColorFace(ui::ButtonFaceColor()) {}

DiagramFormView::~DiagramFormView() = default;

std::string DiagramFormView::Face() const {
    // Language 1 gets Courier New; every other language gets the other face.
    return m_Language == 1 ? "Courier New" : "ＭＳ ゴシック";
}

void DiagramFormView::SetUpCells(const ui::Font& cellFont) {
    const CellGrid grid = Grid();
    for (int p = 0; p < grid.Columns(); ++p) {
        for (int h = 0; h < grid.HeightsPerColumn(); ++h) {
            const int id = grid.IdAt({p, h});
            // Positions without a cell, such as (0, 0) of TwoPathWideBase, and ids missing from
            // the template are skipped.
            if (id == 0 || !HasItem(id)) continue;
            SetItemFont(id, cellFont);
            m_EditCell[id].SetUp(*this, id, *this);
        }
    }
}

void DiagramFormView::WriteCell(int id, const std::string& text) {
    if (HasItem(id)) SetItemText(id, ToDisplay(text));
}

// Texts gathered before an exception are still shown before it is rethrown.
void DiagramFormView::RewriteCells(const std::function<void(CellTexts&)>& gather) {
    CellTexts texts;
    try {
        gather(texts);
    } catch (...) {
        ShowCellTexts(std::move(texts));
        throw;
    }
    ShowCellTexts(std::move(texts));
}

void DiagramFormView::ShowCellTexts(CellTexts texts) {
    // Cells that gather did not fill get an empty text, so stale text is cleared; filled entries
    // are kept.
    for (const auto& [id, cell] : m_EditCell) texts.try_emplace(id);
    for (const auto& [id, text] : texts) WriteCell(id, text);
}

void DiagramFormView::ShowNewModel() {
    // Marks are dropped, and the cells take the new model and settings before the base rewrites
    // them.
    m_SelectID1 = 0;
    m_SelectID2 = 0;
    for (auto& [id, cell] : m_EditCell) {
        cell.m_cls_ConstCtrl = m_cls_ConstCtrl;
        cell.m_IniSetting = m_IniSetting;
    }
    ScrollToPosition({0, 0});
    DiagramView::ShowNewModel();
    Invalidate();
}

void DiagramFormView::ClearWindowText() {
    for (auto& [id, cell] : m_EditCell) SetItemText(id, "");
}

void DiagramFormView::SetSelectColor(int selected, int dropped, int overLimit) {
    RepaintChangedColours([&] {
        m_SelectID1 = selected;
        m_SelectID2 = dropped;
        // Slot 0 is set only when the view keeps over-limit ids.
        if (OverLimitIdCount() > 0) m_OverLimitID[0] = overLimit;
    });
}

void DiagramFormView::SetOverLimitColor(int id2, int id3, int id4, int id5) {
    RepaintChangedColours([&] {
        // Slots 1 to 4 take the second to fifth over-limit ids; slot 0 belongs to SetSelectColor.
        m_OverLimitID[1] = id2;
        m_OverLimitID[2] = id3;
        m_OverLimitID[3] = id4;
        m_OverLimitID[4] = id5;
    });
}

void DiagramFormView::SetBlueColor(int id) {
    RepaintChangedColours([&] { m_BlueID = id; });
}

std::vector<int> DiagramFormView::MarkedCells() const {
    std::vector<int> ids{m_SelectID1, m_SelectID2};
    // Only the first OverLimitIdCount slots count as marks.
    ids.insert(ids.end(), m_OverLimitID.begin(), m_OverLimitID.begin() + OverLimitIdCount());
    if (HasBlue()) ids.push_back(m_BlueID);
    return ids;
}

void DiagramFormView::RepaintChangedColours(const std::function<void()>& change) {
    std::map<int, ui::Color> before;
    // For example, when the selection moves from 4001 to 4002, 4001 goes from gold to the plain
    // colour and 4002 the other way, so exactly those two repaint.
    for (int id : MarkedCells()) before.emplace(id, CellColor(id));
    change();
    // A cell marked only now was an ordinary one.
    for (int id : MarkedCells()) before.try_emplace(id, kColorCell);
    for (const auto& [id, colour] : before)
        if (m_EditCell.contains(id) && CellColor(id) != colour) InvalidateItem(id);
}

void DiagramFormView::Repaint() {
    Invalidate();
}

bool DiagramFormView::IsActive() const {
    return m_Edit_Mode == (IsLogical() ? kEditLogical : kEditPhysical);
}

ui::Color DiagramFormView::CellColor(int id) const {
    // The selection wins over over-limit, and over-limit wins over blue.
    if (id == m_SelectID1 || id == m_SelectID2) return kColorSelect;
    const auto painted = m_OverLimitID.begin() + OverLimitIdCount();
    if (std::find(m_OverLimitID.begin(), painted, id) != painted) return kColorOverLimit;
    if (HasBlue() && id == m_BlueID) return kColorBlue;
    return kColorCell;
}

void DiagramFormView::OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) {
    if (type != ui::CtlType::Static) return;
    try {
        if (m_EditCell.contains(id))
            colors.back = CellColor(id);
        else if (IsActiveStatic(id))
            colors.back = IsActive() ? kColorActive : m_ColorFace;
    } catch (...) {
        ReportFailure("::OnCtlColor", true);
    }
}

bool DiagramFormView::OnEraseBkgnd(ui::DC& dc) {
    try {
        dc.FillSolidRect(ClientRect(), IsActive() ? kColorActive : m_ColorFace);
    } catch (...) {
        ReportFailure("::OnEraseBkgnd", true);
    }
    return true;
}

ui::DropEffect DiagramFormView::ScrollNearEdges() {
    try {
        // The pointer itself, not the point of the cell's target.
        const ui::Point at = ScreenToClient(ui::GetCursorPos());
        // For example, x = 40 scrolls left and x = 400 scrolls right; 75 to 380 and points left of
        // the client area do nothing.
        if (at.x >= 0 && at.x < kScrollLeftBelow)
            OnHScroll(ui::ScrollCode::LineLeft, 0);
        else if (at.x > kScrollRightAbove)
            OnHScroll(ui::ScrollCode::LineRight, 0);
    } catch (...) {
        ReportFailure("::OnDragOver", true);
    }
    // Copy is returned even after a failure, so the drag goes on.
    return ui::DropEffect::Copy;
}

void DiagramFormView::ReportFailure(const char* where, bool once) {
    TraceLog(ClassName() + where + ", SYSTEM_ERR");
    // With once set, only the first failure shows a box; a call without once always shows one and
    // leaves the flag as it is.
    if (once && m_FailureShown) return;
    m_FailureShown = m_FailureShown || once;
    ui::MessageBox(res::LanguageId(kSystemError, m_Language), ui::Icon::Stop);
}
