// The find window: a key box and three buttons over the list window. Each search
// step highlights the next member whose reading (a katakana key) or name (a kanji
// key) starts with the key.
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
  void SearchCmd_Click();
  void ResetCmd_Click();
  void CancelCmd_Click();

 protected:
  void Form_Load() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};
