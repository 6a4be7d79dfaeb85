// The address search method of the entry window: four labels, mirrored into the
// list window.
#include "entryform/ListLink.h"
#include "entryform/SelectPrerecFrm.h"
#include "entryform/TavimoMainFrm.h"
#include "lookupkit/AdrMethodLabels.h"

void TavimoMainFrm::AdrSearchMethodLbl_Click(int Index) { SettingAdrSearchMethod1(int16_t(Index)); }

void TavimoMainFrm::SettingAdrSearchMethod1(int16_t Index) {
  const auto chooser = [] { forms::window<SelectPrerecFrm>().show(forms::vbModal); };
  if (adrmethod::choose(AdrSearchMethodLbl, MethodLabelColor, *kit->SetAddress61, Index, chooser))
    listlink::applyAdrSearchMethod(Index);
}

void TavimoMainFrm::SettingAdrSearchMethod2(int16_t Index) {
  adrmethod::apply(AdrSearchMethodLbl, MethodLabelColor, *kit->SetAddress61, Index);
}
