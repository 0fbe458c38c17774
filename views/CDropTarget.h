// CDropTarget.h: the drop target of one diagram cell. It only decides whether a drag may drop on
// its cell and records the cell that took a drop; it never reads or changes the model.
#pragma once

#include "platform/ui/DragDrop.h"

class CEditForDaD;

class CDropTarget : public ui::DropTarget {
  public:
    explicit CDropTarget(CEditForDaD& cell) : m_Cell(cell) {}

    ui::DropEffect OnDragOver(ui::Window& window, int id, const ui::DataObject& data,
                              ui::Point point) override;
    bool OnDrop(ui::Window& window, int id, const ui::DataObject& data, ui::DropEffect effect,
                ui::Point point) override;

  private:
    // The cell whose drops this target decides; it owns the target.
    CEditForDaD& m_Cell;
};
