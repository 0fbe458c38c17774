// CEditForDaD.h: one cell of a diagram view: a read-only edit whose control id is its position.
// A left click on a cell of the edited diagram selects it and drags its text to another cell of
// that diagram; a left click on the other diagram asks to make it the edited one; a right click
// opens the box selection dialog on the position. The cell reaches its view through its parent
// window and the editor through that view.
#pragma once

#include "platform/ui/Control.h"
#include "settings/CIniSetting.h"
#include "views/CDropTarget.h"

class CConstCtrl_Base;
class DiagramEditor;
class DiagramView;
struct MoveOutcome;
struct UnitRecord;

namespace ui {
class Window;
}

class CEditForDaD : public ui::Control {
  public:
    CEditForDaD();
    ~CEditForDaD() override;

    // The hosting view takes control id of host over as this cell: the cell takes the view's model
    // code, language, model and settings, and its drop target is registered.
    void SetUp(ui::Window& host, int id, const DiagramView& view);

    // Takes the editor of the hosting view and sets dadModelCode and rackPhysiNumber for the cell.
    void GetParentsPoint(int cellId);
    // The move rules after an accepted drop on dadDropWnd: 0 moved, 1 refused.
    int DragAndDrop();
    // Fills record with the unit at the cell's position (the controller's name at its empty spot).
    void SelectGetData(UnitRecord* record, int cellId);
    // The hosting view rewrites its cells from the model.
    void WindowTextAll();
    // Deletes the other diagram's data and clears its view and the marks.
    void WindowTextClearAll();

    CConstCtrl_Base* m_cls_ConstCtrl = nullptr;  // not owned
    CDropTarget m_DropTarget;
    int m_Model = 0;
    int m_Language = 0;
    DiagramEditor* m_pParentDlg = nullptr;  // not owned; taken again at every click
    CIniSetting m_IniSetting;

  protected:
    bool OnLButtonDown(ui::Point pos) override;
    bool OnRButtonDown(ui::Point pos) override;

  private:
    DiagramView* HostView() const;
    DiagramView& Host() const;
    bool InEditedDiagram(int cellId) const;
    void DragCell(int cellId);
    void SwitchEditedDiagram(int cellId);
    void OpenSelectDrive(int cellId);
    void ReportSystemError(const char* where) const;
    void ShowMoveMessage(const MoveOutcome& outcome) const;
};
