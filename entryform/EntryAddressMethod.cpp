// The address search method of the entry window: four labels, mirrored into the
// list window.
#include "entryform/AdrMethodLabels.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"

void TavimoMainFrm::AdrSearchMethodLbl_Click(int Index) { SettingAdrSearchMethod1(int16_t(Index)); }

void TavimoMainFrm::SettingAdrSearchMethod1(int16_t Index) {
  if (adrmethod::choose(AdrSearchMethodLbl, MethodLabelColor, *SetAddress61, Index))
    forms::window<ShowListFrm>().SettingAdrSearchMethod2(Variant(Index));
}

void TavimoMainFrm::SettingAdrSearchMethod2(int16_t Index) {
  adrmethod::apply(AdrSearchMethodLbl, MethodLabelColor, *SetAddress61, Index);
}
