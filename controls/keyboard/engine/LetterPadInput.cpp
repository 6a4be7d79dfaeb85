/*
 * Turns left presses, moves and releases on a letter pad into output text, around one pressed-key
 * record (shown_, pressedKey_, pressedSet_, pressedLabel_) that showPressed writes and showNormal
 * clears. press hit-tests and paints the key. move hands the point to dwellStep (no button, dwell
 * on) or to dragStep (left button, kana set). release sends either the drag-out cell or
 * currentLabel_. A dwell count armed in dwellStep ends in tick, which paints and sends
 * currentKey_; pressedLabel_ survives showNormal, and that is how dwell recognises the key it sent
 * last.
 */
#include "controls/keyboard/engine/LetterPadInput.h"

#include <QPointer>
#include <algorithm>

#include "controls/keyboard/engine/Dwell.h"
#include "platform/forms/HeldPress.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

namespace keyboard {

KeyRange rangeOf(int keySet) {
  if (keySet == kKanaSet) return kKanaKeys;
  if (keySet == kAbcSet) return kAbcKeys;
  return KeyRange{0, -1};
}

LetterPadInput::LetterPadInput(forms::PictureBox* pad, const KeyTable& keys, DragOutGrids& grids,
                               LetterPadPainter& painter, LetterPadHooks hooks, const char* dwellTimerName)
    : PadInput(pad, dwellTimerName),
      keys_(keys),
      grids_(grids),
      painter_(painter),
      hooks_(std::move(hooks)) {}

// The interval is read from the hook at every arm, so a changed setting takes effect on the next
// move; without the hook 0 is passed.
void LetterPadInput::arm() { PadInput::arm(hooks_.dwellInterval ? hooks_.dwellInterval() : 0); }

void LetterPadInput::send(const QString& text) {
  if (hooks_.output) hooks_.output(text);
}

void LetterPadInput::showPressed(int keySet, int key, const QString& label) {
  if (!rangeOf(keySet).contains(key)) return;
  // Example: dwell left key 3 shown pressed and a press lands on kana key 7. press calls
  // showNormal first, so shown_ is already false here and key 7 is painted.
  if (shown_) {
    if (keySet == kKanaSet) return;
    showNormal();
  }
  // The pad image is kept before painting, so showNormal can put the changed pixels back rather
  // than repaint.
  paintPressed([&] { painter_.paintKey(keySet, key, label, true); });
  shown_ = true;
  pressedKey_ = key;
  pressedSet_ = keySet;
  pressedLabel_ = label;
  disarm();
}

void LetterPadInput::showNormal() {
  if (!shown_) return;
  // The painter's normal look is used only when no snapshot is kept, and only for a key inside its
  // recorded set.
  if (!putBackBeforePress() && rangeOf(pressedSet_).contains(pressedKey_))
    painter_.paintKey(pressedSet_, pressedKey_, pressedLabel_, false);
  shown_ = false;
  disarm();
}

void LetterPadInput::forgetPressedKey() {
  shown_ = false;
  // After a full redraw the kept image shows the old layout; putting it back later would paint
  // stale pixels.
  dropBeforePress();
  pressedKey_ = kNoKey;
  pressedSet_ = 0;
  disarm();
}

void LetterPadInput::stopDwell() { disarm(); }

void LetterPadInput::pointerLeft() { disarm(); }

void LetterPadInput::press(int button, QPointF point) {
  const int ks = set();
  if (button != forms::vbLeftButton || (ks != kKanaSet && ks != kAbcSet)) return;
  disarm();
  // Reset before the hit test, so a press on no key leaves row class 0, no grid and no drag
  // decision.
  rowClass_ = 0;
  gridShown_ = false;
  dragDecided_ = false;
  if (hooks_.rowClass) *hooks_.rowClass = 0;
  const int key = hitDisc(keys_, rangeOf(ks), point, kHitRadius);
  if (key == kNoKey) {
    currentLabel_.clear();
    return;
  }
  pressPoint_ = point;
  rowClass_ = ks == kKanaSet ? kanaRowClass(point.y()) : abcRowClass(point.y());
  if (hooks_.rowClass) *hooks_.rowClass = int16_t(rowClass_);
  currentKey_ = key;
  currentLabel_ = keys_.label(key);
  // The clicked key becomes the one shown pressed (and the one dwell will not
  // repeat), also when dwell had left another key shown pressed.
  showNormal();
  showPressed(ks, key, currentLabel_);
}

void LetterPadInput::move(int buttons, QPointF point) {
  // Every move, with or without a button, stops the hooked timer.
  if (hooks_.stopOnMove) disarmTimer(*hooks_.stopOnMove);
  const bool dwell = hooks_.dwellOn && hooks_.dwellOn();
  // Only an exact button state counts: a move with the right button held does neither step.
  if (buttons == 0 && dwell) {
    dwellStep(point);
  } else if (buttons == forms::vbLeftButton && set() == kKanaSet) {
    dragStep(point);
  }
  if (hooks_.moved) hooks_.moved();
}

void LetterPadInput::dwellStep(QPointF point) {
  const int ks = set();
  if (gridShown_ || (ks != kKanaSet && ks != kAbcSet)) return;
  const int key = hitDisc(keys_, rangeOf(ks), point, kHitRadius);
  if (key == kNoKey) {
    // Off every key: nothing may fire for a key the pointer has left.
    if (shown_) {
      showNormal();
      // With the label cleared, dwell may fire again for the same key once the pointer has been
      // off every key.
      pressedLabel_.clear();
    }
    disarm();
    return;
  }
  currentKey_ = key;
  currentLabel_ = keys_.label(key);
  // Labels are compared, not key numbers. Example: dwell sent "か". Moving back onto か only
  // disarms, while moving onto き paints か normal and arms for き.
  if (pressedLabel_.isEmpty() || pressedLabel_ != currentLabel_) {
    showNormal();
    arm();
  } else {
    // The key sent last does not repeat; a count armed for another key must
    // not fire for this one.
    disarm();
  }
}

void LetterPadInput::dragStep(QPointF point) {
  if (dragDecided_) return;
  // Only the horizontal distance decides. dx = 25 opens the right grid, dx = -25 the left one, and
  // a purely vertical drag never decides.
  const double dx = point.x() - pressPoint_.x();
  DragGrid opened = DragGrid::None;
  if (dx > kDragDistance) {
    opened = grids_.openRight(rowClass_, currentLabel_, pressPoint_);
  } else if (dx < -kDragDistance) {
    opened = grids_.openLeft(rowClass_, currentLabel_, hooks_.katakana && hooks_.katakana(), pressPoint_);
  } else {
    return;
  }
  // Set even when no grid opened, so each press gets one attempt.
  dragDecided_ = true;
  // A finger that drags out a key's kana and rests on the one it picks holds
  // no press.
  forms::cancelHeldPress(pad_);
  if (opened != DragGrid::None) gridShown_ = true;
}

void LetterPadInput::release(int button, QPointF point) {
  if (button != forms::vbLeftButton) return;
  // The output hook may destroy this object, so no member is touched after a send unless the
  // pointer is still alive.
  QPointer<LetterPadInput> alive(this);
  const int ks = set();
  if (ks == kKanaSet && gridShown_) {
    // A release outside every cell sends nothing, but the grids are still hidden.
    if (const std::optional<QString> cell = grids_.cellAt(point)) send(*cell);
    if (!alive) return;
    grids_.hideAll();
    showNormal();
    gridShown_ = false;
    pressedLabel_.clear();
  } else if (ks == kKanaSet || ks == kAbcSet) {
    send(currentLabel_);
    if (!alive) return;
    showNormal();
  }
  // Also cleared for an inert key set, so no grid state carries into the next press.
  gridShown_ = false;
}

void LetterPadInput::tick() {
  // Disarming first makes each count fire once. showNormal then showPressed make the dwell key the
  // recorded one, and its label then blocks a repeat.
  disarm();
  const int ks = set();
  if (!rangeOf(ks).contains(currentKey_)) return;
  showNormal();
  showPressed(ks, currentKey_, currentLabel_);
  send(currentLabel_);
}

}  // namespace keyboard
