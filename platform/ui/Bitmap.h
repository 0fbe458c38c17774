// Bitmap.h: a picture of pixels, read from an image file's bytes (BMP or PNG, as the resources
// hold them) or drawn at run time through a BitmapDC. Copies share the picture until one is
// drawn into.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

class Bitmap {
  public:
    // An empty bitmap (no pixels).
    Bitmap();
    // A bitmap of size filled with background.
    Bitmap(Size size, Color background);
    ~Bitmap();
    Bitmap(const Bitmap&);
    Bitmap& operator=(const Bitmap&);

    // The picture of an image file; an empty bitmap when the bytes are no image.
    static Bitmap FromImageFile(std::span<const unsigned char> imageFile);
    // Bitmap id of the program's resources (res::FindBitmap); an empty bitmap for an unknown id.
    static Bitmap FromResource(int id);

    // The picture as a PNG file; empty for an empty bitmap.
    std::vector<unsigned char> ToImageFile() const;

    bool IsEmpty() const;
    Size GetSize() const;
    Color PixelAt(Point point) const;  // black outside the picture

    struct Impl;  // the pixels; inside the layer only
    const Impl& Pixels() const { return *m_Impl; }
    Impl& MutablePixels();

  private:
    std::shared_ptr<Impl> m_Impl;
};

// Makes bitmap as resource id, for pictures the program draws itself; false when the id is
// taken or the bitmap is empty (res::RegisterBitmap).
bool RegisterBitmap(int id, const Bitmap& bitmap);

}  // namespace ui
