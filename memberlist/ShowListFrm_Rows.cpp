// The list window's row pop-up menu: insert a blank row, delete a row into the
// deleted-row store and put the newest deleted row back; over other cells, the
// keyboard, print and save commands.
#include <algorithm>

#include "core/TavimoBas.h"
#include "listmodel/RowMoves.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Events.h"
#include "platform/forms/MsgBox.h"

namespace {
constexpr int kRightButton = 2;
}  // namespace

void ShowListFrm::MemberGrid_MouseUp(int Button, int, float, float) {
  if (Button != kRightButton) {
    TavimoBas.CellEditActive = 0;
    return;
  }
  const bool numberCol = ClickedCol == membernumber::kShownCol;
  const bool stored = DeletedRowCount != 0;
  ModefyDataMenu->setEnabled(numberCol);
  ReturnMenu->setEnabled(numberCol ? stored : true);
  GoBackMenu->setEnabled(numberCol ? stored : true);
  if (!numberCol) InsertOneLineMenu->setEnabled(false);
  DeleteOneLineMenu->setEnabled(numberCol);
  DisplayKeyMenu->setEnabled(!numberCol);
  PrintMenu->setEnabled(!numberCol);
  SaveMenu->setEnabled(!numberCol);
  popupMenu(*MenusMenu);
}

void ShowListFrm::MemberGrid_MouseMove(int, int, float, float) {}

// Every command that moves rows first stores an open cell editor's text in
// its own member's cell and closes it: left open, it would store its text into
// whichever member comes to stand in its row. None runs during a wait of
// another command.
bool ShowListFrm::readyToMoveRows() {
  if (forms::inWait()) return false;
  CommitCellEdit();
  HideCellEditors();
  return true;
}

void ShowListFrm::ReturnMenu_Click() {
  if (ClickedCol != membernumber::kShownCol || DeletedRowCount == 0 || !readyToMoveRows()) return;
  putBackDeletedRow();
}

void ShowListFrm::putBackDeletedRow() {
  const int16_t toPutBack = RowsToPutBack;
  const int slot = DeletedRowCount - 1;
  const int row = TavimoBas.DeletedRowNo[slot];
  openBlankRow(row);
  restoreDeletedRow(row, slot);
  DeletedRowCount = static_cast<int16_t>(slot);
  // The member comes back with its number, unless another member has it now
  // (a row put back into another member file).
  if (memberNumberInUse(row)) numberNewMember(row);
  rowsMoved();
  // The row deleted before it, if it was, is the next step of "戻す".
  RowsToPutBack = static_cast<int16_t>(std::max(0, toPutBack - 1));
  setUndoEnabled(canUndoList());
}

void ShowListFrm::GoBackMenu_Click() {}

void ShowListFrm::SaveMenu_Click() { SaveDataCmd_Click(); }

// Rows from OpenRow move down by one (the last member into the first spare row,
// which is added first when the grid has none left) and row OpenRow is blank.
void ShowListFrm::openBlankRow(int OpenRow) {
  const int inputNum = TavimoBas.InputNum.toInt32();
  const int rows = MemberGrid->rows();
  if (inputNum >= rows) {
    MemberGrid->setRows(inputNum + 1);
    PaintGridColor(rows, inputNum);
    fitNumberColumn();
  }
  rowmoves::openBlankRow(*MemberGrid, OpenRow, inputNum);
  TavimoBas.InputNum = Variant(inputNum + 1);
}

void ShowListFrm::restoreDeletedRow(int RestoreRow, int StoreSlot) {
  rowmoves::restoreDeletedRow(*MemberGrid, RestoreRow, StoreSlot);
}

void ShowListFrm::InsertOneLineMenu_Click() {
  const int row = ClickedRow;
  if (row < 1 || row >= TavimoBas.InputNum.toInt32() || !readyToMoveRows()) return;
  if (!canGiveMemberNumber(QString::fromUtf16(u"行を挿入していません。"))) return;
  openBlankRow(row);
  // A member typed into the opened row has a number no member has.
  numberNewMember(row);
  rowsMoved();
}

void ShowListFrm::DeleteOneLineMenu_Click() {
  const int row = ClickedRow;
  const int inputNum = TavimoBas.InputNum.toInt32();
  if (row <= 0 || row >= inputNum || !readyToMoveRows()) return;
  // The question names the member it deletes: a row chosen by a touch the
  // finger covers is seen again here.
  const QString name = MemberGrid->textMatrix(row, 2), reading = MemberGrid->textMatrix(row, 1);
  QString member = name.isEmpty() ? reading : reading.isEmpty() ? name : name + u'（' + reading + u'）';
  if (!member.isEmpty()) member = memberNumber(row) + QStringLiteral("  ") + member + u'\n';
  if (forms::msgBox(member + QStringLiteral("削除しますか？"), forms::vbOKCancel,
                    QStringLiteral("一覧データ")) != forms::vbOK)
    return;
  const bool shown = MemberGrid->visible();
  MemberGrid->setVisible(false);
  paintNormalRow(row);
  rowmoves::pushDeletedRow(*MemberGrid, row, DeletedRowCount);
  MemberGrid->setVisible(shown);
  rowmoves::closeRow(*MemberGrid, row, inputNum);
  // The last member's row is a spare row now.
  if (MemberGrid->textMatrix(inputNum - 1, 1).isEmpty()) clearRowNumbers(inputNum - 1, inputNum - 1);
  TavimoBas.InputNum = Variant(inputNum - 1);
  ++EditCount;
  const int16_t toPutBack = RowsToPutBack;
  rowsMoved();
  // "戻す" puts the row back (the deletions since the list last changed otherwise).
  RowsToPutBack = static_cast<int16_t>(std::min<int>(toPutBack + 1, DeletedRowCount));
  setUndoEnabled(canUndoList());
}
