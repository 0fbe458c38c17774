/*
 * Builds and refreshes a physical rack diagram from one RackViewClass row. OnInitialUpdate loads
 * each rack's caption in the view's language, sets the caption, label, size-edit and cell fonts,
 * sets up the cells, fills them from the model and loads the rack sizes. SetPhysiWindowText
 * rewrites every cell from the model's physical data and then takes the model's marks into the
 * view. Get_RackUnitSize reads a rack's size edit, using the class's rule for a rack outside the
 * view. Each step catches its own failures and reports them through ReportFailure instead of
 * letting them escape.
 */
#include "views/PhysicalRackView.h"

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "resources/DialogTemplate.h"
#include "resources/StringTable.h"
#include "resources/ViewTemplates.h"

namespace {

constexpr int kRackCaptionText = 6040;
// Each rack's size edit takes at most two characters.
constexpr int kSizeLimit = 2;
// The model reports a missing rack with a negative size; classes with missingRackAs42 show this
// number instead.
constexpr int kMissingRackSize = 42;
// Marks the Zero rule: no edit is read and the size stays 0.
constexpr int kNoRack = -1;

}  // namespace

PhysicalRackView::PhysicalRackView(int templateId, const RackViewClass& cls)
    : DiagramFormView(templateId),
      m_RackCaption(static_cast<std::size_t>(cls.racks)),
      m_Class(cls),
      m_TemplateId(templateId) {}

ui::Font PhysicalRackView::TemplateFont() const {
    const res::DialogTemplate* t = res::FindDialogTemplate(m_TemplateId);
    // When no template is found for the id, the cells get the default font.
    return t ? ui::Font{t->fontFace, static_cast<double>(t->fontPoints)} : ui::Font{};
}

void PhysicalRackView::Trace(const std::string& text) const {
    if (m_Class.traces) TraceLog(ClassName() + text);
}

void PhysicalRackView::OnInitialUpdate() {
    Trace("::OnInitialUpdate, FUNC_IN");
    try {
        const std::string face = Face();
        m_pCaptionFont = ui::Font{face, 9};
        m_pSizeFont = ui::Font{face, 8};
        for (int r = 0; r < m_Class.racks; ++r) {
            // Caption string ids run on from kRackCaptionText, one per rack: rack 2 uses
            // kRackCaptionText + 2, looked up in the view's language.
            m_RackCaption[r] =
                std::string(res::StringText(res::LanguageId(kRackCaptionText + r, m_Language)));
            SetItemText(res::RackCaptionId(r), m_RackCaption[r]);
            SetItemFont(res::RackCaptionId(r), m_pCaptionFont);
            SetItemFont(res::RackUnitLabelId(r), m_pCaptionFont);
            if (m_Class.cellAndSizeFonts) SetItemFont(res::RackSizeEditId(r), m_pSizeFont);
            SetTextLimit(res::RackSizeEditId(r), kSizeLimit);
        }
        // Language 1 gets 7-point cell text and any other language 7.5. The font is chosen before
        // SetUpCells so the cells are created with it.
        m_pCellFont = m_Class.cellAndSizeFonts ? ui::Font{face, m_Language == 1 ? 7.0 : 7.5} : TemplateFont();
        SetUpCells(m_pCellFont);
        // The cells must exist before their texts are written, and the rack sizes are filled in
        // last.
        SetPhysiWindowText();
        Init_RackUnitSize();
    } catch (...) {
        ReportFailure("::OnInitialUpdate", false);
    }
    Trace("::OnInitialUpdate, FUNC_OUT");
}

void PhysicalRackView::SetPhysiWindowText() {
    Trace("::SetPhysiWindowText, FUNC_IN");
    try {
        // With no model attached, the cells and marks are left as they are.
        if (m_cls_ConstCtrl) {
            RewriteCells([this](CellTexts& texts) { UnitTexts(texts); });
            TakeOverMarks();
        }
    } catch (...) {
        ReportFailure("::SetPhysiWindowText", false);
    }
    Trace("::SetPhysiWindowText, FUNC_OUT");
}

void PhysicalRackView::UnitTexts(CellTexts& texts) const {
    const CellGrid grid = Grid();
    for (int r = 0; r < m_Class.racks; ++r) {
        for (int h = 0; h < m_Class.heights; ++h) {
            UnitRecord rec;
            rec.P_RackNo = r;
            rec.P_Height = h;
            // When the model returns 0, there is no unit at that rack and height, and this pass
            // sets no text for the cell.
            if (m_cls_ConstCtrl->Get_Physical_Data(&rec) == 0) continue;
            std::optional<UnitRecord> partner;
            // Only the OrnQx family reads the other half of a "QLI" unit. If that read returns 0,
            // the text is built from the record alone.
            if (m_Class.family == PhysicalFamily::OrnQx && rec.UnitData == "QLI") {
                UnitRecord other = rec;
                if (m_cls_ConstCtrl->Get_Physical_Data_QLI(&other) != 0) partner = other;
            }
            texts[grid.IdAt({r, h})] = PhysicalCellText(m_Class.family, rec, partner, m_IniSetting, m_Model);
        }
    }
}

void PhysicalRackView::TakeOverMarks() {
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    // Take-over copies overLimitMarks entries but zeroes modelMarksZeroed entries of the model,
    // and the two counts may differ. The blue mark is copied and reset in the same way.
    for (int i = 0; i < m_Class.overLimitMarks; ++i) m_OverLimitMark[i] = model.m_OverLimitMark_Physi[i];
    for (int i = 0; i < m_Class.modelMarksZeroed; ++i) model.m_OverLimitMark_Physi[i] = 0;
    if (m_Class.blue) {
        m_BlueMark = model.m_BlueMark_Physi;
        model.m_BlueMark_Physi = 0;
    }
}

int PhysicalRackView::Get_RackUnitSize(int rack) {
    const std::string racknum = std::to_string(rack);
    Trace("::Get_RackUnitSize, FUNC_IN, racknum:" + racknum);
    int size = 0;
    try {
        // Example: with 3 racks, rack 5 reads rack 2's edit under LastRack and gives 0 under Zero.
        // Under Fails it traces, reports and returns 0 without the exit trace.
        if (rack < 0 || rack >= m_Class.racks) {
            if (m_Class.rackOutside == RackOutside::Fails) {
                TraceLog(ClassName() + "::Get_RackUnitSize, SYSTEM_ERR, racknum:" + racknum);
                ReportFailure("::Get_RackUnitSize", false);
                return 0;
            }
            rack = m_Class.rackOutside == RackOutside::LastRack ? m_Class.racks - 1 : kNoRack;
        }
        if (rack != kNoRack) size = ItemInt(res::RackSizeEditId(rack));
    } catch (...) {
        ReportFailure("::Get_RackUnitSize", false);
    }
    Trace("::Get_RackUnitSize, FUNC_OUT, UnitSize:" + std::to_string(size));
    return size;
}

void PhysicalRackView::Init_RackUnitSize() {
    try {
        if (!m_cls_ConstCtrl) return;
        for (int r = 0; r < m_Class.racks; ++r) {
            const int size = m_cls_ConstCtrl->GetRackUnitSize(r);
            // A negative size is shown as 42 only when the class asks for it; otherwise the
            // negative number is written as it is.
            const bool missing = size < 0 && m_Class.missingRackAs42;
            SetItemText(res::RackSizeEditId(r), std::to_string(missing ? kMissingRackSize : size));
        }
    } catch (...) {
        ReportFailure("::Init_RackUnitSize", false);
    }
}

ui::DropEffect PhysicalRackView::OnDragOver(const ui::DataObject& data, ui::Point point) {
    // A class that does not scroll falls back to the base handler's answer.
    if (!m_Class.scrolls) return DiagramFormView::OnDragOver(data, point);
    return ScrollNearEdges();
}

// The captions and "U" labels of the view's racks.
bool PhysicalRackView::IsActiveStatic(int id) const {
    // The id is checked against the caption and "U" label of every rack in the view.
    for (int r = 0; r < m_Class.racks; ++r)
        if (id == res::RackCaptionId(r) || id == res::RackUnitLabelId(r)) return true;
    return false;
}
