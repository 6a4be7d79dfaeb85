// Cell colours of the member grid. Every pass paints cell by cell through the
// grid's current cell, with the grid hidden from its first cell to its last.
#include "core/TavimoBas.h"
#include "memberlist/ShowListFrm.h"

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
  MemberGrid->setVisible(false);
  for (int c = 1; c <= 24; ++c)
    if (isInputColumn(c)) paintCell(TargetRow, c, InputColumnColor);
  MemberGrid->setVisible(true);
}

void ShowListFrm::PaintClickedRow(int NewRow, int PrevRow, int PaintMode, int RowCount) {
  if (NewRow <= 0 || NewRow >= RowCount) return;
  if (PaintMode == 1) {
    MemberGrid->setVisible(false);
    if (PrevRow > 0 && PrevRow < RowCount) paintNormalRow(PrevRow);
    for (int c = 1; c <= 24; ++c) paintCell(NewRow, c, ClickedRowColor);
    MemberGrid->setVisible(true);
  } else if (PaintMode == 0) {
    MemberGrid->setVisible(false);
    paintNormalRow(NewRow);
    MemberGrid->setVisible(true);
  }
}

void ShowListFrm::PaintGridColor(int StartRow, int EndRow) {
  MemberGrid->setVisible(false);
  for (int r = StartRow; r <= EndRow; ++r) paintNormalRow(r);
  clearRowNumbers(StartRow, EndRow);
  MemberGrid->setVisible(true);
}
