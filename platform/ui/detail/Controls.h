// Controls.h: the Qt widget of each control kind of a template, and the edit behaviour the
// system's edits have (text limit that does not cut, digits only when typed, Enter kept or passed on).
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "resources/DialogTemplate.h"

namespace ui::detail {

// A new widget for control c inside parent, its text and style applied; not yet placed.
QWidget* MakeControl(const res::ControlTemplate& c, QWidget* parent);

// Text of a static as shown: a single "&" (a mnemonic mark) is dropped, "&&" shows one "&", and
// "\r\n" breaks the line.
QString StaticDisplayText(const QString& text);

// Edits of both forms.
bool IsEdit(const QWidget* w);
QString EditText(const QWidget* w);  // line breaks of multi-line edits as "\r\n"
void SetEditText(QWidget* w, const QString& text);
void SetEditLimit(QWidget* w, int maxChars);  // 0: no limit

// The multi-line edit that is typed into (a read-only one is a TextBox): no wrapping, Tab moves the focus,
// Enter breaks the line only with want-return, a text limit counted in characters.
class MultiLineEdit : public QPlainTextEdit {
  public:
    MultiLineEdit(unsigned style, QWidget* parent);
    void SetLimit(int maxChars) { m_Limit = maxChars; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // How many more characters fit.
    int Room() const;

    unsigned m_Style;
    int m_Limit = 0;
};

}  // namespace ui::detail
