// QtText.h: conversions between the layer's types and Qt's, inside the layer only.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace ui::detail {

inline QString ToQ(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQ(const QString& s) {
    return s.toUtf8().toStdString();
}
inline QColor ToQ(Color c) {
    return QColor(c.r, c.g, c.b);
}
inline Rect FromQ(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The Qt font that draws font on Linux: the substitute family at the system's pixel height.
QFont ToQFont(const Font& font);

}  // namespace ui::detail
