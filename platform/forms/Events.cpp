#include "platform/forms/Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/forms/Clock.h"

namespace forms {

void DoEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitSeconds(double seconds) {
  if (seconds <= 0) {
    DoEvents();
    return;
  }
  if (clock::isTestClock()) {
    // The tests' clock: the time passes at once, with every timer due in it.
    DoEvents();
    clock::advance(qint64(seconds * 1000.0 + 0.5));
    return;
  }
  // A nested loop that wakes for every event and ends when the time is up;
  // the monotonic clock does not jump at midnight.
  QElapsedTimer clock;
  clock.start();
  const qint64 total = qint64(seconds * 1000.0 + 0.5);
  while (true) {
    const qint64 left = total - clock.elapsed();
    if (left <= 0) break;
    QEventLoop loop;
    QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // A loop that ends at once: the program is ending.
    if (loop.exec() != 0) return;
  }
  DoEvents();
}

}  // namespace forms
