/*
 * Builds the logical-view form templates by rule instead of listing each control. Each view starts
 * as a captionless, styleless child form 302 units high. It then gets a grid of read-only bordered
 * cells, a row of path captions below the grid and, in some views, a block of counts across the
 * top. Cells are stacked by height index h, with h 0 at the bottom, and their ids follow a
 * per-view formula of path and height.
 */
#include "resources/LogicalViewTemplates.h"

#include <span>

namespace res {
namespace {

using enum ControlKind;
using namespace style;

constexpr unsigned kCellStyle = kBorder | kReadOnly | kCenter | kMultiLine;
constexpr int kHeights = 21;
// Height 0 stands at y 270 and each height above is 12 higher: h 20 lands at 270 - 240 = 30, just
// below the counts, which end at 19 + 9 = 28.
constexpr int kCellTop = 270, kCellHeight = 12;
// The captions start at y 288, right under the h 0 cell, which ends at 270 + 12 = 282.
constexpr int kCaptionY = 288, kCaptionWidth = 36, kCaptionHeight = 12;

DialogTemplate ChildForm(int id, int cx) {
    return {.id = id,
            .cx = cx,
            .cy = 302,
            .caption = "",
            .fontFace = "ＭＳ Ｐゴシック",
            .fontPoints = 9,
            .style = 0,
            .controls = {}};
}

int CellY(int h) {
    return kCellTop - kCellHeight * h;
}

void AddCell(DialogTemplate& t, int id, int x, int width, int h) {
    t.controls.push_back({id, Edit, x, CellY(h), width, kCellHeight, kCellStyle, ""});
}

// ids and xs are read at the same index, so xs needs at least as many entries as ids.
void AddPathCaptions(DialogTemplate& t, std::span<const int> ids, std::span<const int> xs) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        t.controls.push_back({ids[i], Static, xs[i], kCaptionY, kCaptionWidth, kCaptionHeight, kCenter, ""});
}

// The count block: a left-aligned header, then per path the usable, over and total captions
// and their bordered count statics.
struct CountPath {
    int captionIds[3];
    int captionX[3];
    int countIds[3];
    int countX[3];
};

// Each path adds three captions at y 10 and three bordered counts at y 19, so the block holds 1 +
// 6 × paths controls.
void AddCountBlock(DialogTemplate& t, int header, int headerWidth, std::span<const CountPath> paths,
                   int captionWidth) {
    t.controls.push_back({header, Static, 3, 1, headerWidth, 8, 0, ""});
    for (const CountPath& p : paths) {
        for (int i = 0; i < 3; ++i) {
            t.controls.push_back({p.captionIds[i], Static, p.captionX[i], 10, captionWidth, 8, kCenter, ""});
            t.controls.push_back({p.countIds[i], Static, p.countX[i], 19, 18, 9, kCenter | kBorder, ""});
        }
    }
}

constexpr int kFourPathCaptions[] = {1000, 1001, 1002, 1003};
constexpr int kFourPathCaptionX[] = {15, 80, 144, 208};
constexpr int kTwoPathCaptions[] = {1000, 1001};
constexpr int kTwoPathCaptionX[] = {54, 174};

// The captions and counts of one and two paths share their ids and step.
constexpr CountPath kOnePathCounts[] = {
    {{1027, 1028, 1031}, {82, 115, 154}, {1025, 1033, 1034}, {87, 121, 155}}};
constexpr CountPath kTwoPathCounts[] = {
    {{1027, 1028, 1031}, {24, 57, 96}, {1025, 1033, 1034}, {29, 63, 97}},
    {{1029, 1030, 1032}, {144, 179, 216}, {1035, 1036, 1037}, {149, 184, 217}}};
// The same number can name a caption in one view and a count in another, as 1025 does here and in
// the one- and two-path blocks.
constexpr CountPath kFourPathCounts[] = {
    {{1006, 1008, 1010}, {6, 27, 46}, {1032, 1033, 1034}, {8, 27, 46}},
    {{1020, 1021, 1022}, {69, 91, 111}, {1035, 1036, 1037}, {72, 91, 110}},
    {{1023, 1024, 1025}, {133, 155, 174}, {1038, 1039, 1040}, {136, 155, 174}},
    {{1029, 1030, 1031}, {196, 219, 237}, {1041, 1042, 1043}, {200, 219, 238}}};

// Cells of paths columns 64 wide from x 2; id of path p, height h by idOf.
template <class IdOf>
void AddNarrowCells(DialogTemplate& t, int paths, IdOf idOf) {
    // Path 3 starts at x 2 + 192 = 194 and ends at 258.
    for (int h = 0; h < kHeights; ++h)
        for (int p = 0; p < paths; ++p) AddCell(t, idOf(p, h), 2 + 64 * p, 64, h);
}

}  // namespace

DialogTemplate LogicalOrnQxTemplate(int id) {
    DialogTemplate t = ChildForm(id, 261);
    // Ids run 4000–4003 for h 0 up to 4080–4083 for h 20: 84 cells.
    AddNarrowCells(t, 4, [](int p, int h) { return 4000 + 4 * h + p; });
    AddPathCaptions(t, kFourPathCaptions, kFourPathCaptionX);
    AddCountBlock(t, 1005, 112, kFourPathCounts, 18);
    t.controls.push_back({1004, Static, 94, 5, 163, 20, 0, ""});
    return t;
}

DialogTemplate LogicalTwoPathWideBaseTemplate(int id) {
    DialogTemplate t = ChildForm(id, 261);
    // The bottom cell spans both paths, 240 wide. Above it, 3999 + 2h + p gives 4001 and 4002 for
    // h 1 up to 4039 and 4040 for h 20, so the ids run 4000–4040 without a gap.
    AddCell(t, 4000, 12, 240, 0);
    for (int h = 1; h < kHeights; ++h)
        for (int p = 0; p < 2; ++p) AddCell(t, 3999 + 2 * h + p, 12 + 120 * p, 120, h);
    AddPathCaptions(t, kTwoPathCaptions, kTwoPathCaptionX);
    AddCountBlock(t, 1026, 111, kTwoPathCounts, 30);
    t.controls.push_back({1002, Static, 246, 7, 8, 9, 0, ""});
    return t;
}

DialogTemplate LogicalOnePathTemplate(int id) {
    DialogTemplate t = ChildForm(id, 261);
    for (int h = 0; h < kHeights; ++h) AddCell(t, 4000 + h, 12, 234, h);
    constexpr int kCaption[] = {1000}, kCaptionX[] = {112};
    AddPathCaptions(t, kCaption, kCaptionX);
    AddCountBlock(t, 1026, 111, kOnePathCounts, 30);
    return t;
}

DialogTemplate LogicalTwoPathTemplate(int id) {
    DialogTemplate t = ChildForm(id, 261);
    for (int h = 0; h < kHeights; ++h)
        for (int p = 0; p < 2; ++p) AddCell(t, 4000 + 2 * h + p, 12 + 120 * p, 120, h);
    AddPathCaptions(t, kTwoPathCaptions, kTwoPathCaptionX);
    return t;
}

DialogTemplate LogicalEightPathTemplate(int id) {
    DialogTemplate t = ChildForm(id, 522);
    // Paths 0–3 take 4000–4083 as in the four-path view, and paths 4–7 continue from 4084. For
    // example, path 7 at h 20 gives 4084 + 80 + 3 = 4167.
    AddNarrowCells(t, 8, [](int p, int h) { return p < 4 ? 4000 + 4 * h + p : 4084 + 4 * h + (p - 4); });
    AddPathCaptions(t, kFourPathCaptions, kFourPathCaptionX);
    // Each upper caption stands 256 to the right of the matching lower one, over paths 4–7.
    constexpr int kUpperCaptions[] = {1044, 1045, 1046, 1047}, kUpperCaptionX[] = {271, 336, 400, 464};
    AddPathCaptions(t, kUpperCaptions, kUpperCaptionX);
    return t;
}

}  // namespace res
