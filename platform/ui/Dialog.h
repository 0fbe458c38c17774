// Dialog.h: a modal dialog made from a dialog template. DoModal builds the window, runs
// OnInitDialog before it is shown, and returns the result of EndDialog: kIdOk, kIdCancel, or
// kModalFailed when the template is missing. Enter presses the default button (OK when there is
// none), Esc and the close box mean Cancel; PreTranslateMessage can swallow any of these.
#pragma once

#include <memory>

#include "platform/ui/Ids.h"
#include "platform/ui/Window.h"

namespace res {
struct DialogTemplate;
}

namespace ui {

class Dialog : public Window {
  public:
    // The template of the program's resources with id.
    explicit Dialog(int templateId, Window* parent = nullptr);
    // A template of its own (tests).
    explicit Dialog(const res::DialogTemplate& tmpl, Window* parent = nullptr);
    ~Dialog() override;

    int DoModal();
    // Ends the dialog with result; inside OnInitDialog the window is then never shown.
    void EndDialog(int result);

  protected:
    // After the controls are made, before the window is shown.
    virtual bool OnInitDialog();
    // OK and Cancel without a route of their own; both end the dialog with their id.
    virtual void OnOK();
    virtual void OnCancel();
    // The close box: Cancel, unless overridden.
    virtual void OnClose();

    // An exception in OnInitDialog then ends the dialog as cancelled, after its message.
    void EndOnInitDialogError() { m_EndOnInitError = true; }

    bool OnCommand(int id, Notify notify) override;

  private:
    friend struct detail::WindowAccess;
    // Makes the window and runs OnInitDialog; false when the dialog ended or cannot be made.
    bool Create();
    void Command(int id);
    void Close();

    std::unique_ptr<res::DialogTemplate> m_Template;
    Window* m_Parent;
    bool m_EndOnInitError = false;
    bool m_Ended = false;
    int m_Result = kModalFailed;
};

}  // namespace ui
