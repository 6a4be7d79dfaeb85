// Waiting with the windows kept responsive: the wait returns once its time has
// passed, on a steady clock, and lets the event queue run meanwhile (at least
// once, also for 0). The first tests run on the real clock; the last ones on the
// tests' clock, on which a wait passes at once and fires the timers due in it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include "platform/forms/Clock.h"
#include "platform/forms/Events.h"
#include "platform/forms/Timer.h"

namespace {

TEST(WaitSeconds, LetsWaitingEventsRunAndWaitsTheTimeOut) {
  forms::clock::Scoped realClock(false);
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  forms::WaitSeconds(0);
  EXPECT_TRUE(ran);

  int fired = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
  timer.start(10);
  QElapsedTimer clock;
  clock.start();
  forms::WaitSeconds(0.2);
  EXPECT_GE(clock.nsecsElapsed(), 200'000'000);
  EXPECT_GE(fired, 2);  // events keep running during the wait
}

TEST(WaitSeconds, AHandlerMayWaitInsideAWait) {
  forms::clock::Scoped realClock(false);
  bool innerDone = false;
  QTimer::singleShot(0, [&] {
    forms::WaitSeconds(0.05);
    innerDone = true;
  });
  forms::WaitSeconds(0.1);
  EXPECT_TRUE(innerDone);
}

// On the tests' clock a wait takes no real time: it moves the clock on by its
// length, and the timers due within it tick in the order of their times, a
// periodic one as often as its interval fits.
TEST(TestClock, AWaitFiresTheTimersDueInItInOrder) {
  forms::clock::Scoped testClock(true);
  QStringList log;
  const qint64 start = forms::clock::nowMs();
  auto at = [&] { return forms::clock::nowMs() - start; };
  forms::Timer slow, fast, later;
  QObject::connect(&slow, &forms::Timer::Tick, [&] { log << QString("slow@%1").arg(at()); });
  QObject::connect(&fast, &forms::Timer::Tick, [&] { log << QString("fast@%1").arg(at()); });
  QObject::connect(&later, &forms::Timer::Tick, [&] { log << "later"; });
  slow.setInterval(250);
  fast.setInterval(100);
  later.setInterval(1000);
  QElapsedTimer real;
  real.start();
  forms::WaitSeconds(0.3);
  EXPECT_LT(real.elapsed(), 250);
  EXPECT_EQ(log, (QStringList{"fast@100", "fast@200", "slow@250", "fast@300"}));
  EXPECT_EQ(at(), 300);
  EXPECT_TRUE(later.isRunning());
  later.setEnabled(false);
  EXPECT_FALSE(later.isRunning());
}

// A timer that stops itself ticks once; setting the interval again restarts its
// count from now; a handler may wait inside the wait that fired it.
TEST(TestClock, OneShotsRestartsAndNestedWaits) {
  forms::clock::Scoped testClock(true);
  const qint64 start = forms::clock::nowMs();
  forms::Timer once, inner;
  int onceTicks = 0, innerTicks = 0;
  QObject::connect(&once, &forms::Timer::Tick, [&] {
    ++onceTicks;
    once.setEnabled(false);
    forms::WaitSeconds(0.1);  // the inner timer falls due within this wait
  });
  QObject::connect(&inner, &forms::Timer::Tick, [&] { ++innerTicks; });
  once.setInterval(10);
  forms::clock::advance(5);
  once.setInterval(10);  // counts again from 5
  forms::clock::advance(9);
  EXPECT_EQ(onceTicks, 0);
  inner.setInterval(60);
  forms::clock::advance(1);
  EXPECT_EQ(onceTicks, 1);
  EXPECT_EQ(innerTicks, 1);
  EXPECT_EQ(forms::clock::nowMs() - start, 115);
  forms::clock::advance(1000);
  EXPECT_EQ(onceTicks, 1);
}

}  // namespace
