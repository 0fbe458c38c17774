/*
 * Sets up the two-path logical view with a wide base through one LogicalClass, including the count
 * block of both paths.
 */
#include "views/CConstLogiSDlg.h"

namespace {

constexpr int kCaptions[] = {1000, 1001};
constexpr int kCaptionTexts[] = {6034, 6035};
// 1000..1002 covers the two captions and the note at 1002; 1025..1037 covers the whole count block
// of header, captions and counts.
constexpr LogicalClass::IdRange kActive[] = {{1000, 1002}, {1025, 1037}};
// One id is painted out of the three marks taken over, and the blue mark is kept. The counts are
// Shown under the BookedAlways rule, and the note is Emptied.
constexpr LogicalClass kClass{.templateId = 111,
                              .grid = CellGrid::Kind::TwoPathWideBase,
                              .family = LogicalFamily::Orn230,
                              .captionIds = kCaptions,
                              .captionTexts = kCaptionTexts,
                              .overLimitIds = 1,
                              .overLimitMarks = 3,
                              .blue = true,
                              .overLimitColor = false,
                              .counts = {.use = CountBlock::Use::Shown,
                                         .rule = CountBlock::Rule::BookedAlways,
                                         .header = 1026,
                                         .paths = 2,
                                         .captions = {{{1027, 1028, 1031}, {1029, 1030, 1032}}},
                                         .counts = {{{1025, 1033, 1034}, {1035, 1036, 1037}}}},
                              .note = LogicalClass::Note::Emptied,
                              .noteId = 1002,
                              .activeStatics = kActive,
                              .trzPaths = false};

}  // namespace

CConstLogiSDlg::CConstLogiSDlg() : LogicalDiagramView(kClass) {}
