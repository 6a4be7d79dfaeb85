// The address search method of the entry window: four labels, mirrored into the
// list window.
#include "entryform/SelectPrerecFrm.h"
#include "core/TavimoBas.h"
#include "entryform/TavimoMainFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/MsgBox.h"

namespace {

constexpr int64_t kPlainBack = 0xFEDAEA;
constexpr int64_t kPlainFore = 0xC00000;
constexpr int64_t kSelectedBack = 0xFF0080;
constexpr int64_t kSelectedFore = 0xCADBFF;

QString defaultPrefName() { return TavimoBas.PrefNames[TavimoBas.DefaultPrefNo.toInt16() - 1]; }

}  // namespace

namespace {

void markMethodLabel(forms::ControlArray<forms::Label>& labels, int index) {
  for (int i = 0; i < 4; ++i) {
    labels(i).setBackColor(kPlainBack);
    labels(i).setForeColor(kPlainFore);
  }
  if (forms::Label* l = labels.at(index)) {
    l->setBackColor(kSelectedBack);
    l->setForeColor(kSelectedFore);
  }
}

void setPrefectureCaptions(forms::ControlArray<forms::Label>& labels) {
  labels(2).setCaption(QStringLiteral(" 3.") + defaultPrefName() + QStringLiteral("の市区郡から"));
  labels(3).setCaption(QStringLiteral(" 4.") + defaultPrefName() + QStringLiteral("の町村から"));
}

}  // namespace

void TavimoMainFrm::AdrSearchMethodLbl_Click(int Index) { SettingAdrSearchMethod1(int16_t(Index)); }

void TavimoMainFrm::SettingAdrSearchMethod1(int16_t Index) {
  auto& B = TavimoBas;
  markMethodLabel(AdrSearchMethodLbl, Index);
  if (Index < 0 || Index > 3) return;
  if (Index >= 2) {
    const int answer = forms::MsgBox(QStringLiteral("設定都道府県を変更しますか？"), forms::vbYesNo, QStringLiteral("Tavimo"));
    if (answer == forms::vbYes) {
      forms::window<SelectPrerecFrm>().show(forms::vbModal);
      SetAddress61->setProperty(QStringLiteral("CurrentPrefecture"), Variant(B.DefaultPrefNo.toInt16()));
      setPrefectureCaptions(AdrSearchMethodLbl);
    }
  }
  B.AdrSearchMethod = int16_t(Index + 1);
  SetAddress61->setProperty(QStringLiteral("SearchAdrType"), Variant(B.AdrSearchMethod));
  forms::window<ShowListFrm>().SettingAdrSearchMethod2(Variant(Index));
}

void TavimoMainFrm::SettingAdrSearchMethod2(int16_t Index) {
  auto& B = TavimoBas;
  markMethodLabel(AdrSearchMethodLbl, Index);
  if (Index >= 0 && Index <= 3) {
    if (Index >= 2) SetAddress61->setProperty(QStringLiteral("CurrentPrefecture"), Variant(B.DefaultPrefNo.toInt16()));
    B.AdrSearchMethod = int16_t(Index + 1);
    SetAddress61->setProperty(QStringLiteral("SearchAdrType"), Variant(B.AdrSearchMethod));
  }
  setPrefectureCaptions(AdrSearchMethodLbl);
}
