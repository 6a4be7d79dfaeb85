// Cell undo and redo of the list window: the cell editing records each change
// through RecordBeforeData2; "戻す" and "前へ" (and the keyboard's Return and Fwd
// keys) write the recorded texts back.
#include "core/TavimoBas.h"
#include "editing/EditHistory.h"
#include "listediting/CellEditors.h"
#include "memberlist/ShowListFrm.h"

using edithistory::cellHistory;

void ShowListFrm::RecordBeforeData2(int Row1, int Col1, const QString& Data) {
  // A cell's change is newer than the rows deleted before it.
  RowsToPutBack = 0;
  // A new entry takes the place of what was undone: there is nothing to redo.
  if (cellHistory().record({Data, Row1, int16_t(Col1)})) {
    setUndoEnabled(true);
    setRedoEnabled(false);
  }
  // Every cell change that the cell editing makes passes through here.
  markListChanged();
  // A reading typed into a row that had none makes it a member: it keeps the
  // row's number unless another member has that number (or it has none).
  if (Col1 == 1 && Data.isEmpty() && Row1 >= 1 && Row1 < MemberGrid->rows() &&
      !MemberGrid->textMatrix(Row1, 1).isEmpty() && memberNumberInUse(Row1))
    numberNewMember(Row1);
}

bool ShowListFrm::canUndoList() const {
  return cellHistory().canUndo() || (RowsToPutBack > 0 && DeletedRowCount > 0);
}

// The buttons and the keyboard's keys are on exactly while there is a step to
// take: undo while an entry is left or a row deleted last can come back, redo
// while an undo can be taken back. A row deleted last is put back first, as
// the row menu's "戻す" does.
void ShowListFrm::ReturnDataCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
  if (RowsToPutBack > 0 && DeletedRowCount > 0) {
    if (readyToMoveRows()) putBackDeletedRow();
  } else {
    // One edit of a row (a postal number with the address its look-up wrote)
    // goes back whole.
    cellHistory().undoStep([this](const edithistory::Entry& e) {
      const QString replaced = MemberGrid->textMatrix(e.row, e.col);
      writeBackCell(e.row, e.col, e.text);
      return replaced;
    });
  }
  setUndoEnabled(canUndoList());
  setRedoEnabled(cellHistory().canRedo());
}

void ShowListFrm::AgainDataCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
  cellHistory().redoStep([this](const edithistory::Entry& e) { writeBackCell(e.row, e.col, e.text); });
  setUndoEnabled(canUndoList());
  setRedoEnabled(cellHistory().canRedo());
}

// A recorded cell outside the grid is left alone.
void ShowListFrm::writeBackCell(int row, int col, const QString& text) {
  if (row < 0 || row >= MemberGrid->rows() || col < 0 || col >= MemberGrid->cols()) return;
  if (MemberGrid->textMatrix(row, col) == text) return;
  MemberGrid->setTextMatrix(row, col, text);
  markListChanged();
}

void ShowListFrm::storeCell(int row, int col, const QString& text) {
  const QString old = MemberGrid->textMatrix(row, col);
  writeCell(row, col, text);
  RecordBeforeData2(row, col, old);
}

void ShowListFrm::writeCell(int row, int col, const QString& text) {
  MemberGrid->setTextMatrix(row, col, text);
  markListChanged();
  countEdit();
}

void ShowListFrm::recordCells(int row, const std::vector<std::pair<int, QString>>& before) {
  edithistory::History::Step step(cellHistory());
  for (const auto& [col, text] : before) RecordBeforeData2(row, col, text);
}

void ShowListFrm::showUndoKeys(bool pendingEdit) {
  setUndoEnabled(pendingEdit || canUndoList());
  setRedoEnabled(!pendingEdit && cellHistory().canRedo());
}

void ShowListFrm::forgetListEdits() {
  auto& B = TavimoBas;
  cellHistory().clear();
  cells->forgetRowResults();
  B.DeletedRowNo.clear();
  for (auto& row : B.DeletedRowText) row.clear();
  DeletedRowCount = 0;
  KanaABCQuorinOCX1->setProperty(QStringLiteral("EnableReturnCmd"), false);
  KanaABCQuorinOCX1->setProperty(QStringLiteral("EnableFowordCmd"), false);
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
  RowsToPutBack = 0;
  cellHistory().clear();
  cells->rowsMoved();
  setUndoEnabled(false);
  setRedoEnabled(false);
}
