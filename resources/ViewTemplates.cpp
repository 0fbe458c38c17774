/*
 * Builds the dialog templates of the four-path logical view and the ten-rack physical view. Their
 * cell grids, captions and count fields get positions and ids computed in loops from fixed columns
 * and row steps. ChildForm supplies the shared empty form, and each builder appends controls to
 * it. The exported rack id functions let other code find a rack's caption, size edit and "U" label
 * by rack number.
 */
#include "resources/ViewTemplates.h"

namespace res {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kCellStyle = kBorder | kReadOnly | kCenter | kMultiLine;
const std::string kFace = "ＭＳ Ｐゴシック";

// An untitled child form in the shared face at 9 points with style 0 and no controls; each builder
// appends its own.
DialogTemplate ChildForm(int id, int cx, int cy) {
    return {.id = id,
            .cx = cx,
            .cy = cy,
            .caption = "",
            .fontFace = kFace,
            .fontPoints = 9,
            .style = 0,
            .controls = {}};
}

// Racks 0-2 have their own ids; from rack 3 on caption, size edit and label step by 3.
int RackId(int rack, int first, int fromRack3) {
    // The three functions give contiguous ids 1000 to 1029 for racks 0 to 9. Racks 0 to 2 take
    // captions 1000-1002, labels 1003-1005 and edits 1006-1008. From rack 3 the three ids
    // interleave: rack 3 has 1009/1010/1011 and rack 4 has 1012/1013/1014.
    return rack < 3 ? first + rack : fromRack3 + 3 * (rack - 3);
}

}  // namespace

int RackCaptionId(int rack) {
    return RackId(rack, 1000, 1009);
}
int RackSizeEditId(int rack) {
    return RackId(rack, 1006, 1010);
}
int RackUnitLabelId(int rack) {
    return RackId(rack, 1003, 1011);
}

DialogTemplate LogicalFourPathTemplate(int id) {
    DialogTemplate t = ChildForm(id, 261, 302);
    constexpr int kX[] = {1, 66, 130, 195}, kWidth[] = {65, 64, 65, 65};
    // Cell id is 4000 + 4 × height + path, from 4000 to 4083. Height 0 sits at the bottom (y 270)
    // and height 20 at y 30; for example, h 2 and p 3 give id 4011 at x 195, y 246.
    for (int h = 0; h <= 20; ++h)
        for (int p = 0; p < 4; ++p)
            t.controls.push_back(
                {4000 + 4 * h + p, Edit, kX[p], 270 - 12 * h, kWidth[p], 12, kCellStyle, ""});
    constexpr int kCaptionX[] = {15, 79, 144, 208};
    for (int p = 0; p < 4; ++p)
        t.controls.push_back({1000 + p, Static, kCaptionX[p], 288, 36, 12, kCenter, ""});
    t.controls.push_back({1005, Static, 3, 1, 112, 8, 0, ""});
    // Each path has three caption statics at y 10 and three bordered count fields below them at y
    // 19. The count fields have ids 1032 + 3 × path + index, from 1032 to 1043.
    constexpr int kCaptionIds[4][3] = {
        {1006, 1008, 1010}, {1020, 1021, 1022}, {1023, 1024, 1025}, {1029, 1030, 1031}};
    constexpr int kCaptionCountX[4][3] = {{5, 26, 45}, {68, 90, 110}, {132, 154, 173}, {196, 219, 237}};
    constexpr int kCountX[4][3] = {{7, 26, 45}, {71, 90, 109}, {135, 154, 173}, {200, 219, 238}};
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < 3; ++i) {
            t.controls.push_back({kCaptionIds[p][i], Static, kCaptionCountX[p][i], 10, 18, 8, kCenter, ""});
            t.controls.push_back({1032 + 3 * p + i, Static, kCountX[p][i], 19, 18, 9, kCenter | kBorder, ""});
        }
    }
    t.controls.push_back({1004, Static, 253, 287, 8, 8, 0, ""});
    return t;
}

DialogTemplate PhysicalTenRackTemplate(int id) {
    DialogTemplate t = ChildForm(id, 807, 302);
    // Cell id is 5000 + 21 × rack + height, from 5000 to 5209, in columns 78 units wide starting
    // at x 12. Rack 1, height 0 gives id 5021 at x 90, y 270.
    for (int r = 0; r < 10; ++r)
        for (int h = 0; h <= 20; ++h)
            t.controls.push_back(
                {5000 + 21 * r + h, Edit, 12 + 78 * r, 270 - 12 * h, 78, 12, kCellStyle, ""});
    for (int r = 0; r < 10; ++r) {
        // The caption sits 24 units into its rack column. The size edit is at the top, with the
        // "U" label just to its right.
        t.controls.push_back({RackCaptionId(r), Static, 36 + 78 * r, 288, 36, 12, kCenter, ""});
        t.controls.push_back({RackSizeEditId(r), Edit, 36 + 78 * r, 12, 18, 12, kNumber | kBorder, ""});
        t.controls.push_back({RackUnitLabelId(r), Static, 60 + 78 * r, 12, 8, 12, 0, "U"});
    }
    return t;
}

}  // namespace res
