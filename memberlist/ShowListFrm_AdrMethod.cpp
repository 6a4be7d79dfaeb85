// The address search method of the list window: four labels, mirrored into the
// entry window.
#include "lookupkit/AdrMethodLabels.h"
#include "memberlist/EntryLink.h"
#include "memberlist/ShowListFrm.h"

void ShowListFrm::AdrSearchMethodLbl_Click(int Index) {
  CommitCellEdit();
  HideCellEditors();
  SettingAdrSearchMethod1(Index);
}

void ShowListFrm::SettingAdrSearchMethod1(const Variant& Index) {
  const int index = Index.toInt16();
  if (adrmethod::choose(AdrSearchMethodLbl, WindowColor, *kit->SetAddress61, index,
                        entrylink::choosePrefecture))
    entrylink::applyAdrSearchMethod(index);
}

void ShowListFrm::SettingAdrSearchMethod2(const Variant& Index) {
  adrmethod::apply(AdrSearchMethodLbl, WindowColor, *kit->SetAddress61, Index.toInt16());
}
