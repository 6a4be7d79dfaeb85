// Cell undo and redo of the list window: the cell editing records each change
// through RecordBeforeData2; "戻す" and "前へ" (and the keyboard's Return and Fwd
// keys) write the recorded texts back.
#include "core/History.h"
#include "core/TavimoBas.h"
#include "listmodel/CellHistory.h"
#include "memberlist/ShowListFrm.h"

void ShowListFrm::RecordBeforeData2(int Row1, int Col1, const QString& Data) {
  if (cellhistory::record(Row1, Col1, Data)) {
    KanaABCQuorinOCX1->setProperty(QStringLiteral("EnableReturnCmd"), Variant(true));
    ReturnDataCmd->setEnabled(true);
  }
  // Every cell change that the cell editing makes passes through here.
  markListChanged();
}

namespace {

// One entry taken from the cell history, and the read position it gave.
struct TakenEntry {
  int32_t row = 0;
  int16_t col = 0;
  QString text;
  int32_t k = 0;
};

TakenEntry take(int32_t (*from)(int32_t&, int16_t&, QString&)) {
  TakenEntry e;
  e.k = from(e.row, e.col, e.text);
  return e;
}

}  // namespace

void ShowListFrm::ReturnDataCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
  const auto [row, col, text, k] = take(&TakeListUndo);
  if (k > 0) {
    StoreListRedo(Variant::fromLong(row), Variant(col), Variant(MemberGrid->textMatrix(row, col)));
    writeBackCell(row, col, text);
    setRedoEnabled(true);
    if (k == TavimoBas.ListUndoCount - 2) setUndoEnabled(false);
  } else {
    setUndoEnabled(false);
  }
}

void ShowListFrm::AgainDataCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
  const auto [row, col, text, k] = take(&TakeListRedo);
  if (k > 0) {
    writeBackCell(row, col, text);
    if (k == 1)
      setRedoEnabled(false);
    else
      setUndoEnabled(true);
  } else {
    setRedoEnabled(false);
  }
}

// A recorded cell outside the grid is left alone.
void ShowListFrm::writeBackCell(int row, int col, const QString& text) {
  if (row < 0 || row >= MemberGrid->rows() || col < 0 || col >= MemberGrid->cols()) return;
  if (MemberGrid->textMatrix(row, col) == text) return;
  MemberGrid->setTextMatrix(row, col, text);
  markListChanged();
}

void ShowListFrm::setUndoEnabled(bool enabled) {
  ReturnDataCmd->setEnabled(enabled);
  KanaABCQuorinOCX1->setProperty(QStringLiteral("EnableReturnCmd"), Variant(enabled));
}

void ShowListFrm::setRedoEnabled(bool enabled) {
  AgainDataCmd->setEnabled(enabled);
  KanaABCQuorinOCX1->setProperty(QStringLiteral("EnableFowordCmd"), Variant(enabled));
}

void ShowListFrm::markListChanged() { TavimoBas.ChangeDataFlag = kTrue; }

// The cell history records grid positions: once members change rows, its
// entries would write into other members' cells, so it is emptied.
void ShowListFrm::rowsMoved() {
  markListChanged();
  cellhistory::clear();
  setUndoEnabled(false);
  setRedoEnabled(false);
}
