#include "memberlist/ListSort.h"

#include "core/TextRoutines.h"
#include "listmodel/ListScan.h"
#include "platform/flexgrid/FlexGrid.h"

#include <vector>

namespace listsort {

bool sortMembers(flexgrid::FlexGrid& grid, int keyCol, int setting) {
  const bool shown = grid.visible();
  grid.setVisible(false);
  const int last = listscan::lastReadingRow(grid);
  bool moved = false;
  if (last > 1) {
    // Whether the sort moved a row is told by the rows' contents, not by a
    // column that two rows of a file written elsewhere might share.
    const int cols = grid.cols();
    auto rowText = [&](int r) {
      QString t;
      for (int c = 1; c < cols; ++c) t += grid.textMatrix(r, c) + u'\x1f';
      return t;
    };
    std::vector<QString> before(last + 1);
    for (int r = 1; r <= last; ++r) before[r] = rowText(r);
    // Readings sort as the katakana they are read as (さとう with サトウ and
    // ｻﾄｳ): the grid's last column carries each row's reading while the
    // reading column holds its sort key, and gives it back after the sort.
    const int carrier = cols - 1;
    const bool folded = keyCol == listscan::kReadingCol && carrier > membernumber::kKeptCol;
    if (folded)
      for (int r = 1; r <= last; ++r) {
        const QString reading = grid.textMatrix(r, keyCol);
        grid.setTextMatrix(r, carrier, reading);
        grid.setTextMatrix(r, keyCol, readingKana(reading));
      }
    grid.setCol(keyCol);
    grid.setRow(1);
    grid.setRowSel(last);
    grid.sort(setting);
    if (folded)
      for (int r = 1; r <= last; ++r) {
        grid.setTextMatrix(r, keyCol, grid.textMatrix(r, carrier));
        grid.setTextMatrix(r, carrier, QString());
      }
    for (int r = 1; r <= last && !moved; ++r) moved = rowText(r) != before[r];
  }
  grid.setVisible(shown);
  return moved;
}

}  // namespace listsort
