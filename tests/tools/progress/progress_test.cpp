// A data builder's progress on the standard error: a line as each stage begins
// and, while a stage runs, one at least every ten seconds with how far it has
// come, so that a long build is never a silence. Timed on the test's clock.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tools/progress/Progress.h"

namespace {

// A clock the test moves: the teller sleeps until the clock is moved.
class TestClock : public builders::ProgressClock {
 public:
  qint64 elapsed() const override { return now_; }
  void sleep(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, qint64) override {
    mutex_ = lock.mutex();
    wake_ = &wake;
    ++sleeps_;
    wake.wait(lock);
  }
  // Until the teller has gone to sleep `n` times in all (it looked at the
  // clock in between); false when it never does.
  bool sleptTimes(int n) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (sleeps_ < n)
      if (std::chrono::steady_clock::now() > giveUp)
        return false;
      else
        std::this_thread::yield();
    return true;
  }
  // The clock a second on; the teller looks at it and goes back to sleep.
  bool tick() {
    const int slept = sleeps_;
    {
      std::lock_guard lock(*mutex_);
      now_ += 1000;
    }
    wake_->notify_all();
    return sleptTimes(slept + 1);
  }
  qint64 seconds() const { return now_ / 1000; }

 private:
  std::atomic<qint64> now_{0};
  std::atomic<int> sleeps_{0};
  std::mutex* mutex_ = nullptr;
  std::condition_variable* wake_ = nullptr;
};

// What the builder said, line by line.
class Said {
 public:
  Said() : file_(open_memstream(&buffer_, &size_)) {}
  ~Said() {
    fclose(file_);
    free(buffer_);
  }
  FILE* file() const { return file_; }
  QStringList lines() const {
    return QString::fromUtf8(buffer_, qsizetype(size_)).split(u'\n', Qt::SkipEmptyParts);
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  FILE* file_;
};

// The seconds a line was said at ("make_x: [ 19 s] ...").
int secondsOf(const QString& line) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^make_x: \\[ *(\\d+) s\\] ")).match(line);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A minute of a stage, its steps told every second from the 20th: a line at
// least every ten seconds, each saying the stage and, once told, its step; and
// none sooner than the builder's quiet spell, so that a step told every second
// is not said every second. A new stage is said at once.
TEST(BuilderProgress, ALineAtLeastEveryTenSecondsWhileAStageRuns) {
  TestClock clock;
  Said said;
  {
    builders::Progress progress(true, "make_x", said.file(), &clock);
    ASSERT_TRUE(clock.sleptTimes(1));
    progress.stage(QStringLiteral("reading"));
    for (int s = 1; s <= 60; ++s) {
      if (s >= 20) progress.step(QStringLiteral("row %1").arg(s));
      ASSERT_TRUE(clock.tick()) << "second " << s;
    }
    progress.stage(QStringLiteral("writing"));
    for (int s = 61; s <= 75; ++s) ASSERT_TRUE(clock.tick());
  }
  const QStringList lines = said.lines();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.first(), "make_x: [  0 s] reading");
  int last = 0;
  for (const QString& line : lines.mid(1)) {
    SCOPED_TRACE(line.toStdString());
    const int at = secondsOf(line);
    ASSERT_GE(at, 0);
    EXPECT_LE(at - last, 10);
    if (line.endsWith(u"] writing")) {
      EXPECT_EQ(at, 60);
    } else {
      EXPECT_GE(at - last, 9);
      const QString text = line.section(QStringLiteral("] "), 1);
      if (at < 20)
        EXPECT_EQ(text, "still reading");
      else if (at < 60)
        EXPECT_EQ(text, QStringLiteral("reading: row %1").arg(at));
      else
        EXPECT_EQ(text, "still writing");
    }
    last = at;
  }
  EXPECT_GE(75 - last, 0);
  EXPECT_LE(75 - last, 10);
  EXPECT_TRUE(lines.contains(QStringLiteral("make_x: [ 60 s] writing"))) << lines.join(u'\n').toStdString();
}

// The test data sets are built quietly: nothing is said.
TEST(BuilderProgress, SilentWhenOff) {
  TestClock clock;
  Said said;
  {
    builders::Progress progress(false, "make_x", said.file(), &clock);
    progress.stage(QStringLiteral("reading"));
    progress.step(QStringLiteral("row 1"));
  }
  EXPECT_TRUE(said.lines().isEmpty());
}

}  // namespace
