/*
 * Passes the editor's selection and the view's marks to the view's colour setters, copying the
 * marks into the editor's display copies first. A view without a select colour is left untouched.
 */
#include "views/SelectColor.h"

#include "views/DiagramView.h"

void ServeSelectColor(DiagramView& view, int selectID1, int selectID2, std::array<int, 5>& dispOverLimit,
                      int& dispBlue) {
    if (!view.HasSelectColor()) return;
    for (int i = 0; i < view.OverLimitMarkCount(); ++i) dispOverLimit[i] = view.m_OverLimitMark[i];
    if (view.HasBlue()) dispBlue = view.m_BlueMark;
    view.SetSelectColor(selectID1, selectID2, dispOverLimit[0]);
    if (view.HasOverLimitColor())
        view.SetOverLimitColor(dispOverLimit[1], dispOverLimit[2], dispOverLimit[3], dispOverLimit[4]);
    if (view.HasBlue()) view.SetBlueColor(dispBlue);
}
