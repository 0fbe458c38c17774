// SelectColor.h: how the editor hands the selection and a view's marks to the view's colour
// setters, by what the view has: a view without colour setters takes no part.
#pragma once

#include <array>

class DiagramView;

// Copies the marks view keeps into the editor's display copies dispOverLimit and dispBlue, then
// calls its SetSelectColor with the two selected ids and the first mark, SetOverLimitColor with
// marks 2 to 5, and SetBlueColor, each where the view has it.
void ServeSelectColor(DiagramView& view, int selectID1, int selectID2, std::array<int, 5>& dispOverLimit,
                      int& dispBlue);
