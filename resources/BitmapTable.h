// BitmapTable.h: the bitmaps of the program's resources by id, as image files (BMP or PNG). The
// pictures the program draws itself are registered once, when first needed.
#pragma once

#include <span>
#include <vector>

namespace res {

// The image file of bitmap id; empty for an unknown id. The bytes stay valid until the program ends.
std::span<const unsigned char> FindBitmap(int id);

// Adds bitmap id. False, and nothing changes, when the id is taken or the file is empty: a
// registered picture never changes, so what FindBitmap gave stays valid.
bool RegisterBitmap(int id, std::vector<unsigned char> imageFile);

}  // namespace res
