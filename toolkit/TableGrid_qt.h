// A table grid's boxes for the table-grid routines (toolkit/TableGrid.h): text box
// (column + GridBoxOffset) of the window's array takes a cell's trimmed text and turns white.
// A window runs the routines on its grid as a QtGrid (toolkit/GridControl_qt.h) made with the
// grid's heading-row count:
//
//   QtGrid grid(tblRating, 1);
//   SelectTableRow(grid, g, EntryBoxes(txtInp), true);
#pragma once
#include "toolkit/ListControls.h"
#include "toolkit/TableGrid.h"

class QLineEdit;

namespace syl {

BoxSetter EntryBoxes(const ControlArray<QLineEdit>& boxes);

}  // namespace syl
