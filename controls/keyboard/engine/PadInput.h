// What the pointer input of every pad shares: the pad's press, move and release
// signals routed to the handlers, the pointer leaving the pad (or going onto a
// child control of the pad, such as a button standing on it), and the pad's
// dwell timer.
#pragma once

#include <QObject>
#include <QPointF>

namespace forms {
class PictureBox;
class Timer;
}  // namespace forms

namespace keyboard {

class PadInput : public QObject {
  Q_OBJECT
 public:
  // Connects to `pad` and makes the dwell timer as a child named `dwellTimerName`.
  PadInput(forms::PictureBox* pad, const char* dwellTimerName);

  virtual void press(int button, QPointF point) = 0;
  virtual void move(int buttons, QPointF point) = 0;
  virtual void release(int button, QPointF point) = 0;
  virtual void tick() = 0;
  // The pointer left the pad, or went onto one of the pad's own child controls.
  virtual void pointerLeft() = 0;

  forms::Timer* dwellTimer() const { return dwellTimer_; }
  bool dwellArmed() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void arm(int intervalMs);
  void disarm();

  forms::PictureBox* pad_;
  forms::Timer* dwellTimer_;
};

}  // namespace keyboard
