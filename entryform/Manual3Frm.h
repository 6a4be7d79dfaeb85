// The manual viewer "操作マニュアル": an index of headings and pages on the left;
// a page shows its title, its picture and its text lines on the right.
#pragma once

#include <cstdint>

#include "core/ManualIndex.h"
#include "platform/automation/Variant.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"

class Manual3Frm : public forms::Form {
  Q_OBJECT
 public:
  Manual3Frm();

  forms::Label* Label1;
  forms::Label* ItemNameLbl;
  flexgrid::FlexGrid* IndexGrid;
  forms::PictureBox* BackPic;
  forms::PictureBox* DocPic;
  forms::Image* DocImg;
  forms::VScrollBar* VScroll1;
  forms::Command3D* CloseCmd;
  forms::CommandButton* LoadDocCmd;

  // Index colours.
  static constexpr int64_t kHeadingColor = 0x800000;
  static constexpr int64_t kPageColor = 0xFF0000;
  static constexpr int64_t kShownColor = 31993;

  void Form_Load() override;
  void IndexGrid_Click();
  void VScroll1_Change();
  void Label1_Click();
  void LoadDocCmd_Click();
  void CloseCmd_Click();

  const ManualIndex& index() const { return index_; }
  float ScrollFactor = 0;
  int16_t ShownItem = 0;
  Variant SelectedItem;

 private:
  void LoadManualIndex();
  void FillManualIndex();
  void ShowManualPicture(int Item);
  void DrawManualText(int Item);
  void setTitleColor(int row, int64_t color);

  ManualIndex index_;
};
