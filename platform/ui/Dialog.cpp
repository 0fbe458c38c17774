/*
 * Builds a Qt dialog from a copy of a dialog template and sends every way of ending it through the
 * dialog's handlers. DoModal calls Create, which makes the widget, fills it from the template,
 * runs OnInitDialog under a guard, and destroys the window again if the dialog already ended
 * there; DoModal then runs Qt's exec loop and returns the result EndDialog recorded. DialogWidget
 * turns Enter, Esc, the close box and Qt's accept and reject into command or close calls on the
 * owner. Only Finish, called from EndDialog, lets the widget close. m_Ended and m_Result are the
 * state shared by all these steps.
 */
#include "platform/ui/Dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include "platform/ui/Guard.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/TestHooks.h"
#include "platform/ui/detail/WindowImpl.h"
#include "resources/DialogTemplate.h"

namespace ui {
namespace {

using detail::WindowAccess;

// The Qt side of a dialog: Enter, Esc, the close box and Qt's own accept and reject become the
// system's commands, so that every way out runs through the dialog's handlers.
class DialogWidget : public QDialog {
  public:
    DialogWidget(Dialog& owner, QWidget* parent, Qt::WindowFlags flags)
        : QDialog(parent, flags), m_Owner(owner) {}

    // m_Ending is set only while done() runs, so the close event done() may send passes through
    // closeEvent instead of being routed back into the dialog's close handling.
    void Finish(int result) {
        m_Ending = true;
        done(result);
        m_Ending = false;
    }
    // Qt calls accept and reject itself, for instance from its default buttons; sending them as
    // the OK and Cancel commands lets OnOK and OnCancel decide instead of Qt closing the window.
    void accept() override { WindowAccess::DialogCommand(m_Owner, kIdOk); }
    void reject() override { WindowAccess::DialogCommand(m_Owner, kIdCancel); }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The keypad flag is masked out so the numeric keypad's Enter counts as plain; Shift+Esc
        // or Ctrl+Enter go on to Qt's own handling.
        const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && e->key() == Qt::Key_Escape) {
            WindowAccess::DialogCommand(m_Owner, kIdCancel);
        } else if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            // DefaultId gives 0 when the dialog has no default button, and Enter then means OK.
            const int id = WindowAccess::DefaultId(m_Owner);
            WindowAccess::DialogCommand(m_Owner, id != 0 ? id : kIdOk);
        } else {
            QDialog::keyPressEvent(e);
        }
    }

    // A close that Finish did not start goes to the dialog's close handling (by default the Cancel
    // command), and the event is ignored unless the dialog is ending at that moment, so the window
    // closes only through EndDialog.
    void closeEvent(QCloseEvent* e) override {
        if (m_Ending) {
            e->accept();
            return;
        }
        WindowAccess::DialogClose(m_Owner);
        if (!m_Ending) e->ignore();
    }

  private:
    Dialog& m_Owner;
    bool m_Ending = false;
};

// CustomizeWindowHint keeps Qt from adding its default decorations, so a template without the
// caption bit gets no title bar and the close button appears only with the system menu bit.
Qt::WindowFlags FlagsOf(unsigned style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & res::dlgstyle::kCaption) flags |= Qt::WindowTitleHint;
    if (style & res::dlgstyle::kSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

}  // namespace

// When no template has this id, m_Template stays null, Create fails, and DoModal returns
// kModalFailed.
Dialog::Dialog(int templateId, Window* parent) : m_Parent(parent) {
    if (const res::DialogTemplate* tmpl = res::FindDialogTemplate(templateId)) {
        m_Template = std::make_unique<res::DialogTemplate>(*tmpl);
    }
}

Dialog::Dialog(const res::DialogTemplate& tmpl, Window* parent)
    : m_Template(std::make_unique<res::DialogTemplate>(tmpl)), m_Parent(parent) {}

Dialog::~Dialog() = default;

// m_Ended and m_Result are reset first so the same Dialog object can be run again.
bool Dialog::Create() {
    m_Ended = false;
    m_Result = kModalFailed;
    if (!m_Template) return false;
    // The dialog is parented to the top-level window that holds the parent's widget, or to nothing
    // when the parent has no window yet.
    QWidget* parent = m_Parent && m_Parent->IsWindow() ? WindowAccess::Widget(*m_Parent)->window() : nullptr;
    auto* widget = new DialogWidget(*this, parent, FlagsOf(m_Template->style));
    WindowAccess::Build(*this, *m_Template, widget);
    widget->setWindowTitle(detail::ToQ(m_Template->caption));
    // Fixes the size Build gave the widget from the template, so the dialog cannot be resized.
    widget->setFixedSize(widget->size());
    // Guarded returns false when OnInitDialog threw; the handler's own return value is ignored.
    const bool initialised = Guarded(ClassName() + "::OnInitDialog", [this] { OnInitDialog(); });
    if (!initialised && m_EndOnInitError && !m_Ended) {
        m_Ended = true;
        m_Result = kIdCancel;
    }
    // A dialog ended during OnInitDialog is destroyed before it was ever shown, and DoModal then
    // returns the m_Result it left.
    if (!m_Ended) return true;
    WindowAccess::Destroy(*this);
    return false;
}

int Dialog::DoModal() {
    if (!Create()) return m_Result;
    auto* widget = static_cast<DialogWidget*>(WindowAccess::Widget(*this));
    if (detail::TestHooks* hooks = detail::GetTestHooks()) {
        // The zero-time callback fires only once exec's loop is running, so a test acts on the
        // dialog while it is open.
        QTimer::singleShot(0, widget, [this, hooks] { hooks->OnModalRunning(*this); });
    }
    widget->exec();
    // exec can return without EndDialog having run; that counts as Cancel.
    const int result = m_Ended ? m_Result : kIdCancel;
    WindowAccess::Destroy(*this);
    return result;
}

void Dialog::EndDialog(int result) {
    // Only the first EndDialog counts; later calls keep the first result.
    if (m_Ended) return;
    m_Ended = true;
    m_Result = result;
    auto* widget = static_cast<DialogWidget*>(WindowAccess::Widget(*this));
    // Inside OnInitDialog the widget is not shown yet, so the result is only recorded and Create
    // destroys the window.
    if (!widget || !widget->isVisible()) return;
    // Read before Finish, which hides the widget.
    const bool modal = widget->isModal();
    widget->Finish(result);
    // A window shown without its own loop (tests) ends here; Qt deletes it once the handler that
    // ended it has returned.
    if (!modal) WindowAccess::Destroy(*this, true);
}

bool Dialog::OnInitDialog() {
    return true;
}

void Dialog::OnOK() {
    EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::OnClose() {
    Command(kIdCancel);
}

bool Dialog::OnCommand(int id, Notify notify) {
    // The base routing gets the command first; only Clicked notifications of OK and Cancel fall
    // through to OnOK and OnCancel.
    if (Window::OnCommand(id, notify)) return true;
    if (notify != Notify::Clicked) return false;
    if (id == kIdOk) {
        Guarded(ClassName() + "::OnOK", [this] { OnOK(); });
        return true;
    }
    if (id == kIdCancel) {
        Guarded(ClassName() + "::OnCancel", [this] { OnCancel(); });
        return true;
    }
    return false;
}

void Dialog::Command(int id) {
    // A disabled button's command is not sent by the keyboard either.
    if (HasItem(id) && !IsItemEnabled(id)) return;
    WindowAccess::Notify(*this, id, Notify::Clicked);
}

void Dialog::Close() {
    Guarded(ClassName() + "::OnClose", [this] { OnClose(); });
}

}  // namespace ui
