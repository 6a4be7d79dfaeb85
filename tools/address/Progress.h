// What the builder is doing as it goes, on the standard error: a line as each
// stage begins and, while a stage runs, a line every few seconds of quiet with
// how far it has come, so that the minutes of a national build are never a
// silence a user could take for a hang. The full report still goes to the
// standard output when the build is done.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace addressdata {

class Progress {
 public:
  // Silent unless `on`: the test data sets are built quietly.
  explicit Progress(bool on);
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
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  QString stage_, step_;
  QElapsedTimer sinceStart_, sinceLine_;
  std::thread teller_;
};

}  // namespace addressdata
