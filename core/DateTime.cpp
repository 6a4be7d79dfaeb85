#include "core/DateTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cmath>

void WaitSeconds(double Seconds) {
  QElapsedTimer clock;
  clock.start();
  const bool hasLoop = QCoreApplication::instance() != nullptr;
  for (;;) {
    if (hasLoop) QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double remaining = Seconds - static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (remaining < 0) return;
    // Sleep in the event loop until the time is up, waking for every event.
    const int ms = static_cast<int>(std::ceil(remaining * 1000.0));
    if (hasLoop) {
      QEventLoop loop;
      QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
      loop.exec();
    } else {
      QThread::msleep(static_cast<unsigned long>(ms));
    }
  }
}

int32_t GetAgeGeneration(double NowY, double NowM, double NowD, double BirthY, double BirthM,
                         double BirthD, int16_t& Half) {
  const int reached = (NowM > BirthM || (NowM == BirthM && NowD >= BirthD)) ? 1 : 0;
  const double age = NowY - BirthY - 1 + reached;
  const double decade = std::floor(age / 10.0);
  const double rest = age - 10 * decade;
  Half = rest < 5 ? 1 : 2;
  return static_cast<int32_t>(decade);
}
