// Where a pick list or calendar stands beside its box: the rule on small
// windows of a few boxes (twips).
#include <gtest/gtest.h>

#include <ostream>

#include "lookupkit/PlaceBeside.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRectF& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace {

using lookupkit::placeBeside;
using lookupkit::PlaceRoom;

struct Case {
  const char* what;
  QRectF box;
  std::optional<double> left;
  QSizeF size;
  double least;
  std::vector<QRectF> kept;
  QRectF expected;
};

TEST(PlaceBeside, EachListStandsBesideItsBoxOverNothingKeptFree) {
  const QRectF window(0, 0, 10000, 8000);
  const QRectF box(2000, 1000, 3000, 400);
  const Case cases[] = {
      {"under its box when nothing stands there",
       box,
       std::nullopt,
       {2000, 1500},
       1500,
       {},
       {2000, 1400, 2000, 1500}},
      {"under its box at the text typed", box, 3000.0, {2000, 1500}, 1500, {}, {3000, 1400, 2000, 1500}},
      {"right of its box when a box stands under it",
       box,
       std::nullopt,
       {2000, 1500},
       1500,
       {{2000, 1400, 3000, 400}},
       {5000, 1000, 2000, 1500}},
      {"left of its box when boxes stand under and right of it",
       box,
       std::nullopt,
       {1500, 1500},
       1500,
       {{2000, 1400, 3000, 400}, {5000, 0, 5000, 8000}},
       {500, 1000, 1500, 1500}},
      {"over its box when it has room nowhere else",
       {0, 5000, 10000, 400},
       2000.0,
       {2000, 1500},
       1500,
       {{0, 5400, 10000, 2600}},
       {2000, 3500, 2000, 1500}},
      {"a list cut to the whole rows the room under its box holds before one far from it",
       {0, 5000, 10000, 400},
       2000.0,
       {2000, 3000},
       900,
       {{0, 0, 10000, 5000}, {0, 6600, 10000, 1400}},
       {2000, 5400, 2000, 900}},
      {"a calendar, never cut, where it stands whole",
       {0, 5000, 3000, 400},
       0.0,
       {3000, 3000},
       3000,
       {{0, 0, 10000, 5000}, {0, 6600, 6000, 1400}},
       {6000, 5000, 3000, 3000}},
      {"left of a box at the window's right edge, level with it",
       {9000, 1000, 1000, 400},
       std::nullopt,
       {2000, 1500},
       1500,
       {},
       {7000, 1000, 2000, 1500}},
      // The entry window's address line 1: line 2 and more boxes under it,
      // the number pad right of it, the lists' column right of the pad.
      {"whole in a column level with its box past the keys before cut over it",
       {1000, 3000, 3000, 400},
       std::nullopt,
       {3000, 1820},
       1100,
       {{1000, 3400, 3000, 400}, {1000, 3800, 3000, 2000}, {4500, 1000, 2500, 5000}, {0, 0, 10000, 1900}},
       {7000, 3000, 3000, 1820}},
      // The postal number: the address lines under it, the pad right of it.
      {"level with its box past the keys before under it past other boxes",
       {1000, 2000, 1200, 400},
       std::nullopt,
       {2500, 1820},
       1820,
       {{1000, 2400, 4000, 1200}, {4000, 800, 2500, 2600}, {0, 0, 10000, 800}},
       {6500, 2000, 2500, 1820}},
      {"under its row at the cell, cut in whole rows, before whole further along",
       {0, 3000, 10000, 360},
       1000.0,
       {2000, 5420},
       1820,
       {{0, 6000, 7000, 2000}, {0, 0, 10000, 1000}},
       {1000, 3360, 2000, 2540}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRectF at = placeBeside(c.box, c.left, {c.size, c.least, 360}, PlaceRoom{window, c.kept, 0});
    EXPECT_EQ(at, c.expected);
    EXPECT_TRUE(window.contains(at));
    EXPECT_FALSE(at.intersects(c.box));
    for (const QRectF& k : c.kept) EXPECT_FALSE(at.intersects(k));
  }
}

// A window with no room free anywhere: the list, whole, never lies over its
// own box, and of the places off it takes the one that covers the least of
// what it should leave free, the nearest its box of those that cover as
// little. Only a window with no room off its box has it over the box, as
// little of it as it can.
TEST(PlaceBeside, WithNoRoomFreeItCoversTheLeastOffItsBox) {
  const struct {
    const char* what;
    QRectF window, box;
    std::vector<QRectF> kept;
    QRectF expected;
  } cases[] = {
      {"under the box, over the last 600 twips of the window, which nothing keeps",
       {0, 0, 6000, 4000},
       {0, 0, 3000, 400},
       {{0, 400, 6000, 3000}, {3000, 0, 3000, 400}},
       {0, 3000, 2000, 1000}},
      // Over the box or over the area under it, it would cover as much: off
      // the box, though over the box it would stand nearer.
      {"nothing free beside the box, the box or another area alike: off the box",
       {0, 0, 4000, 2000},
       {0, 0, 4000, 1000},
       {{0, 1000, 4000, 1000}},
       {0, 1000, 2000, 1000}},
      // A frame and the button in it under the box: off the box it covers
      // twice what it would of the box.
      {"nothing free, the box the least to cover: still off the box",
       {0, 0, 4000, 2000},
       {0, 0, 4000, 1000},
       {{0, 1000, 4000, 1000}, {0, 1000, 4000, 1000}},
       {0, 1000, 2000, 1000}},
      {"no room off the box: over as little of it as it can",
       {0, 0, 2000, 1200},
       {0, 0, 2000, 400},
       {},
       {0, 200, 2000, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRectF at = placeBeside(c.box, std::nullopt, {{2000, 1000}, 1000}, PlaceRoom{c.window, c.kept, 0});
    EXPECT_EQ(at, c.expected);
    EXPECT_TRUE(c.window.contains(at));
  }
}

// A notice beside a box: over none of what is held (the box, the lists on
// show), over nothing else kept free where such a place is near; where none
// is near, over a box the task does not use, clear of the keys; and where
// nothing but what is held leaves it room, over the keys.
TEST(PlaceClearOf, ANoticeStandsOverNoneOfWhatIsHeld) {
  const QRectF window(0, 0, 10000, 8000), box(2000, 1000, 3000, 400);
  const QRectF list(2000, 1400, 3000, 3000);  // the box's list under it
  const QSizeF notice(2000, 300);
  const double reach = 720;
  const struct {
    const char* what;
    std::vector<QRectF> kept, held, keys;
    QRectF expected;
  } cases[] = {
      {"under the box, nothing there", {}, {box}, {}, {2000, 1400, 2000, 300}},
      {"right of the box, its list under it", {}, {box, list}, {}, {5000, 1000, 2000, 300}},
      {"over the box, its list under it and a box right of it",
       {{5000, 1000, 5000, 400}},
       {box, list},
       {},
       {2000, 700, 2000, 300}},
      {"over a box the task does not use where nothing free is near",
       {{0, 0, 10000, 1000}, {0, 1000, 2000, 7000}, {5000, 1000, 5000, 4000}, {2000, 4400, 6000, 3600}},
       {box, list},
       {},
       {5000, 1000, 2000, 300}},
      {"over the keys where only what is held leaves room",
       {{5000, 1000, 2000, 3400}},
       {box,
        list,
        {0, 0, 10000, 1000},
        {0, 4400, 10000, 3600},
        {0, 1000, 2000, 3400},
        {7000, 1000, 3000, 3400}},
       {{5000, 1000, 2000, 3400}},
       {5000, 1000, 2000, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRectF at = lookupkit::placeClearOf(box, std::nullopt, notice, PlaceRoom{window, c.kept, 0}, c.held,
                                              c.keys, reach);
    EXPECT_EQ(at, c.expected);
    for (const QRectF& h : c.held) EXPECT_FALSE(at.intersects(h));
  }
}

}  // namespace
