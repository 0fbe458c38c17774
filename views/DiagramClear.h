// DiagramClear.h: emptying one diagram of the plan, in the model and in the view the editor
// shows for it, with every over-limit and blue mark; shared by the cells and the editor.
#pragma once

class CConstCtrl_Base;
class DiagramEditor;
class DiagramView;

// The models whose controller box stands outside the logical grid (codes 4, 5, 6, 11, 12, 13).
bool ControllerOutsideGrid(int modelCode);

// The marks a view keeps go to 0; a view that keeps none (or no view) is left alone.
void ZeroViewMarks(DiagramView* view);
// Every over-limit and blue position and mark the model keeps goes to 0.
void ZeroModelMarks(CConstCtrl_Base& model);

// Deletes the logical (logical true) or the physical data of the model (units left without a
// position in the other diagram go) and clears that diagram's view of editor; then the marks of
// both views and of the model go to 0.
void ClearDiagram(DiagramEditor& editor, CConstCtrl_Base& model, bool logical);
