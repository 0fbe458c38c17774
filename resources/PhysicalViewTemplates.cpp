#include "resources/PhysicalViewTemplates.h"

#include "resources/ViewTemplates.h"

namespace res {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kCellStyle = kBorder | kReadOnly | kCenter | kMultiLine;
// Every size edit takes digits only: a typed sign would be stored and saved as a negative size.
constexpr unsigned kSizeStyle = kNumber | kBorder;
constexpr int kTwoRackId = 110;
constexpr int kThreeRackId = 113;
constexpr int kRackRowBase = 114;

// Where the controls of one rack column stand, in dialog units.
struct RackColumns {
    int racks;
    int heights;
    int cellWidth;  // also the step from one rack to the next
    int bottomCellY;
    int captionX, captionY;
    int sizeX, sizeY;
    int labelX;
};

DialogTemplate RackForm(int id, int cx, int cy, const RackColumns& c) {
    DialogTemplate t{.id = id,
                     .cx = cx,
                     .cy = cy,
                     .caption = "",
                     .fontFace = "ＭＳ Ｐゴシック",
                     .fontPoints = 9,
                     .style = 0,
                     .controls = {}};
    for (int r = 0; r < c.racks; ++r)
        for (int h = 0; h < c.heights; ++h)
            t.controls.push_back({5000 + c.heights * r + h, Edit, 12 + c.cellWidth * r,
                                  c.bottomCellY - 12 * h, c.cellWidth, 12, kCellStyle, ""});
    for (int r = 0; r < c.racks; ++r) {
        const int dx = c.cellWidth * r;
        t.controls.push_back({RackCaptionId(r), Static, c.captionX + dx, c.captionY, 36, 12, kCenter, ""});
        t.controls.push_back({RackSizeEditId(r), Edit, c.sizeX + dx, c.sizeY, 18, 12, kSizeStyle, ""});
        t.controls.push_back({RackUnitLabelId(r), Static, c.labelX + dx, c.sizeY, 8, 12, 0, "U"});
    }
    return t;
}

}  // namespace

DialogTemplate PhysicalTwoRackTemplate() {
    return RackForm(kTwoRackId, 261, 302, {2, 21, 120, 270, 54, 288, 54, 6, 78});
}

DialogTemplate PhysicalThreeRackTemplate() {
    return RackForm(kThreeRackId, 261, 302, {3, 21, 78, 270, 36, 288, 36, 12, 60});
}

DialogTemplate PhysicalRackRowTemplate(int racks) {
    return RackForm(kRackRowBase + racks, 261 + 78 * (racks - 3), 290,
                    {racks, 20, 78, 258, 36, 276, 36, 12, 60});
}

}  // namespace res
