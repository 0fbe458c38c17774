/*
 * Reads the button colour from the application's current Qt palette.
 */
#include "platform/ui/Color.h"

#include <QApplication>
#include <QPalette>

namespace ui {

Color ButtonFaceColor() {
    const QColor c = QApplication::palette().color(QPalette::Button);
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace ui
