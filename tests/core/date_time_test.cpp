#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "core/DateTime.h"

namespace {

TEST(AgeGeneration, DecadesAndHalves) {
  struct Case {
    int nowY, nowM, nowD, birthY, birthM, birthD;
    int decade, half;
  };
  const Case cases[] = {
      {2024, 5, 10, 1980, 5, 10, 4, 1},   // birthday today: 44
      {2024, 5, 9, 1980, 5, 10, 4, 1},    // the day before: 43
      {2024, 12, 31, 1975, 1, 1, 4, 2},   // 49
      {2025, 1, 1, 1975, 1, 1, 5, 1},     // 50
      {2024, 6, 1, 1979, 5, 31, 4, 2},    // 45
      {2024, 6, 1, 1979, 6, 2, 4, 1},     // 44
      {2024, 1, 1, 1919, 1, 1, 10, 2},    // 105: the last item of the combo
      {2024, 1, 1, 1914, 1, 1, 11, 1},    // 110
      {2024, 1, 1, 2024, 1, 2, -1, 2},    // a birthday in the future: -1
      {2024, 1, 1, 2024, 1, 1, 0, 1},
      {2024, 13, 40, 2000, 12, 1, 2, 1},  // dates are not checked
      {2024, 1, 1, 0, 0, 0, 202, 1},      // empty birth fields read 0
  };
  for (const Case& c : cases) {
    int16_t half = 0;
    EXPECT_EQ(GetAgeGeneration(c.nowY, c.nowM, c.nowD, c.birthY, c.birthM, c.birthD, half), c.decade)
        << c.birthY << "-" << c.birthM << "-" << c.birthD;
    EXPECT_EQ(half, c.half) << c.birthY << "-" << c.birthM << "-" << c.birthD;
  }
}

TEST(WaitSeconds, LetsWaitingEventsRunAndWaitsTheTimeOut) {
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  WaitSeconds(0);
  EXPECT_TRUE(ran);

  int fired = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
  timer.start(10);
  QElapsedTimer clock;
  clock.start();
  WaitSeconds(0.2);
  EXPECT_GE(clock.nsecsElapsed(), 200'000'000);
  EXPECT_GE(fired, 2);  // events keep running during the wait
}

TEST(WaitSeconds, AHandlerMayWaitInsideAWait) {
  bool innerDone = false;
  QTimer::singleShot(0, [&] {
    WaitSeconds(0.05);
    innerDone = true;
  });
  WaitSeconds(0.1);
  EXPECT_TRUE(innerDone);
}

}  // namespace
