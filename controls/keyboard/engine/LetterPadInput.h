// Pointer input on a letter pad: a left press paints the key under the pointer
// pressed, the release sends its label (or, after a sideways drag, the drag-out
// cell under the pointer); with dwell input on, a key fires once when the
// pointer rests on it for the dwell interval.
//
// The engine keeps the pressed-key record (which key is painted pressed, with
// which label) and the dwell timer; the keyboard supplies its painter, its key
// table and its settings through hooks. The pad's MouseDown/MouseMove/MouseUp
// are connected here; only the left button and button-less moves act. Right
// button (push-in) handling stays with the keyboard.
//
// Rules:
// - Hit test: the first key of the shown set (kana 0-76, letters 100-138) whose
//   centre lies less than 33 units from the pointer.
// - Press: row class from the press's Y (kanaRowClass/abcRowClass), key painted
//   pressed (a key that dwell left shown pressed is painted normal first). A
//   press that hits no key paints nothing and its release sends "". A press
//   ends a pending dwell.
// - Drag (kana keys, left button): the first sideways excursion of more than 20
//   units decides once per press; it may open a drag-out grid (DragOutGrids).
// - Release: with a grid open, the text of the open grid's cell drawn under the
//   pointer, nothing outside its cells; otherwise the pressed key's label. Then
//   the grids are hidden and the key painted normal. One release, at most one output.
// - Dwell (no button, dwell on, no grid open): a move onto a key arms the timer
//   for it (each move restarts the count); the tick paints it pressed and sends
//   it once. The key last sent (by a click or by dwell) is not sent again by
//   dwell until another key is sent. Moving off every key or out of the pad, or
//   onto the key last sent, disarms the timer; so does switching dwell off
//   (stopDwell) and a full redraw (forgetPressedKey).
// - Only one key is recorded as painted pressed; showing it normal puts back
//   the pixels its pressed painting changed, so the pad looks exactly as before
//   the press; nothing when no key is shown pressed.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "controls/keyboard/engine/DragOutGrids.h"
#include "controls/keyboard/engine/KeyTable.h"
#include "controls/keyboard/engine/PadInput.h"

namespace keyboard {

// Key sets of a letter pad (the keyboard's KeyBoardType).
enum KeySet { kKanaSet = 1, kAbcSet = 2 };
KeyRange rangeOf(int keySet);  // kana or ABC; an empty range for any other value

// Paints one key of a letter pad: its dot and its label, in the pressed or in the
// normal single-key look of its class. Nothing else.
class LetterPadPainter {
 public:
  virtual ~LetterPadPainter() = default;
  virtual void paintKey(int keySet, int key, const QString& label, bool pressed) = 0;
};

struct LetterPadHooks {
  std::function<int()> keySet;                 // 1 kana, 2 ABC; any other value makes the pad inert
  std::function<bool()> dwellOn;               // dwell input on this pad
  std::function<int()> dwellInterval;          // milliseconds
  std::function<bool()> katakana;              // katakana input: フ offers its left grid
  std::function<void(const QString&)> output;  // the keyboard's output event
  std::function<void()> moved;                 // after every pointer move over the pad (may be empty)
  forms::Timer* stopOnMove = nullptr;          // a timer every move over the pad stops (may be null)
  int16_t* rowClass = nullptr;                 // where the row class of a press is published (may be null)
};

class LetterPadInput : public PadInput {
  Q_OBJECT
 public:
  static constexpr double kHitRadius = 33;
  static constexpr double kDragDistance = 20;

  // Connects to `pad`'s pointer signals and to its leave event. The dwell timer
  // is made here, as a child named `dwellTimerName`.
  LetterPadInput(forms::PictureBox* pad, const KeyTable& keys, DragOutGrids& grids, LetterPadPainter& painter,
                 LetterPadHooks hooks, const char* dwellTimerName = "mkTimer1");

  // The pointer handlers (connected to the pad) and the dwell tick.
  void press(int button, QPointF point) override;
  void move(int buttons, QPointF point) override;
  void release(int button, QPointF point) override;
  void tick() override;
  void pointerLeft() override;
  // Dwell input was switched off: an armed timer stops.
  void stopDwell();
  // A full redraw painted every key normal: the record of the pressed key is
  // cleared (so no later repaint paints a key of another set), and dwell is
  // disarmed. The label sent last is kept: dwell does not repeat it.
  void forgetPressedKey();

  // Paints `key` pressed with `label` and records it; a kana key is not painted
  // while another key is shown pressed (an ABC key first repaints that one).
  void showPressed(int keySet, int key, const QString& label);
  // Shows the key recorded as pressed as it was before it was painted pressed
  // (nothing when none is).
  void showNormal();

  // State, for the keyboard and its tests.
  bool keyShownPressed() const { return shown_; }
  int pressedKey() const { return pressedKey_; }
  QString pressedLabel() const { return pressedLabel_; }
  int currentKey() const { return currentKey_; }
  QString currentLabel() const { return currentLabel_; }
  bool gridShown() const { return gridShown_; }
  QPointF pressPoint() const { return pressPoint_; }

 private:
  void arm();
  void dwellStep(QPointF point);
  void dragStep(QPointF point);
  int set() const { return hooks_.keySet ? hooks_.keySet() : 0; }
  void send(const QString& text);

  const KeyTable& keys_;
  DragOutGrids& grids_;
  LetterPadPainter& painter_;
  LetterPadHooks hooks_;

  QPointF pressPoint_;
  int currentKey_ = 0;
  QString currentLabel_;
  bool shown_ = false;
  int pressedKey_ = kNoKey;
  int pressedSet_ = 0;
  QString pressedLabel_;
  bool gridShown_ = false;
  bool dragDecided_ = false;
  int rowClass_ = 0;
};

}  // namespace keyboard
