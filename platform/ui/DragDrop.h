// DragDrop.h: drag and drop as the system's OLE offers it: a drag of bytes under a registered
// format name, started from a control, and drop targets registered per control. While the
// pointer moves, and again and again while it rests, the drop target under it decides what the
// drop would do; only a control with a registered drop target takes a drop, and a source's own
// control takes none while its target is revoked. Message boxes raised during a drag are shown
// once it has ended.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/ui/Geometry.h"

namespace ui {

class Control;
class Window;
namespace detail {
struct WindowAccess;
}

// What a drop does; the values are bits, so an allowed set can hold several.
enum class DropEffect : unsigned { None = 0, Copy = 1, Move = 2 };

// The number of a data format by its name: the same for the same name throughout the run, never 0.
unsigned RegisterClipboardFormat(std::string_view name);

// The data of a drag: bytes under formats.
class DataObject {
  public:
    void SetData(unsigned format, std::vector<unsigned char> bytes);
    bool IsDataAvailable(unsigned format) const;
    // The bytes of format; nullptr when the data do not carry it.
    const std::vector<unsigned char>* GetData(unsigned format) const;

  private:
    std::map<unsigned, std::vector<unsigned char>> m_Data;
};

// Decides the drops on one control. Points are in the control's client area. Each handler is
// guarded: an exception shows the system-error message and counts as refusal.
class DropTarget {
  public:
    DropTarget() = default;
    virtual ~DropTarget();
    DropTarget(const DropTarget&) = delete;
    DropTarget& operator=(const DropTarget&) = delete;

    // Takes the drops on control id of window (the control must exist); another registration of
    // this target ends first. False when the control already has another target.
    bool Register(Window& window, int id);
    bool Register(Control& control);
    void Revoke();
    bool IsRegistered() const { return m_Window != nullptr; }

    // The pointer came over the control; the default asks OnDragOver.
    virtual DropEffect OnDragEnter(Window& window, int id, const DataObject& data, Point point);
    // The pointer moved over the control, or rests there; the default refuses.
    virtual DropEffect OnDragOver(Window& window, int id, const DataObject& data, Point point);
    virtual void OnDragLeave(Window& window, int id);
    // The button was released over the control with effect; true when the drop was taken.
    virtual bool OnDrop(Window& window, int id, const DataObject& data, DropEffect effect, Point point);

  private:
    friend struct detail::WindowAccess;
    Window* m_Window = nullptr;
    int m_Id = 0;
};

// Drags data from control id of window, whose left button is down, until the button is released
// or Esc is pressed. Returns the effect of the drop the target took; None when the button was
// released before the pointer moved beyond the drag distance, or over no target that allows an
// effect of allowed, or when the target's OnDrop refused.
DropEffect DoDragDrop(Window& window, int id, const DataObject& data, DropEffect allowed);
// Whether a drag runs now.
bool IsDragging();

// The pointer's position on the screen, as the last mouse message saw it.
Point GetCursorPos();

}  // namespace ui
