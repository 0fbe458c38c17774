#include "platform/ui/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/DC.h"
#include "platform/ui/testing/Testing.h"
#include "resources/BitmapTable.h"

namespace {

namespace t = ui::test;

// Ids far from the program's own, each registered by one test only: the table lives for the process.
constexpr int kDrawn = 910001, kFile = 910002, kBroken = 910003, kUnknown = 910099;

// A 24-bit BMP of two pixels, red then white, as the resource compiler stores pictures.
std::vector<unsigned char> TwoPixelBmp() {
    std::vector<unsigned char> bmp = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0,   54,  0,   0,   0,         // file header: size 62, pixels at 54
        40,  0,   0,  0, 2, 0, 0, 0, 1, 0,   0,   0,   1,   0, 24, 0,  // 2 x 1 pixels, 24 bits
        0,   0,   0,  0, 8, 0, 0, 0, 0, 0,   0,   0,   0,   0, 0,  0, 0,
        0,   0,   0,  0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0,  // blue first; the row padded to 4 bytes
    };
    return bmp;
}

TEST(BitmapResource, DrawnPictureIsLoadedById) {
    t::Reset();
    ui::Bitmap drawn({6, 4}, ui::RGB(255, 255, 255));
    {
        ui::BitmapDC dc(drawn);
        dc.FillSolidRect({0, 0, 2, 2}, ui::RGB(0, 0, 0));
    }
    ASSERT_TRUE(ui::RegisterBitmap(kDrawn, drawn));
    EXPECT_FALSE(ui::RegisterBitmap(kDrawn, ui::Bitmap({1, 1}, {}))) << "an id is registered once";
    const ui::Bitmap loaded = ui::Bitmap::FromResource(kDrawn);
    EXPECT_EQ(loaded.GetSize(), (ui::Size{6, 4}));
    EXPECT_EQ(loaded.PixelAt({1, 1}), ui::RGB(0, 0, 0));
    EXPECT_EQ(loaded.PixelAt({2, 2}), ui::RGB(255, 255, 255));
}

TEST(BitmapResource, ImageFileIsLoadedById) {
    t::Reset();
    ASSERT_TRUE(res::RegisterBitmap(kFile, TwoPixelBmp()));
    const ui::Bitmap loaded = ui::Bitmap::FromResource(kFile);
    EXPECT_EQ(loaded.GetSize(), (ui::Size{2, 1}));
    EXPECT_EQ(loaded.PixelAt({0, 0}), ui::RGB(255, 0, 0));
    EXPECT_EQ(loaded.PixelAt({1, 0}), ui::RGB(255, 255, 255));
}

TEST(BitmapResource, UnknownOrBrokenPictureGivesAnEmptyBitmap) {
    t::Reset();
    EXPECT_TRUE(ui::Bitmap::FromResource(kUnknown).IsEmpty());
    std::vector<unsigned char> broken = TwoPixelBmp();
    broken.resize(30);
    ASSERT_TRUE(res::RegisterBitmap(kBroken, broken));
    const ui::Bitmap loaded = ui::Bitmap::FromResource(kBroken);
    EXPECT_TRUE(loaded.IsEmpty());
    EXPECT_EQ(loaded.GetSize(), (ui::Size{0, 0}));
    EXPECT_FALSE(ui::RegisterBitmap(kUnknown, ui::Bitmap())) << "an empty bitmap is no picture";
    EXPECT_TRUE(ui::Bitmap::FromResource(kUnknown).IsEmpty());
}

}  // namespace
