// Timer: Interval in milliseconds and Enabled; Tick (the Timer event) arrives
// on the user-interface thread between other handlers.
// Interval 0 keeps the timer idle. Setting Interval on a running timer, or
// enabling it, starts the count again. The timer counts on the windows' clock
// (platform/forms/Clock.h): real time in the program, the tests' own clock in
// the tests.
#pragma once

#include <QObject>
#include <QTimer>

#include "platform/forms/ClockTimers.h"

namespace forms {

class Timer : public QObject, private clock::detail::Due {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  ~Timer() override;

  int interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Whether a tick is pending.
  bool isRunning() const;

  // Every timer starts its count again on the clock now in use.
  static void restartAll();

 signals:
  void Tick();

 private:
  void restart();
  void fire() override;
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

}  // namespace forms
