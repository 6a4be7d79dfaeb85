// Cell undo of the list window: the cell editing records each change through
// RecordBeforeData2.
#include "core/TavimoBas.h"
#include "memberlist/CellHistory.h"
#include "memberlist/ShowListFrm.h"

void ShowListFrm::RecordBeforeData2(int Row1, int Col1, const QString& Data) {
  if (!cellhistory::record(Row1, Col1, Data)) return;
  KanaABCQuorinOCX1->setProperty("EnableReturnCmd", Variant(true));
  ReturnDataCmd->setEnabled(true);
}
