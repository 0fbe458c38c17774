/*
 * Decides the effect of a drag over a cell and records where a drop lands. OnDragOver gathers into
 * a DragState whether the drag format is present, the source edit's control id, the target id,
 * rackPhysiNumber and dadModelCode. DecideDragOver then refuses, accepts, or passes the question
 * to the DiagramView that owns the window, with the point moved from cell to window coordinates.
 * OnDrop checks the format and its data, and only then sets dadDropWnd to this target's cell.
 */
#include "views/CDropTarget.h"

#include "platform/core/TraceLog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Window.h"
#include "views/CEditForDaD.h"
#include "views/DiagramView.h"
#include "views/DragValues.h"
#include "views/DropDecision.h"

namespace {

// The drop target does not know the user's language: the English system-error text always.
constexpr int kSystemErrorEnglish = 7723;

// Logs the place with SYSTEM_ERR and shows the English system-error box with a stop icon.
void ReportFailure(const char* where) {
    TraceLog(std::string(where) + ", SYSTEM_ERR");
    ui::MessageBox(kSystemErrorEnglish, ui::Icon::Stop);
}

// Registers kDragFormatName on each call and returns the format the platform gives back.
unsigned DragFormat() {
    return ui::RegisterClipboardFormat(kDragFormatName);
}

}  // namespace

ui::DropEffect CDropTarget::OnDragOver(ui::Window& window, int id, const ui::DataObject& data,
                                       ui::Point point) {
    try {
        // The source id is 0 when no edit is being dragged.
        const DragState drag{.hasFormat = data.IsDataAvailable(DragFormat()),
                             .sourceId = dadSourceEdit ? dadSourceEdit->GetDlgCtrlID() : 0,
                             .targetId = id,
                             .rackPhysiNumber = rackPhysiNumber,
                             .modelCode = dadModelCode};
        switch (DecideDragOver(drag)) {
            case DropAnswer::Refuse:
                return ui::DropEffect::None;
            case DropAnswer::Accept:
                return ui::DropEffect::Copy;
            case DropAnswer::AskView:
                break;
        }
        auto* view = dynamic_cast<DiagramView*>(&window);
        // A window that is not a DiagramView refuses the drag.
        if (!view) return ui::DropEffect::None;
        const ui::Rect cell = window.ItemRect(id);
        // The point is relative to the cell, so the cell's top-left corner is added: a point (5,
        // 3) in a cell at (100, 40) reaches the view as (105, 43).
        return view->OnDragOver(data, {cell.left + point.x, cell.top + point.y});
    } catch (...) {
        ReportFailure("CDropTarget::OnDragOver");
        return ui::DropEffect::None;
    }
}

bool CDropTarget::OnDrop(ui::Window&, int, const ui::DataObject& data, ui::DropEffect, ui::Point) {
    try {
        const unsigned format = DragFormat();
        if (!data.IsDataAvailable(format)) {
            TraceLog("CDropTarget::OnDrop, This form is not supported");
            return false;
        }
        if (!data.GetData(format)) {
            TraceLog("CDropTarget::OnDrop, hText = NULL");
            return false;
        }
        // Only a drop that carries data in the drag format records the cell.
        dadDropWnd = &m_Cell;
        return true;
    } catch (...) {
        // Not taken: the move rules never run for a drop that failed.
        ReportFailure("CDropTarget::OnDrop");
        return false;
    }
}
