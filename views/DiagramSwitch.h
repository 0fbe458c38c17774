// DiagramSwitch.h: making the other diagram the edited one, after the question whether the
// current one may be cleared; one sequence for a click on a cell of the other diagram and for
// the editor's Edit buttons.
#pragma once

class CConstCtrl_Base;
class DiagramEditor;

// editMode 1 (logical) or 2 (physical). Asks 6502 before clearing the logical diagram or 6501
// before clearing the physical one, in language; Cancel changes nothing and gives false. On OK:
// lone "a" QLI halves are completed, the Create button is enabled, a controller outside the
// logical grid goes back to its spot when the physical diagram was the edited one (its result in
// controllerResult, else 0), the other diagram is cleared, editMode becomes the editor's, and
// the selection is cleared.
bool SwitchEditedDiagram(DiagramEditor& editor, CConstCtrl_Base& model, int modelCode, int language,
                         int editMode, int& controllerResult);
