/*
 * Sets up the four-path logical view through one LogicalClass, and presets the kept over-limit ids
 * for a single model code only.
 */
#include "views/CConstLogiPQDlg.h"

namespace {

// The model code that PresetOverLimitIdCount compares against m_Model.
constexpr int kOrnQxWithQl72 = 6;
constexpr int kCaptions[] = {1000, 1001, 1002, 1003};
constexpr int kCaptionTexts[] = {6034, 6035, 6036, 6037};
// The same ids CConstLogiMHDlg::IsActiveStatic accepts: the captions, note 1004, header 1005 and
// the count block.
constexpr LogicalClass::IdRange kActive[] = {
    {1000, 1006}, {1008, 1008}, {1010, 1010}, {1020, 1025}, {1029, 1043}};
// Five ids and five marks with the over-limit colour but no blue mark. The count block uses the
// BookedWithoutOver rule, and the note at 1004 is FormattedHidden.
constexpr LogicalClass kClass{
    .templateId = 129,
    .grid = CellGrid::Kind::FourPath,
    .family = LogicalFamily::OrnQx,
    .captionIds = kCaptions,
    .captionTexts = kCaptionTexts,
    .overLimitIds = 5,
    .overLimitMarks = 5,
    .blue = false,
    .overLimitColor = true,
    .counts = {.use = CountBlock::Use::HiddenForModel4,
               .rule = CountBlock::Rule::BookedWithoutOver,
               .header = 1005,
               .paths = 4,
               .captions = {{{1006, 1008, 1010}, {1020, 1021, 1022}, {1023, 1024, 1025}, {1029, 1030, 1031}}},
               .counts = {{{1032, 1033, 1034}, {1035, 1036, 1037}, {1038, 1039, 1040}, {1041, 1042, 1043}}}},
    .note = LogicalClass::Note::FormattedHidden,
    .noteId = 1004,
    .activeStatics = kActive,
    .trzPaths = false};

}  // namespace

CConstLogiPQDlg::CConstLogiPQDlg() : LogicalDiagramView(kClass) {}

// Every other model code gets 0, so no kept over-limit ids are preset.
int CConstLogiPQDlg::PresetOverLimitIdCount() const {
    return m_Model == kOrnQxWithQl72 ? OverLimitIdCount() : 0;
}
