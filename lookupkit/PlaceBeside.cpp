#include "lookupkit/PlaceBeside.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace lookupkit {

namespace {

// How far apart two rectangles stand (0 when they touch or overlap).
double distance(const QRectF& a, const QRectF& b) {
  const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
  const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
  return std::hypot(dx, dy);
}

bool crossesColumn(const QRectF& k, double x, double w) { return k.right() > x && k.left() < x + w; }

double coveredArea(const QRectF& r, const std::vector<QRectF>& kept) {
  double area = 0;
  for (const QRectF& k : kept) {
    const double w = std::min(r.right(), k.right()) - std::max(r.left(), k.left());
    const double h = std::min(r.bottom(), k.bottom()) - std::max(r.top(), k.top());
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

// Sorted, each length once (lengths less than half a twip apart count as one).
void settle(std::vector<double>& lengths) {
  std::sort(lengths.begin(), lengths.end());
  lengths.erase(std::unique(lengths.begin(), lengths.end(), [](double a, double b) { return b - a < 0.5; }),
                lengths.end());
}

// One placement: the places worth trying, each weighed by the rule.
class Placer {
 public:
  Placer(const QRectF& box, std::optional<double> left, const ListShape& list, const PlaceRoom& room)
      : box_(box),
        win_(room.window),
        kept_(room.kept),
        w_(list.size.width()),
        h_(list.size.height()),
        least_(list.least <= 0 || list.least > h_ ? h_ : list.least),
        row_(list.row),
        g_(room.gap),
        wantX_(left.value_or(box.left())),
        // What it should stand near: the box, or the part of it at `left`.
        near_(left ? QRectF(std::clamp(*left, box.left(), box.right()), box.top(), 0, box.height()) : box),
        others_(room.kept) {
    kept_.push_back(box);
    maxX_ = std::max(win_.left(), win_.right() - w_);
    maxY_ = std::max(win_.top(), win_.bottom() - least_);
    // Where it would stand on each side: under the box at `left`, right of
    // it level with it, over it, left of it.
    sides_[0] = {wantX_, box.bottom() + g_};
    sides_[1] = {box.right() + g_, box.top()};
    sides_[2] = {wantX_, box.top() - g_ - h_};
    sides_[3] = {box.left() - g_ - w_, box.top()};
  }

  // A place beside the box before any other: the window at large is searched
  // only when none beside it is clear.
  QRectF place() {
    besideTheBox();
    if (!best_) anywhere();
    if (best_) return best_->second;
    return leastCovering();
  }

 private:
  // The height cut away (none first), the distance from the box, the
  // distance from the sides.
  using Score = std::tuple<double, double, double>;

  double clampX(double x) const { return std::clamp(x, win_.left(), maxX_); }
  double clampY(double y) const { return std::clamp(y, win_.top(), maxY_); }

  // The areas kept free that a list at the left x would lie over at some height.
  std::vector<QRectF> column(double x) const {
    std::vector<QRectF> areas;
    for (const QRectF& k : kept_)
      if (crossesColumn(k, x, w_)) areas.push_back(k);
    return areas;
  }
  // The height a list at the top y of its column may take down to its whole
  // height before it would lie over a kept area or leave the window; -1 when
  // one lies under its top edge already.
  double roomBelow(const std::vector<QRectF>& column, double y) const {
    double height = std::min(h_, win_.bottom() - y);
    for (const QRectF& k : column) {
      if (k.bottom() <= y) continue;
      if (k.top() <= y) return -1;
      height = std::min(height, k.top() - y);
    }
    return height;
  }
  // The same upwards from a bottom edge at `bottom`.
  double roomAbove(const std::vector<QRectF>& column, double bottom) const {
    double height = std::min(h_, bottom - win_.top());
    for (const QRectF& k : column) {
      if (k.top() >= bottom) continue;
      if (k.bottom() >= bottom) return -1;
      height = std::min(height, bottom - k.bottom());
    }
    return height;
  }
  // The height the list shows in `room`: whole, or cut to whole rows no
  // shorter than `least`; -1 when it does not fit.
  double shown(double room) const {
    if (room >= h_ - 0.5) return h_;
    if (room < least_ - 0.5) return -1;
    if (row_ <= 0) return room;
    return std::min(h_, least_ + std::floor((room - least_ + 0.5) / row_) * row_);
  }

  double offSide(double x, double y) const {
    double off = std::numeric_limits<double>::max();
    for (int i = 0; i < 4; ++i)
      off = std::min(off, std::abs(x - sides_[i].x()) + std::abs(y - sides_[i].y()) + i);
    return off;
  }

  void weigh(const QRectF& place) {
    const Score score{std::round(h_ - place.height()), std::round(distance(place, near_)),
                      offSide(place.x(), place.y())};
    if (!best_ || score < best_->first) best_.emplace(score, place);
  }

  // The lefts worth trying: along the box, past each area kept free, against
  // the window's edges.
  std::vector<double> lefts() const {
    std::vector<double> xs{box_.left(),       wantX_,      box_.right() + g_, box_.left() - g_ - w_,
                           box_.right() - w_, win_.left(), win_.right() - w_};
    for (const QRectF& k : kept_) xs.insert(xs.end(), {k.right() + g_, k.left() - g_ - w_});
    for (double& x : xs) x = clampX(x);
    settle(xs);
    return xs;
  }
  // The tops worth trying: level with the box, past each area kept free,
  // against the window's edges.
  std::vector<double> tops() const {
    std::vector<double> ys{box_.top(), box_.bottom() + g_, box_.top() - g_ - h_,  box_.bottom() - h_,
                           win_.top(), win_.bottom() - h_, win_.bottom() - least_};
    for (const QRectF& k : kept_)
      ys.insert(ys.end(), {k.bottom() + g_, k.top() - g_ - h_, k.top() - g_ - least_});
    for (double& y : ys) y = clampY(y);
    settle(ys);
    return ys;
  }

  void besideTheBox() {
    const std::vector<double> xs = lefts(), ys = tops();
    const double under = box_.bottom() + g_, over = box_.top() - g_;
    for (double x : xs) {
      const std::vector<QRectF> areas = column(x);
      // Touching the box from under or over it, slid along it as far as it
      // still lies under or over the part it should stand near.
      if (x <= near_.right() && x + w_ >= near_.left() && x < box_.right() && x + w_ > box_.left()) {
        if (const double height = shown(roomBelow(areas, under)); height > 0) weigh({x, under, w_, height});
        if (const double height = shown(roomAbove(areas, over)); height > 0)
          weigh({x, over - height, w_, height});
      }
      // Level with it on its right or its left.
      if (x >= box_.right() + g_ - 0.5 || x + w_ <= box_.left() - g_ + 0.5) {
        for (double y : ys) {
          if (y >= box_.bottom() || y + h_ <= box_.top()) continue;
          const double height = shown(roomBelow(areas, y));
          if (height > 0 && y + height > box_.top()) weigh({x, y, w_, height});
        }
      }
    }
  }

  void anywhere() {
    const std::vector<double> xs = lefts(), ys = tops();
    for (double x : xs) {
      const std::vector<QRectF> areas = column(x);
      for (double y : ys)
        if (const double height = shown(roomBelow(areas, y)); height > 0) weigh({x, y, w_, height});
    }
  }

  // Nowhere clear: whole, off its own box, where it covers the least of the
  // other areas it keeps free (nearest its box of those that cover as
  // little). Only a window with no room for it off its box at all has it
  // over the box, as little of it as it can.
  QRectF leastCovering() const {
    using Score = std::tuple<double, double, double>;  // the box covered, the others, the distance
    std::optional<std::pair<Score, QRectF>> least;
    const double bottomY = std::max(win_.top(), win_.bottom() - h_);
    const std::vector<double> ys = tops();
    const std::vector<QRectF> box{box_};
    for (double x : lefts()) {
      for (double y : ys) {
        const QRectF place(x, std::clamp(y, win_.top(), bottomY), w_, h_);
        const Score score{coveredArea(place, box), coveredArea(place, others_), distance(place, near_)};
        if (!least || score < least->first) least.emplace(score, place);
      }
    }
    return least->second;  // lefts() and tops() each give one length at the least
  }

  const QRectF box_, win_;
  std::vector<QRectF> kept_;  // the areas kept free and the box
  const double w_, h_, least_, row_, g_, wantX_;
  const QRectF near_;
  const std::vector<QRectF> others_;  // the areas kept free but the box
  double maxX_ = 0, maxY_ = 0;
  QPointF sides_[4];
  std::optional<std::pair<Score, QRectF>> best_;
};

}  // namespace

QRectF placeBeside(const QRectF& box, std::optional<double> left, const ListShape& list,
                   const PlaceRoom& room) {
  return Placer(box, left, list, room).place();
}

QRectF placeClearOf(const QRectF& beside, std::optional<double> left, const QSizeF& size,
                    const PlaceRoom& room, const std::vector<QRectF>& held, const std::vector<QRectF>& keys,
                    double reach) {
  const auto clear = [&](const QRectF& at) {
    return std::none_of(held.begin(), held.end(), [&](const QRectF& h) { return at.intersects(h); });
  };
  const auto placed = [&](std::vector<QRectF> kept) {
    kept.insert(kept.end(), held.begin(), held.end());
    return placeBeside(beside, left, {size}, {room.window, std::move(kept), room.gap});
  };
  const QRectF near = beside.adjusted(-reach, -reach, reach, reach);
  if (const QRectF at = placed(room.kept); clear(at) && at.intersects(near)) return at;
  if (const QRectF at = placed(keys); clear(at)) return at;
  // A window with no room clear of the keys: over them, never over what is held.
  return placed({});
}

}  // namespace lookupkit
