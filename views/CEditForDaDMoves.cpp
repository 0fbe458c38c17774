#include "views/CEditForDaD.h"

int CEditForDaD::DragAndDrop() {
    // The move rules of the model families are not built yet: every drop is refused unchanged.
    return 1;
}
