// Reordering the members of the grid by one call of the grid's own sort: rows 1
// to the last row with a reading move as whole rows, the title row and the spare
// rows below never move, and each sorted row shows its member's number.
#pragma once

#include "listmodel/RowMoves.h"

namespace flexgrid {
class FlexGrid;
}

namespace listsort {

// The input order's column, where the row moves keep it.
using rowmoves::kInputOrderCol;

// Sorts rows 1 to the last row with a reading by `keyCol` with the grid's sort
// `setting` (5 reading ascending, 6 descending, 1 input order), then writes each
// sorted row's member number (column 22) into its column 0 (the spare rows below
// show none). The grid is hidden while it works.
// Returns whether any row moved: false when the rows were already in that order,
// and false, changing nothing, when no row below row 1 has a reading.
bool sortMembers(flexgrid::FlexGrid& grid, int keyCol, int setting);

}  // namespace listsort
