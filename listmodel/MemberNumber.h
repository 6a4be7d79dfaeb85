// 番号, a member's number: the input order, kept in column 22 of its row (field
// 0 of the member file) and shown in the number column 0. The pair below is the
// one way to read and write it, so that the two columns never disagree; a row
// without a number (a spare row) shows none.
//
// They work on any grid with textMatrix(r, c) and setTextMatrix(r, c, text).
#pragma once

#include <QString>

namespace membernumber {

constexpr int kShownCol = 0;  // the number column
constexpr int kKeptCol = 22;  // the input order, saved with the member

template <class Grid>
QString of(const Grid& grid, int row) {
  return grid.textMatrix(row, kKeptCol);
}

template <class Grid>
void set(Grid& grid, int row, const QString& number) {
  grid.setTextMatrix(row, kKeptCol, number);
  grid.setTextMatrix(row, kShownCol, number);
}

}  // namespace membernumber
