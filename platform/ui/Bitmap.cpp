/*
 * Keeps a Bitmap's pixels as a QImage in an Impl shared among copies. MutablePixels gives one copy
 * its own Impl before it is changed. Pictures come in and go out as image-file bytes, and
 * resources are looked up by id.
 */
#include "platform/ui/Bitmap.h"

#include <QBuffer>

#include "platform/ui/detail/BitmapImpl.h"
#include "resources/BitmapTable.h"

namespace ui {

Bitmap::Bitmap() : m_Impl(std::make_shared<Impl>()) {}

Bitmap::Bitmap(Size size, Color background) : Bitmap() {
    // A zero or negative size leaves the bitmap empty; a real one uses 32-bit RGB without alpha.
    if (size.cx <= 0 || size.cy <= 0) return;
    m_Impl->image = QImage(size.cx, size.cy, QImage::Format_RGB32);
    m_Impl->image.fill(QColor(background.r, background.g, background.b));
}

Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;

Bitmap Bitmap::FromImageFile(std::span<const unsigned char> imageFile) {
    Bitmap bitmap;
    // Bytes Qt cannot read leave the image null, which IsEmpty reports.
    bitmap.m_Impl->image.loadFromData(imageFile.data(), static_cast<int>(imageFile.size()));
    return bitmap;
}

Bitmap Bitmap::FromResource(int id) {
    return FromImageFile(res::FindBitmap(id));
}

std::vector<unsigned char> Bitmap::ToImageFile() const {
    if (IsEmpty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes to PNG into an in-memory buffer.
    m_Impl->image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

bool Bitmap::IsEmpty() const {
    return m_Impl->image.isNull();
}

Size Bitmap::GetSize() const {
    return {m_Impl->image.width(), m_Impl->image.height()};
}

Color Bitmap::PixelAt(Point point) const {
    // Outside the picture the default Color, black, is returned.
    if (!m_Impl->image.valid(point.x, point.y)) return {};
    const QColor c = m_Impl->image.pixelColor(point.x, point.y);
    return RGB(c.red(), c.green(), c.blue());
}

Bitmap::Impl& Bitmap::MutablePixels() {
    // Copy on write: after b2 = b1, drawing into b2 gives it its own Impl and leaves b1's pixels
    // as they were.
    if (m_Impl.use_count() > 1) m_Impl = std::make_shared<Impl>(*m_Impl);
    return *m_Impl;
}

bool RegisterBitmap(int id, const Bitmap& bitmap) {
    // An empty bitmap turns into empty bytes for the resource table.
    return res::RegisterBitmap(id, bitmap.ToImageFile());
}

}  // namespace ui
