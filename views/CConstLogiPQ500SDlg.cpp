/*
 * Sets up the one-path logical view through a single LogicalClass handed to LogicalDiagramView.
 */
#include "views/CConstLogiPQ500SDlg.h"

namespace {

constexpr int kCaptions[] = {1000};
constexpr int kCaptionTexts[] = {6034};
constexpr LogicalClass::IdRange kActive[] = {{1000, 1000}};
// Two marks are taken over but only one id is painted. The count block keeps its ids under the
// Hidden use and NoArray rule, and since only caption 1000 is active, none of the block's items
// 1025..1034 is.
constexpr LogicalClass kClass{.templateId = 109,
                              .grid = CellGrid::Kind::OnePath,
                              .family = LogicalFamily::OktSmall,
                              .captionIds = kCaptions,
                              .captionTexts = kCaptionTexts,
                              .overLimitIds = 1,
                              .overLimitMarks = 2,
                              .blue = false,
                              .overLimitColor = false,
                              .counts = {.use = CountBlock::Use::Hidden,
                                         .rule = CountBlock::Rule::NoArray,
                                         .header = 1026,
                                         .paths = 1,
                                         .captions = {{{1027, 1028, 1031}}},
                                         .counts = {{{1025, 1033, 1034}}}},
                              .note = LogicalClass::Note::None,
                              .noteId = 0,
                              .activeStatics = kActive,
                              .trzPaths = false};

}  // namespace

CConstLogiPQ500SDlg::CConstLogiPQ500SDlg() : LogicalDiagramView(kClass) {}
