// Cell colours of the member grid. Every pass paints cell by cell through the
// grid's current cell, the grid drawing nothing from its first cell to its last.
#include "core/TavimoBas.h"
#include "memberlist/ShowListFrm.h"

namespace {

// The grid is not drawn while a pass paints it; it stays shown, so that it
// keeps the focus it holds (the keys typed after a scroll that grew the grid
// go to it, never on to a button).
class PaintPass {
 public:
  explicit PaintPass(QWidget* grid) : grid_(grid) { grid_->setUpdatesEnabled(false); }
  ~PaintPass() { grid_->setUpdatesEnabled(true); }
  PaintPass(const PaintPass&) = delete;
  PaintPass& operator=(const PaintPass&) = delete;

 private:
  QWidget* grid_;
};

}  // namespace

bool ShowListFrm::isInputColumn(int c) {
  switch (c) {
    case 1:
    case 2: return switchIs(TavimoBas.NameAutoInput, 1);
    case 4: return TavimoBas.AddressAutoInput == 1;
    case 3:
    case 8:
    case 17: return true;
    default: return false;
  }
}

void ShowListFrm::paintCell(int row, int col, int64_t colour) {
  if (row < 1 || row >= MemberGrid->rows()) return;
  MemberGrid->setRow(row);
  MemberGrid->setCol(col);
  MemberGrid->setCellBackColor(colour);
}

void ShowListFrm::paintNormalRow(int row) {
  for (int c = 1; c <= 24; ++c) paintCell(row, c, WhiteColor);
  for (int c = 1; c <= 24; ++c)
    if (isInputColumn(c)) paintCell(row, c, InputColumnColor);
}

void ShowListFrm::PaintNewRow(int TargetRow) {
  const PaintPass pass(MemberGrid);
  for (int c = 1; c <= 24; ++c)
    if (isInputColumn(c)) paintCell(TargetRow, c, InputColumnColor);
}

void ShowListFrm::PaintClickedRow(int NewRow, int PrevRow, int PaintMode, int RowCount) {
  if (NewRow <= 0 || NewRow >= RowCount) return;
  const PaintPass pass(MemberGrid);
  if (PaintMode == 1) {
    if (PrevRow > 0 && PrevRow < RowCount) paintNormalRow(PrevRow);
    for (int c = 1; c <= 24; ++c) paintCell(NewRow, c, ClickedRowColor);
  } else if (PaintMode == 0) {
    paintNormalRow(NewRow);
  }
}

void ShowListFrm::PaintGridColor(int StartRow, int EndRow) {
  const PaintPass pass(MemberGrid);
  for (int r = StartRow; r <= EndRow; ++r) paintNormalRow(r);
  clearRowNumbers(StartRow, EndRow);
}
