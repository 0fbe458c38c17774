#include "views/CConstLogiPQ500HDlg.h"

namespace {

constexpr int kScrollLeftBelow = 75;
constexpr int kScrollRightAbove = 380;
constexpr int kCaptions[] = {1000, 1001, 1002, 1003, 1044, 1045, 1046, 1047};
constexpr int kCaptionTexts[] = {6034, 6035, 6036, 6037, 6127, 6128, 6129, 6130};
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

ui::DropEffect CConstLogiPQ500HDlg::OnDragOver(const ui::DataObject&, ui::Point) {
    try {
        // The pointer itself, not the point of the cell's target.
        const ui::Point at = ScreenToClient(ui::GetCursorPos());
        if (at.x >= 0 && at.x < kScrollLeftBelow)
            OnHScroll(ui::ScrollCode::LineLeft, 0);
        else if (at.x > kScrollRightAbove)
            OnHScroll(ui::ScrollCode::LineRight, 0);
    } catch (...) {
        ReportFailure("::OnDragOver", true);
    }
    return ui::DropEffect::Copy;
}
