/*
 * Drives a number pad. A press hit-tests a box around each key, and pressKey paints that key and
 * sends its label at once; the release only paints it normal. With dwell on, moves arm the timer
 * for the disc-hit key kept in foundKey_. tick stores that key's label in dwellLabel_ and calls
 * pressKey, which under dwell sends only that label. pressedKey_ is the single pressed record:
 * pressKey refuses while it is set, and showNormal clears it.
 */
#include "controls/keyboard/engine/NumberPadInput.h"

#include <QPointer>

#include "controls/keyboard/engine/Dwell.h"
#include "platform/forms/PictureBox.h"

namespace keyboard {

namespace {
constexpr KeyRange kNumPadKeys{0, kNumPadTableSize - 1};
}

NumberPadInput::NumberPadInput(forms::PictureBox* pad, const KeyTable& keys, NumberPadPainter& painter,
                               NumberPadHooks hooks, const char* dwellTimerName)
    : PadInput(pad, dwellTimerName), keys_(keys), painter_(painter), hooks_(std::move(hooks)) {}

void NumberPadInput::arm() { PadInput::arm(hooks_.dwellInterval ? hooks_.dwellInterval() : 0); }

void NumberPadInput::pressKey(int key) {
  if (!kNumPadKeys.contains(key) || pressedKey_ != kNoKey) return;
  const QString label = keys_.label(key);
  // Example: a dwell tick recorded "5". A left press on "7" returns without painting, while a
  // press on "5" sends.
  if (hooks_.dwellOn && hooks_.dwellOn() && dwellLabel_ != label) return;
  paintPressed([&] { painter_.paintKey(key, true); });
  QPointer<NumberPadInput> alive(this);
  if (hooks_.output) hooks_.output(label);
  // pressedKey_ is set only after the output returns, and only if this object still exists.
  if (!alive) return;
  pressedKey_ = key;
  disarm();
}

void NumberPadInput::showNormal() {
  if (pressedKey_ == kNoKey) return;
  // The painter's normal look is used only when no snapshot is kept.
  if (!putBackBeforePress()) painter_.paintKey(pressedKey_, false);
  pressedKey_ = kNoKey;
  disarm();
}

// The new drawing becomes the snapshot, so putting it back shows the redrawn pad.
void NumberPadInput::padRedrawn() { keepPadAsBeforePress(); }

void NumberPadInput::stopDwell() {
  showNormal();
  disarm();
}

void NumberPadInput::pointerLeft() {
  // With dwell off, leaving the pad changes nothing; a key pressed by the left button stays
  // pressed until its release.
  if (!(hooks_.dwellOn && hooks_.dwellOn())) return;
  showNormal();
  disarm();
  foundKey_ = kNoKey;
}

void NumberPadInput::press(int button, QPointF point) {
  if (button != forms::vbLeftButton) return;
  foundKey_ = hitBox(keys_, kNumPadKeys, point, kPressHalfWidth, kPressHalfHeight);
  pressKey(foundKey_);
}

void NumberPadInput::release(int button, QPointF) {
  if (button == forms::vbLeftButton) showNormal();
}

void NumberPadInput::move(int buttons, QPointF point) {
  if (hooks_.stopOnMove) disarmTimer(*hooks_.stopOnMove);
  if (buttons == 0 && hooks_.dwellOn && hooks_.dwellOn()) {
    // Stopping on every move makes the count measure how long the pointer rests.
    disarm();
    const int key = hitDisc(keys_, kNumPadKeys, point, kDwellRadius);
    if (key != kNoKey) {
      foundKey_ = key;
      // Resting on the key already shown pressed arms nothing, so it does not repeat.
      if (pressedKey_ != key) {
        showNormal();
        arm();
      }
    } else {
      showNormal();
      disarm();
      foundKey_ = kNoKey;
    }
  }
  if (hooks_.moved) hooks_.moved();
}

void NumberPadInput::tick() {
  disarm();
  // After the pointer left every key, foundKey_ is kNoKey and the tick does nothing.
  if (!kNumPadKeys.contains(foundKey_)) return;
  dwellLabel_ = keys_.label(foundKey_);
  pressKey(foundKey_);
}

}  // namespace keyboard
