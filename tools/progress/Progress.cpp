#include "tools/progress/Progress.h"

#include <chrono>
#include <cstdio>

namespace builders {

namespace {
// A line at least every ten seconds while a stage runs, with a second to spare
// for a busy machine.
constexpr qint64 kQuietMilliseconds = 9000;
}  // namespace

Progress::Progress(bool on, const char* program) : on_(on), program_(program) {
  sinceStart_.start();
  sinceLine_.start();
  if (on_) teller_ = std::thread([this] { keepTelling(); });
}

Progress::~Progress() {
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
  sinceLine_.restart();
  fprintf(stderr, "%s: [%3lld s] %s\n", program_, static_cast<long long>(sinceStart_.elapsed() / 1000),
          text.toUtf8().constData());
  fflush(stderr);
}

// Says the stage again, with how far it has come, after each quiet spell.
void Progress::keepTelling() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    const qint64 wait = kQuietMilliseconds - sinceLine_.elapsed();
    if (wait > 0) {
      wake_.wait_for(lock, std::chrono::milliseconds(wait));
      continue;
    }
    line(step_.isEmpty() ? QStringLiteral("still %1").arg(stage_)
                         : QStringLiteral("%1: %2").arg(stage_, step_));
  }
}

}  // namespace builders
