// LogicalViewTemplates.h: the dialog templates of the logical views of one, two, four and eight
// paths, whose cells are built by rule from the grid of each view.
#pragma once

#include "resources/DialogTemplate.h"

namespace res {

// The four-path ORN QX view: 84 cells 64 wide, path captions, the count block and the note.
DialogTemplate LogicalOrnQxTemplate(int id);
// The two-path ORN230 view: the full-width bottom cell, 40 cells above, the two-path count block
// and the note.
DialogTemplate LogicalTwoPathWideBaseTemplate(int id);
// The one-path view of the ORN210 and the OKT R210/R220: 21 cells and the one-path count block.
DialogTemplate LogicalOnePathTemplate(int id);
// The two-path OKT R240/R260 view: 42 cells and the path captions.
DialogTemplate LogicalTwoPathTemplate(int id);
// The eight-path OKT R280 view, twice as wide as the others: 168 cells and eight captions.
DialogTemplate LogicalEightPathTemplate(int id);

}  // namespace res
