/*
 * Draws the caption pictures as white bitmaps holding the rack name and a legend of the port
 * symbols. On its first call, RackCaption draws all twenty, ten racks in each of two languages,
 * and registers each one under the id that RackCaptionId gives. Every later call returns a
 * reference to a kept bitmap.
 */
#include "cable/RackCaptions.h"

#include <array>
#include <string>

#include "platform/ui/DC.h"

namespace {

constexpr ui::Size kCaptionSize{194, 19};
constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
constexpr ui::Color kWhite = ui::RGB(255, 255, 255);

std::string RackName(int rack, int language) {
    const std::string number = std::to_string(rack + 1);
    if (language == 0) return "ラック" + number;
    // The English name drops its blank from two digits on, so rack 8 gives "Rack 9" and rack 9
    // gives "Rack10".
    return rack + 1 < 10 ? "Rack " + number : "Rack" + number;
}

ui::Bitmap DrawCaption(int rack, int language) {
    ui::Bitmap bitmap(kCaptionSize, kWhite);
    ui::BitmapDC dc(bitmap);
    dc.SelectFont({language == 0 ? "ＭＳ ゴシック" : "Courier New", 9});
    dc.SetTextColor(kBlack);
    dc.SetBkMode(ui::BkMode::Transparent);
    dc.TextOut({2, 3}, RackName(rack, language));
    dc.SelectPen({ui::PenStyle::Solid, 1, kBlack});
    dc.SelectBrush({kWhite});
    dc.Ellipse({76, 4, 87, 15});
    dc.TextOut({89, 3}, "IN");
    dc.Rectangle({108, 4, 119, 15});
    dc.TextOut({121, 3}, "OUT");
    dc.SelectBrush({kBlack});
    dc.Rectangle({148, 4, 159, 15});
    dc.TextOut({161, 3}, "N/A");
    return bitmap;
}

}  // namespace

int RackCaptionId(int rack, int language) {
    const int first = language == 0 ? 137 : 132;
    // Japanese ids are 137 to 141 for racks 0 to 4 and 147 to 151 for racks 5 to 9. English ids
    // are 132 to 136 and 142 to 146. Together they fill 132 to 151 with no overlap.
    return rack < 5 ? first + rack : first + 10 + (rack - 5);
}

const ui::Bitmap& RackCaption(int rack, int language) {
    using Captions = std::array<std::array<ui::Bitmap, 10>, 2>;
    // A function-local static is built on the first call only, so drawing and registration happen
    // once per run.
    static const Captions captions = [] {
        Captions drawn;
        for (int lang = 0; lang < 2; ++lang)
            for (int r = 0; r < 10; ++r) {
                drawn[lang][r] = DrawCaption(r, lang);
                ui::RegisterBitmap(RackCaptionId(r, lang), drawn[lang][r]);
            }
        return drawn;
    }();
    // Every language other than 0 takes the English captions.
    return captions[language == 0 ? 0 : 1][rack];
}
