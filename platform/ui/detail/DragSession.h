// DragSession.h: the layer's side of a running drag and of the pointer; inside the layer and the
// test library only.
#pragma once

#include <QPoint>
#include <string>

#include "platform/ui/DragDrop.h"
#include "platform/ui/MessageBox.h"

namespace ui::detail {

// Every mouse message that reaches a window passes its screen position here.
void NoteCursor(QPoint global, bool press);
QPoint LastPress();

// The pointer rests: the drop target under it decides again, as the drag loop does by itself
// every 50 ms outside tests.
void RestDrag();
// What the last drag ended with.
DropEffect LastDragResult();

// While a drag runs, keeps the message box for its end and returns true.
bool DeferMessageBox(const std::string& text, Icon icon, Buttons buttons, int stringId);

}  // namespace ui::detail
