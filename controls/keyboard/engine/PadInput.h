// What the pointer input of every pad shares: the pad's press, move and release
// signals routed to the handlers, the pointer leaving the pad (or going onto a
// child control of the pad, such as a button standing on it), the pad's dwell
// timer, and the key shown pressed put back as it was before the press.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <functional>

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

  // A key is painted pressed by `paint`, and the pixels that painting changes
  // are kept: showing the key normal again puts them back, so that a key looks
  // after its press exactly as before it, whatever look a single key's painter
  // would give it.
  void paintPressed(const std::function<void()>& paint);
  // Puts back what the pressed painting changed; false when nothing is kept.
  bool putBackBeforePress();
  // The pad as it shows now is what the key shown pressed goes back to (a full
  // redraw painted every key normal under it).
  void keepPadAsBeforePress();
  void dropBeforePress();

  forms::PictureBox* pad_;
  forms::Timer* dwellTimer_;

 private:
  QImage beforePress_;  // the pad before the key shown pressed was painted so
  QRect pressedArea_;   // where painting it pressed changed the pad
};

}  // namespace keyboard
