#include "lookupkit/PlaceBeside.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace lookupkit {

namespace {

// A list cut shorter by a row stands as well as a whole one four rows' height
// further away: a list next to its box, scrolled, is found sooner than a
// whole one far from it.
constexpr double kRowLoss = 4;

// How far apart two rectangles stand (0 when they touch or overlap).
double distance(const QRectF& a, const QRectF& b) {
  const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
  const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
  return std::hypot(dx, dy);
}

bool crossesColumn(const QRectF& k, double x, double w) { return k.right() > x && k.left() < x + w; }

// The height a list at (x, y) may take down to `wanted` before it would lie
// over a kept area; -1 when one lies under its top edge already.
double roomBelow(double x, double y, double w, double wanted, const QRectF& window,
                 const std::vector<QRectF>& kept) {
  double height = std::min(wanted, window.bottom() - y);
  for (const QRectF& k : kept) {
    if (!crossesColumn(k, x, w) || k.bottom() <= y) continue;
    if (k.top() <= y) return -1;
    height = std::min(height, k.top() - y);
  }
  return height;
}

double coveredArea(const QRectF& r, const std::vector<QRectF>& kept) {
  double area = 0;
  for (const QRectF& k : kept) {
    const QRectF both = r.intersected(k);
    area += both.width() * both.height();
  }
  return area;
}

}  // namespace

QRectF placeBeside(const QRectF& box, std::optional<double> left, const QSizeF& size, double least,
                   const PlaceRoom& room) {
  const double w = size.width(), h = size.height(), g = room.gap;
  if (least <= 0 || least > h) least = h;
  std::vector<QRectF> kept = room.kept;
  kept.push_back(box);
  const QRectF& win = room.window;
  const double wantX = left.value_or(box.left());
  // What it should stand near: the box, or the part of it at `left`.
  const QRectF near =
      left ? QRectF(std::clamp(*left, box.left(), box.right()), box.top(), 0, box.height()) : box;
  // Where it would stand on each side: under the box at `left`, right of it
  // level with it, over it, left of it.
  const QPointF sides[] = {{wantX, box.bottom() + g},
                           {box.right() + g, box.top()},
                           {wantX, box.top() - g - h},
                           {box.left() - g - w, box.top()}};
  auto offSide = [&](double x, double y) {
    double off = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i)
      off = std::min(off, std::abs(x - sides[i].x()) + std::abs(y - sides[i].y()) + i);
    return off;
  };

  // The lefts and tops worth trying: along the box's sides, past each area
  // kept free, and against the window's edges.
  std::vector<double> xs{box.left(),      wantX,      box.right() + g, box.left() - g - w,
                         box.right() - w, win.left(), win.right() - w};
  std::vector<double> ys{box.top(), box.bottom() + g, box.top() - g - h,   box.bottom() - h,
                         win.top(), win.bottom() - h, win.bottom() - least};
  for (const QRectF& k : kept) {
    xs.insert(xs.end(), {k.right() + g, k.left() - g - w});
    ys.insert(ys.end(), {k.bottom() + g, k.top() - g - h, k.top() - g - least});
  }
  const double maxX = std::max(win.left(), win.right() - w), maxY = std::max(win.top(), win.bottom() - least);
  for (double& x : xs) x = std::clamp(x, win.left(), maxX);
  for (double& y : ys) y = std::clamp(y, win.top(), maxY);

  using Score = std::pair<double, double>;
  std::optional<std::pair<Score, QRectF>> best;
  for (double x : xs) {
    for (double y : ys) {
      const double height = roomBelow(x, y, w, h, win, kept);
      if (height < least - 0.5) continue;
      const QRectF place(x, y, w, height);
      const Score score{std::round(kRowLoss * (h - height) + distance(place, near)), offSide(x, y)};
      if (!best || score < best->first) best.emplace(score, place);
    }
  }
  if (best) return best->second;

  // Nowhere clear: whole, where it covers the least of what it keeps free.
  std::optional<std::pair<std::pair<double, double>, QRectF>> least_;
  for (double x : xs) {
    for (double y : ys) {
      const QRectF place(x, std::clamp(y, win.top(), std::max(win.top(), win.bottom() - h)), w, h);
      const std::pair<double, double> score{coveredArea(place, kept), distance(place, near)};
      if (!least_ || score < least_->first) least_.emplace(score, place);
    }
  }
  return least_ ? least_->second : QRectF(QPointF(box.left(), box.bottom()), size);
}

}  // namespace lookupkit
