/*
 * Empties one diagram of the plan in the model and in the view the editor shows for it, then sets
 * every over-limit and blue mark to 0 in both views and in the model. The mark helpers are also
 * callable on their own.
 */
#include "views/DiagramClear.h"

#include "model/CConstCtrl_Base.h"
#include "views/DiagramEditor.h"
#include "views/DiagramView.h"

bool ControllerOutsideGrid(int modelCode) {
    switch (modelCode) {
        case 4:
        case 5:
        case 6:
        case 11:
        case 12:
        case 13:
            return true;
        default:
            return false;
    }
}

void ZeroViewMarks(DiagramView* view) {
    if (!view) return;
    // Only the slots the view reports as kept are zeroed.
    for (int i = 0; i < view->OverLimitMarkCount(); ++i) view->m_OverLimitMark[i] = 0;
    // The blue mark is zeroed only in views that have one.
    if (view->HasBlue()) view->m_BlueMark = 0;
}

void ZeroModelMarks(CConstCtrl_Base& model) {
    model.m_OverLimit_Pos.fill({});
    model.m_OverLimitMark_Logi.fill(0);
    model.m_OverLimitMark_Physi.fill(0);
    model.m_Blue_Pos = {};
    model.m_BlueMark_Logi = 0;
    model.m_BlueMark_Physi = 0;
}

void ClearDiagram(DiagramEditor& editor, CConstCtrl_Base& model, bool logical) {
    if (logical) {
        model.Delete_Logical_Data();
        if (DiagramView* logi = editor.LogiView()) logi->ClearWindowText();
    } else {
        model.Delete_Physical_Data();
        if (DiagramView* physi = editor.PhysiView()) physi->ClearWindowText();
    }
    // Both views lose their marks even though only one diagram is cleared; a view the editor lacks
    // is skipped by ZeroViewMarks.
    ZeroViewMarks(editor.LogiView());
    ZeroViewMarks(editor.PhysiView());
    ZeroModelMarks(model);
}
