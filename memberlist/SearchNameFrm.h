// The find window: a key box and three buttons over the list window. Each search
// step highlights the next member whose reading (a kana key) or name (a kanji
// key) starts with the key. The box takes the physical keyboard (romaji become
// katakana) and, while it is the place the user typed into last, the list
// window's on-screen keyboard.
#pragma once

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ThreeD.h"

class SearchNameFrm : public forms::Form {
  Q_OBJECT
 public:
  SearchNameFrm();

  forms::Label* Label1;
  forms::TextBox* NameTxt;
  forms::Command3D* ResetCmd;
  forms::Command3D* SearchCmd;
  forms::Command3D* CancelCmd;

  void NameTxt_KeyDown(int& keyCode, int shift);
  // Romaji typed on the physical keyboard become katakana as they spell a syllable.
  void NameTxt_KeyUp(int& keyCode, int shift);
  void NameTxt_GotFocus();
  // A key of the list window's on-screen keyboard (its output protocol: a text
  // to type, or "BS", "Del", "Clear"), typed at the box's caret; the focus goes
  // back to the box.
  void typeKey(const QString& KeyChr);
  void SearchCmd_Click();
  void ResetCmd_Click();
  void CancelCmd_Click();

 protected:
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};
