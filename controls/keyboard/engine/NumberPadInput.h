// Pointer input on a number pad: a left press on a key paints it pressed and
// sends its label at once; the release paints it normal and sends nothing. With
// dwell input on, a key also fires once when the pointer rests on it for the
// dwell interval.
//
// Rules:
// - Press area: the open box of half size 90 x 70 around the key's centre (the
//   key's face without its edges); dwell area: the open disc of radius 80.
// - One key at a time is recorded as painted pressed (pressedKey, kNoKey when
//   none); pressKey does nothing while one is.
// - With dwell on, a left press sends only the key that the last dwell tick
//   recorded; any other key is left to the dwell tick (nothing is painted).
// - Release: the key actually shown pressed is shown normal, wherever the
//   press landed (also after a press that hit no key): the pixels its pressed
//   painting changed are put back, so it looks exactly as before the press.
// - Dwell (no button): each move stops the count and arms it again for the key
//   under the pointer, unless that key is the one shown pressed; off every key,
//   or out of the pad, the shown key is painted normal and the count stops. The
//   tick sends the key it was armed for, once. Switching dwell off (stopDwell)
//   stops the count.
#pragma once

#include <QString>
#include <functional>

#include "controls/keyboard/engine/KeyTable.h"
#include "controls/keyboard/engine/PadInput.h"

namespace keyboard {

// Paints one key of a number pad, its face and the table's label, pressed or in
// its single-key normal look (used only where the pad before the press is not
// kept).
class NumberPadPainter {
 public:
  virtual ~NumberPadPainter() = default;
  virtual void paintKey(int key, bool pressed) = 0;
};

struct NumberPadHooks {
  std::function<bool()> dwellOn;
  std::function<int()> dwellInterval;          // milliseconds
  std::function<void(const QString&)> output;  // the keyboard's output event
  std::function<void()> moved;                 // after every pointer move over the pad (may be empty)
  forms::Timer* stopOnMove = nullptr;  // a timer every move over the pad stops (the function buttons')
};

class NumberPadInput : public PadInput {
  Q_OBJECT
 public:
  static constexpr double kPressHalfWidth = 90;
  static constexpr double kPressHalfHeight = 70;
  static constexpr double kDwellRadius = 80;

  // Connects to `pad`'s left-button press and release, its moves and its leave
  // event; the dwell timer is made here as a child named `dwellTimerName`.
  NumberPadInput(forms::PictureBox* pad, const KeyTable& keys, NumberPadPainter& painter,
                 NumberPadHooks hooks, const char* dwellTimerName = "mnTimer1");

  void press(int button, QPointF point) override;
  void move(int buttons, QPointF point) override;
  void release(int button, QPointF point) override;
  void tick() override;
  void pointerLeft() override;
  // Dwell input was switched off: the count stops and a key that dwell left
  // shown pressed is painted normal.
  void stopDwell();

  // Paints `key` pressed and sends its label (see the rules above).
  void pressKey(int key);
  // Shows the key shown pressed normal and clears the record.
  void showNormal();
  // The whole pad was drawn anew, every key normal: a key still recorded as
  // pressed goes back to that drawing when it is shown normal.
  void padRedrawn();

  bool keyShownPressed() const { return pressedKey_ != kNoKey; }
  int pressedKey() const { return pressedKey_; }
  int foundKey() const { return foundKey_; }
  QString dwellLabel() const { return dwellLabel_; }

 private:
  void arm();

  const KeyTable& keys_;
  NumberPadPainter& painter_;
  NumberPadHooks hooks_;
  int foundKey_ = kNoKey;
  int pressedKey_ = kNoKey;
  QString dwellLabel_;
};

}  // namespace keyboard
