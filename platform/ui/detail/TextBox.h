// TextBox.h: the read-only multi-line edit (the diagram cell) as a light painted control: its text
// in its font, wrapped within the box and aligned as its style says, on the background of its
// colours, inside the frame of an edit; no caret, no scroll bars, no text document, so that a
// window can hold hundreds of them. It lays its text out as the multi-line edit does.
#pragma once

#include <QFrame>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;

namespace ui::detail {

class TextBox : public QFrame {
  public:
    // alignment: of the text across the box; border: the frame of an edit, else none.
    TextBox(Qt::Alignment alignment, bool border, QWidget* parent);
    ~TextBox() override;

    // The text as an edit holds it: line breaks as "\n".
    const QString& Text() const { return m_Text; }
    // Repaints only when the text changes.
    void SetText(const QString& text);
    // True when the paint covers every pixel of the box (the text's background and the frame of
    // the Fusion style, or no frame): nothing need be filled beneath it.
    bool CoversItself() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // Notes whether the style is Fusion, whose frame the box draws itself.
    void FollowStyle();
    // The frame of an edit, as the style draws it.
    void DrawFrame(QPainter& painter);
    // The text laid out for the present width and font; made at the first paint after a change.
    const QTextLayout& Layout();

    QString m_Text;
    Qt::Alignment m_Alignment;
    std::unique_ptr<QTextLayout> m_Layout;
    bool m_FusionFrame = false;
};

}  // namespace ui::detail
