// DragValues.h: the values through which the cells, their drop targets and the box selection
// dialog share one drag, for the whole program (one drag at a time: the drag holds the mouse).
#pragma once

class CEditForDaD;

// The registered format of the cells' drag data: the cell's text and a zero byte.
inline constexpr char kDragFormatName[] = "TextTest.Format";

// The cell where the current drag started; null when none.
extern CEditForDaD* dadSourceEdit;
// The cell that took the drop of the current drag; null before it is dropped.
extern CEditForDaD* dadDropWnd;
// The model code of the cell last clicked.
extern int dadModelCode;
// For a physical cell last clicked: the racks its drag may scroll over (4 to 10 scroll); else 0.
extern int rackPhysiNumber;
