// What a data builder is doing as it goes, on the standard error: a line as each
// stage begins and, while a stage runs, a line at least every ten seconds with
// how far it has come, so that the minutes of a build (the national address
// files, the name file, the single-kanji file) are never a silence a user could
// take for a hang. The full report still goes where the builder writes it.
#pragma once

#include <QString>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

namespace builders {

// The time the lines are told by: the real clock in a build; a test moves its own.
class ProgressClock {
 public:
  virtual ~ProgressClock() = default;
  // Milliseconds since the clock began.
  virtual qint64 elapsed() const = 0;
  // Waits on `wake`, whose mutex `lock` holds, until it is woken or `ms`
  // milliseconds of this clock have passed.
  virtual void sleep(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, qint64 ms) = 0;
};

class Progress {
 public:
  // Silent unless `on`: the test data sets are built quietly. Each line starts
  // with `program` (the builder's name) and goes to `out`; the lines are timed
  // by `clock` (the real one when none is given; it must outlive the Progress).
  Progress(bool on, const char* program, FILE* out = stderr, ProgressClock* clock = nullptr);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // A line at least this often while a stage runs: ten seconds, with a second
  // to spare for a busy machine.
  static constexpr qint64 kQuietMilliseconds = 9000;

  // A stage begins: one line, with the seconds since the build began.
  void stage(const QString& what);
  // How far the stage has come (「3 of 47 prefectures done, typing 岩手県」). Told
  // as often as the work likes; it is said only after some seconds without a line.
  void step(const QString& where);

 private:
  void line(const QString& text);  // with mutex_ held
  void keepTelling();

  const bool on_;
  const char* const program_;
  FILE* const out_;
  std::unique_ptr<ProgressClock> realClock_;
  ProgressClock* const clock_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  QString stage_, step_;
  qint64 lastLine_ = 0;  // when the last line was said, on clock_
  std::thread teller_;
};

}  // namespace builders
