// Testing.h: drives the windows of the layer in tests, offscreen: answers modal dialogs, message
// boxes and file dialogs from a script, records every message box, clicks, types and selects by
// control id, and grabs a window to a PNG file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"

namespace ui::test {

// Starts the application once (offscreen unless QT_QPA_PLATFORM says otherwise), takes over the
// hooks, and forgets every queued answer and record. Call at the start of every test.
void Reset();

// Ends the application that Reset started, for a program without a test runner, which does it
// after the last test; its windows must have ended first.
void EndApplication();

// Message boxes: every one shown is recorded; each takes the next queued answer, kIdOk when none.
const std::vector<MessageBoxRequest>& Messages();
void AnswerNextMessageBox(int button);

// File dialogs: each takes the next queued answer (a path, or nothing for Cancel); one without an
// answer fails the test and is cancelled.
const std::vector<FileDialogRequest>& FileDialogs();
void AnswerNextFileDialog(std::optional<std::string> path);
// The same, the answer given by a function called as the dialog closes: it may change the file
// system after the user's choice and before the program acts on it.
void AnswerNextFileDialogWith(std::function<std::optional<std::string>(const FileDialogRequest&)> answer);

// Modal dialogs: the next DoModal runs script inside its loop once the window is shown; the script
// must end the dialog. A dialog without a script, or one still open after it, fails the test and
// is cancelled.
void AnswerNextDialog(std::function<void(Dialog&)> script);
template <class D>
void AnswerNextDialogOf(std::function<void(D&)> script) {
    AnswerNextDialog([script = std::move(script)](Dialog& d) { script(dynamic_cast<D&>(d)); });
}

// Opens dlg as DoModal would, but without a loop of its own, so the test drives it. False when it
// ended in OnInitDialog (or its template is missing).
bool Open(Dialog& dlg);
// The result EndDialog gave, once the dialog has ended.
std::optional<int> Result(const Dialog& dlg);

// Input as the user gives it, through the window's message path (PreTranslateMessage included).
// Click and RightClick press on the control (false when it is hidden or disabled).
bool Click(Window& w, int id);
bool RightClick(Window& w, int id);
// A left click at a point of the window's client area (of a form view: its visible part), on
// whatever lies there; false when the point is outside the client area.
bool ClickAt(Window& w, Point client);
// Focuses the control and types text at the end of its text.
void Type(Window& w, int id, std::string_view text);
// A key (a virtual key code of Message.h) to the focused control.
void PressKey(Window& w, int vkey);
// Chooses entry index of a combo box as the user does (SelChange follows); false when out of range.
bool Select(Window& w, int id, int index);
// The close box.
void CloseBox(Window& w);

// Handles what waits as the event loop does when it next runs: posted events, and the paint of
// every window with a part to repaint.
void ProcessPending();
// Paints the whole window with its controls now, as when it is uncovered.
void PaintWhole(const Window& w);

// The window as it is drawn now, saved as a PNG file; false when it cannot be written.
bool Grab(const Window& w, const std::string& pngPath);

// Drags from control fromId of from to control toId of to as the user does: presses the left
// button on the source (whose mouse handler starts the drag), moves onto the middle of the
// target, lets the pointer rest there `rests` times (the drop target decides again each time)
// and releases. Returns the effect the drag ended with; None when the source started no drag.
DropEffect Drag(Window& from, int fromId, Window& to, int toId, int rests = 0);
// The same, but moves to point of to's client area (of a form view: its visible part) and rests
// there.
DropEffect DragTo(Window& from, int fromId, Window& to, Point point, int rests = 0);

// What a window drew, in its client coordinates, as the recording back end keeps it: the
// background first (a form view's OnEraseBkgnd), then OnPaint and ClientDCs since.
struct Segment {
    Point from, to;
    Pen pen;  // as drawn
};
struct Shape {
    bool ellipse = false;  // else a rectangle
    Rect rect;
    Pen pen;
    Brush brush;
};
struct Fill {
    Rect rect;
    Color color;
};
struct TextRun {
    std::string text;  // as shown: mnemonic marks resolved
    Rect rect;
    Font font;
    Color color;
    unsigned format = 0;
};
struct Recording {
    std::vector<Fill> fills;
    std::vector<Shape> shapes;
    std::vector<Segment> segments;  // a polyline gives one per stretch
    std::vector<TextRun> texts;
    std::vector<Rect> bitmaps;
};
// Paints the window now (OnPaint runs when it was invalidated) and returns its recording.
Recording Paint(Window& w);
// The recording as it is, without painting.
Recording LastPaint(const Window& w);

}  // namespace ui::test
