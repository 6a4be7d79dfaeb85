// What a data builder is doing as it goes, on the standard error: a line as each
// stage begins and, while a stage runs, a line at least every ten seconds with
// how far it has come, so that the minutes of a build (the national address
// files, the name file, the single-kanji file) are never a silence a user could
// take for a hang. The full report still goes where the builder writes it.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace builders {

class Progress {
 public:
  // Silent unless `on`: the test data sets are built quietly. Each line starts
  // with `program` (the builder's name).
  Progress(bool on, const char* program);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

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
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  QString stage_, step_;
  QElapsedTimer sinceStart_, sinceLine_;
  std::thread teller_;
};

}  // namespace builders
