/*
 * Builds the RackViewClass of a twenty-height view from its rack count and hands it to
 * PhysicalRackView with template 114 + racks.
 */
#include "views/CConstPhysiTwentyHeightDlg.h"

namespace {

constexpr int kTemplateBase = 114;
// Three racks do not scroll; four and more do.
constexpr int kFirstScrollingCount = 4;

RackViewClass ClassOf(int racks) {
    return {.racks = racks,
            .heights = CConstPhysiTwentyHeightDlg::kHeights,
            .family = PhysicalFamily::TwentyHeights,
            .selectColor = false,
            .missingRackAs42 = false,
            .cellAndSizeFonts = false,
            .scrolls = racks >= kFirstScrollingCount,
            .traces = false};
}

}  // namespace

// The template id is 114 + racks, so 3 racks give 117 and 9 racks give 123.
CConstPhysiTwentyHeightDlg::CConstPhysiTwentyHeightDlg(int racks)
    : PhysicalRackView(kTemplateBase + racks, ClassOf(racks)) {}
