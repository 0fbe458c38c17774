/*
 * Sets up the two-path logical view by handing one LogicalClass to LogicalDiagramView, with two
 * captions and no count block or note.
 */
#include "views/CConstLogiPQ500MDlg.h"

namespace {

constexpr int kCaptions[] = {1000, 1001};
constexpr int kCaptionTexts[] = {6034, 6035};
constexpr LogicalClass::IdRange kActive[] = {{1000, 1001}};
// Three over-limit ids are painted and three marks taken over, with neither the blue mark nor the
// over-limit colour.
constexpr LogicalClass kClass{.templateId = 144,
                              .grid = CellGrid::Kind::TwoPath,
                              .family = LogicalFamily::OktLarge,
                              .captionIds = kCaptions,
                              .captionTexts = kCaptionTexts,
                              .overLimitIds = 3,
                              .overLimitMarks = 3,
                              .blue = false,
                              .overLimitColor = false,
                              .counts = {},
                              .note = LogicalClass::Note::None,
                              .noteId = 0,
                              .activeStatics = kActive,
                              .trzPaths = false};

}  // namespace

CConstLogiPQ500MDlg::CConstLogiPQ500MDlg() : LogicalDiagramView(kClass) {}
