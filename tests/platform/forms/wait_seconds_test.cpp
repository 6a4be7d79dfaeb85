// Waiting with the windows kept responsive: the wait returns once its time has
// passed, on a steady clock, and lets the event queue run meanwhile (at least
// once, also for 0).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/forms/Events.h"

namespace {

TEST(WaitSeconds, LetsWaitingEventsRunAndWaitsTheTimeOut) {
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
  bool innerDone = false;
  QTimer::singleShot(0, [&] {
    forms::WaitSeconds(0.05);
    innerDone = true;
  });
  forms::WaitSeconds(0.1);
  EXPECT_TRUE(innerDone);
}

}  // namespace
