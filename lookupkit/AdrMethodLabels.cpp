#include "lookupkit/AdrMethodLabels.h"

#include "core/TavimoBas.h"
#include "platform/forms/MsgBox.h"

namespace adrmethod {

void paint(Labels& labels, int chosen, int64_t plainBack) {
  for (auto& [i, label] : labels) {
    label->setBackColor(plainBack);
    label->setForeColor(kPlainFore);
  }
  if (forms::Label* label = labels.at(chosen)) {
    label->setBackColor(kChosenBack);
    label->setForeColor(kChosenFore);
  }
}

namespace {

bool prefectureSet() {
  const int pref = TavimoBas.DefaultPrefNo.toInt16();
  return pref >= 1 && pref <= 47;
}

}  // namespace

void setPrefectureCaptions(Labels& labels) {
  // With no prefecture set (a first start) the captions name none, rather than
  // leave "の" with nothing before it.
  const QString of =
      prefectureSet() ? TavimoBas.PrefNames[TavimoBas.DefaultPrefNo.toInt16() - 1] + QString::fromUtf16(u"の")
                      : QString();
  labels(2).setCaption(QStringLiteral(" 3.") + of + QString::fromUtf16(u"市区郡から"));
  labels(3).setCaption(QStringLiteral(" 4.") + of + QString::fromUtf16(u"町村から"));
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

bool choose(Labels& labels, int64_t plainBack, automation::ControlSite& address, int index,
            void (*choosePrefecture)()) {
  paint(labels, index, plainBack);
  if (index < 0 || index > 3) return false;
  // Methods 3 and 4 search inside the set prefecture: with none set there is
  // nothing to change, so the chooser opens at once, and a method left without
  // a prefecture is not made current.
  if (index >= 2 &&
      (!prefectureSet() || forms::msgBox(QString::fromUtf16(u"設定都道府県を変更しますか？"), forms::vbYesNo,
                                         QStringLiteral("Tavimo")) == forms::vbYes)) {
    choosePrefecture();
    if (!prefectureSet()) {
      paint(labels, TavimoBas.AdrSearchMethod - 1, plainBack);
      return false;
    }
    address.setProperty(QStringLiteral("CurrentPrefecture"), Variant(TavimoBas.DefaultPrefNo.toInt16()));
    setPrefectureCaptions(labels);
  }
  TavimoBas.AdrSearchMethod = int16_t(index + 1);
  address.setProperty(QStringLiteral("SearchAdrType"), Variant(TavimoBas.AdrSearchMethod));
  return true;
}

}  // namespace adrmethod
