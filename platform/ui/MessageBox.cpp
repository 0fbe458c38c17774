/*
 * Shows the layer's message boxes. A box is held back while a drag is running and is passed to
 * test hooks when they are installed; otherwise a modal Qt box is shown.
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/detail/DragSession.h"
#include "platform/ui/detail/QtText.h"
#include "platform/ui/detail/TestHooks.h"
#include "resources/StringTable.h"

namespace ui {

int MessageBox(int stringId, Icon icon, Buttons buttons) {
    // The text is looked up by an id that already carries the language, and the id is passed on
    // for the test hooks.
    return MessageBoxText(std::string(res::StringText(stringId)), icon, buttons, stringId);
}

int MessageBoxText(const std::string& text, Icon icon, Buttons buttons, int stringId) {
    // A drag holds the mouse; its messages are shown once it ends, and a question counts as
    // cancelled.
    if (detail::DeferMessageBox(text, icon, buttons, stringId))
        return buttons == Buttons::Ok ? kIdOk : kIdCancel;
    const MessageBoxRequest request{stringId, text, icon, buttons};
    // With hooks installed, the hook's answer is returned and no box is shown.
    if (detail::TestHooks* hooks = detail::GetTestHooks()) return hooks->OnMessageBox(request);
    // Parenting the box to the active modal dialog keeps the box above that dialog.
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::Question,
                    QStringLiteral("TARN Tool"), detail::ToQ(text),
                    buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel,
                    QApplication::activeModalWidget());
    // Closing the box, like Cancel, gives kIdCancel.
    return box.exec() == QMessageBox::Ok ? kIdOk : kIdCancel;
}

}  // namespace ui
