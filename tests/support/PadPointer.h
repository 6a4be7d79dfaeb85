// Drives a keyboard as the user does: Qt mouse events on its key surface at
// points given in the surface's user units, on its buttons, and the pointer
// coming onto and leaving them. Reads back what the surface shows.
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Units.h"

namespace padtest {

inline void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class PadPointer {
 public:
  explicit PadPointer(forms::PictureBox* pad) : pad_(pad) {}

  QPointF pixels(float x, float y) const { return pad_->unitsToPixels(QPointF(x, y)); }
  QPointF units(QPointF pixels) const { return pad_->pixelsToUnits(pixels); }

  void press(float x, float y, Qt::MouseButton button = Qt::LeftButton) {
    mouse(pad_, QEvent::MouseButtonPress, pixels(x, y), button, button);
  }
  // A move with the buttons held (none for dwell input).
  void move(float x, float y, Qt::MouseButtons held = Qt::NoButton) {
    mouse(pad_, QEvent::MouseMove, pixels(x, y), Qt::NoButton, held);
  }
  void release(float x, float y, Qt::MouseButton button = Qt::LeftButton) {
    mouse(pad_, QEvent::MouseButtonRelease, pixels(x, y), button, Qt::NoButton);
  }
  void tap(float x, float y) {
    press(x, y);
    release(x, y);
  }
  // Press at one point, drag with the left button through the others, release
  // at the last.
  void drag(QPointF from, std::initializer_list<QPointF> through) {
    press(float(from.x()), float(from.y()));
    QPointF last = from;
    for (QPointF p : through) {
      move(float(p.x()), float(p.y()), Qt::LeftButton);
      last = p;
    }
    release(float(last.x()), float(last.y()));
  }
  void leave() {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(pad_, &e);
  }

  // The colour the surface shows at a point in user units, offset by a number
  // of pixels (0xBBGGRR).
  int64_t colourAt(double x, double y, QPointF offsetPixels = {}) const {
    const QPointF p = pad_->toDevice(QPointF(x, y)) + offsetPixels;
    const QRgb c = pad_->image().pixel(p.toPoint());
    return int64_t(qRed(c)) | int64_t(qGreen(c)) << 8 | int64_t(qBlue(c)) << 16;
  }

 private:
  forms::PictureBox* pad_;
};

// The pointer comes onto a button, presses and releases it, leaves it.
inline void enter(QWidget* button) {
  const QPointF at(button->width() / 2.0, button->height() / 2.0);
  QEnterEvent e(at, at, button->mapToGlobal(at));
  QApplication::sendEvent(button, &e);
}
inline void leave(QWidget* button) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(button, &e);
}
inline void pressButton(QWidget* button) {
  const QPointF at(button->width() / 2.0, button->height() / 2.0);
  mouse(button, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
inline void releaseButton(QWidget* button) {
  const QPointF at(button->width() / 2.0, button->height() / 2.0);
  mouse(button, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}
inline void clickButton(QWidget* button) {
  pressButton(button);
  releaseButton(button);
}

// The dwell interval has passed: the timer's tick arrives, if it is counting.
inline bool elapse(forms::Timer* timer) {
  if (!timer->isRunning()) return false;
  emit timer->Tick();
  return true;
}

}  // namespace padtest
