// The click rule of the controls and of a window's background: a release
// inside the control after a press on it is a Click. A double-click's second
// press is a press too. Each control keeps one ClickRule and tells it its
// presses and releases; a control whose pointer events are the signals
// MouseDown, MouseMove and MouseUp (button, shift, x, y) and Click hands it
// the Qt events whole, with the point in its own units.
#pragma once

#include <QMouseEvent>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include "platform/forms/Control.h"

namespace forms {

class ClickRule {
 public:
  void press() { pressed_ = true; }
  // At a release on `control`: raises MouseUp by `mouseUp`, then Click by
  // `click` when the control was pressed, still exists and the release lies
  // inside it. The handlers may destroy the control (and this rule with it).
  template <class MouseUp, class Click>
  void release(QWidget& control, const QMouseEvent& event, MouseUp mouseUp, Click click) {
    QPointer<QWidget> guard(&control);
    const bool wasPressed = pressed_;
    pressed_ = false;
    const QPoint inside = event.position().toPoint();
    mouseUp();
    if (guard && wasPressed && control.rect().contains(inside)) click();
  }

  // The same for a control C with the pointer signals, `at` being the event's
  // point in the control's units: MouseDown at a press, MouseMove (with the
  // buttons held) at a move, MouseUp and maybe Click at a release.
  template <class C>
  void press(C& control, const QMouseEvent& event, QPointF at) {
    press();
    emit control.MouseDown(buttonOf(event.button()), shiftOf(event.modifiers()), float(at.x()),
                           float(at.y()));
  }
  template <class C>
  static void move(C& control, const QMouseEvent& event, QPointF at) {
    emit control.MouseMove(buttonsOf(event.buttons()), shiftOf(event.modifiers()), float(at.x()),
                           float(at.y()));
  }
  // A double click: DblClick, its second press being a press.
  template <class C>
  void doubleClick(C& control) {
    press();
    emit control.DblClick();
  }
  template <class C>
  void release(C& control, const QMouseEvent& event, QPointF at) {
    release(
        control, event,
        [&] {
          emit control.MouseUp(buttonOf(event.button()), shiftOf(event.modifiers()), float(at.x()),
                               float(at.y()));
        },
        [&] { emit control.Click(); });
  }

 private:
  bool pressed_ = false;
};

}  // namespace forms
