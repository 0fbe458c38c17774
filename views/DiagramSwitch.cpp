/*
 * Makes the other diagram the edited one. It asks whether the current diagram may be cleared and
 * does nothing on Cancel. On OK it completes the model's logical data, lets a controller outside
 * the grid return when leaving the physical diagram, clears the other diagram, and hands the new
 * mode and an empty selection to the editor.
 */
#include "views/DiagramSwitch.h"

#include "model/CConstCtrl_Base.h"
#include "platform/ui/ControlHandle.h"
#include "platform/ui/Ids.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"
#include "views/DiagramClear.h"
#include "views/DiagramEditor.h"

namespace {

constexpr int kEditLogical = 1;
constexpr int kEditPhysical = 2;

constexpr int kAskInitPhysical = 6501;
constexpr int kAskInitLogical = 6502;

}  // namespace

bool SwitchEditedDiagram(DiagramEditor& editor, CConstCtrl_Base& model, int modelCode, int language,
                         int editMode, int& controllerResult) {
    // Reset first, so that Cancel and every path without a controller move report 0.
    controllerResult = 0;
    const bool toLogical = editMode == kEditLogical;
    // Going to the logical diagram clears the physical one, so the physical question is asked;
    // going to the physical diagram asks the logical one.
    const int question = toLogical ? kAskInitPhysical : kAskInitLogical;
    if (ui::MessageBox(res::LanguageId(question, language), ui::Icon::Question, ui::Buttons::OkCancel) !=
        ui::kIdOk)
        return false;
    model.m_Exist_QLI_a = 0;
    model.Check_Logical_Data_QLI_a();
    if (model.m_pCreateButton) model.m_pCreateButton->EnableWindow(true);
    if (toLogical && ControllerOutsideGrid(modelCode) && editor.Get_Edit_Mode() == kEditPhysical) {
        // m_CTL_Only is set only around this one Create_Logical_Data call and is set back to 0
        // after it.
        model.m_CTL_Only = 1;
        controllerResult = model.Create_Logical_Data();
        model.m_CTL_Only = 0;
    }
    ClearDiagram(editor, model, !toLogical);
    editor.Set_Edit_Mode(toLogical ? kEditLogical : kEditPhysical);
    editor.SetSelectColor(0, 0);
    return true;
}
