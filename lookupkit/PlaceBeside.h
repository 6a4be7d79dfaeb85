// Where a pick list or a calendar stands on its window: beside the box it
// belongs to, never over that box nor over a box, button or key the task in
// hand needs; over labels, empty space or keys the task does not use.
//
// The rule tries the places beside the box (under it, right of it, over it,
// left of it, and slid along each side past what stands in the way) inside
// the window, and takes, in this order of weight:
//   1. one that leaves every area kept clear free;
//   2. of those, one where the list shows the most of its rows (a list may be
//      cut down to `least` of its height, the rest reached by scrolling; a
//      calendar keeps its whole height);
//   3. the nearest to the box;
//   4. the nearest to where it would stand under the box at `left`.
// When no place leaves every area free, the one that covers the least of
// them: the list then cuts away what still lies over them.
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
};

// The list's place and height for a list of `size` that belongs to `box`.
QRectF placeBeside(const QRectF& box, std::optional<double> left, const QSizeF& size, double least,
                   const PlaceRoom& room);

}  // namespace lookupkit
