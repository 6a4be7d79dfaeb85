// The print set-up window "データ印刷": which member columns a printed list shows
// and which range of member numbers it covers. The choices go into the shared
// print variables; the window keeps none of its own.
#pragma once

#include <cstdint>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class PrintFrm : public forms::Form {
  Q_OBJECT
 public:
  PrintFrm();

  static constexpr int64_t PrintItemColor = 12385666;
  static constexpr int kWidthLimit = 13000;

  forms::Label* Label1;
  forms::Label* Label4;
  flexgrid::FlexGrid* DataGrid;
  forms::Frame* StartEndFlm;
  forms::Label* Label2;
  forms::TextBox* StartNumTxt;
  forms::Label* Label3;
  forms::TextBox* EndNumTxt;
  forms::CommandButton* PrintCmd;
  forms::CommandButton* CloseCmd;
  // Steps of one number down and up under each box, for a user without a
  // keyboard (a held press repeats them).
  forms::CommandButton* StartDownCmd;
  forms::CommandButton* StartUpCmd;
  forms::CommandButton* EndDownCmd;
  forms::CommandButton* EndUpCmd;

  void Form_Load() override;
  void DataGrid_Click();
  void EndNumTxt_Change();
  void PrintCmd_Click();
  void CloseCmd_Click();

  // Opens the range on the list's highest member number (番号): the end box
  // shows it, and the end-number check allows no higher number.
  void openOnLastMember(int lastMember);

 private:
  void paintItemColumn(int c, int64_t color);
  // The highest end number allowed: the list's highest member number (the
  // member counter when the list gave none).
  double highestEndNo() const;
  // One step of a box's number, kept within 1 and the highest end number.
  void stepNumber(forms::TextBox* box, int by);
  int16_t lastEndNo_ = 0;  // the last end number that passed the check
  int lastMember_ = 0;
};
