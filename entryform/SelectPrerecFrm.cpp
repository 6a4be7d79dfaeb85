#include "entryform/SelectPrerecFrm.h"

#include "core/TavimoBas.h"
#include "platform/forms/Fonts.h"

namespace {


// Where each prefecture's label stands on the map (left, top in twips).
struct LabelPlace {
  int left, top;
};
constexpr LabelPlace kPlaces[47] = {
    {7575, 1005}, {7410, 1590}, {7815, 1995}, {7695, 2580}, {6990, 2055}, {6885, 2520}, {7230, 3045},
    {7695, 3795}, {7050, 3510}, {6240, 3570}, {6585, 3975}, {7170, 4380}, {6180, 4665}, {5895, 5025},
    {5955, 3045}, {5130, 3450}, {4545, 3105}, {4440, 3855}, {5595, 4380}, {5535, 3915}, {4785, 4260},
    {5070, 4905}, {4380, 4605}, {4260, 5130}, {3915, 4260}, {3615, 3915}, {3270, 4725}, {3045, 4320},
    {3390, 5070}, {3510, 5535}, {2220, 3975}, {1410, 4200}, {2220, 4440}, {1350, 4665}, {540, 4845},
    {2685, 5490}, {2565, 5070}, {1815, 5370}, {2220, 5835}, {885, 5250},  {300, 5595},  {300, 5955},
    {1110, 6015}, {1110, 5655}, {1410, 6360}, {480, 6645},  {1995, 7350},
};

constexpr int64_t kWindowColour = 0x80000005;

}  // namespace

SelectPrerecFrm::SelectPrerecFrm() {
  setCaption(QStringLiteral("地域選択"));
  setBorderStyle(forms::vbFixedSingle);
  setClientSize(9795, 7890);
  setFont(forms::kDefaultFaceName, 9);

  JapanImg = new forms::Image(this);
  JapanImg->setBounds(-420, 0, 10395, 7875);
  JapanImg->setStretch(true);

  Label1 = new forms::Label(this);
  Label1->setFont(forms::kDefaultFaceName, 18);
  Label1->setCaption(QStringLiteral("住所入力の都道府県を設定してください。"));
  Label1->setBounds(360, 540, 6495, 495);
  Label1->setBackColor(0xFFC0C0);
  Label1->setForeColor(0xC00000);

  KanaHdLbl = new forms::Label(this);
  KanaHdLbl->setFont(forms::kDefaultFaceName, 14.25, true);
  KanaHdLbl->setCaption(QStringLiteral("選択地域"));
  KanaHdLbl->setBounds(2400, 1680, 1575, 315);
  KanaHdLbl->setBackColor(0xFFE8A8);
  KanaHdLbl->setForeColor(0xC00000);
  KanaHdLbl->setAlignment(2);

  AreaNameTxt = new forms::TextBox(this);
  AreaNameTxt->setFont(forms::kDefaultFaceName, 14.25, true);
  AreaNameTxt->setBounds(2220, 2040, 2115, 435);
  AreaNameTxt->setForeColor(0xC00000);

  for (int i = 0; i < 47; ++i) {
    auto* l = PrefecLbl.add(i, new forms::Label(this));
    l->setFont(forms::kDefaultFaceName, 9.75);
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
  OKCmd->setFont(forms::kDefaultFaceName, 11.25, true);
  OKCmd->setCaption(QStringLiteral("OK(&Y)"));
  OKCmd->setBounds(7440, 5880, 1635, 435);
  CancelCmd = new forms::Command3D(this);
  CancelCmd->setFont(forms::kDefaultFaceName, 11.25, true);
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
