/*
 * Holds one shared clock state, created on first use with its real timer started: the test flag
 * and time, a date override, and the test clock's due timers. nowMs and advance read and move the
 * time, schedule and unschedule keep the due list, and advance fires it earliest first. Switching
 * clocks empties the list and calls clockChanged so timers restart.
 */
#include "platform/forms/Clock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "platform/forms/ClockTimers.h"
#include "platform/forms/Events.h"

namespace forms::clock {

namespace {

struct State {
  bool test = false;
  qint64 testNow = 0;
  QDate today;
  QElapsedTimer real;
  std::vector<detail::Due*> due;  // the test clock's running timers
};

State& state() {
  static State s;
  if (!s.real.isValid()) s.real.start();
  return s;
}

}  // namespace

void useTestClock(bool on) {
  State& s = state();
  if (s.test == on) return;
  s.test = on;
  s.testNow = 0;
  s.due.clear();
  detail::clockChanged();
}

bool isTestClock() { return state().test; }

qint64 nowMs() {
  const State& s = state();
  return s.test ? s.testNow : s.real.elapsed();
}

void advance(qint64 ms) {
  State& s = state();
  if (!s.test) {
    WaitSeconds(double(ms) / 1000.0);
    return;
  }
  // A negative ms moves nothing; testNow 100 and ms 50 give target 150, so a timer due at 150
  // fires and one at 151 waits.
  const qint64 target = s.testNow + std::max<qint64>(ms, 0);
  while (true) {
    // The earliest timer is looked up afresh each round, since fire() may reschedule, add or
    // remove entries.
    auto next = std::min_element(s.due.begin(), s.due.end(),
                                 [](const detail::Due* a, const detail::Due* b) { return a->at < b->at; });
    if (next == s.due.end() || (*next)->at > target) break;
    detail::Due* d = *next;
    // Keeps time from going back when a nested wait inside fire() already moved it past d->at.
    s.testNow = std::max(s.testNow, d->at);
    d->fire();  // reschedules or removes itself, may wait and advance further
    doEvents();
  }
  s.testNow = std::max(s.testNow, target);
  doEvents();
}

QDate today() {
  const State& s = state();
  return s.today.isValid() ? s.today : QDate::currentDate();
}

void setToday(const QDate& date) { state().today = date; }

namespace detail {

void schedule(Due* d, qint64 inMs) {
  State& s = state();
  d->at = s.testNow + inMs;
  // A timer already listed only gets its new time, never a second entry.
  if (std::find(s.due.begin(), s.due.end(), d) == s.due.end()) s.due.push_back(d);
}

void unschedule(Due* d) {
  State& s = state();
  s.due.erase(std::remove(s.due.begin(), s.due.end(), d), s.due.end());
}

bool scheduled(const Due* d) {
  const State& s = state();
  return std::find(s.due.begin(), s.due.end(), d) != s.due.end();
}

}  // namespace detail

}  // namespace forms::clock
