// MessageBox.h: the system's message boxes: a stop icon with OK, or a question icon with OK and
// Cancel, captioned "TARN Tool".
#pragma once

#include <string>

#include "platform/ui/Ids.h"

namespace ui {

enum class Icon { Stop, Question };
enum class Buttons { Ok, OkCancel };

// What one message box shows; tests see every one.
struct MessageBoxRequest {
    int id = 0;  // the string id of the text; 0 when the text was composed
    std::string text;
    Icon icon = Icon::Stop;
    Buttons buttons = Buttons::Ok;
};

// Shows the text of stringId (the id already carries the language) and returns kIdOk or kIdCancel.
int MessageBox(int stringId, Icon icon, Buttons buttons = Buttons::Ok);

// Shows a composed text (a name put in for "%1"); stringId names the text it came from.
int MessageBoxText(const std::string& text, Icon icon, Buttons buttons = Buttons::Ok, int stringId = 0);

}  // namespace ui
