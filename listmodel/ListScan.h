// Scans over the member grid that need no window: the last row with a reading,
// the column a search key picks, and the next row whose reading or name starts
// with the key. They work on any grid with rows() and textMatrix(r, c).
#pragma once

#include <QString>
#include <QStringView>

namespace listscan {

constexpr int kReadingCol = 1;
constexpr int kNameCol = 2;

// A cell's text, read in place where the grid can (textAt, as the list's grid
// does: no copy for each row of a walk over a long list), else its copy.
template <class Grid>
auto textIn(const Grid& grid, int r, int c) {
  if constexpr (requires { grid.textAt(r, c); })
    return grid.textAt(r, c);
  else
    return grid.textMatrix(r, c);
}

// The highest row (1 to rows - 1) whose reading is not empty; 1 when no row
// below row 1 has one, also for an empty list.
template <class Grid>
int lastReadingRow(const Grid& grid) {
  int last = 1;
  const int rows = grid.rows();
  for (int r = 1; r <= rows - 1; ++r)
    if (!textIn(grid, r, kReadingCol).isEmpty()) last = r;
  return last;
}

// What a search key searches: 0 nothing, 1 the reading (column 1), 2 the name
// (column 2). The last character of the key that is a full-width katakana
// (code page 932 0x8340-0x8396) or a kanji (0x889F-0xFC17) decides; other
// characters (hiragana, "ー", spaces, half-width characters) leave it as it is.
int searchKind(const QString& key);

// The first row after `afterRow` (up to rows - 1) whose cell in column `col`
// starts with `key`, compared exactly; 0 when there is none. A cell shorter than
// the key matches only when it equals the key.
template <class Grid>
int findNextHit(const Grid& grid, int col, const QString& key, int afterRow) {
  const int rows = grid.rows();
  for (int r = afterRow + 1; r <= rows - 1; ++r)
    if (textIn(grid, r, col).left(key.size()) == key) return r;
  return 0;
}

}  // namespace listscan
