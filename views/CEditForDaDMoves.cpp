/*
 * Runs the move rules after an accepted drop and acts on their outcome. MoveRules decides from the
 * source and target ids on the host view's grid. Its message is shown when it has one, the view is
 * rewritten when the outcome asks for it, and its result is returned (0 moved, 1 refused).
 */
#include <string>

#include "platform/core/TraceLog.h"
#include "platform/ui/MessageBox.h"
#include "resources/StringTable.h"
#include "views/CEditForDaD.h"
#include "views/DiagramView.h"
#include "views/DragValues.h"
#include "views/MoveRules.h"

int CEditForDaD::DragAndDrop() {
    TraceLog("CEditForDaD::DragAndDrop, FUNC_IN");
    int result = 1;
    try {
        // Without a recorded drop cell the rules get target id 0.
        const int targetId = dadDropWnd ? dadDropWnd->GetDlgCtrlID() : 0;
        MoveRules rules(*m_cls_ConstCtrl, m_Model, m_IniSetting, Host().Grid());
        const MoveOutcome outcome = rules.DragAndDrop(GetDlgCtrlID(), targetId);
        if (outcome.message != 0) ShowMoveMessage(outcome);
        if (outcome.rewrite) WindowTextAll();
        result = outcome.result;
    } catch (...) {
        ReportSystemError("CEditForDaD::DragAndDrop");
        // Any exception counts as refused, so DragCell marks no target.
        result = 1;
    }
    TraceLog("CEditForDaD::DragAndDrop, FUNC_OUT, " + std::to_string(result));
    return result;
}

void CEditForDaD::ShowMoveMessage(const MoveOutcome& outcome) const {
    const int id = res::LanguageId(outcome.message, m_Language);
    // For QLI messages, the string's %1 is replaced by the m_DRIVE_BOX3 name, and the message id
    // goes along with the text.
    if (outcome.withQliName)
        ui::MessageBoxText(res::ReplacePercentOne(res::StringText(id), m_IniSetting.m_DRIVE_BOX3),
                           ui::Icon::Stop, ui::Buttons::Ok, id);
    else
        ui::MessageBox(id, ui::Icon::Stop);
}
