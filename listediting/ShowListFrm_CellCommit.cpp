// The list window's open cell editor as the list's own commands see it: storing
// its text, and hiding it with every pick grid and calendar.
#include "core/TavimoBas.h"
#include "memberlist/ShowListFrm.h"

void ShowListFrm::CommitCellEdit() {
  forms::TextBox* editor = InpuTxt.at(CurrentCol);
  if (!editor || !editor->visible()) return;
  const QString old = MemberGrid->textMatrix(CurrentRow, CurrentCol);
  MemberGrid->setTextMatrix(CurrentRow, CurrentCol, editor->text());
  RecordBeforeData2(CurrentRow, CurrentCol, old);
  editor->hide();
  if (EditCount < 32767) ++EditCount;
}

void ShowListFrm::HideCellEditors() {
  for (auto& [index, editor] : InpuTxt) editor->hide();
  lookUps->hideAll();
  KanjiInsertRow = 0;
  KanjiInsertCol = 0;
  CellEditorShown = false;
}
