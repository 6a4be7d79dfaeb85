// 番号, a member's number: the input order, kept in column 22 of its row (field
// 0 of the member file) and shown in the number column 0. The pair below is the
// one way to read and write it, so that the two columns never disagree; a row
// without a number (a spare row) shows none.
//
// They work on any grid with textMatrix(r, c) and setTextMatrix(r, c, text).
#pragma once

#include <QString>
#include <cstdint>
#include <limits>

#include "platform/automation/Variant.h"

namespace membernumber {

constexpr int kShownCol = 0;  // the number column
constexpr int kKeptCol = 22;  // the input order, saved with the member

// The highest number a member can be given: the input order is a 32-bit
// number wherever the member file is read.
constexpr int kHighest = std::numeric_limits<int32_t>::max();

// What a member's number text holds.
struct Number {
  // The number, 1 to kHighest; 0 for a text that holds none (empty, not a
  // number, 0 or below: such a member is given a number as the list is read).
  int value = 0;
  // A number above kHighest, as a file written elsewhere may hold: it is kept
  // as it stands, never given, counted nor replaced.
  bool beyond = false;
};

// The number a text begins with, as the member file's reader takes it (a
// fraction is cut off).
inline Number parse(const QString& text) {
  const double v = value::numberAtStart(text);
  if (!(v >= 1)) return {};
  if (v >= double(kHighest) + 1) return {0, true};
  return {int(v), false};
}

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
