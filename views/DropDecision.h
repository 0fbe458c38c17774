// DropDecision.h: what a cell's drop target answers while a drag moves over it, as a plain
// function of the drag's state, so that every case can be tested without a window.
#pragma once

enum class DropAnswer {
    Refuse,   // no drop here
    Accept,   // a copy drop
    AskView,  // the hosting view's drag-over handler answers (and may scroll)
};

struct DragState {
    bool hasFormat = false;  // the data carry the cells' format
    int sourceId = 0;        // the control id of the source cell; 0 when no source cell is known
    int targetId = 0;        // the control id of the cell under the pointer
    int rackPhysiNumber = 0;
    int modelCode = 0;
};

DropAnswer DecideDragOver(const DragState& drag);
