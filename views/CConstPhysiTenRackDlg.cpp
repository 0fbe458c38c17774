/*
 * Drives the physical diagram of ten racks of 21 heights, with TenRackClass choosing the cell
 * texts, the marks kept and how an out-of-range rack is read. OnInitialUpdate sets fonts, rack
 * captions and two-character size edits, and sets up the cells. It then fills the cells through
 * SetPhysiWindowText and the size edits through Init_RackUnitSize, both of which read
 * m_cls_ConstCtrl. SetPhysiWindowText clears the cells, writes each rack's units and takes over
 * the model's marks, zeroing them in the model.
 */
#include "views/CConstPhysiTenRackDlg.h"

#include "model/CConstCtrl_Base.h"
#include "platform/core/TraceLog.h"
#include "resources/StringTable.h"
#include "resources/ViewTemplates.h"

namespace {

constexpr int kRackCaptionText = 6040;
// Each rack-size edit takes at most two characters.
constexpr int kSizeLimit = 2;
// Shown in a size edit when the model reports a negative size.
constexpr int kMissingRackSize = 42;
// Client x where a drag scrolls the view: left below, right above.
constexpr int kScrollLeftBelow = 75;
constexpr int kScrollRightAbove = 380;

}  // namespace

CConstPhysiTenRackDlg::CConstPhysiTenRackDlg(int templateId, const TenRackClass& cls)
    : DiagramFormView(templateId), m_Class(cls) {}

void CConstPhysiTenRackDlg::OnInitialUpdate() {
    const std::string name = ClassName();
    TraceLog(name + "::OnInitialUpdate, FUNC_IN");
    try {
        const std::string face = Face();
        m_pCaptionFont = ui::Font{face, 9};
        m_pSizeFont = ui::Font{face, 8};
        for (int r = 0; r < kRacks; ++r) {
            // Rack r's caption is text 6040 + r, so rack 9 shows text 6049.
            m_RackCaption[r] =
                std::string(res::StringText(res::LanguageId(kRackCaptionText + r, m_Language)));
            SetItemText(res::RackCaptionId(r), m_RackCaption[r]);
            SetItemFont(res::RackCaptionId(r), m_pCaptionFont);
            SetItemFont(res::RackUnitLabelId(r), m_pCaptionFont);
            SetItemFont(res::RackSizeEditId(r), m_pSizeFont);
            SetTextLimit(res::RackSizeEditId(r), kSizeLimit);
        }
        m_pCellFont = ui::Font{face, m_Language == 1 ? 7.0 : 7.5};
        SetUpCells(m_pCellFont);
        // Cells are filled before the size edits, and both steps skip their work when no model is
        // attached.
        SetPhysiWindowText();
        Init_RackUnitSize();
    } catch (...) {
        ReportFailure("::OnInitialUpdate", false);
    }
    TraceLog(name + "::OnInitialUpdate, FUNC_OUT");
}

void CConstPhysiTenRackDlg::SetPhysiWindowText() {
    const std::string name = ClassName();
    TraceLog(name + "::SetPhysiWindowText, FUNC_IN");
    try {
        if (m_cls_ConstCtrl) {
            ClearWindowText();
            WriteUnits();
            TakeOverMarks();
        }
    } catch (...) {
        ReportFailure("::SetPhysiWindowText", false);
    }
    TraceLog(name + "::SetPhysiWindowText, FUNC_OUT");
}

void CConstPhysiTenRackDlg::WriteUnits() {
    const CellGrid grid = Grid();
    for (int r = 0; r < kRacks; ++r) {
        for (int h = 0; h < kHeights; ++h) {
            UnitRecord rec;
            rec.P_RackNo = r;
            rec.P_Height = h;
            // A zero return means there is no unit there, and the cell stays cleared.
            if (m_cls_ConstCtrl->Get_Physical_Data(&rec) == 0) continue;
            std::optional<UnitRecord> partner;
            // A QLI unit of the OrnQx family also fetches a partner record through
            // Get_Physical_Data_QLI on a copy of rec. The partner stays empty when that call
            // returns 0.
            if (m_Class.family == PhysicalFamily::OrnQx && rec.UnitData == "QLI") {
                UnitRecord other = rec;
                if (m_cls_ConstCtrl->Get_Physical_Data_QLI(&other) != 0) partner = other;
            }
            WriteCell(grid.IdAt({r, h}),
                      PhysicalCellText(m_Class.family, rec, partner, m_IniSetting, m_Model));
        }
    }
}

// Copies only the first overLimitMarks marks but zeroes all of the model's marks. The blue mark is
// taken and zeroed only when the class has blue; otherwise the model keeps it. For OktR240, marks
// 0..2 are copied and marks 3..4 are zeroed without being copied.
void CConstPhysiTenRackDlg::TakeOverMarks() {
    CConstCtrl_Base& model = *m_cls_ConstCtrl;
    for (int i = 0; i < m_Class.overLimitMarks; ++i) m_OverLimitMark[i] = model.m_OverLimitMark_Physi[i];
    model.m_OverLimitMark_Physi.fill(0);
    if (m_Class.blue) {
        m_BlueMark = model.m_BlueMark_Physi;
        model.m_BlueMark_Physi = 0;
    }
}

// A rack outside 0..9 either fails, returning 0 without the closing trace, or is read as rack 9,
// so racks -1 and 12 both read rack 9's edit. A caught failure also returns 0.
int CConstPhysiTenRackDlg::Get_RackUnitSize(int rack) {
    const std::string name = ClassName();
    TraceLog(name + "::Get_RackUnitSize, FUNC_IN, racknum:" + std::to_string(rack));
    int size = 0;
    try {
        if (rack < 0 || rack >= kRacks) {
            if (m_Class.rackOutsideFails) {
                TraceLog(name + "::Get_RackUnitSize, SYSTEM_ERR, racknum:" + std::to_string(rack));
                ReportFailure("::Get_RackUnitSize", false);
                return 0;
            }
            rack = kRacks - 1;
        }
        size = ItemInt(res::RackSizeEditId(rack));
    } catch (...) {
        ReportFailure("::Get_RackUnitSize", false);
    }
    TraceLog(name + "::Get_RackUnitSize, FUNC_OUT, UnitSize:" + std::to_string(size));
    return size;
}

void CConstPhysiTenRackDlg::Init_RackUnitSize() {
    try {
        if (!m_cls_ConstCtrl) return;
        for (int r = 0; r < kRacks; ++r) {
            const int size = m_cls_ConstCtrl->GetRackUnitSize(r);
            // A size of -1 shows as 42; any size from 0 up is shown as it is.
            SetItemText(res::RackSizeEditId(r), std::to_string(size < 0 ? kMissingRackSize : size));
        }
    } catch (...) {
        ReportFailure("::Init_RackUnitSize", false);
    }
}

ui::DropEffect CConstPhysiTenRackDlg::OnDragOver(const ui::DataObject&, ui::Point) {
    try {
        // Reads the cursor position rather than the point passed in. An x of 0..74 scrolls left
        // and an x above 380 scrolls right; 75..380 or a negative x leaves the view still.
        const ui::Point at = ScreenToClient(ui::GetCursorPos());
        if (at.x >= 0 && at.x < kScrollLeftBelow)
            OnHScroll(ui::ScrollCode::LineLeft, 0);
        else if (at.x > kScrollRightAbove)
            OnHScroll(ui::ScrollCode::LineRight, 0);
    } catch (...) {
        ReportFailure("::OnDragOver", true);
    }
    // Copy is returned in every case, even after a caught failure.
    return ui::DropEffect::Copy;
}

// Items 1000..1029 are active, except for the ten rack-size edits.
bool CConstPhysiTenRackDlg::IsActiveStatic(int id) const {
    if (id < 1000 || id > 1029) return false;
    for (int r = 0; r < kRacks; ++r)
        if (id == res::RackSizeEditId(r)) return false;
    return true;
}
