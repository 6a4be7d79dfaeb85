// The number keypad: sixteen keys drawn on one picture surface (digits, "-",
// ".", the address units 丁目, 番地 and 号, and a space key) and five function
// buttons. The keypad keeps no text: every key and button reaches the host as
// one OutputChr(KeyChr).
//
// A left press on a key types it at once; the release only shows it normal
// again. With dwell input on, a key also fires when the pointer rests on it,
// without a button, for KeyInterval milliseconds; it fires again only after the
// pointer has left it. The keyboard engine's number-pad input does the pointer
// work; this control draws the pad.
#pragma once

#include "../olmeda/KeyboardParts.h"
#include "controls/keyboard/engine/NumberPadInput.h"

namespace forms {
class Command3D;
class Label;
class PictureBox;
}  // namespace forms

class QuorinOCX : public keyboard::KeyboardControl, private keyboard::NumberPadPainter {
  Q_OBJECT
 public:
  explicit QuorinOCX(QWidget* parent);
  ~QuorinOCX() override;

 protected:
  void dwellSwitched(bool on) override;

 private:
  void UserControl_Initialize();
  void SetNumPadScale();
  void DispNumPad();
  void DrawNumPadFrame();
  void paintKey(int key, bool pressed) override;
  void printKeyLabel(int key, int64_t color);

  forms::PictureBox* mnQuorinPic;
  forms::Command3D* mnOneLineClearCmd;
  forms::Command3D* ReturnDataCmd;
  forms::Command3D* mkFowordCmd;
  forms::Command3D* mnDeleteLeftCmd;
  forms::Label* mnDeleteOneCheHdLbl;
  forms::Command3D* mnDeleteRightCmd;
  keyboard::NumberPadInput* Input = nullptr;

  int64_t NumPadColor = 0xF7CEAA;
};
