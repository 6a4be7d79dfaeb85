/*
 * Shows which of the four address search methods is chosen and passes it on. paint colours the
 * labels, setPrefectureCaptions names the default prefecture in the captions of methods 3 and 4,
 * and apply and choose store the method as index plus one in TavimoBas.AdrSearchMethod and give it
 * to the address control as SearchAdrType.
 */
#include "entryform/AdrMethodLabels.h"

#include "core/TavimoBas.h"
#include "entryform/SelectPrerecFrm.h"
#include "platform/forms/MsgBox.h"

namespace adrmethod {

void paint(Labels& labels, int chosen, int64_t plainBack) {
  for (auto& [i, label] : labels) {
    label->setBackColor(plainBack);
    label->setForeColor(kPlainFore);
  }
  // An index that yields no label leaves every label plain.
  if (forms::Label* label = labels.at(chosen)) {
    label->setBackColor(kChosenBack);
    label->setForeColor(kChosenFore);
  }
}

void setPrefectureCaptions(Labels& labels) {
  const int pref = TavimoBas.DefaultPrefNo.toInt16();
  // A prefecture number outside 1 to 47 leaves the name empty; number 13 reads PrefNames[12].
  const QString name = pref >= 1 && pref <= 47 ? TavimoBas.PrefNames[pref - 1] : QString();
  labels(2).setCaption(QStringLiteral(" 3.") + name + QString::fromUtf16(u"の市区郡から"));
  labels(3).setCaption(QStringLiteral(" 4.") + name + QString::fromUtf16(u"の町村から"));
}

void apply(Labels& labels, int64_t plainBack, automation::ControlSite& address, int index) {
  paint(labels, index, plainBack);
  if (index >= 0 && index <= 3) {
    if (index >= 2)
      address.setProperty(QStringLiteral("CurrentPrefecture"), Variant(TavimoBas.DefaultPrefNo.toInt16()));
    TavimoBas.AdrSearchMethod = int16_t(index + 1);
    address.setProperty(QStringLiteral("SearchAdrType"), Variant(TavimoBas.AdrSearchMethod));
  }
  setPrefectureCaptions(labels);
}

bool choose(Labels& labels, int64_t plainBack, automation::ControlSite& address, int index) {
  paint(labels, index, plainBack);
  // An index outside 0 to 3 is painted but sets no method and returns false.
  if (index < 0 || index > 3) return false;
  if (index >= 2 && forms::MsgBox(QString::fromUtf16(u"設定都道府県を変更しますか？"), forms::vbYesNo,
                                  QStringLiteral("Tavimo")) == forms::vbYes) {
    forms::window<SelectPrerecFrm>().show(forms::vbModal);
    address.setProperty(QStringLiteral("CurrentPrefecture"), Variant(TavimoBas.DefaultPrefNo.toInt16()));
    setPrefectureCaptions(labels);
  }
  // Index 0 stores method 1, index 3 method 4.
  TavimoBas.AdrSearchMethod = int16_t(index + 1);
  address.setProperty(QStringLiteral("SearchAdrType"), Variant(TavimoBas.AdrSearchMethod));
  return true;
}

}  // namespace adrmethod
