/*
 * Builds the Qt widget for each control kind of a dialog template and gives edits the behaviour of
 * system edits. An edit comes out in one of three forms: a QLineEdit, a MultiLineEdit or, when it
 * is multi-line and read-only, a painted TextBox. EditText, SetEditText and SetEditLimit each
 * handle all three forms. A line edit keeps its limit and digits rule in an EditValidator, while a
 * multi-line edit checks the same rules in its key and paste handlers. Callers see line breaks as
 * "\r\n", while Qt holds "\n".
 */
#include "platform/ui/detail/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>

#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/TextBox.h"

namespace ui::detail {
namespace {

using res::ControlKind;
namespace st = res::style;

// Centre wins over right when a style carries both bits; neither bit gives left.
Qt::Alignment TextAlignment(unsigned style) {
    if (style & st::kCenter) return Qt::AlignHCenter;
    if (style & st::kRight) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// The property of a single-line edit that takes digits only.
constexpr char kDigitsProperty[] = "tarnDigitsOnly";

// Refuses what would make the text longer than the limit (0: none) or, in an edit of digits only,
// put a non-digit in, typed or pasted; a text that breaks either may still shrink. Qt validates
// the text with the change already made, so the length before it is followed here.
class EditValidator : public QValidator {
  public:
    // m_Before starts at the text's length and follows every change, so validate can tell growth
    // from shrinking.
    EditValidator(QLineEdit* edit, int limit, bool digits)
        : QValidator(edit), m_Limit(limit), m_Digits(digits), m_Before(edit->text().size()) {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_Before = text.size(); });
    }
    // Example: limit 5, text "12345" (m_Before 5). Typing a sixth digit gives 6 > 5 and 6 > 5, so
    // Invalid. Deleting one gives 4 < 5, so Acceptable even if the rest breaks a rule.
    State validate(QString& input, int&) const override {
        if (input.size() < m_Before) return Acceptable;
        // An over-long text that does not grow passes, so a text set past the validator can still
        // be edited.
        if (m_Limit > 0 && input.size() > m_Limit && input.size() > m_Before) return Invalid;
        const bool digits = std::all_of(input.begin(), input.end(), [](QChar c) { return c.isDigit(); });
        return m_Digits && !digits ? Invalid : Acceptable;
    }

  private:
    qsizetype m_Limit;
    bool m_Digits;
    qsizetype m_Before;
};

// The digits flag comes from the widget's property, so a limit set later keeps it; with no limit
// and no digits rule the validator is removed.
void SetValidator(QLineEdit* line, int maxChars) {
    const bool digits = line->property(kDigitsProperty).toBool();
    line->setValidator(maxChars > 0 || digits ? new EditValidator(line, maxChars, digits) : nullptr);
}

// With centre-vertical the text stays on one line, centred up and down; without it the text wraps
// from the top.
QWidget* MakeStatic(const res::ControlTemplate& c, QWidget* parent) {
    auto* label = new QLabel(StaticDisplayText(ToQ(c.text)), parent);
    label->setTextFormat(Qt::PlainText);
    const bool oneLine = (c.style & st::kCenterVertical) != 0;
    label->setAlignment(TextAlignment(c.style) | (oneLine ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(!oneLine);
    if (c.style & st::kSunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // This is set after the sunken frame, so a style with both bits gets the plain box.
    if (c.style & st::kBorder) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QWidget* MakeEdit(const res::ControlTemplate& c, QWidget* parent) {
    // A read-only multi-line edit only shows its text: a painted box, light enough for hundreds.
    if ((c.style & st::kMultiLine) && (c.style & st::kReadOnly)) {
        auto* box = new TextBox(TextAlignment(c.style), (c.style & st::kBorder) != 0, parent);
        box->SetText(ToQ(c.text));
        return box;
    }
    // A typed multi-line edit gets its text through SetEditText, which turns "\r\n" into Qt's
    // "\n".
    if (c.style & st::kMultiLine) {
        auto* edit = new MultiLineEdit(c.style, parent);
        SetEditText(edit, ToQ(c.text));
        return edit;
    }
    auto* edit = new QLineEdit(ToQ(c.text), parent);
    edit->setAlignment(TextAlignment(c.style));
    edit->setFrame((c.style & st::kBorder) != 0);
    edit->setReadOnly((c.style & st::kReadOnly) != 0);
    edit->setAcceptDrops(false);
    // The property is set before SetValidator, which reads it; limit 0 leaves only the digits
    // rule.
    if (c.style & st::kNumber) {
        edit->setProperty(kDigitsProperty, true);
        SetValidator(edit, 0);
    }
    return edit;
}

QWidget* MakeButton(const res::ControlTemplate& c, QWidget* parent) {
    auto* button = new QPushButton(ToQ(c.text), parent);
    // A focused button is the one Enter presses, as on the system.
    button->setAutoDefault(true);
    // Only a DefPushButton becomes the dialog's default; any other button is pressed by Enter only
    // while it has the focus.
    button->setDefault(c.kind == ControlKind::DefPushButton);
    return button;
}

QWidget* MakeCheckBox(const res::ControlTemplate& c, QWidget* parent) {
    // A push-like check box is a checkable push button, which Enter does not press even when it
    // has the focus.
    if (c.style & st::kPushLike) {
        auto* button = new QPushButton(ToQ(c.text), parent);
        button->setCheckable(true);
        button->setAutoDefault(false);
        return button;
    }
    return new QCheckBox(ToQ(c.text), parent);
}

QWidget* MakeGroupBox(const res::ControlTemplate& c, QWidget* parent) {
    auto* box = new QGroupBox(StaticDisplayText(ToQ(c.text)), parent);
    // The frame lies under the controls it surrounds and never takes their clicks.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

QWidget* MakeCombo(const res::ControlTemplate&, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    return combo;
}

QWidget* MakePicture(const res::ControlTemplate&, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// A kind the switch does not name gets a bare QWidget, so the caller always receives a widget.
QWidget* MakeControl(const res::ControlTemplate& c, QWidget* parent) {
    switch (c.kind) {
        case ControlKind::Static:
            return MakeStatic(c, parent);
        case ControlKind::GroupBox:
            return MakeGroupBox(c, parent);
        case ControlKind::Edit:
            return MakeEdit(c, parent);
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return MakeButton(c, parent);
        case ControlKind::RadioButton:
            return new QRadioButton(ToQ(c.text), parent);
        case ControlKind::CheckBox:
            return MakeCheckBox(c, parent);
        case ControlKind::ComboDropList:
            return MakeCombo(c, parent);
        case ControlKind::Picture:
            return MakePicture(c, parent);
    }
    return new QWidget(parent);
}

// Example: "Save && &Quit\r\nNow" shows as "Save & Quit\nNow". The "\r" before "\n" is skipped,
// "&&" becomes one "&", and a lone "&" is dropped, even as the last character.
QString StaticDisplayText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;  // a line break "\r\n" shows as one
        }
        if (text[i] != u'&') {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            shown += u'&';
            ++i;
        }
    }
    return shown;
}

bool IsEdit(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(w) != nullptr || dynamic_cast<const TextBox*>(w) != nullptr;
}

// Multi-line text goes out with "\r\n" breaks; a widget that is not an edit gives an empty string.
QString EditText(const QWidget* w) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(w)) {
        return multi->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    }
    if (auto* box = dynamic_cast<const TextBox*>(w))
        return QString(box->Text()).replace(u'\n', QStringLiteral("\r\n"));
    return {};
}

void SetEditText(QWidget* w, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // The limit holds for typing only; Qt would also refuse the next key after any text it
        // found invalid, so the text is set past the validator.
        const QValidator* validator = line->validator();
        line->setValidator(nullptr);
        line->setText(text);
        line->setValidator(validator);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        // Qt's "\n" replaces "\r\n". The document is marked unmodified, so text set by the program
        // does not count as the user's change.
        multi->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        if (auto* own = dynamic_cast<MultiLineEdit*>(multi)) own->document()->setModified(false);
    } else if (auto* box = dynamic_cast<TextBox*>(w)) {
        box->SetText(text);
    }
}

void SetEditLimit(QWidget* w, int maxChars) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        SetValidator(line, maxChars);
    } else if (auto* multi = dynamic_cast<MultiLineEdit*>(w)) {
        multi->SetLimit(maxChars);
    }
}

MultiLineEdit::MultiLineEdit(unsigned style, QWidget* parent) : QPlainTextEdit(parent), m_Style(style) {
    // The lines scroll; only the read-only box (TextBox) wraps.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(false);
    if (!(style & st::kBorder)) setFrameStyle(QFrame::NoFrame);
    // The style's alignment goes into the document's default text option, and the margin is one
    // pixel, as TextBox keeps it.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(TextAlignment(style));
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(1);
}

// Counts the text as EditText gives it, so each line break counts two; the selection is given
// back, since what comes replaces it. Example: limit 10, text "ab\r\ncd" (6) with "cd" selected
// gives 10 - (6 - 2) = 6. With no limit the room is INT_MAX.
int MultiLineEdit::Room() const {
    if (m_Limit <= 0) return INT_MAX;
    const int selected = static_cast<int>(textCursor().selectedText().size());
    return m_Limit - (static_cast<int>(EditText(this).size()) - selected);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* e) {
    const bool isReturn = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (isReturn && !(m_Style & st::kWantReturn)) {
        e->ignore();  // the dialog presses its default button
        return;
    }
    // Enter is checked against Room as "\r\n", two characters.
    const QString typed = isReturn ? QStringLiteral("\r\n") : e->text();
    // Keys without a printable character, such as arrows, Backspace and shortcuts, are not checked
    // and reach the base class.
    const bool inserts = isReturn || (!typed.isEmpty() && typed[0].isPrint());
    if (inserts) {
        const bool notDigit = (m_Style & st::kNumber) && !isReturn && !typed[0].isDigit();
        // A refused key is dropped here without being passed on.
        if (notDigit || static_cast<int>(typed.size()) > Room()) return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// A paste without text is ignored. A longer one is cut to the room left, so with room 3 "abcdef"
// inserts "abc".
void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = source->text();
    const int room = Room();
    if (static_cast<int>(text.size()) > room) text.truncate(std::max(room, 0));
    textCursor().insertText(text);
}

}  // namespace ui::detail
