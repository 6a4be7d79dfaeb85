// Where a pick list or a calendar stands on its window: beside the box it
// belongs to, never over that box nor over a box, button or key the task in
// hand needs; over labels, empty space or keys the task does not use.
//
// A place beside the box is one that touches it from under or over (slid
// along that side as far as it still lies under or over the box, or the part
// of it at `left`), or one level with it on its right or left, however far
// (past what stands between, as the column the entry window keeps for its
// lists right of the keyboards). Of the places that leave every area kept
// clear free, the rule takes, each step deciding only between the places
// the step before found equal:
//   1. a place beside the box before any other place in the window;
//   2. one that holds the list whole before one that cuts it, and of the
//      places that cut it, the one that shows the most rows (a list may be
//      cut down to `least` of its height, whole rows of `row` more at a time,
//      the rest reached by scrolling; a calendar keeps its whole height);
//   3. the nearest to the box;
//   4. the nearest to one of the places it would take against the box:
//      under it at `left`, right of it level with its top, over it at
//      `left`, left of it level with its top (in that order when equal).
// So a list shows whole wherever a place beside its box holds it, and is cut
// only where none does. When no place leaves every area free, it stands
// whole, never over its own box, where it covers the least of the other
// areas (the nearest its box of those that cover as little): the list then
// cuts away what still lies over them. Only a window with no room for it
// off its box lets it lie over the box, as little of it as it can.
//
// All lengths are the window's twips.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace lookupkit {

struct PlaceRoom {
  QRectF window;             // the list stands inside it
  std::vector<QRectF> kept;  // it leaves them free (its own box need not be among them)
  double gap = 0;            // between the list and its box or what it keeps free

  bool operator==(const PlaceRoom&) const = default;
};

// What is placed: a list or calendar of `size`, which may be cut down to
// `least` of its height (none: `least` 0 or the whole height), the rest in
// whole rows of `row`.
struct ListShape {
  QSizeF size;
  double least = 0;
  double row = 0;

  bool operator==(const ListShape&) const = default;
};

// The list's place and height, beside `box`; `left`, when given, is where it
// would begin under or over the box.
QRectF placeBeside(const QRectF& box, std::optional<double> left, const ListShape& list,
                   const PlaceRoom& room);

// Where a notice of `size` stands beside `beside` (a box, or the list it
// speaks of; `left` as for a list): never over `held` (what the user reads or
// takes there now: the box typed in, the lists and calendars on show with
// their scroll bars), and over nothing else `room` keeps free where such a
// place lies within `reach` of `beside`; where none does (the entry window's
// column of boxes), over a box or button the task does not use, clear of
// `keys` only.
QRectF placeClearOf(const QRectF& beside, std::optional<double> left, const QSizeF& size,
                    const PlaceRoom& room, const std::vector<QRectF>& held, const std::vector<QRectF>& keys,
                    double reach);

}  // namespace lookupkit
