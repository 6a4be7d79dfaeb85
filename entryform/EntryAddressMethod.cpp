// The address search method of the entry window: four labels, mirrored into the
// list window.
#include "entryform/AdrMethodLabels.h"
#include "entryform/ListLink.h"
#include "entryform/TavimoMainFrm.h"

void TavimoMainFrm::AdrSearchMethodLbl_Click(int Index) { SettingAdrSearchMethod1(int16_t(Index)); }

void TavimoMainFrm::SettingAdrSearchMethod1(int16_t Index) {
  if (adrmethod::choose(AdrSearchMethodLbl, MethodLabelColor, *SetAddress61, Index))
    listlink::ApplyAdrSearchMethod(Index);
}

void TavimoMainFrm::SettingAdrSearchMethod2(int16_t Index) {
  adrmethod::apply(AdrSearchMethodLbl, MethodLabelColor, *SetAddress61, Index);
}
