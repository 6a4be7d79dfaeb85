/*
 * Each Timer ticks either from its own QTimer or, under the test clock, from the clock's schedule.
 * restart() chooses between them whenever Interval, Enabled or the clock changes. A static set of
 * live timers lets a clock change restart them all.
 */
#include "platform/forms/Timer.h"

#include <QSet>

#include "platform/forms/Clock.h"

namespace forms {

namespace {
QSet<Timer*>& liveTimers() {
  static QSet<Timer*> timers;
  return timers;
}
}  // namespace

namespace clock::detail {
void clockChanged() { Timer::restartAll(); }
}  // namespace clock::detail

Timer::Timer(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, [this] { emit Tick(); });
  liveTimers().insert(this);
}

Timer::~Timer() {
  liveTimers().remove(this);
  clock::detail::unschedule(this);
}

void Timer::restartAll() {
  for (Timer* t : liveTimers()) t->restart();
}

bool Timer::isRunning() const {
  return clock::isTestClock() ? clock::detail::scheduled(this) : timer_.isActive();
}

void Timer::restart() {
  // A timer ticks only when it is enabled and its interval is positive.
  const bool running = enabled_ && interval_ > 0;
  if (clock::isTestClock()) {
    // The real timer is stopped, so only one source ever ticks.
    timer_.stop();
    if (running)
      clock::detail::schedule(this, interval_);
    else
      clock::detail::unschedule(this);
    return;
  }
  clock::detail::unschedule(this);
  if (running)
    timer_.start(interval_);
  else
    timer_.stop();
}

void Timer::fire() {
  // The timer is rescheduled before the tick is emitted, so a handler that stops it removes the
  // new entry.
  clock::detail::schedule(this, interval_);  // a timer ticks until it is stopped
  emit Tick();
}

void Timer::setInterval(int milliseconds) {
  interval_ = milliseconds < 0 ? 0 : milliseconds;
  restart();
}

void Timer::setEnabled(bool enabled) {
  // Setting the same value does not restart the count.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  restart();
}

}  // namespace forms
