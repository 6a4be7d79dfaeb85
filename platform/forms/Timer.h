// Timer: Interval in milliseconds and Enabled; Tick (the Timer event) arrives
// on the user-interface thread between other handlers.
// Interval 0 keeps the timer idle. Setting Interval on a running timer, or
// enabling it, starts the count again.
#pragma once

#include <QObject>
#include <QTimer>

namespace forms {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);

  int interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Whether a tick is pending.
  bool isRunning() const { return timer_.isActive(); }

 signals:
  void Tick();

 private:
  void restart();
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

}  // namespace forms
