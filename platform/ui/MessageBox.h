// MessageBox.h: the system's message boxes: a text by string id, a stop or question icon.
#pragma once

namespace ui {

enum class Icon { Stop, Question };
enum class Buttons { Ok, OkCancel };

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Shows the text of stringId and returns kIdOk or kIdCancel.
int MessageBox(int stringId, Icon icon, Buttons buttons = Buttons::Ok);

}  // namespace ui
