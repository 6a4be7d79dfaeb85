#include "entryform/SelectPrerecFrm.h"

#include "core/TavimoBas.h"

namespace {

const QString kFont = QStringLiteral("ＭＳ Ｐゴシック");

// Where each prefecture's label stands on the map (left, top in twips).
struct LabelPlace {
  int left, top;
};
constexpr LabelPlace kPlaces[47] = {
    {7500, 1080}, {7320, 1680}, {7740, 2100}, {7620, 2700}, {6900, 2160}, {6780, 2640}, {7140, 3180},
    {7620, 3960}, {6960, 3660}, {6120, 3720}, {6480, 4140}, {7080, 4560}, {6060, 4860}, {5760, 5220},
    {5820, 3180}, {4980, 3600}, {4380, 3240}, {4260, 4020}, {5460, 4560}, {5400, 4080}, {4620, 4440},
    {4920, 5100}, {4200, 4800}, {4080, 5340}, {3720, 4440}, {3420, 4080}, {3060, 4920}, {2820, 4500},
    {3180, 5280}, {3300, 5760}, {1980, 4140}, {1140, 4380}, {1980, 4620}, {1080, 4860}, {240, 5040},
    {2460, 5700}, {2340, 5280}, {1560, 5580}, {1980, 6060}, {600, 5460},  {0, 5820},    {0, 6180},
    {840, 6240},  {840, 5880},  {1140, 6600}, {180, 6900},  {1740, 7620},
};

constexpr int64_t kWindowColour = 0x80000005;

}  // namespace

SelectPrerecFrm::SelectPrerecFrm() {
  setCaption(QStringLiteral("地域選択"));
  setBorderStyle(forms::vbFixedSingle);
  setClientSize(9795, 7890);
  setFont(kFont, 9);

  JapanImg = new forms::Image(this);
  JapanImg->setBounds(-420, 0, 10395, 7875);
  JapanImg->setStretch(true);

  Label1 = new forms::Label(this);
  Label1->setFont(kFont, 18);
  Label1->setCaption(QStringLiteral("住所入力の都道府県を設定してください。"));
  Label1->setBounds(360, 540, 6495, 495);
  Label1->setBackColor(0xFFC0C0);
  Label1->setForeColor(0xC00000);

  KanaHdLbl = new forms::Label(this);
  KanaHdLbl->setFont(kFont, 14.25, true);
  KanaHdLbl->setCaption(QStringLiteral("選択地域"));
  KanaHdLbl->setBounds(2400, 1680, 1575, 315);
  KanaHdLbl->setBackColor(0xFFE8A8);
  KanaHdLbl->setForeColor(0xC00000);
  KanaHdLbl->setAlignment(2);

  AreaNameTxt = new forms::TextBox(this);
  AreaNameTxt->setFont(kFont, 14.25, true);
  AreaNameTxt->setBounds(2220, 2040, 2115, 435);
  AreaNameTxt->setForeColor(0xC00000);

  for (int i = 0; i < 47; ++i) {
    auto* l = PrefecLbl.add(i, new forms::Label(this));
    l->setFont(kFont, 9.75);
    l->setCaption(TavimoBas.PrefNames[i]);
    l->setBorderStyle(1);
    l->setAlignment(2);
    l->setBackColor(kWindowColour);
    l->setForeColor(0xC00000);
    const int width = TavimoBas.PrefNames[i].size() > 3 ? 915 : 795;
    l->setBounds(kPlaces[i].left, kPlaces[i].top, width, 255);
  }
  PrefecLbl.connect(&forms::Label::Click, this, [this](int i) { PrefecLbl_Click(i); });

  OKCmd = new forms::Command3D(this);
  OKCmd->setFont(kFont, 11.25, true);
  OKCmd->setCaption(QStringLiteral("OK(&Y)"));
  OKCmd->setBounds(7440, 5880, 1635, 435);
  CancelCmd = new forms::Command3D(this);
  CancelCmd->setFont(kFont, 11.25, true);
  CancelCmd->setCaption(QStringLiteral("ｷｬﾝｾﾙ(&C)"));
  CancelCmd->setBounds(7440, 6540, 1635, 435);
  connect(OKCmd, &forms::Command3D::Click, this, &SelectPrerecFrm::OKCmd_Click);
  connect(CancelCmd, &forms::Command3D::Click, this, &SelectPrerecFrm::CancelCmd_Click);
}

void SelectPrerecFrm::Form_Load() {
  setTop(500);
  setLeft(1000);
  JapanImg->loadPicture(TavimoBas.progFile("\\Pic\\JapanMap.png"));
  const Variant& pref = TavimoBas.DefaultPrefNo;
  const double no = pref.toDouble();
  if (!pref.isEmpty() && no >= 1 && no <= 47) {
    const int16_t index = int16_t(pref.toInt16() - 1);
    markChosen(PrefecLbl.at(index), true);
    AreaNameTxt->setText(TavimoBas.PrefNames[index]);
    SelectedPrefIndex = index;
  } else {
    SelectedPrefIndex = 0;
  }
}

void SelectPrerecFrm::markChosen(forms::Label* label, bool chosen) {
  if (!label) return;
  label->setBackColor(chosen ? 0xC00000 : 0xFFFFFF);
  label->setForeColor(chosen ? 0xFFFFFF : 0xC00000);
  label->setFontBold(chosen);
}

void SelectPrerecFrm::PrefecLbl_Click(int Index) {
  forms::Label* clicked = PrefecLbl.at(Index);
  if (!clicked) return;
  AreaNameTxt->setText(clicked->caption());
  SelectedPrefIndex = int16_t(Index);
  for (int i = 0; i <= 46; ++i) markChosen(PrefecLbl.at(i), false);
  markChosen(clicked, true);
}

void SelectPrerecFrm::OKCmd_Click() {
  TavimoBas.DefaultPrefNo = Variant(int16_t(SelectedPrefIndex + 1));
  unload();
}

void SelectPrerecFrm::CancelCmd_Click() { unload(); }
