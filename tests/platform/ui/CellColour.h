// CellColour.h: the background colour a cell of a window is painted in, as the user sees it.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/ui/Color.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/testing/Testing.h"

namespace uitest {

// Paints w and returns the base colour of its control id.
inline ui::Color BackOf(ui::Window& w, int id) {
    ui::test::Paint(w);
    const QColor c =
        ui::detail::WindowAccess::Impl(w).controls.at(id).widget->palette().color(QPalette::Base);
    return ui::RGB(c.red(), c.green(), c.blue());
}

}  // namespace uitest
