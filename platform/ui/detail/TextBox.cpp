#include "platform/ui/detail/TextBox.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <cmath>

namespace ui::detail {
namespace {

// The edit's margin around its text, in pixels.
constexpr int kMargin = 1;

// The text as the edit's document keeps it: every paragraph or line break as "\n", a no-break
// space as a space.
QString AsEditHoldsIt(const QString& text) {
    QString held = text;
    held.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : held) {
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
        if (c == QChar::Nbsp) c = u' ';
    }
    return held;
}

// The colour of the frame the Fusion style draws around a styled panel: its outline of the window
// colour, lightened a little.
QColor FusionFrameColor(const QPalette& palette) {
    return palette.window().color().darker(140).lighter(108);
}

}  // namespace

TextBox::TextBox(Qt::Alignment alignment, bool border, QWidget* parent)
    : QFrame(parent), m_Alignment(alignment) {
    setFrameStyle(border ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    // In the focus chain as the edit is.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(false);
    FollowStyle();
}

TextBox::~TextBox() = default;

void TextBox::SetText(const QString& text) {
    QString held = AsEditHoldsIt(text);
    if (held == m_Text) return;
    m_Text = std::move(held);
    m_Layout.reset();
    update();
}

const QTextLayout& TextBox::Layout() {
    if (m_Layout) return *m_Layout;
    QString shown = m_Text;
    shown.replace(u'\n', QChar::LineSeparator);
    m_Layout = std::make_unique<QTextLayout>(shown, font());
    QTextOption option(m_Alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_Layout->setTextOption(option);
    // Keeps the shaped glyphs, which every paint draws again.
    m_Layout->setCacheEnabled(true);
    const qreal width = contentsRect().width() - 2 * kMargin;
    qreal height = kMargin;
    m_Layout->beginLayout();
    for (QTextLine line = m_Layout->createLine(); line.isValid(); line = m_Layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(kMargin, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
    }
    m_Layout->endLayout();
    return *m_Layout;
}

bool TextBox::CoversItself() const {
    return m_FusionFrame || frameShape() == QFrame::NoFrame;
}

void TextBox::FollowStyle() {
    m_FusionFrame = style()->name() == QLatin1String("fusion");
}

void TextBox::DrawFrame(QPainter& painter) {
    if (frameShape() == QFrame::NoFrame) return;
    // The Fusion style's frame is a one-pixel line of one colour, drawn here directly at a
    // fraction of the style's cost; another style draws its own.
    if (!m_FusionFrame) return drawFrame(&painter);
    const QColor colour = FusionFrameColor(palette());
    const QRect r = rect();
    painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
    painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
    painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawFrame(painter);
    const QRect inside = contentsRect();
    painter.fillRect(inside, palette().brush(QPalette::Base));
    if (m_Text.isEmpty()) return;
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::Text));
    Layout().draw(&painter, inside.topLeft());
}

void TextBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) m_Layout.reset();
    if (e->type() == QEvent::StyleChange) FollowStyle();
    QFrame::changeEvent(e);
}

void TextBox::resizeEvent(QResizeEvent* e) {
    m_Layout.reset();
    QFrame::resizeEvent(e);
}

}  // namespace ui::detail
