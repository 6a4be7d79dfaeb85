// The kana/alphabet keyboard with number pad: a letter pad (kana or ABC keys,
// drawn on mkKeyboardPic) and a number pad with five function buttons (drawn on
// mnQuorinPic), side by side. It keeps no text: every input leaves as one
// output event with one string (mkOutputChr for the letter pad and the domain
// buttons, mnOutputChr for the number pad and the function buttons), and every
// change of the letter pad's mode raises mkSwitch.
//
// Keys are pressed, dragged out to a candidate grid, or typed by resting the
// pointer on them (dwell input, per pad). The right button on a pad pushes the
// keyboard in or out (a dark-blue bar across both pads), so that the host can
// let the user drag it.
#pragma once

#include <memory>

#include "controls/keyboard/engine/KeyboardEngine.h"
#include "platform/automation/Control.h"

namespace forms {
class Command3D;
class Label;
class PictureBox;
class Timer;
}  // namespace forms

// Module state of the library: one copy per user-interface thread, shared by
// every keyboard on it, filled again by each keyboard's start-up.
struct KeyBoardBas {
  keyboard::KeyTable keys{keyboard::kLetterPadTableSize};
  int16_t KeyBoardType = 0;  // 1 kana keys, 2 ABC keys
};
struct QuorinBas {
  keyboard::KeyTable keys{keyboard::kNumPadTableSize};
};
KeyBoardBas& keyBoardBas();
QuorinBas& quorinBas();

// Builders of the module tables.
void SetKeyLabels();
void SetKanaKeyPositions();
void SetABCKeyPositions();
void SetNumPadTable();

class KanaABCQuorinOCX : public automation::Control,
                         private keyboard::LetterPadPainter,
                         private keyboard::NumberPadPainter {
  Q_OBJECT
 public:
  explicit KanaABCQuorinOCX(QWidget* parent);
  ~KanaABCQuorinOCX() override;

  // Public variables.
  int16_t mkpKeyInputPattern = 0;
  int16_t mkpKeyShiftCase = 0;

  // Properties. A let with a value outside the property's range throws
  // CallError and keeps the old state.
  bool EnableReturnCmd() const;
  void LetEnableReturnCmd(bool v);
  bool EnableFowordCmd() const;
  void LetEnableFowordCmd(bool v);
  bool mkVisibleKey() const;
  void LetmkVisibleKey(bool v);
  int16_t mkDisplayKeyType() const;
  void LetmkDisplayKeyType(const Variant& v);
  bool mkInsertMode() const { return InsertMode; }
  void LetmkInsertMode(const Variant& v);
  bool mkKataKanaInput() const { return KataKanaInput; }
  void LetmkKataKanaInput(const Variant& v);
  int16_t mkKeyInterval() const { return KeyInterval; }
  void LetmkKeyInterval(const Variant& v);
  bool mkMoveKeyInput() const { return MoveKeyInput; }
  void LetmkMoveKeyInput(const Variant& v);
  bool mnVisibleKey() const;
  void LetmnVisibleKey(bool v);
  int16_t mnKeyInterval() const { return NumKeyInterval; }
  void LetmnKeyInterval(const Variant& v);
  bool mnMoveKeyInput() const { return NumMoveKeyInput; }
  void LetmnMoveKeyInput(const Variant& v);

  // Methods: full redraws of the letter pad (BarSTS numeric 1 adds the push-in bar).
  void DispKanaKeyBoard(const Variant& BarSTS);
  void DispABCKeyBoard(const Variant& BarSTS);

  // The engine parts, for the library's tests.
  keyboard::LetterPadInput* letterPadInput() const { return LetterInput; }
  keyboard::NumberPadInput* numberPadInput() const { return NumberInput; }
  keyboard::FunctionButtons* functionButtons() const { return Buttons; }
  bool letterPadPushedIn() const { return LetterPadPushedIn; }
  bool numberPadPushedIn() const { return NumberPadPushedIn; }
  bool shiftOn() const { return ShiftOn; }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void UserControl_Initialize();
  void SetExtendGridsReading();
  void SetExtendGridsKatakana();
  void DrawKeyboardFrame();
  void SetNumPadScale();
  void DispNumPad(const Variant& BarSTS);
  void DrawNumPadFrame();
  // The letter pad's full redraw of the key set in force, then its frame.
  void redrawLetterPad(int barSts);
  // The kana keys in a spelling: the templates, the redraw and frame, KeyBoardType 1.
  void showKanaKeys(bool katakanaSpelling);
  void pushInToggle(bool& pushedIn, const char* inEvent, const char* outEvent);

  void toggleMode(bool& mode, bool& otherMode, forms::Label* label, forms::Label* otherLabel,
                  bool katakanaSpelling);
  void InsertChrLbl_Click();
  void KatakanaYesNoLbl_Click();
  void KanaOrABCLbl_Click();
  void ShiftCmd_MouseDown();
  void DomainCmd_MouseDown(forms::Command3D* button, const QString& word);
  void DomainCmd_MouseUp(forms::Command3D* button);
  void mkKeyboardPic_MouseUp(int button);
  void mnQuorinPic_MouseUp(int button);

  void paintKey(int keySet, int key, const QString& label, bool pressed) override;
  void paintKey(int key, bool pressed) override;
  void outputLetter(const QString& text);
  void outputNumber(const QString& text);
  void raise(const char* event);

  forms::PictureBox* mkKeyboardPic;
  forms::PictureBox* mnQuorinPic;
  forms::Command3D* CoJpCmd;
  forms::Command3D* NeJpCmd;
  forms::Command3D* OrJpCmd;
  forms::Label* KatakanaYesNoLbl;
  forms::Label* InsertChrLbl;
  forms::Command3D* ShiftCmd;
  forms::Label* KanaOrABCLbl;
  forms::Command3D* mnOneLineClearCmd;
  forms::Command3D* ReturnDataCmd;
  forms::Command3D* mkFowordCmd;
  forms::Command3D* mnDeleteLeftCmd;
  forms::Command3D* mnDeleteRightCmd;
  forms::Timer* mkKeyTmr;

  std::unique_ptr<keyboard::DragOutGrids> Grids;
  keyboard::LetterPadInput* LetterInput = nullptr;
  keyboard::NumberPadInput* NumberInput = nullptr;
  keyboard::FunctionButtons* Buttons = nullptr;

  int16_t KeyInterval = 200;
  bool MoveKeyInput = false;
  int16_t NumKeyInterval = 300;
  bool NumMoveKeyInput = false;
  bool InsertMode = false;
  bool KataKanaInput = false;
  int64_t LetterPadColor = 16240298;
  int64_t NumberPadColor = 16240298;
  bool LetterPadPushedIn = false;
  bool NumberPadPushedIn = false;
  bool ShiftOn = false;
};
