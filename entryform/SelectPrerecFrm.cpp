/*
 * Builds the prefecture chooser as 47 clickable labels placed over a stretched map picture. Each
 * label's index is shared by kPlaces, TavimoBas.PrefNames and PrefecLbl. Form_Load marks the
 * prefecture stored in DefaultPrefNo. A click moves the single highlight, shows the name and keeps
 * the zero-based index in SelectedPrefIndex, which OK writes back as a one-based number.
 */
#include "entryform/SelectPrerecFrm.h"

#include "core/TavimoBas.h"
#include "platform/forms/Fonts.h"

namespace {

// Where each prefecture's label stands on the map (left, top in twips). The
// labels are a finger's height (360 twips, 24 pixels), each over its
// prefecture, none over another.
constexpr int kLabelHeight = 360;
struct LabelPlace {
  int left, top;
};
// One place per prefecture, in PrefNames order; the constructor's loop reads all 47 entries.
constexpr LabelPlace kPlaces[47] = {
    {7575, 960},  {7410, 1530}, {7815, 1950}, {7695, 2520}, {6990, 2010}, {6885, 2460}, {7230, 3000},
    {7695, 3780}, {7050, 3420}, {6240, 3480}, {6585, 3930}, {7170, 4320}, {6180, 4635}, {5895, 4995},
    {5955, 3000}, {5130, 3405}, {4545, 3045}, {4440, 3810}, {5595, 4275}, {5535, 3840}, {4785, 4200},
    {5070, 4920}, {4380, 4560}, {4260, 5070}, {3915, 4200}, {3615, 3840}, {3270, 4590}, {3045, 4230},
    {3390, 5025}, {3510, 5490}, {2220, 3930}, {1410, 4140}, {2220, 4380}, {1350, 4620}, {540, 4800},
    {2685, 5430}, {2565, 4950}, {1815, 5310}, {2220, 5790}, {885, 5190},  {300, 5550},  {300, 5910},
    {1110, 6030}, {1110, 5670}, {1410, 6390}, {480, 6600},  {1995, 7290},
};

// The labels start in this colour; once any label is clicked, every label not chosen is repainted
// white by markChosen.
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
    // size() counts UTF-16 units, so a name of four or more characters gets the 915-twip label and
    // a shorter one gets 795.
    const int width = TavimoBas.PrefNames[i].size() > 3 ? 915 : 795;
    l->setBounds(kPlaces[i].left, kPlaces[i].top, width, kLabelHeight);
  }
  // The array passes the clicked label's index, 0 to 46.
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
  // A stored 13 marks label 12 and shows its name. Empty, 0 or 48 marks nothing and leaves the
  // index at 0, so OK would then store 1.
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
  // Lets callers pass PrefecLbl.at() results without checking them first.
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
  // All 47 are cleared before the clicked one is marked, so exactly one label stays highlighted.
  for (int i = 0; i <= 46; ++i) markChosen(PrefecLbl.at(i), false);
  markChosen(clicked, true);
}

void SelectPrerecFrm::OKCmd_Click() {
  // Adds one to turn the zero-based label index back into the stored prefecture number.
  TavimoBas.DefaultPrefNo = Variant(int16_t(SelectedPrefIndex + 1));
  unload();
}

// Leaves DefaultPrefNo as it was.
void SelectPrerecFrm::CancelCmd_Click() { unload(); }
