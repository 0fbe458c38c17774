// Message.h: an input message as a window's PreTranslateMessage sees it before it is dispatched.
#pragma once

#include "platform/ui/Geometry.h"

namespace ui {

enum class MessageKind {
    KeyDown,
    KeyUp,
    LButtonDown,
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    MouseMove
};

// Keys by the system's virtual key codes.
namespace vk {
inline constexpr int kBack = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kReturn = 0x0D;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kDelete = 0x2E;
inline constexpr int kF5 = 0x74;
}  // namespace vk

struct Message {
    MessageKind kind = MessageKind::KeyDown;
    int key = 0;        // virtual key code of a key message; letters and digits are their upper-case ASCII
    int controlId = 0;  // control the message goes to; 0 for the window itself
    Point pos;          // mouse position in the client area of the window the message goes to

    bool IsKeyDown(int vkey) const { return kind == MessageKind::KeyDown && key == vkey; }
};

}  // namespace ui
