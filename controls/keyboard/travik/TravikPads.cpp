// The key tables of the keyboard and the drawing of its two pads.
#include <array>

#include "KanaABCQuorinOCX.h"
#include "platform/automation/ControlLibrary.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"

using namespace keyboard;

namespace {

// These hold the module tables behind keyBoardBas and quorinBas, one per user-interface thread as
// the header describes.
automation::LibraryState<KeyBoardBas> letterModule;
automation::LibraryState<QuorinBas> numberModule;

// The kana face draws kana keys and every number-pad label; ABC keys use the default face.
const QString kKanaFace = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");
const QString kAbcFace = QString::fromUtf8(forms::kDefaultFace);

// The letter scale serves both grid setups, the full redraws and the keyboard frame; the number
// scale serves SetNumPadScale and the number-pad frame.
constexpr UserScale kLetterScale{0, -30, 1400, 570};
constexpr UserScale kNumberScale{-500, 550, 1500, -1100};

constexpr int64_t kKeyFace = 0xFFFFE6;
constexpr int64_t kPressedDot = 0x008000;
constexpr int64_t kPressedLabel = 0x00FFFF;
constexpr int64_t kBarColor = 0xE00000;
// Negative sentinels that are never passed on as colours: kNoDot skips the dot, and kPadDot is
// replaced by the pad's current background.
constexpr int64_t kNoDot = -2;   // the class gets no dot in the full redraw
constexpr int64_t kPadDot = -3;  // the dot takes the pad's colour (and so does not show)

// One class of letter-pad keys and how it is drawn: in the full redraw, by the
// normal single-key painter and by the pressed one.
struct KeyClass {
  KeyRange keys;
  int pen;
  int64_t fullDot;
  int64_t normalDot;
  int64_t labelColor;
  double fullSize, normalSize, pressedSize;
  QPointF fullOffset, painterOffset;
  bool kana;
};

// Kana keys 0 to 76 and ABC keys 100 to 138, with no class for 77 to 99. Keys 45 to 48 get no dot
// in the full redraw, but the normal painter draws a pad-coloured dot over them, which clears a
// pressed dot. Small classes draw their pressed label one point larger, 10 against 9.
const std::array<KeyClass, 9> kClasses{{
    {{0, 44}, 24, kKeyFace, kKeyFace, 0xFF0000, 12, 12, 12, {-25, -20}, {-25, -20}, true},
    {{45, 48}, 16, kNoDot, kPadDot, 0xFF0000, 9, 9, 10, {-15, -15}, {-15, -15}, true},
    {{49, 49}, 24, kKeyFace, kKeyFace, 0x214170, 12, 12, 12, {-25, -20}, {-20, -20}, true},
    {{50, 69}, 16, kPadDot, kPadDot, 0xA62D78, 9, 9, 10, {-15, -15}, {-15, -15}, true},
    {{70, 74}, 16, kPadDot, kPadDot, 0xDD00DD, 9, 9, 10, {-15, -15}, {-15, -15}, true},
    {{75, 75}, 24, kKeyFace, kKeyFace, 0xFF0000, 12, 12, 12, {-25, -20}, {-20, -20}, true},
    {{76, 76}, 35, kKeyFace, kKeyFace, 0x214170, 9, 9, 10, {-50, -15}, {-50, -15}, true},
    {{100, 125}, 28, kKeyFace, kKeyFace, 0xFF0000, 18, 18, 18, {-15, -30}, {-15, -25}, false},
    {{126, 138}, 28, kKeyFace, kKeyFace, 0xFF0000, 19, 19, 19, {-10, -30}, {-10, -25}, false},
}};

// Returns the first class whose range holds the key, or null, which makes paintKey ignore the key.
const KeyClass* classOf(int key) {
  for (const KeyClass& c : kClasses) {
    if (c.keys.contains(key)) return &c;
  }
  return nullptr;
}

// The kana flag picks both the face and the third field, 1 for kana and 0 for ABC.
LabelLook labelLook(const KeyClass& c, double size, int64_t colour, QPointF offset) {
  return LabelLook{c.kana ? kKanaFace : kAbcFace, size, c.kana ? 1 : 0, colour, offset};
}

// Number-pad keys: the digits and separators, the address words, the space key.
// A key looks the same before and after a press: one look, the full drawing's.
struct NumKeyKind {
  QPointF border, face;
  double size;
  int64_t labelColor;
  QPointF offset;
};
const NumKeyKind kDigitKey{{110, 90}, {90, 70}, 16, 0x004080, {-40, 55}};
const NumKeyKind kWordKey{{110, 90}, {90, 70}, 10, 0xC00000, {-75, 25}};
const NumKeyKind kSpaceKey{{130, 90}, {110, 70}, 9, 0xC00000, {-90, 25}};

// Key 14 is the space key and 11 to 13 are the address words. The rest, 0 to 10 and 15, are the
// digits, "-" and ".".
const NumKeyKind& numKindOf(int key) {
  if (key == 14) return kSpaceKey;
  if (key >= 11 && key <= 13) return kWordKey;
  return kDigitKey;
}

constexpr int64_t kNumBorder = 0xDCB8B8;

// The push-in bar is drawn for the number 1, also written as a text.
bool barWanted(const Variant& BarSTS) {
  // A text is trimmed and parsed: " 1 " and "1.0" draw the bar, while "abc" parses to 0 with ok
  // false and does not. Numbers must equal exactly 1, so 1.5 draws nothing.
  if (const QString* t = BarSTS.textIf()) {
    bool ok = false;
    return t->trimmed().toDouble(&ok) == 1 && ok;
  }
  return BarSTS.isNumeric() && BarSTS.toDouble() == 1;
}

}  // namespace

KeyBoardBas& keyBoardBas() { return letterModule.get(); }
QuorinBas& quorinBas() { return numberModule.get(); }

void SetKeyLabels() {
  KeyTable& t = keyBoardBas().keys;
  setKanaLabels(t);
  setLetterCase(t, false);
  // Thirteen symbols fill keys 126 to 138, the last ABC class.
  setLabels(t, 126, {"!", "#", "%", "'", "(", ")", "=", "@", QStringLiteral("、"), ".", "/", "_", " "});
}

void SetKanaKeyPositions() { keyboard::setKanaKeyPositions(keyBoardBas().keys); }

void SetABCKeyPositions() {
  // The first two fields chain: 100+11 gives 111, 111+10 gives 121, then 126 and 130, and 130+9
  // gives 139, so the runs cover keys 100 to 138 once each.
  static constexpr KeyRun runs[] = {{100, 11, 50, 50, 110},
                                    {111, 10, 100, 170, 110},
                                    {121, 5, 150, 290, 110},
                                    {126, 4, 800, 300, 110},
                                    {130, 9, 210, 420, 110}};
  placeRuns(keyBoardBas().keys, runs);
}

void SetNumPadTable() {
  KeyTable& t = quorinBas().keys;
  // Label order fixes the key indices: 10 is "-", 11 to 13 the address words, 14 the space and 15
  // ".", which numKindOf relies on.
  setLabels(t, 0,
            {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", QStringLiteral("丁目"),
             QStringLiteral("番地"), QStringLiteral("号"), keywords::spaceWord(), "."});
  static constexpr double centres[16][2] = {{-350, -350}, {-350, 400}, {-130, 400}, {90, 400},
                                            {-350, 150},  {-130, 150}, {90, 150},   {-350, -100},
                                            {-130, -100}, {90, -100},  {90, -350},  {450, 400},
                                            {450, 150},   {450, -100}, {450, -350}, {-130, -350}};
  for (int k = 0; k < 16; ++k) t.setCentre(k, centres[k][0], centres[k][1]);
}

// ---- the letter pad -----------------------------------------------------------

void KanaABCQuorinOCX::SetExtendGridsReading() {
  // The scale is applied before the grids fill, and the input pattern is reset to 0 with each new
  // spelling.
  applyScale(*mkKeyboardPic, kLetterScale);
  Grids->fillReading();
  mkpKeyInputPattern = 0;
}

void KanaABCQuorinOCX::SetExtendGridsKatakana() {
  applyScale(*mkKeyboardPic, kLetterScale);
  Grids->fillKatakana();
  mkpKeyInputPattern = 0;
}

// The drawing order is background and clear, bar, dots, then labels, so labels lie over dots and
// dots over the bar. The ABC-only buttons are hidden. The clear also wipes any pressed look, so
// the input forgets its pressed key; that step is skipped while LetterInput is still null.
void KanaABCQuorinOCX::DispKanaKeyBoard(const Variant& BarSTS) {
  forms::PictureBox& pad = *mkKeyboardPic;
  const KeyTable& keys = keyBoardBas().keys;
  pad.setBackColor(LetterPadColor);
  pad.cls();
  pad.setDrawWidth(24);
  if (barWanted(BarSTS)) pad.line(0, -30, 1400, -20, kBarColor, forms::kFilledBox);
  for (const KeyClass& c : kClasses) {
    // Only kana classes are drawn; kNoDot classes get no dot, and kPadDot dots take the pad
    // colour.
    if (!c.kana || c.fullDot == kNoDot) continue;
    for (int k = c.keys.first; k <= c.keys.last; ++k)
      paintDot(pad, keys.centre(k), c.pen, c.fullDot == kPadDot ? LetterPadColor : c.fullDot);
  }
  for (const KeyClass& c : kClasses) {
    if (!c.kana) continue;
    for (int k = c.keys.first; k <= c.keys.last; ++k)
      printLabel(pad, keys.centre(k), labelLook(c, c.fullSize, c.labelColor, c.fullOffset), keys.label(k));
  }
  for (forms::Command3D* b : {CoJpCmd, NeJpCmd, ShiftCmd, OrJpCmd}) b->setVisible(false);
  if (LetterInput) LetterInput->forgetPressedKey();
}

void KanaABCQuorinOCX::DispABCKeyBoard(const Variant& BarSTS) {
  forms::PictureBox& pad = *mkKeyboardPic;
  const KeyTable& keys = keyBoardBas().keys;
  pad.setBackColor(LetterPadColor);
  pad.cls();
  // Every ABC key has the same 28-wide key-face dot; the bar test runs once, right after key 111's
  // dot.
  for (int k = 100; k <= 138; ++k) {
    paintDot(pad, keys.centre(k), 28, kKeyFace);
    // The bar lies over the first row's dots and under the rest.
    if (k == 111 && barWanted(BarSTS)) pad.line(0, -30, 1400, -20, kBarColor, forms::kFilledBox);
  }
  for (const KeyClass& c : kClasses) {
    if (c.kana) continue;
    for (int k = c.keys.first; k <= c.keys.last; ++k)
      printLabel(pad, keys.centre(k), labelLook(c, c.fullSize, c.labelColor, c.fullOffset), keys.label(k));
  }
  for (forms::Command3D* b : {CoJpCmd, NeJpCmd, ShiftCmd, OrJpCmd}) b->setVisible(true);
  if (LetterInput) LetterInput->forgetPressedKey();
}

// The key-set argument is unused, because the class comes from the key number alone. A pressed key
// always gets the fixed pressed dot and label colours.
void KanaABCQuorinOCX::paintKey(int, int key, const QString& label, bool pressed) {
  const KeyClass* c = classOf(key);
  if (!c) return;
  forms::PictureBox& pad = *mkKeyboardPic;
  const QPointF centre = keyBoardBas().keys.centre(key);
  const int64_t dot = pressed ? kPressedDot : (c->normalDot == kPadDot ? LetterPadColor : c->normalDot);
  paintDot(pad, centre, c->pen, dot);
  printLabel(pad, centre,
             labelLook(*c, pressed ? c->pressedSize : c->normalSize, pressed ? kPressedLabel : c->labelColor,
                       c->painterOffset),
             label);
}

void KanaABCQuorinOCX::DrawKeyboardFrame() {
  static constexpr BevelLine lines[] = {{0, 0, 0, farY(-1), 0xFFFFFF},
                                        {1, 1, 1, farY(-2), 0xE0E0E0},
                                        {0, farY(-1), farX(), farY(-1), 0x404040},
                                        {1, farY(-2), farX(), farY(-2), 0x808080},
                                        {1, 0, farX(), 0, 0xF8F8F8},
                                        {2, 1, farX(), 1, 0xF0F0F0}};
  drawBevel(*mkKeyboardPic, lines, kLetterScale);
}

// ---- the number pad -------------------------------------------------------------

void KanaABCQuorinOCX::SetNumPadScale() { applyScale(*mnQuorinPic, kNumberScale); }

// Borders, faces and labels are drawn in three separate passes over all 16 keys, so no key's
// border lands on a neighbour's face. padRedrawn then tells the input the surface was cleared.
void KanaABCQuorinOCX::DispNumPad(const Variant& BarSTS) {
  forms::PictureBox& pad = *mnQuorinPic;
  const KeyTable& keys = quorinBas().keys;
  pad.setBackColor(NumberPadColor);
  pad.cls();
  if (barWanted(BarSTS)) paintBox(pad, {250, 510}, {750, 40}, kBarColor);
  for (int k = 0; k < 16; ++k) paintBox(pad, keys.centre(k), numKindOf(k).border, kNumBorder);
  for (int k = 0; k < 16; ++k) paintBox(pad, keys.centre(k), numKindOf(k).face, kKeyFace);
  for (int k = 0; k < 16; ++k) {
    const NumKeyKind& kind = numKindOf(k);
    printLabel(pad, keys.centre(k), {kKanaFace, kind.size, 1, kind.labelColor, kind.offset}, keys.label(k));
  }
  if (NumberInput) NumberInput->padRedrawn();
}

void KanaABCQuorinOCX::paintKey(int key, bool pressed) {
  // Keys outside 0 to 15 are ignored. Only the face box and label are repainted; the border from
  // the full redraw stays.
  if (key < 0 || key > 15) return;
  forms::PictureBox& pad = *mnQuorinPic;
  const KeyTable& keys = quorinBas().keys;
  const NumKeyKind& kind = numKindOf(key);
  paintBox(pad, keys.centre(key), kind.face, pressed ? kPressedDot : kKeyFace);
  printLabel(pad, keys.centre(key),
             {kKanaFace, kind.size, 1, pressed ? kPressedLabel : kind.labelColor, kind.offset},
             keys.label(key));
}

void KanaABCQuorinOCX::DrawNumPadFrame() {
  static constexpr BevelLine lines[] = {{0, farY(-1), farX(-1), farY(-1), 0x404040},
                                        {0, farY(-2), farX(-2), farY(-2), 0x808080},
                                        {farX(-1), 1, farX(-1), farY(-1), 0x404040},
                                        {farX(-2), 2, farX(-2), farY(-2), 0xA0A0A0},
                                        {0, 0, farX(-2), 0, 0xF8F8F8},
                                        {0, 1, farX(-2), 1, 0xF0F0F0}};
  drawBevel(*mnQuorinPic, lines, kNumberScale);
}
