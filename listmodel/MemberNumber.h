// 番号, a member's number: the input order, kept in column 22 of its row (field
// 0 of the member file) and shown in the number column 0. The pair below is the
// one way to read and write it, so that the two columns never disagree; a row
// without a number (a spare row) shows none.
//
// They work on any grid with textMatrix(r, c) and setTextMatrix(r, c, text).
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "listmodel/ListScan.h"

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

// The same in the texts of a row written whole (columns 0 on).
inline void setInRow(std::span<QStringView> row, QStringView number) {
  row[kKeptCol] = number;
  row[kShownCol] = number;
}

// Each row's number as parse() reads it, kept from one reading to the next: a
// row's text is parsed again only when it is no longer the text parsed, so
// that a walk over every member of a long list parses only the numbers that
// changed since the last walk. A row keeps the text it was read from only
// where that is not the plain decimal form of the number read (the form the
// list gives its numbers), so that a list keeps a few bytes a row.
class RowNumbers {
 public:
  // Row `row`'s number, read from the grid's text as it is now.
  template <class Grid>
  const Number& of(const Grid& grid, int row);
  // Every row read anew.
  void clear() {
    rows_.clear();
    texts_.clear();
  }
  // How many texts have been parsed.
  int64_t parses() const { return parses_; }

 private:
  enum class Form : uint8_t { Unread, Plain, Kept };
  struct Read {
    Number number;
    Form form = Form::Unread;  // Plain: the text was the number's decimal digits
  };
  // Whether the text is the number's decimal digits and nothing else.
  static bool isPlainForm(QStringView text, int number);
  const Number& read(int row, QStringView text);
  std::vector<Read> rows_;
  std::unordered_map<int, QString> texts_;  // the text of each row of the Kept form
  int64_t parses_ = 0;
};

template <class Grid>
const Number& RowNumbers::of(const Grid& grid, int row) {
  static const Number kNone;
  if (row < 0) return kNone;
  if (size_t(row) >= rows_.size()) rows_.resize(std::max<size_t>(size_t(row) + 1, size_t(grid.rows())));
  const auto text = listscan::textIn(grid, row, kKeptCol);
  return read(row, text);
}

inline bool RowNumbers::isPlainForm(QStringView text, int number) {
  if (number < 1 || text.isEmpty() || text.size() > 10) return false;
  qsizetype i = text.size();
  for (unsigned rest = unsigned(number); rest != 0; rest /= 10)
    if (--i < 0 || text[i] != QChar(char16_t(u'0' + rest % 10))) return false;
  return i == 0;
}

inline const Number& RowNumbers::read(int row, QStringView text) {
  Read& r = rows_[size_t(row)];
  if (r.form == Form::Plain && isPlainForm(text, r.number.value)) return r.number;
  if (r.form == Form::Kept) {
    const auto kept = texts_.find(row);
    if (kept != texts_.end() && kept->second == text) return r.number;
  }
  QString own = text.toString();
  r.number = parse(own);
  ++parses_;
  if (isPlainForm(own, r.number.value)) {
    if (r.form == Form::Kept) texts_.erase(row);
    r.form = Form::Plain;
  } else {
    r.form = Form::Kept;
    texts_[row] = std::move(own);
  }
  return r.number;
}

}  // namespace membernumber
