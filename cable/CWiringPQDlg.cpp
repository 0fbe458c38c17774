#include "cable/CWiringPQDlg.h"

#include <algorithm>

#include "cable/CWiringDlg.h"
#include "cable/LineMode.h"
#include "cable/RackCaptions.h"
#include "cable/WiringRouting.h"
#include "platform/core/TextCodec.h"
#include "platform/core/TraceLog.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Guard.h"

namespace {

constexpr int kFormTemplate = 131;
constexpr int kFirstBoxId = 3000;
constexpr int kLastBoxId = 3210;
constexpr int kFirstCaptionId = 1000;

constexpr ui::Color kBaseColor = ui::RGB(250, 250, 250);
constexpr ui::Color kSelectColor = ui::RGB(255, 165, 0);

// The pens of the cables by index, colours as the system writes them (blue first).
constexpr ui::Pen kPens[kPenCount] = {
    {ui::PenStyle::Dot, 1, ui::FromColorRef(0x0000FF)}, {ui::PenStyle::Solid, 2, ui::FromColorRef(0x0000FF)},
    {ui::PenStyle::Dot, 1, ui::FromColorRef(0xFF0000)}, {ui::PenStyle::Solid, 2, ui::FromColorRef(0xFF0000)},
    {ui::PenStyle::Dot, 1, ui::FromColorRef(0x008000)}, {ui::PenStyle::Solid, 2, ui::FromColorRef(0x008000)},
    {ui::PenStyle::Dot, 1, ui::FromColorRef(0x800080)}, {ui::PenStyle::Solid, 2, ui::FromColorRef(0x800080)},
};
constexpr ui::Pen kPortPen{ui::PenStyle::Solid, 1, ui::RGB(0, 0, 0)};
constexpr ui::Brush kPortBrush{ui::RGB(255, 255, 255)};
constexpr ui::Brush kNaBrush{ui::RGB(0, 0, 0)};

// The labels are model bytes of code page 932; the boxes show UTF-8.
std::string Shown(const std::string& label) {
    return core::Cp932ToUtf8(label).value_or(label);
}

}  // namespace

CWiringPQDlg::CWiringPQDlg() : CWiringPQDlg(kFormTemplate, TenRackRow()) {}

CWiringPQDlg::CWiringPQDlg(int templateId, const FigureRow& row) : ui::FormView(templateId), m_Row(row) {}

CWiringPQDlg::~CWiringPQDlg() = default;

void CWiringPQDlg::OnInitialUpdate() {
    TraceLog(ClassName() + "::OnInitialUpdate, FUNC_IN");
    ui::FormView::OnInitialUpdate();
    m_PaintFlag = 0;
    m_Font = {m_Language == 1 ? "Courier New" : "ＭＳ ゴシック", 9};
    // The boxes are made here rather than at the first paint, so that no widget is made while
    // the view paints.
    ui::Guarded(ClassName() + "::CreateStaticRack", [this] { CreateStaticRack(); });
    ui::Guarded(ClassName() + "::CreateBitmap", [this] { CreateBitmap(); });
    SetScrollFromFigure();
    m_PaintFlag |= kBoxesMade | kMayDraw | kFirstDrawn;
    TraceLog(ClassName() + "::OnInitialUpdate, FUNC_OUT");
}

void CWiringPQDlg::SetSelectUnit(int unitStaticId) {
    m_SelectUnit = unitStaticId;
}

void CWiringPQDlg::SetLineMode(int lineMode) {
    m_LineMode = lineMode;
}

void CWiringPQDlg::SetPaintFlag(unsigned bits) {
    m_PaintFlag |= bits;
}

ui::Point CWiringPQDlg::ToClient(ui::Point figure) const {
    const ui::Point scroll = GetScrollPosition();
    return {figure.x - scroll.x, figure.y - scroll.y};
}

ui::Rect CWiringPQDlg::ToClient(ui::Rect figure) const {
    const ui::Point lt = ToClient(ui::Point{figure.left, figure.top});
    return {lt.x, lt.y, lt.x + figure.Width(), lt.y + figure.Height()};
}

// The scroll range covers the whole figure, whatever the template's size comes to in pixels.
void CWiringPQDlg::SetScrollFromFigure() {
    if (!m_Row.formScrolls) return SetScrollSizes({0, 0});
    const ui::Size total = GetTotalSize();
    const int width = m_Row.originX + m_Row.rackPitch * (m_Row.racks - 1) + m_Row.boxWidth + m_Row.originX;
    const int height = m_Row.originY + m_Row.slotHeight + m_Row.originX;
    if (total.cx < width || total.cy < height)
        SetScrollSizes({std::max(total.cx, width), std::max(total.cy, height)});
}

void CWiringPQDlg::CreateStaticRack() {
    if (!m_cls_ConstCtrl) return;
    m_Layout = std::make_unique<WiringLayout>(*m_cls_ConstCtrl, m_IniSetting, m_Row);
    using namespace res::style;
    for (const UnitBox& box : m_Layout->Boxes()) {
        CreateItem(box.id, res::ControlKind::Static, kBorder | kCenter | kCenterVertical, ToClient(box.rect),
                   Shown(m_Layout->InitialLabel(box, m_PushBTN_UnitID == 1, m_PushBTN_Serial == 1, m_Model)));
        SetItemFont(box.id, m_Font);
    }
}

void CWiringPQDlg::CreateBitmap() {
    for (int rack = 0; rack < m_Row.racks; ++rack) {
        const int x = 65 + m_Row.rackPitch * rack;
        const int id = kFirstCaptionId + rack;
        CreateItem(id, res::ControlKind::Picture, 0, ToClient(ui::Rect{x, 10, x + 10, 20}), "ST");
        SetItemBitmap(id, RackCaption(rack, m_Language));
    }
}

void CWiringPQDlg::SetStaticWindowText() {
    ui::Guarded(ClassName() + "::SetStaticWindowText", [this] {
        if (!m_Layout) return;
        for (const UnitBox& box : m_Layout->Boxes()) {
            if (box.kind == UnitKind::None) continue;
            SetItemText(box.id,
                        Shown(m_Layout->Label(box, m_PushBTN_UnitID == 1, m_PushBTN_Serial == 1, m_Model)));
        }
    });
    Invalidate();
}

void CWiringPQDlg::OnDraw(ui::DC& dc) {
    if (!(m_PaintFlag & kMayDraw) || !m_Layout) return;
    WindowView(dc);
}

// A failure while drawing is shown once per view; the rest of that drawing is skipped.
void CWiringPQDlg::WindowView(ui::DC& dc) {
    try {
        InOutFigure(dc);
        LineCableFigure(dc, m_LineMode);
    } catch (...) {
        if (m_PaintErrorShown) return;
        m_PaintErrorShown = true;
        ui::ReportSystemError(ClassName() + "::WindowView");
    }
}

void CWiringPQDlg::InOutFigure(ui::DC& dc) {
    dc.SelectPen(kPortPen);
    dc.SelectBrush(kPortBrush);
    const int ported = m_ONOFF_TRZ == 1 ? m_Row.trzPortedPaths : m_Row.portedPaths;
    for (const PortFigure& port : PortFigures(*m_Layout, ported)) {
        dc.SelectBrush(port.filled ? kNaBrush : kPortBrush);
        if (port.square) {
            dc.Rectangle(ToClient(port.rect));
        } else {
            dc.Ellipse(ToClient(port.rect));
        }
    }
}

void CWiringPQDlg::LineCableFigure(ui::DC& dc, int mode) {
    for (const Cable& cable : RouteCables(*m_Layout, mode, m_SelectUnit)) {
        dc.SelectPen(kPens[cable.pen]);
        dc.MoveTo(ToClient(cable.from));
        dc.LineTo(ToClient(cable.to));
    }
}

bool CWiringPQDlg::PreTranslateMessage(const ui::Message& msg) {
    // The host's repaint request: repaint, and still handle the message.
    if (m_PaintFlag & kRepaintRequest) {
        m_PaintFlag &= ~kRepaintRequest;
        Invalidate();
    }
    if (msg.kind != ui::MessageKind::LButtonDown) return false;
    bool hit = false;
    ui::Guarded(ClassName() + "::PreTranslateMessage",
                [&] { hit = SelectAt(ScreenToClient(ui::GetCursorPos())); });
    return hit;
}

// The pointer position is the click's own (the layer gives the position of the message being
// handled), taken in figure coordinates.
bool CWiringPQDlg::SelectAt(ui::Point client) {
    if (!m_Layout) return false;
    const ui::Point scroll = GetScrollPosition();
    const int id = m_Layout->HitTest({client.x + scroll.x, client.y + scroll.y});
    const UnitBox* box = m_Layout->BoxOf(id);
    if (!box) return false;
    if (m_cls_WiringDlg) m_cls_WiringDlg->SetSelectCable(box->rack, box->row);
    m_SelectUnit = id;
    m_LineMode = LineMode::SelectUnit;
    Invalidate();
    return true;
}

void CWiringPQDlg::OnCtlColor(int id, ui::CtlType type, ui::CtlColor& colors) {
    if (type != ui::CtlType::Static || id < kFirstBoxId || id > kLastBoxId) return;
    try {
        colors.back = ColorSelect(id);
    } catch (...) {
        colors.back = ui::ButtonFaceColor();
        ui::ReportSystemError(ClassName() + "::ColorSelect");
    }
}

// Standard: every box near-white. A selected unit: orange, the units cabled to it near-white,
// every other box the face colour. Any other mode: the units (or, where the row says so, the
// units cabled to another) near-white, the rest face.
ui::Color CWiringPQDlg::ColorSelect(int id) const {
    if (!m_Layout || m_LineMode == LineMode::Standard) return kBaseColor;
    if (m_LineMode == LineMode::SelectUnit) {
        if (m_SelectUnit == 0) return kBaseColor;
        if (id == m_SelectUnit) return kSelectColor;
        for (int direction = 0; direction < std::max(4, m_Row.paths); ++direction)
            if (m_Layout->Neighbour(m_SelectUnit, direction) == id) return kBaseColor;
        return ui::ButtonFaceColor();
    }
    const UnitBox* box = m_Layout->BoxOf(id);
    const bool shown =
        box && box->kind != UnitKind::None && (!m_Row.colourByCabling || m_Layout->IsCabled(id));
    return shown ? kBaseColor : ui::ButtonFaceColor();
}
