#include "platform/forms/Events.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "platform/forms/Clock.h"

namespace forms {

namespace {

int waitDepth = 0;

// The events of the queue but the user's input, which stays queued.
constexpr auto kNoUserInput = QEventLoop::AllEvents | QEventLoop::ExcludeUserInputEvents;

void runQueueWithoutInput() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(kNoUserInput);
}

// Marks a wait as under way; a wait of half a second or more shows the busy
// pointer over every window, so that the user sees why a click waits.
class WaitScope {
 public:
  explicit WaitScope(double seconds) : busyPointer_(seconds >= 0.5 && qobject_cast<QGuiApplication*>(qApp)) {
    ++waitDepth;
    if (busyPointer_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~WaitScope() {
    if (busyPointer_) QGuiApplication::restoreOverrideCursor();
    --waitDepth;
  }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;

 private:
  bool busyPointer_;
};

}  // namespace

void doEvents() {
  // Inside a wait the user's input stays held back, whoever runs the queue.
  if (waitDepth > 0) {
    runQueueWithoutInput();
    return;
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool inWait() { return waitDepth > 0; }

void WaitSeconds(double seconds) {
  WaitScope scope(seconds);
  if (seconds <= 0) {
    runQueueWithoutInput();
    return;
  }
  if (clock::isTestClock()) {
    // The tests' clock: the time passes at once, with every timer due in it.
    runQueueWithoutInput();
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
    if (loop.exec(kNoUserInput) != 0) return;
  }
  runQueueWithoutInput();
}

}  // namespace forms
