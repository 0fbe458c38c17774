// BitmapImpl.h: the pixels of a Bitmap; inside the layer only.
#pragma once

#include <QImage>

#include "platform/ui/Bitmap.h"

namespace ui {

struct Bitmap::Impl {
    QImage image;
};

}  // namespace ui
