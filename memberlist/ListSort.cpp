#include "memberlist/ListSort.h"

#include "memberlist/ListScan.h"
#include "platform/flexgrid/FlexGrid.h"

namespace listsort {

bool sortMembers(flexgrid::FlexGrid& grid, int keyCol, int setting) {
  const bool shown = grid.visible();
  grid.setVisible(false);
  const int rows = grid.rows();
  const int last = listscan::lastReadingRow(grid);
  if (last > 1) {
    grid.setCol(keyCol);
    grid.setRow(1);
    grid.setRowSel(last);
    grid.sort(setting);
    for (int r = 1; r <= rows - 1; ++r) grid.setTextMatrix(r, 0, QString::number(r));
  }
  grid.setVisible(shown);
  return last > 1;
}

}  // namespace listsort
