/*
 * Prints a builder's progress lines. stage() says one line at once, and a thread the constructor
 * starts repeats the current stage and step whenever kQuietMilliseconds pass without a line.
 * stage, step and that thread share stage_, step_ and lastLine_ under mutex_. The destructor sets
 * stopping_, wakes the thread and joins it.
 */
#include "tools/progress/Progress.h"

#include <QElapsedTimer>
#include <chrono>

namespace builders {

namespace {

class RealClock : public ProgressClock {
 public:
  RealClock() { timer_.start(); }
  qint64 elapsed() const override { return timer_.elapsed(); }
  void sleep(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, qint64 ms) override {
    wake.wait_for(lock, std::chrono::milliseconds(ms));
  }

 private:
  QElapsedTimer timer_;
};

}  // namespace

Progress::Progress(bool on, const char* program, FILE* out, ProgressClock* clock)
    : on_(on),
      program_(program),
      out_(out),
      realClock_(clock ? nullptr : std::make_unique<RealClock>()),
      clock_(clock ? clock : realClock_.get()) {
  // Counting from construction makes the first repeated line wait a full quiet spell.
  lastLine_ = clock_->elapsed();
  if (on_) teller_ = std::thread([this] { keepTelling(); });
}

Progress::~Progress() {
  // When off, no thread was started, so there is nothing to stop.
  if (!teller_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  teller_.join();
}

void Progress::stage(const QString& what) {
  if (!on_) return;
  std::lock_guard lock(mutex_);
  stage_ = what;
  step_.clear();
  line(what);
}

void Progress::step(const QString& where) {
  if (!on_) return;
  std::lock_guard lock(mutex_);
  step_ = where;
}

void Progress::line(const QString& text) {
  lastLine_ = clock_->elapsed();
  fprintf(out_, "%s: [%3lld s] %s\n", program_, static_cast<long long>(lastLine_ / 1000),
          text.toUtf8().constData());
  fflush(out_);
}

// Says the stage again, with how far it has come, after each quiet spell.
void Progress::keepTelling() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // With lastLine_ at 2000 and the clock at 5000, this waits 9000 - 3000 = 6000 ms. An early
    // wake loops back and checks stopping_ and the wait again.
    const qint64 wait = kQuietMilliseconds - (clock_->elapsed() - lastLine_);
    if (wait > 0) {
      clock_->sleep(wake_, lock, wait);
      continue;
    }
    line(step_.isEmpty() ? QStringLiteral("still %1").arg(stage_)
                         : QStringLiteral("%1: %2").arg(stage_, step_));
  }
}

}  // namespace builders
