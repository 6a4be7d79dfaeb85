// The row menu's "１行修正(&C)": the row last marked in the number column goes
// back into the entry window for modification, and the list window hides.
#include "core/History.h"
#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"

void ShowListFrm::ModefyDataMenu_Click() {
  const int row = TavimoBas.ModifyRowNum;
  if (row < 1 || row >= TavimoBas.InputNum.toInt32()) return;
  CommitCellEdit();
  HideCellEditors();
  for (int k = 1; k <= 20; ++k) TavimoBas.MemberData[k - 1] = MemberGrid->textMatrix(row, k);

  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.SetDataToTextbox();
  TavimoBas.ModifyDataMode = kTrue;
  entry.InputNumLbl->setCaption(QString::number(row));
  entry.ResetDataItemCmd->setEnabled(true);
  entry.NewMemberCmd->setEnabled(false);
  ClearInputHistory();
  for (automation::ControlSite* keys : {entry.KeyBottonOCX1.get(), entry.QuorinOCX1.get()}) {
    keys->setProperty(QStringLiteral("EnableReturnCmd"), Variant(false));
    keys->setProperty(QStringLiteral("EnableFowordCmd"), Variant(false));
  }
  hide();
}
