// The time that the windows' waits (WaitSeconds) and timers (forms::Timer) run
// on, and today's date. The program runs on the real clock. Tests run on a clock
// that stands still until they move it: a wait then passes at once, moving the
// clock by its length and firing on the way every timer that falls due, in the
// order of their times; a test moves the clock itself with advance().
#pragma once

#include <QDate>

namespace forms::clock {

// Switches between the real clock and the test clock (which starts at 0 and
// with no date of its own: today() stays the real date until setToday()).
void useTestClock(bool on);
bool isTestClock();

// The clock's time in milliseconds (the real clock's since it was first read).
qint64 nowMs();

// Test clock: moves the time on by `ms`, firing each timer that falls due, with
// the event queue run after each and once at the end. Real clock: waits `ms`.
void advance(qint64 ms);

// Today's date: the system's, or the one a test set (an invalid date clears it).
QDate today();
void setToday(const QDate& date);

// Switches to the given clock for the life of the object and back afterwards
// (the tests of the real waits and timers use it).
class Scoped {
 public:
  explicit Scoped(bool testClock) : previous_(isTestClock()) { useTestClock(testClock); }
  ~Scoped() { useTestClock(previous_); }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 private:
  bool previous_;
};

}  // namespace forms::clock
