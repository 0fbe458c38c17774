// TestHooks.h: where the test library takes over what would wait for a user: message boxes, file
// dialogs and modal loops. Without hooks the layer shows the real windows.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

namespace ui {
class Dialog;
}

namespace ui::detail {

class TestHooks {
  public:
    virtual ~TestHooks() = default;
    // The button that answers the message box.
    virtual int OnMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing for Cancel.
    virtual std::optional<std::string> OnFileDialog(const FileDialogRequest& request) = 0;
    // Runs inside the modal loop of dialog, once it is shown; must end it.
    virtual void OnModalRunning(Dialog& dialog) = 0;
    // Runs inside the loop of a drag, once it has started; must release the button.
    virtual void OnDragRunning() {}
};

void SetTestHooks(TestHooks* hooks);
TestHooks* GetTestHooks();

}  // namespace ui::detail
