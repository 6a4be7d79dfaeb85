// Reordering the members of the grid by one call of the grid's own sort: rows 1
// to the last row with a reading move as whole rows (each with its member
// number, both columns), the title row and the spare rows below never move.
#pragma once

#include "listmodel/MemberNumber.h"

namespace flexgrid {
class FlexGrid;
}

namespace listsort {

// Sorts rows 1 to the last row with a reading by `keyCol` with the grid's sort
// `setting` (5 reading ascending, 6 descending, 1 input order: the member
// number's column membernumber::kKeptCol). The grid is hidden while it works.
// Returns whether any row moved: false when the rows were already in that order,
// and false, changing nothing, when no row below row 1 has a reading.
bool sortMembers(flexgrid::FlexGrid& grid, int keyCol, int setting);

}  // namespace listsort
