// The entry window's fields, keyboards and toggle labels connected to their
// handlers; the field editing (EntryFields) does the work. The toggle labels
// keep their choices here.
#include <QGraphicsOpacityEffect>

#include "editing/Tables.h"
#include "entryform/EntryColours.h"
#include "entryform/TavimoMainFrm.h"

using namespace entrycolours;

// Wires the entry window once: each of the sixteen boxes gets its tab order, its double-click rule
// and its edit handlers keyed by its field number, then the key, click and on-screen keyboard
// events reach their handlers.
void TavimoMainFrm::connectFieldEvents() {
  using forms::TextBox;
  // The sixteen boxes in field order, then DummyCmd, which hands the focus back to the reading.
  for (int field = 1; field <= 16; ++field) {
    // Field numbers start at 1 and the box array at 0: field 1 is entryBoxes_[0].
    TextBox* box = entryBoxes_[size_t(field - 1)];
    // Tab order follows field order, 0 to 15, so DummyCmd at 16 comes after the last box.
    box->setTabIndex(field - 1);
    box->setWholeOnDoubleClick(editing::fieldRule(field).wholeOnDoubleClick);
    // QLineEdit::textEdited fires for the user's edits only, not for setText; TextBox::Change is
    // passed on separately, each with its field number.
    connect(box, &QLineEdit::textEdited, this, [this, field] { fields->fieldEdited(field); });
    connect(box, &TextBox::Change, this, [this, field] { fields->fieldChange(field); });
    // The reading's GotFocus goes to FuriganaNameTxt_GotFocus instead, which returns early when
    // the reading is already active.
    if (field != FieldReading)
      connect(box, &TextBox::GotFocus, this, [this, field] { fields->fieldGotFocus(field); });
  }
  DummyCmd->setTabIndex(16);
  // The focus sink draws nothing and takes no tap: a button without a caption
  // under the age decade looked like one that did something.
  auto* unseen = new QGraphicsOpacityEffect(DummyCmd);
  unseen->setOpacity(0);
  DummyCmd->setGraphicsEffect(unseen);
  // Clicks pass through the sink to what lies under it, while it can still take the focus by tab
  // order.
  DummyCmd->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(DummyCmd, &forms::Command3D::GotFocus, this, &TavimoMainFrm::DummyCmd_GotFocus);
  connect(FuriganaNameTxt, &TextBox::GotFocus, this, &TavimoMainFrm::FuriganaNameTxt_GotFocus);

  // Each pair joins a box to its own handler; a box missing from this table gets no KeyDown.
  const std::pair<TextBox*, void (TavimoMainFrm::*)(int&, int)> keyDowns[] = {
      {FuriganaNameTxt, &TavimoMainFrm::FuriganaNameTxt_KeyDown},
      {KanjiNameTxt, &TavimoMainFrm::KanjiNameTxt_KeyDown},
      {PostNum1Txt, &TavimoMainFrm::PostNum1Txt_KeyDown},
      {Address1Txt, &TavimoMainFrm::Address1Txt_KeyDown},
      {Address2Txt, &TavimoMainFrm::Address2Txt_KeyDown},
      {BarthYearTxt, &TavimoMainFrm::BarthYearTxt_KeyDown},
      {BarthMonthTxt, &TavimoMainFrm::BarthMonthTxt_KeyDown},
      {BarthDayTxt, &TavimoMainFrm::BarthDayTxt_KeyDown},
  };
  for (auto [box, handler] : keyDowns) connect(box, &TextBox::KeyDown, this, handler);
  // KeyUp reaches six boxes, Address3Txt among them though it has no KeyDown handler.
  const std::pair<TextBox*, void (TavimoMainFrm::*)(int&, int)> keyUps[] = {
      {FuriganaNameTxt, &TavimoMainFrm::FuriganaNameTxt_KeyUp},
      {KanjiNameTxt, &TavimoMainFrm::KanjiNameTxt_KeyUp},
      {PostNum1Txt, &TavimoMainFrm::PostNum1Txt_KeyUp},
      {Address1Txt, &TavimoMainFrm::Address1Txt_KeyUp},
      {Address2Txt, &TavimoMainFrm::Address2Txt_KeyUp},
      {Address3Txt, &TavimoMainFrm::Address3Txt_KeyUp},
  };
  for (auto [box, handler] : keyUps) connect(box, &TextBox::KeyUp, this, handler);
  connect(MailAddressTxt, &TextBox::Click, this, &TavimoMainFrm::MailAddressTxt_Click);
  connect(RegYearTxt, &TextBox::DblClick, this, &TavimoMainFrm::RegYearTxt_DblClick);
  connect(BarthYearTxt, &TextBox::DblClick, this, &TavimoMainFrm::BarthYearTxt_DblClick);
  // By touch a double tap is hard to hit: one tap on a year box shows its calendar.
  connect(RegYearTxt, &TextBox::Click, this, &TavimoMainFrm::RegYearTxt_Click);
  connect(BarthYearTxt, &TextBox::Click, this, &TavimoMainFrm::BarthYearTxt_Click);

  connect(KanaKeyLbl, &forms::Label::Click, this, &TavimoMainFrm::KanaKeyLbl_Click);
  connect(ABCKeyLbl, &forms::Label::Click, this, &TavimoMainFrm::ABCKeyLbl_Click);
  connect(NoDMRbn, &forms::Label::Click, this, &TavimoMainFrm::NoDMRbn_Click);
  connect(FastRbn, &forms::Label::Click, this, &TavimoMainFrm::FastRbn_Click);
  connect(LateRbn, &forms::Label::Click, this, &TavimoMainFrm::LateRbn_Click);

  // The on-screen keyboard's OutputChr passes its first argument on as text; Switch passes none.
  KeyBottonOCX1->bindEvent(QStringLiteral("OutputChr"),
                           [this](automation::Args& a) { KeyBottonOCX1_OutputChr(a.value(0).toString()); });
  KeyBottonOCX1->bindEvent(QStringLiteral("Switch"), [this](automation::Args&) { KeyBottonOCX1_Switch(); });
  QuorinOCX1->bindEvent(QStringLiteral("OutputChr"),
                        [this](automation::Args& a) { QuorinOCX1_OutputChr(a.value(0).toString()); });
}

// Both hand the work to the field editing.
void TavimoMainFrm::SetActiveText() { fields->SetActiveText(); }

void TavimoMainFrm::HideSearchGrids() { fields->HideSearchGrids(); }

// ---- the toggle labels -----------------------------------------------------

void TavimoMainFrm::paintToggle(forms::Label* label, bool highlighted, int64_t plainFore) {
  // Highlighted takes the shared highlight colours; plain takes the plain background with the
  // label's own plain foreground.
  label->setBackColor(highlighted ? kHighlightBack : kTogglePlainBack);
  label->setForeColor(highlighted ? kToggleHighlightFore : plainFore);
}

void TavimoMainFrm::paintKeyLabels(bool kana) {
  // The two key labels are always painted opposite: one highlighted, the other plain.
  KanaKeyLbl->setBackColor(kana ? kHighlightBack : kKeyLabelPlainBack);
  KanaKeyLbl->setForeColor(kana ? kKeyLabelSelectedFore : kHeaderFore);
  ABCKeyLbl->setBackColor(kana ? kKeyLabelPlainBack : kHighlightBack);
  ABCKeyLbl->setForeColor(kana ? kHeaderFore : kKeyLabelSelectedFore);
}

void TavimoMainFrm::KeyBottonOCX1_Switch() {
  // After the field editing handles the switch, the labels follow the keyboard: display type 2
  // lights ABC, any other type lights kana.
  fields->KeyBottonOCX1_Switch();
  // The keyboard's own mode labels bring back its kana keys too: the layout
  // labels never show "ＡＢＣ入力" over kana keys.
  paintKeyLabels(displayKeyType() != 2);
}

void TavimoMainFrm::resetKeyboardModes() {
  auto* k = KeyBottonOCX1.get();
  // Each property is written only when it differs, then kana is lit to match display type 1.
  if (insertMode()) k->setProperty(QStringLiteral("InsertMode"), false);
  if (kataKanaInput()) k->setProperty(QStringLiteral("KataKanaInput"), false);
  if (displayKeyType() != 1) k->setProperty(QStringLiteral("DisplayKeyType"), Variant(int16_t(1)));
  paintKeyLabels(true);
}

void TavimoMainFrm::KanaKeyLbl_Click() {
  paintKeyLabels(true);
  KeyBottonOCX1->setProperty(QStringLiteral("DisplayKeyType"), Variant(int16_t(1)));
}

void TavimoMainFrm::ABCKeyLbl_Click() {
  paintKeyLabels(false);
  KeyBottonOCX1->setProperty(QStringLiteral("DisplayKeyType"), Variant(int16_t(2)));
}

void TavimoMainFrm::NoDMRbn_Click() {
  auto& B = TavimoBas;
  // Status 1 paints the label highlighted and stores 2; status 2 paints it plain and stores 1; any
  // other value leaves the paint as it is and stores 1.
  const int16_t now = B.DMYesNoSts.toInt16();
  if (now == 1 || now == 2) paintToggle(NoDMRbn, now == 1, kNoDMPlainFore);
  B.DMYesNoSts = Variant(int16_t(now == 1 ? 2 : 1));
}

void TavimoMainFrm::FastRbn_Click() {
  paintToggle(FastRbn, true, kHalfPlainFore);
  paintToggle(LateRbn, false, kHalfPlainFore);
  TavimoBas.FastLateSts = 1;
}

int TavimoMainFrm::shownAgeHalf() const {
  // The half shown is read back from the labels' colours: 1 for FastRbn, 2 for LateRbn, 0 when
  // neither is highlighted.
  if (FastRbn->backColor() == kHighlightBack) return 1;
  return LateRbn->backColor() == kHighlightBack ? 2 : 0;
}

void TavimoMainFrm::showAgeHalf(int half) {
  if (half == 1) return FastRbn_Click();
  if (half == 2) return LateRbn_Click();
  // Any other half clears both labels but still stores FastLateSts 1.
  paintToggle(FastRbn, false, kHalfPlainFore);
  paintToggle(LateRbn, false, kHalfPlainFore);
  TavimoBas.FastLateSts = 1;
}

void TavimoMainFrm::LateRbn_Click() {
  paintToggle(LateRbn, true, kHalfPlainFore);
  paintToggle(FastRbn, false, kHalfPlainFore);
  TavimoBas.FastLateSts = 2;
}
