#include "KeyBottonOCX.h"

#include "KeyBoardBas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"

using olmeda::keyBoardBas;

namespace {

constexpr int64_t ModeOnColor = keyboard::FunctionButtons::kPressedColor;  // a mode on, a button pressed
constexpr int64_t ModeOffColor = keyboard::FunctionButtons::kNormalColor;  // a mode off, a button at rest
constexpr int64_t kButtonText = 0x80FFFF;
constexpr int64_t kDomainBack = 14680029, kDomainText = 0xC00000;
constexpr int64_t kDomainPressedBack = 0x408000, kDomainPressedText = 0xFFFF;
constexpr int64_t kPadColor = 0xF7CEAA, kDwellPadColor = 0xFFBFBF;
constexpr int64_t kKeyFace = 0xFFFFE6, kPressedDot = 0x8000, kPressedLabel = 0xFFFF;
constexpr int64_t kLetterColor = 0xFF0000;
const QString kKanaFace = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");
const QString kABCFace = QStringLiteral("ＭＳ Ｐゴシック");

constexpr keyboard::UserScale kPadScale{0, -30, 1330, 650};

// The drag-out grids, in pad units (column widths in twips). Their text is 9
// points: two kana of the installed Japanese face fill a 450-twip column at that
// size, so every candidate shows whole in the columns of the design.
constexpr double kGridPoints = 9;
constexpr keyboard::DragOutGeometry kGridSizes{210, 182, 450, 800, 100, 230, 230, 182, 600, kGridPoints};

// Drawing classes of the kana keys. Offsets are from the key's centre to the
// label's top-left corner.
struct KanaClass {
  int first, last;
  int pen;
  bool padDot;  // the dot takes the pad colour, so only the label shows
  double size;
  int64_t color;
  QPointF fullOffset;    // in the full drawing
  QPointF singleOffset;  // when one key is painted
  double pressedSize;
};
const KanaClass kKanaClasses[] = {
    {0, 44, 30, false, 15, 0xFF0000, {-25, -20}, {-25, -20}, 15},   // big kana
    {45, 48, 20, true, 10, 0xFF0000, {-15, -15}, {-15, -15}, 10},   // small kana
    {49, 49, 30, false, 15, 0x214170, {-25, -20}, {-20, -20}, 15},  // ン
    {50, 69, 20, true, 10, 0xA62D78, {-15, -15}, {-15, -15}, 10},   // voiced kana
    {70, 74, 20, true, 10, 0xDD00DD, {-15, -15}, {-15, -15}, 10},   // half-voiced kana
    {75, 75, 30, false, 15, 0xFF0000, {-25, -20}, {-20, -20}, 15},  // long-vowel mark
    {76, 76, 45, false, 10, 0x214170, {-50, -15}, {-50, -15}, 10},  // space
};
constexpr QPointF kABCOffset{-15, -30};

const KanaClass* kanaClassOf(int key) {
  for (const KanaClass& c : kKanaClasses)
    if (key >= c.first && key <= c.last) return &c;
  return nullptr;
}

}  // namespace

KeyBottonOCX::KeyBottonOCX(QWidget* parent) : KeyboardControl(parent) {
  using keyboard::makeButton;
  using keyboard::makeLabel;
  setSizeTwips(8295, 4215);
  setMouseTracking(true);

  mkKeyboardPic = new forms::PictureBox(this);
  mkKeyboardPic->setObjectName("mkKeyboardPic");
  mkKeyboardPic->setBorderStyle(0);
  mkKeyboardPic->setBackColor(kDwellPadColor);
  mkKeyboardPic->setBounds(0, 0, 8235, 4155);

  // The mode labels a finger's height, level with the buttons beside them.
  InsertChrLbl = makeLabel(this, "InsertChrLbl", "漢字挿入", 180, 3690, 1095, forms::kFingerTwips, 11.25,
                           ModeOffColor, kButtonText);
  KatakanaYesNoLbl = makeLabel(this, "KatakanaYesNoLbl", "カナ入力", 1440, 3690, 1095, forms::kFingerTwips,
                               11.25, ModeOffColor, kButtonText);
  mkDeleteLeftCmd =
      makeButton(this, "mkDeleteLeftCmd", "←", 2760, 3660, 615, 375, 11.25, ModeOffColor, kButtonText);
  mkDeleteOneCheHdLbl =
      makeLabel(this, "mkDeleteOneCheHdLbl", "１文字消去", 3420, 3720, 975, 255, 9, kDwellPadColor, 0xC00000);
  mkDeleteRightCmd =
      makeButton(this, "mkDeleteRightCmd", "→", 4380, 3660, 555, 375, 11.25, ModeOffColor, kButtonText);
  mkOneLineClearCmd =
      makeButton(this, "mkOneLineClearCmd", "消去", 5160, 3660, 915, 375, 11.25, ModeOffColor, kButtonText);
  ReturnDataCmd =
      makeButton(this, "ReturnDataCmd", "戻す", 6180, 3660, 915, 375, 11.25, ModeOffColor, kButtonText);
  mkFowordCmd =
      makeButton(this, "mkFowordCmd", "前へ", 7200, 3660, 915, 375, 11.25, ModeOffColor, kButtonText);
  CoJpCmd = makeButton(this, "CoJpCmd", ".co.jp", 7200, 1800, 915, 315, 14.25, kDomainBack, kDomainText);
  NeJpCmd = makeButton(this, "NeJpCmd", ".ne.jp", 7200, 2220, 915, 315, 14.25, kDomainBack, kDomainText);
  OrJpCmd = makeButton(this, "OrJpCmd", ".or.jp", 7200, 2640, 915, 315, 14.25, kDomainBack, kDomainText);
  ShiftCmd = makeButton(this, "ShiftCmd", "シフト", 7200, 3180, 915, 315, 11.25, ModeOffColor, kButtonText);

  setPadScale();
  Grids = std::make_unique<keyboard::DragOutGrids>(mkKeyboardPic, kGridSizes);

  setUpFunctionButtons({mkDeleteLeftCmd, mkDeleteRightCmd, mkFowordCmd, mkOneLineClearCmd, ReturnDataCmd},
                       "mkKeyTmr");
  keyboard::LetterPadHooks hooks;
  hooks.keySet = [] { return int(keyBoardBas().KeyBoardType); };
  hooks.dwellOn = [this] { return dwellOn(); };
  hooks.dwellInterval = [this] { return int(KeyIntervalMs); };
  hooks.katakana = [this] { return KataKanaFlag; };
  hooks.output = [this](const QString& text) { output(text); };
  hooks.stopOnMove = Buttons->timer();
  hooks.rowClass = &mkpKeyShiftCase;
  Input = new keyboard::LetterPadInput(mkKeyboardPic, keyBoardBas().Keys, *Grids, *this, hooks, "mkTimer1");

  connect(InsertChrLbl, &forms::Label::Click, this, [this] { InsertChrLbl_Click(); });
  connect(KatakanaYesNoLbl, &forms::Label::Click, this, [this] { KatakanaYesNoLbl_Click(); });
  for (forms::Command3D* b : {CoJpCmd, NeJpCmd, OrJpCmd}) {
    connect(b, &forms::Command3D::MouseDown, this, [this, b] { DomainButton_MouseDown(b); });
    connect(b, &forms::Command3D::MouseUp, this, [this, b] { DomainButton_MouseUp(b); });
  }
  connect(ShiftCmd, &forms::Command3D::MouseDown, this, [this] { ShiftCmd_MouseDown(); });

  UserControl_Initialize();
}

// The pad's input goes first: it paints through this control and reads its
// grids, and the pad would otherwise outlive both while it is taken down.
KeyBottonOCX::~KeyBottonOCX() { delete Input; }

void KeyBottonOCX::UserControl_Initialize() {
  auto& B = keyBoardBas();
  B.SetKeyLabels();
  keyboard::setKanaKeyPositions(B.Keys);
  SetExtendGridsReading();
  PadColor = kPadColor;
  DispKanaKeyBoard();
  DrawKeyboardFrame();
  B.KeyBoardType = 1;
  KeyIntervalMs = 200;
  MoveKeyInputValue = Variant(false);
  InsertModeFlag = false;
  ShiftSts = false;
  ReturnDataCmd->setEnabled(false);
  mkFowordCmd->setEnabled(false);
}

// ---- properties and modes ---------------------------------------------------

int16_t KeyBottonOCX::DisplayKeyType() const { return keyBoardBas().KeyBoardType; }

void KeyBottonOCX::LetDisplayKeyType(int16_t type) {
  auto& B = keyBoardBas();
  B.KeyBoardType = type;
  propertyChanged(QStringLiteral("DisplayKeyType"));
  if (type == 1) {
    keyboard::setKanaKeyPositions(B.Keys);
    SetExtendGridsReading();
    DispKanaKeyBoard();
    DrawKeyboardFrame();
  } else if (type == 2) {
    B.SetABCKeyPositions();
    DispABCKeyBoard();
    DrawKeyboardFrame();
    InsertModeFlag = false;
    KataKanaFlag = false;
    InsertChrLbl->setBackColor(ModeOffColor);
    KatakanaYesNoLbl->setBackColor(ModeOffColor);
  }
  // Any other type draws nothing: the keys last drawn stay, and take no press.
  raiseEvent(QStringLiteral("Switch"));
}

void KeyBottonOCX::redrawKanaForModes(bool katakanaTemplates) {
  if (katakanaTemplates)
    SetExtendGridsKatakana();
  else
    SetExtendGridsReading();
  DispKanaKeyBoard();
  DrawKeyboardFrame();
  keyBoardBas().KeyBoardType = 1;
}

// Turns the kanji-insert or the katakana mode on or off. The two exclude each
// other, and either brings back the kana keys.
void KeyBottonOCX::setMode(bool katakana, bool on) {
  redrawKanaForModes(katakana && on);
  bool& flag = katakana ? KataKanaFlag : InsertModeFlag;
  bool& other = katakana ? InsertModeFlag : KataKanaFlag;
  forms::Label* modeLabel = katakana ? KatakanaYesNoLbl : InsertChrLbl;
  forms::Label* otherLabel = katakana ? InsertChrLbl : KatakanaYesNoLbl;
  flag = on;
  if (on) {
    other = false;
    otherLabel->setBackColor(ModeOffColor);
  }
  modeLabel->setBackColor(on ? ModeOnColor : ModeOffColor);
}

void KeyBottonOCX::InsertChrLbl_Click() {
  setMode(false, !InsertModeFlag);
  raiseEvent(QStringLiteral("Switch"));
}

void KeyBottonOCX::KatakanaYesNoLbl_Click() {
  // Under the alphabet keys "カナ入力" is the way back to the kana keys: they
  // come back as the look-ups take them, not as literal katakana (the alphabet
  // keys left both modes off). Tapped again there, it turns katakana on.
  const bool fromAlphabet = keyBoardBas().KeyBoardType == 2;
  setMode(true, !fromAlphabet && !KataKanaFlag);
  raiseEvent(QStringLiteral("Switch"));
}

void KeyBottonOCX::LetInsertMode(bool on) {
  InsertModeFlag = on;
  propertyChanged(QStringLiteral("InsertMode"));
  setMode(false, on);
  raiseEvent(QStringLiteral("Switch"));
}

void KeyBottonOCX::LetKataKanaInput(bool on) {
  KataKanaFlag = on;
  propertyChanged(QStringLiteral("KataKanaInput"));
  setMode(true, on);
  raiseEvent(QStringLiteral("Switch"));
}

void KeyBottonOCX::dwellSwitched(bool on) {
  if (!on) Input->stopDwell();
  PadColor = on ? kDwellPadColor : kPadColor;
  const int16_t type = keyBoardBas().KeyBoardType;
  if (type == 1)
    DispKanaKeyBoard();
  else if (type == 2)
    DispABCKeyBoard();
  DrawKeyboardFrame();
}

// ---- domain and Shift buttons -----------------------------------------------------

void KeyBottonOCX::DomainButton_MouseDown(forms::Command3D* button) {
  button->setBackColor(kDomainPressedBack);
  button->setForeColor(kDomainPressedText);
  output(button->caption());  // the caption is the word: ".co.jp", ".ne.jp", ".or.jp"
}

void KeyBottonOCX::DomainButton_MouseUp(forms::Command3D* button) {
  button->setBackColor(kDomainBack);
  button->setForeColor(kDomainText);
}

void KeyBottonOCX::ShiftCmd_MouseDown() {
  ShiftSts = !ShiftSts;
  keyboard::setLetterCase(keyBoardBas().Keys, ShiftSts);
  DispABCKeyBoard();
  DrawKeyboardFrame();
  ShiftCmd->setBackColor(ShiftSts ? ModeOnColor : ModeOffColor);
}

// ---- painting -----------------------------------------------------------------

void KeyBottonOCX::setPadScale() { keyboard::applyScale(*mkKeyboardPic, kPadScale); }

void KeyBottonOCX::clearPad() {
  KatakanaYesNoLbl->setBackColor(KataKanaFlag ? ModeOnColor : ModeOffColor);
  InsertChrLbl->setBackColor(InsertModeFlag ? ModeOnColor : ModeOffColor);
  mkDeleteOneCheHdLbl->setBackColor(PadColor);
  mkKeyboardPic->setBackColor(PadColor);
  mkKeyboardPic->cls();
  // The pad now shows no key pressed; a key remembered as pressed would later
  // be repainted over a layout that no longer holds it.
  if (Input) Input->forgetPressedKey();
}

void KeyBottonOCX::DispKanaKeyBoard() {
  for (forms::Command3D* b : {CoJpCmd, NeJpCmd, OrJpCmd, ShiftCmd}) b->setVisible(false);
  clearPad();
  const keyboard::KeyTable& keys = keyBoardBas().Keys;
  // Every dot before any label.
  for (const KanaClass& c : kKanaClasses)
    for (int n = c.first; n <= c.last; ++n)
      keyboard::paintDot(*mkKeyboardPic, keys.centre(n), c.pen, c.padDot ? PadColor : kKeyFace);
  for (const KanaClass& c : kKanaClasses) {
    const keyboard::LabelLook look{kKanaFace, c.size, 1, c.color, c.fullOffset};
    for (int n = c.first; n <= c.last; ++n)
      keyboard::printLabel(*mkKeyboardPic, keys.centre(n), look, keys.label(n));
  }
}

void KeyBottonOCX::DispABCKeyBoard() {
  for (forms::Command3D* b : {CoJpCmd, NeJpCmd, OrJpCmd, ShiftCmd}) b->setVisible(true);
  clearPad();
  const keyboard::KeyTable& keys = keyBoardBas().Keys;
  for (int n = keyboard::kAbcKeys.first; n <= keyboard::kAbcKeys.last; ++n)
    keyboard::paintDot(*mkKeyboardPic, keys.centre(n), 32, kKeyFace);
  for (int n = keyboard::kAbcKeys.first; n <= keyboard::kAbcKeys.last; ++n) {
    // Letters in regular weight, symbols bold.
    const int bold = keyboard::kLetterKeys.contains(n) ? 0 : 1;
    keyboard::printLabel(*mkKeyboardPic, keys.centre(n), {kABCFace, 20, bold, kLetterColor, kABCOffset},
                         keys.label(n));
  }
}

// One key in its single-key look, pressed or normal again.
void KeyBottonOCX::paintKey(int keySet, int key, const QString& label, bool pressed) {
  const QPointF centre = keyBoardBas().Keys.centre(key);
  if (keySet == keyboard::kKanaSet) {
    const KanaClass* c = kanaClassOf(key);
    if (!c) return;
    keyboard::paintDot(*mkKeyboardPic, centre, c->pen,
                       pressed     ? kPressedDot
                       : c->padDot ? PadColor
                                   : kKeyFace);
    // The kana face stays as the kana layout set it.
    keyboard::printLabel(*mkKeyboardPic, centre,
                         {QString(), pressed ? c->pressedSize : c->size, 1,
                          pressed ? kPressedLabel : c->color, c->singleOffset},
                         label);
  } else if (keySet == keyboard::kAbcSet) {
    keyboard::paintDot(*mkKeyboardPic, centre, 32, pressed ? kPressedDot : kKeyFace);
    // Pressed, a label keeps the weight the last drawing left; normal, every
    // label is regular.
    keyboard::printLabel(
        *mkKeyboardPic, centre,
        {kABCFace, 20, pressed ? keyboard::kKeepBold : 0, pressed ? kPressedLabel : kLetterColor, kABCOffset},
        label);
  }
}

void KeyBottonOCX::DrawKeyboardFrame() { keyboard::drawPadFrame(*mkKeyboardPic, kPadScale); }

// ---- drag-out candidate templates ---------------------------------------------

void KeyBottonOCX::SetExtendGridsReading() {
  setPadScale();
  Grids->fillReading();
  mkpKeyInputPattern = 0;
}

void KeyBottonOCX::SetExtendGridsKatakana() {
  setPadScale();
  Grids->fillKatakana();
  mkpKeyInputPattern = 0;
}
