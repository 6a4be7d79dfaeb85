// The prefecture chooser "地域選択": the 47 prefectures as labels over a map of
// Japan. Shown modally; OK stores the chosen prefecture in DefaultPrefNo, Cancel
// and the close box leave it as it was.
#pragma once

#include <cstdint>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ThreeD.h"

class SelectPrerecFrm : public forms::Form {
  Q_OBJECT
 public:
  SelectPrerecFrm();

  forms::Image* JapanImg;
  forms::Label* Label1;
  forms::Label* KanaHdLbl;
  forms::TextBox* AreaNameTxt;
  forms::ControlArray<forms::Label> PrefecLbl;
  forms::Command3D* OKCmd;
  forms::Command3D* CancelCmd;

  void Form_Load() override;
  void PrefecLbl_Click(int Index);
  void OKCmd_Click();
  void CancelCmd_Click();

  int16_t SelectedPrefIndex = 0;

 private:
  void markChosen(forms::Label* label, bool chosen);
};
