/*
 * DC turns drawing calls into PaintOps appended to a PaintList, each carrying the pen, brush, font
 * and colours selected at the time of the call; Replay paints the list later with a QPainter.
 * Selections therefore affect only calls made after them. PaintDC and ClientDC append to the
 * window's own list, and ClientDC asks the paint layer to update when it ends. BitmapDC records
 * into a list of its own and replays it into the bitmap's pixels in its destructor.
 */
#include "platform/ui/DC.h"

#include "platform/ui/Window.h"
#include "platform/ui/detail/BitmapImpl.h"
#include "platform/ui/detail/Controls.h"
#include "platform/ui/detail/Paint.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/WindowImpl.h"

namespace ui {
namespace {

using detail::PaintOp;
using Kind = PaintOp::Kind;

// The system draws a dashed or dotted pen wider than 1 pixel solid.
Pen AsDrawn(Pen pen) {
    // A width-3 dash pen becomes solid; a width-0 pen becomes width 1.
    if (pen.width > 1 && (pen.style == PenStyle::Dash || pen.style == PenStyle::Dot))
        pen.style = PenStyle::Solid;
    if (pen.width < 1) pen.width = 1;
    return pen;
}

QPen ToQPen(const Pen& pen) {
    // A null pen draws no outline; shapes still get their brush.
    if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
    QPen q(detail::ToQ(pen.color));
    q.setWidth(pen.width);
    q.setStyle(pen.style == PenStyle::Dash  ? Qt::DashLine
               : pen.style == PenStyle::Dot ? Qt::DotLine
                                            : Qt::SolidLine);
    // Wider pens get round caps and joins; 1-pixel lines end flat at their points.
    q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(pen.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return q;
}

QBrush ToQBrush(const Brush& brush) {
    // A hollow brush fills nothing.
    return brush.hollow ? QBrush(Qt::NoBrush) : QBrush(detail::ToQ(brush.color));
}

// The rectangle whose outline Qt draws on the pixels the system's rectangle covers: without the
// right and bottom edges.
QRect OutlineRect(Rect r) {
    // Rect {0,0,10,10} gives QRect(0,0,9,9); a 1-pixel outline of that covers pixels 0 to 9, the
    // same pixels the system's rectangle covers.
    return QRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

Qt::Alignment TextFlags(unsigned format) {
    // Centre wins over right, and left is the default; vertically, centre wins over bottom, and
    // top is the default.
    Qt::Alignment flags = format & dt::kCenter  ? Qt::AlignHCenter
                          : format & dt::kRight ? Qt::AlignRight
                                                : Qt::AlignLeft;
    flags |= format & dt::kVCenter ? Qt::AlignVCenter : format & dt::kBottom ? Qt::AlignBottom : Qt::AlignTop;
    return flags;
}

// The pen is normalised when the op is recorded, not when it is replayed.
PaintOp Op(Kind kind, const Pen& pen = {}) {
    PaintOp op;
    op.kind = kind;
    op.pen = AsDrawn(pen);
    return op;
}

}  // namespace

DC::DC(std::shared_ptr<detail::PaintList> list, Rect clip) : m_List(std::move(list)), m_Clip(clip) {}

DC::~DC() = default;

// Each Select and Set call returns the previous value so the caller can restore it.
Pen DC::SelectPen(const Pen& pen) {
    return std::exchange(m_Pen, pen);
}

Brush DC::SelectBrush(const Brush& brush) {
    return std::exchange(m_Brush, brush);
}

Font DC::SelectFont(const Font& font) {
    return std::exchange(m_Font, font);
}

Color DC::SetTextColor(Color color) {
    return std::exchange(m_TextColor, color);
}

Color DC::SetBkColor(Color color) {
    return std::exchange(m_BkColor, color);
}

BkMode DC::SetBkMode(BkMode mode) {
    return std::exchange(m_BkMode, mode);
}

// Only sets the current position; LineTo records a two-point line and moves the position, so
// successive LineTo calls chain.
void DC::MoveTo(Point point) {
    m_Pos = point;
}

void DC::LineTo(Point point) {
    PaintOp op = Op(Kind::Line, m_Pen);
    op.points = {m_Pos, point};
    m_List->ops.push_back(std::move(op));
    m_Pos = point;
}

void DC::Polyline(std::span<const Point> points) {
    // Fewer than two points record nothing.
    if (points.size() < 2) return;
    PaintOp op = Op(Kind::Polyline, m_Pen);
    op.points.assign(points.begin(), points.end());
    m_List->ops.push_back(std::move(op));
}

// The current pen and brush are copied into the op, so selecting others afterwards does not change
// this rectangle.
void DC::Rectangle(Rect rect) {
    PaintOp op = Op(Kind::Rectangle, m_Pen);
    op.brush = m_Brush;
    op.rect = rect;
    m_List->ops.push_back(std::move(op));
}

void DC::Ellipse(Rect rect) {
    PaintOp op = Op(Kind::Ellipse, m_Pen);
    op.brush = m_Brush;
    op.rect = rect;
    m_List->ops.push_back(std::move(op));
}

void DC::FillRect(Rect rect, const Brush& brush) {
    // A hollow brush records nothing; the current pen is not used, as a Fill op carries the
    // default pen.
    if (brush.hollow) return;
    PaintOp op = Op(Kind::Fill);
    op.brush = brush;
    op.rect = rect;
    m_List->ops.push_back(std::move(op));
}

void DC::FillSolidRect(Rect rect, Color color) {
    // Wraps the colour in a Brush and goes through FillRect.
    FillRect(rect, Brush{color});
}

void DC::DrawText(std::string_view text, Rect rect, unsigned format) {
    // Without kNoPrefix the text goes through detail::StaticDisplayText, and the op stores that
    // shown form.
    const QString shown =
        format & dt::kNoPrefix ? detail::ToQ(text) : detail::StaticDisplayText(detail::ToQ(text));
    PaintOp op = Op(Kind::Text);
    op.rect = rect;
    op.text = detail::FromQ(shown);
    op.font = m_Font;
    op.textColor = m_TextColor;
    op.bkColor = m_BkColor;
    // Only opaque mode records a background, which Replay fills behind the text.
    op.opaque = m_BkMode == BkMode::Opaque;
    op.format = format;
    m_List->ops.push_back(std::move(op));
}

void DC::TextOut(Point point, std::string_view text) {
    // The text stands right and below of point, however long it is.
    constexpr int kFar = 1 << 16;
    DrawText(text, {point.x, point.y, point.x + kFar, point.y + kFar}, dt::kNoPrefix);
}

void DC::DrawBitmap(Point point, const Bitmap& bitmap) {
    // The op holds a copy that shares the pixels; drawing into the source later gives the source
    // its own pixels, so the op keeps the picture as recorded. An empty bitmap has size 0 by 0.
    const Size size = bitmap.GetSize();
    PaintOp op = Op(Kind::Bitmap);
    op.rect = {point.x, point.y, point.x + size.cx, point.y + size.cy};
    op.bitmap = bitmap;
    m_List->ops.push_back(std::move(op));
}

// Appends to the window's paint list, with the client rectangle as clip.
PaintDC::PaintDC(Window& window) : DC(detail::WindowAccess::Impl(window).paint, window.ClientRect()) {}

PaintDC::~PaintDC() = default;

ClientDC::ClientDC(Window& window)
    : DC(detail::WindowAccess::Impl(window).paint, window.ClientRect()), m_Window(window) {}

// With no paint layer, nothing is scheduled.
ClientDC::~ClientDC() {
    // What was drawn shows at the next chance; it stays until the window paints again.
    if (QWidget* layer = detail::WindowAccess::Impl(m_Window).paintLayer) layer->update();
}

// The bitmap is held by reference and must outlive the DC; the clip covers the whole picture.
BitmapDC::BitmapDC(Bitmap& bitmap)
    : DC(std::make_shared<detail::PaintList>(), {0, 0, bitmap.GetSize().cx, bitmap.GetSize().cy}),
      m_Bitmap(bitmap) {}

BitmapDC::~BitmapDC() {
    // The bitmap gets its own pixels before painting, so other copies keep the old picture.
    Bitmap::Impl& pixels = m_Bitmap.MutablePixels();
    // On an empty bitmap the recorded ops are discarded.
    if (pixels.image.isNull()) return;
    QPainter painter(&pixels.image);
    // The drawing reaches the bitmap only here, when the BitmapDC ends.
    detail::Replay(List(), painter);
}

namespace detail {

// Paints the ops in recorded order, so later ones cover earlier ones; the painter's pen, brush and
// font are set per op.
void Replay(const PaintList& list, QPainter& painter) {
    for (const PaintOp& op : list.ops) {
        switch (op.kind) {
            case Kind::Line:
            case Kind::Polyline: {
                painter.setPen(ToQPen(op.pen));
                QPolygon polygon;
                for (const Point& p : op.points) polygon << QPoint(p.x, p.y);
                // A Line op is a polyline of one segment.
                painter.drawPolyline(polygon);
                break;
            }
            case Kind::Rectangle:
            case Kind::Ellipse:
                painter.setPen(ToQPen(op.pen));
                painter.setBrush(ToQBrush(op.brush));
                if (op.kind == Kind::Rectangle) {
                    painter.drawRect(OutlineRect(op.rect));
                } else {
                    painter.drawEllipse(OutlineRect(op.rect));
                }
                break;
            case Kind::Fill:
                // A fill covers the full width and height, unlike an outline: Rect {0,0,10,10}
                // fills 10 by 10 pixels in the brush colour.
                painter.fillRect(QRect(op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height()),
                                 ToQ(op.brush.color));
                break;
            case Kind::Text: {
                painter.setFont(ToQFont(op.font));
                const QRect box(op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height());
                const int flags = static_cast<int>(TextFlags(op.format)) |
                                  (op.format & dt::kSingleLine ? Qt::TextSingleLine : 0);
                const QString text = ToQ(op.text);
                // The background fills only the text's bounding box, not the whole rectangle.
                if (op.opaque) painter.fillRect(painter.boundingRect(box, flags, text), ToQ(op.bkColor));
                painter.setPen(ToQ(op.textColor));
                painter.drawText(box, flags, text);
                break;
            }
            case Kind::Bitmap:
                // The bitmap is drawn at its own size from the top-left corner; the right and
                // bottom of the rectangle do not scale it.
                painter.drawImage(QPoint(op.rect.left, op.rect.top), op.bitmap.Pixels().image);
                break;
        }
    }
}

}  // namespace detail
}  // namespace ui
