// The sort window: a small tool window over the list window with three buttons,
// ascending and descending by reading and back to input order.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ThreeD.h"

class SortFrm : public forms::Form {
  Q_OBJECT
 public:
  SortFrm();

  forms::Command3D* Sort1Cmd;
  forms::Command3D* Sort2Cmd;
  forms::Command3D* ResetCmd;

  void Sort1Cmd_Click();
  void Sort2Cmd_Click();
  void ResetCmd_Click();

 protected:
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // One button: the pointer shows the hourglass while `sort` runs.
  template <class F>
  void runSort(F sort);
};
