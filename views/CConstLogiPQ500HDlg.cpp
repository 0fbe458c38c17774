/*
 * Sets up the eight-path logical view by handing one LogicalClass to LogicalDiagramView. It has
 * eight captions, no marks, no counts or note, and the trzPaths flag set.
 */
#include "views/CConstLogiPQ500HDlg.h"

namespace {

constexpr int kCaptions[] = {1000, 1001, 1002, 1003, 1044, 1045, 1046, 1047};
constexpr int kCaptionTexts[] = {6034, 6035, 6036, 6037, 6127, 6128, 6129, 6130};
// The active statics are exactly the eight caption items.
constexpr LogicalClass::IdRange kActive[] = {{1000, 1003}, {1044, 1047}};
constexpr LogicalClass kClass{.templateId = 146,
                              .grid = CellGrid::Kind::EightPath,
                              .family = LogicalFamily::OktLarge,
                              .captionIds = kCaptions,
                              .captionTexts = kCaptionTexts,
                              .overLimitIds = 0,
                              .overLimitMarks = 0,
                              .blue = false,
                              .overLimitColor = false,
                              .counts = {},
                              .note = LogicalClass::Note::None,
                              .noteId = 0,
                              .activeStatics = kActive,
                              .trzPaths = true};

}  // namespace

CConstLogiPQ500HDlg::CConstLogiPQ500HDlg() : LogicalDiagramView(kClass) {}

// Ignores the data and the point; ScrollNearEdges decides both the scrolling and the effect
// returned.
ui::DropEffect CConstLogiPQ500HDlg::OnDragOver(const ui::DataObject&, ui::Point) {
    return ScrollNearEdges();
}
