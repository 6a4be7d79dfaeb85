// The page layout of a printed member list: a ruled table of 30 member rows
// under a title band, the chosen columns sharing the frame's width in proportion
// to their print widths. Layout units: x to the right, y downwards; the frame
// runs from (50, 30) to (1370, 690).
//
// laying out needs no printer: the list window draws the pages it returns.
#pragma once

#include <QList>
#include <QString>
#include <algorithm>

#include "core/TavimoBas.h"
#include "listmodel/MemberNumber.h"

namespace listprint {

constexpr double kFrameLeft = 50;
constexpr double kFrameTop = 30;
constexpr double kFrameRight = 1370;
constexpr double kFrameBottom = 690;
constexpr double kFrameWidth = kFrameRight - kFrameLeft;   // 1320
constexpr double kFrameHeight = kFrameBottom - kFrameTop;  // 660
constexpr int kBands = 31;                                 // title band + 30 rows
constexpr double kBandHeight = kFrameHeight / kBands;
constexpr int kRowsPerPage = 30;
constexpr int kLastItem = 20;
constexpr int kMaxSpan = 5000;  // the end may lie at most 4999 above the start
inline const QString kFontName = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kFontSize = 10;

struct Line {
  double x1, y1, x2, y2;
  int penWidth;
};

struct Text {
  double x, y;  // top-left corner of the text
  QString text;
};

struct Page {
  QList<Line> lines;  // the frame's four sides first, then rules and separators
  QList<Text> texts;  // column titles first, then the cells row by row
};

// The print range as chosen: the first member number (番号, column 22) and the
// last.
struct Range {
  double start;
  int end;
};

// Whether a range can be printed: the start may not lie above the end, and the
// range spans less than 5000 numbers (a start equal to the end prints that one
// member).
bool printable(const Range& range);

// The number of pages for `members` printed members of a printable range: one
// for every 30, and one (ruled, without members) when none has a number in the
// range; 0 for a range that is not printable.
int pageCount(const Range& range, int members);

// The member number of row r as a number, 0 when it has none (or one beyond
// the numbers a member can be given, which no range reaches).
template <class Grid>
int memberNumberOf(const Grid& grid, int r) {
  return membernumber::parse(membernumber::of(grid, r)).value;
}

// The highest member number of the members in the grid (rows with a reading).
template <class Grid>
int highestMemberNumber(const Grid& grid) {
  int highest = 0;
  for (int r = 1; r < grid.rows(); ++r)
    if (!grid.textMatrix(r, 1).isEmpty()) highest = std::max(highest, memberNumberOf(grid, r));
  return highest;
}

// The scale of the chosen columns: layout units per print-width unit, 1320 over
// the sum of the chosen print widths (items 0-20 of TavimoBas.PrintItemOn and
// PrintItemWidth). With no width chosen the scale stays as it was.
float columnScale(float previous);

// One chosen column: its item (= grid column) and its left and right edges.
struct Column {
  int item;
  double left, right;
};
QList<Column> columns(float scale);

// Lays out every page of the range from the grid's cells: the members (rows
// with a reading) whose number lies in the range, in the list's order (a sorted
// list prints sorted), 30 to a page; item c is grid column c, so item 0 ("番号")
// prints each member's number as the list shows it. `scale` is kept between
// calls as the list window keeps it.
template <class Grid>
QList<Page> layOut(const Grid& grid, const Range& range, float& scale);

// The frame, rules, separators and titles of one page.
Page pageHeader(float& scale);

template <class Grid>
QList<Page> layOut(const Grid& grid, const Range& range, float& scale) {
  QList<Page> pages;
  if (!printable(range)) return pages;
  QList<int> rows;
  for (int r = 1; r < grid.rows(); ++r) {
    const int number = memberNumberOf(grid, r);
    if (!grid.textMatrix(r, 1).isEmpty() && number >= range.start && number <= range.end) rows.append(r);
  }
  const int count = pageCount(range, int(rows.size()));
  for (int p = 0; p < count; ++p) {
    Page page = pageHeader(scale);
    const QList<Column> cols = columns(scale);
    for (int b = 1; b <= kRowsPerPage && p * kRowsPerPage + b - 1 < rows.size(); ++b) {
      const int row = rows[p * kRowsPerPage + b - 1];
      const double y = kFrameTop + b * kBandHeight;
      for (const Column& c : cols) {
        const QString text = grid.textMatrix(row, c.item);
        const double indent = c.item == 1 ? 20 : 10;
        if (!text.isEmpty()) page.texts.append({c.left + indent, y + 5, text});
      }
    }
    pages.append(page);
  }
  return pages;
}

}  // namespace listprint
