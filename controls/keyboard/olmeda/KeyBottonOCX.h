// The large-key keyboard: kana or alphabet keys drawn on one picture surface
// (the letter pad), five function buttons, three mail-domain buttons and Shift
// for the alphabet keys, two mode switches, and three drag-out candidate grids.
//
// The keyboard keeps no text. Every key, candidate and button word reaches the
// host as one OutputChr(KeyChr); every change of key type or input mode raises
// Switch, and the host reads DisplayKeyType, InsertMode and KataKanaInput when
// it needs them.
//
// Keys are not windows: a key is a number with a label and a centre in the pad's
// user units (left 0, top -30, 1330 wide, 650 high, Y downwards), found again by
// a hit test (the keyboard engine's letter-pad input). A press paints a key
// pressed and its release types it; dragging a kana key sideways opens a grid of
// candidates beside it, and the release over a cell types the cell. With dwell
// input on, a key or function button also fires when the pointer rests on it
// for KeyInterval milliseconds.
#pragma once

#include <memory>

#include "KeyboardParts.h"
#include "controls/keyboard/engine/DragOutGrids.h"
#include "controls/keyboard/engine/LetterPadInput.h"

namespace forms {
class Command3D;
class Label;
class PictureBox;
}  // namespace forms

class KeyBottonOCX : public keyboard::KeyboardControl, private keyboard::LetterPadPainter {
  Q_OBJECT
 public:
  explicit KeyBottonOCX(QWidget* parent);
  ~KeyBottonOCX() override;

  // Public variables.
  int16_t mkpKeyInputPattern = 0;
  // Row class of the last left press on the letter pad: 0 none, 1 the band of
  // the イ row on the kana keys, 2 the other bands.
  int16_t mkpKeyShiftCase = 0;

  // Properties.
  int16_t DisplayKeyType() const;
  void LetDisplayKeyType(int16_t type);
  bool InsertMode() const { return InsertModeFlag; }
  void LetInsertMode(bool on);
  bool KataKanaInput() const { return KataKanaFlag; }
  void LetKataKanaInput(bool on);

  // Methods: draw the kana or the alphabet layout (without the frame).
  void DispKanaKeyBoard();
  void DispABCKeyBoard();

 protected:
  void dwellSwitched(bool on) override;

 private:
  void UserControl_Initialize();

  // Modes.
  void InsertChrLbl_Click();
  void KatakanaYesNoLbl_Click();
  void setMode(bool katakana, bool on);
  void redrawKanaForModes(bool katakanaTemplates);

  // Domain and Shift buttons.
  void DomainButton_MouseDown(forms::Command3D* button);
  void DomainButton_MouseUp(forms::Command3D* button);
  void ShiftCmd_MouseDown();

  // Painting.
  void paintKey(int keySet, int key, const QString& label, bool pressed) override;
  void DrawKeyboardFrame();
  void clearPad();
  void SetExtendGridsReading();
  void SetExtendGridsKatakana();
  void setPadScale();

  forms::PictureBox* mkKeyboardPic;
  forms::Label* InsertChrLbl;
  forms::Label* KatakanaYesNoLbl;
  forms::Command3D* mkDeleteLeftCmd;
  forms::Label* mkDeleteOneCheHdLbl;
  forms::Command3D* mkDeleteRightCmd;
  forms::Command3D* mkOneLineClearCmd;
  forms::Command3D* ReturnDataCmd;
  forms::Command3D* mkFowordCmd;
  forms::Command3D* CoJpCmd;
  forms::Command3D* NeJpCmd;
  forms::Command3D* OrJpCmd;
  forms::Command3D* ShiftCmd;
  std::unique_ptr<keyboard::DragOutGrids> Grids;
  keyboard::LetterPadInput* Input = nullptr;

  bool InsertModeFlag = false;
  bool KataKanaFlag = false;
  int64_t PadColor = 0xF7CEAA;
  bool ShiftSts = false;
};
