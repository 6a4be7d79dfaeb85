// What the large-key keyboard and the number keypad have in common beyond the
// keyboard engine: their bold captioned buttons and labels, the bevel frame of
// their key surfaces, and the control's own properties: dwell input
// (MoveKeyInput, KeyInterval), the undo and redo buttons that the host enables
// (EnableReturnCmd, EnableFowordCmd), the five function buttons and the output
// event OutputChr.
//
// Function buttons, by number:
//   1 "BS"  ← (delete before the caret)   2 "Del" → (delete after the caret)
//   3 "Fwd" 前へ (redo)                    4 "Clear" 消去
//   5 "Return" 戻す (undo)
#pragma once

#include <QWidget>
#include <array>

#include "controls/keyboard/engine/FunctionButtons.h"
#include "controls/keyboard/engine/KeyPainting.h"
#include "platform/automation/Control.h"

namespace forms {
class Command3D;
class Label;
class PictureBox;
}  // namespace forms

namespace keyboard {

// A bold 3-D button or label of the design (place and size in twips); labels
// centre their caption.
forms::Command3D* makeButton(QWidget* parent, const char* name, const char* caption, double left, double top,
                             double width, double height, double points, int64_t back, int64_t fore);
forms::Label* makeLabel(QWidget* parent, const char* name, const char* caption, double left, double top,
                        double width, double height, double points, int64_t back, int64_t fore);

// Draws the two-pixel bevel along the edges of a key surface (light left and
// top, dark bottom and right) and puts `scale` back in force.
void drawPadFrame(forms::PictureBox& pad, const UserScale& scale);

class KeyboardControl : public automation::Control {
  Q_OBJECT
 public:
  bool EnableReturnCmd() const;
  void LetEnableReturnCmd(bool enabled);
  bool EnableFowordCmd() const;
  void LetEnableFowordCmd(bool enabled);
  int16_t KeyInterval() const { return KeyIntervalMs; }
  void LetKeyInterval(int16_t ms);
  // A value that is neither True nor False is kept and reads back, but leaves
  // dwell input off and the surface as it is.
  Variant MoveKeyInput() const { return MoveKeyInputValue; }
  void LetMoveKeyInput(const Variant& value);

 protected:
  explicit KeyboardControl(QWidget* parent) : Control(parent) {}
  // buttons[n - 1] is function button n; their dwell timer gets `timerName`.
  void setUpFunctionButtons(std::array<forms::Command3D*, 5> buttons, const char* timerName);
  bool dwellOn() const { return MoveKeyInputValue == Variant(true); }
  void output(const QString& KeyChr);
  // Dwell input was switched on or off: the keyboard stops the dwell of its
  // keys and draws them again in the pad colour of the mode.
  virtual void dwellSwitched(bool on) = 0;
  // A move over the control's own surface.
  void mouseMoveEvent(QMouseEvent* event) override;

  Variant MoveKeyInputValue{false};
  int16_t KeyIntervalMs = 0;
  FunctionButtons* Buttons = nullptr;

 private:
  std::array<forms::Command3D*, 5> FunctionButtonList{};
};

}  // namespace keyboard
