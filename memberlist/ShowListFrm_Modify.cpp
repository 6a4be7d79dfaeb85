// The row menu's "１行修正(&C)": the row last marked in the number column goes
// back into the entry window for modification, and the list window hides.
#include "editing/EditHistory.h"
#include "core/TavimoBas.h"
#include "memberlist/EntryLink.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Events.h"

void ShowListFrm::ModefyDataMenu_Click() {
  const int row = TavimoBas.ModifyRowNum;
  if (row < 1 || row >= TavimoBas.InputNum.toInt32() || forms::inWait()) return;
  CommitCellEdit();
  HideCellEditors();
  for (int k = 1; k <= 20; ++k) TavimoBas.MemberData[k - 1] = MemberGrid->textMatrix(row, k);

  entrylink::showMemberData();
  TavimoBas.ModifyDataMode = kTrue;
  entrylink::enableModifyMode();
  ClearInputHistory();
  entrylink::keyboardsUndoOff();
  hide();
}
