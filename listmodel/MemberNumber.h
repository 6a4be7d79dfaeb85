// 番号, a member's number: the input order, kept in column 22 of its row (field
// 0 of the member file) and shown in the number column 0. The pair below is the
// one way to read and write it, so that the two columns never disagree; a row
// without a number (a spare row) shows none.
//
// They work on any grid with textMatrix(r, c) and setTextMatrix(r, c, text).
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <limits>

namespace membernumber {

constexpr int kShownCol = 0;  // the number column
constexpr int kKeptCol = 22;  // the input order, saved with the member

// The highest number a member can be given: the input order is a 32-bit
// number wherever the member file is read.
constexpr int kHighest = std::numeric_limits<int32_t>::max();

// What a member's number text holds.
struct Number {
  // The number, 1 to kHighest; 0 for any other text.
  int value = 0;
  // A number above kHighest, written with however many digits (or an
  // exponent: 1e400), as a file written elsewhere may hold.
  bool beyond = false;
  // A text that reads as no member number: no number at all (x, nan), 0, a
  // negative or a fraction below 1.
  bool unread = false;
  // A text kept as it is written: never counted, given nor replaced, and
  // another row's only when written the same.
  bool kept() const { return beyond || unread; }
  // No number at all (an empty text): the member is given one as the list is read.
  bool none() const { return value < 1 && !kept(); }
};

// What a member's number text holds, the number read as the member file's
// reader reads a number at a text's start (a fraction is cut off).
Number parse(QStringView text);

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
