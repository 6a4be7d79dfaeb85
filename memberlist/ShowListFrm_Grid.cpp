// The list grid's right-button press and scroll, and the two automatic-input
// switches with the grid columns they colour.
#include "core/TavimoBas.h"
#include "listediting/CellEditors.h"
#include "memberlist/ShowListFrm.h"

namespace {

constexpr int kGrowLimit = 10000;  // scrolling adds rows only below this count
constexpr int kRowsBelowTop = 50;  // rows kept from the top visible row on

}  // namespace

void ShowListFrm::MemberGrid_MouseDown(int Button, int Shift, float X, float Y) {
  TavimoBas.CellEditActive = 0;
  if (Button == flexgrid::LeftButton) cells->MemberGrid_MouseDown(Button, Shift, X, Y);
  if (Button != flexgrid::RightButton) return;
  const int c = MemberGrid->mouseCol();
  const int r = MemberGrid->mouseRow();
  const int n = MemberGrid->rows();
  if (c == 0 && r > 0 && r < n) {
    PaintClickedRow(r, TavimoBas.ModifyRowNum, 1, n);
    TavimoBas.ModifyRowNum = int16_t(r);
    InsertOneLineMenu->setEnabled(true);
    CommitCellEdit();
    HideCellEditors();
  }
  ClickedCol = c;
  ClickedRow = int16_t(r);
}

void ShowListFrm::MemberGrid_Scroll() {
  cells->MemberGrid_Scroll();
  const int top = MemberGrid->topRow();
  const int n = MemberGrid->rows();
  if (top + kRowsBelowTop > n && n < kGrowLimit) {
    MemberGrid->setRows(top + kRowsBelowTop);
    PaintGridColor(n, top + kRowsBelowTop - 1);
  }
}

void ShowListFrm::SetAutoInpChk_Click() {
  if (FirstActivateFlag) return;
  const int v = SetAutoInpChk->value();
  if (v == 0 || v == 1) {
    TavimoBas.NameAutoInput = Variant(int16_t(v));
    InpuTxt(1).setIMEMode(v == 0 ? 5 : 0);
    CommitCellEdit();
    HideCellEditors();
    PaintNameInputColumns();
  }
  TavimoBas.CellEditActive = 0;
}

void ShowListFrm::SetAutoInp2Chk_Click() {
  if (FirstActivateFlag) return;
  const int v = SetAutoInp2Chk->value();
  if (v != 0 && v != 1) return;
  TavimoBas.AddressAutoInput = int16_t(v);
  InpuTxt(4).setIMEMode(v == 0 ? 5 : 0);
  CommitCellEdit();
  HideCellEditors();
  PaintAdrInputColumn();
}

void ShowListFrm::SetAutoInpChk_MouseMove() { TavimoBas.CellEditActive = 0; }

// The switch columns are repainted down to the grid's last row, so that rows
// added since the file was loaded follow the switch too.
void ShowListFrm::PaintNameInputColumns() {
  const int64_t colour = isInputColumn(1) ? InputColumnColor : WhiteColor;
  MemberGrid->setVisible(false);
  for (int r = 1; r <= MemberGrid->rows() - 1; ++r) {
    paintCell(r, 1, colour);
    paintCell(r, 2, colour);
  }
  MemberGrid->setVisible(true);
}

void ShowListFrm::PaintAdrInputColumn() {
  const int64_t colour = isInputColumn(4) ? InputColumnColor : WhiteColor;
  MemberGrid->setVisible(false);
  for (int r = 1; r <= MemberGrid->rows() - 1; ++r) paintCell(r, 4, colour);
  MemberGrid->setVisible(true);
}
