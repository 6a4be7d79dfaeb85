#include "QuorinOCX.h"

#include "QuorinBas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"

using quorin::quorinBas;

namespace {

constexpr int64_t kButtonRest = keyboard::FunctionButtons::kNormalColor;
constexpr int64_t kButtonText = 0x80FFFF;
constexpr int64_t kPadColor = 0xF7CEAA, kDwellPadColor = 0xFFBFBF;
constexpr int64_t kShadow = 0xDCB8B8, kFace = 0xFFFFE6;
constexpr int64_t kPressedFace = 0x8000, kPressedLabel = 0xFFFF;
const QString kLabelFace = QStringLiteral("HG丸ｺﾞｼｯｸM-PRO");

constexpr keyboard::UserScale kPadScale{-500, 550, 1500, -1100};

// Drawing of a key by its kind: the face's half size (the shadow is 20 units
// larger all round), the label's weight, size and normal colour, and the
// offset of its top-left corner from the centre (Y grows upwards).
struct KindStyle {
  QPointF faceHalf;
  bool bold;
  double size;
  int64_t color;
  QPointF offset;
};
const KindStyle kStyles[] = {
    {{90, 70}, false, 20, 0x4080, {-40, 55}},    // character key
    {{90, 70}, true, 13, 0xC00000, {-75, 25}},   // unit key
    {{110, 70}, true, 11, 0xC00000, {-90, 25}},  // space key
};

const KindStyle& styleOf(int key) { return kStyles[quorin::kindOf(key)]; }

}  // namespace

QuorinOCX::QuorinOCX(QWidget* parent) : KeyboardControl(parent) {
  using keyboard::makeButton;
  setSizeTwips(5355, 3975);
  setMouseTracking(true);

  mnQuorinPic = new forms::PictureBox(this);
  mnQuorinPic->setObjectName("mnQuorinPic");
  mnQuorinPic->setBorderStyle(0);
  mnQuorinPic->setBackColor(kDwellPadColor);
  mnQuorinPic->setBounds(0, 0, 5280, 3855);

  mnOneLineClearCmd =
      makeButton(this, "mnOneLineClearCmd", "消去", 4140, 1620, 975, 375, 11.25, kButtonRest, kButtonText);
  ReturnDataCmd =
      makeButton(this, "ReturnDataCmd", "戻す", 4140, 2100, 975, 375, 11.25, kButtonRest, kButtonText);
  mkFowordCmd =
      makeButton(this, "mkFowordCmd", "前へ", 4140, 2580, 975, 375, 11.25, kButtonRest, kButtonText);
  mnDeleteLeftCmd =
      makeButton(this, "mnDeleteLeftCmd", "←", 2880, 3240, 615, 375, 11.25, kButtonRest, kButtonText);
  mnDeleteOneCheHdLbl = keyboard::makeLabel(this, "mnDeleteOneCheHdLbl", "１文字消去", 3600, 3300, 975, 255,
                                            9, kDwellPadColor, 0xC00000);
  mnDeleteRightCmd =
      makeButton(this, "mnDeleteRightCmd", "→", 4620, 3240, 555, 375, 11.25, kButtonRest, kButtonText);

  setUpFunctionButtons({mnDeleteLeftCmd, mnDeleteRightCmd, mkFowordCmd, mnOneLineClearCmd, ReturnDataCmd},
                       "mnKeyTmr");
  keyboard::NumberPadHooks hooks;
  hooks.dwellOn = [this] { return dwellOn(); };
  hooks.dwellInterval = [this] { return int(KeyIntervalMs); };
  hooks.output = [this](const QString& text) { output(text); };
  hooks.stopOnMove = Buttons->timer();
  Input = new keyboard::NumberPadInput(mnQuorinPic, quorinBas().NumPad, *this, hooks, "mnTimer1");

  UserControl_Initialize();
}

// The pad's input goes first: it paints through this control, and the pad
// would otherwise outlive it while it is taken down.
QuorinOCX::~QuorinOCX() { delete Input; }

void QuorinOCX::UserControl_Initialize() {
  quorinBas().SetNumPadTable();
  SetNumPadScale();
  NumPadColor = kPadColor;
  DispNumPad();
  DrawNumPadFrame();
  MoveKeyInputValue = Variant(false);
  KeyIntervalMs = 300;
  ReturnDataCmd->setEnabled(false);
  mkFowordCmd->setEnabled(false);
}

void QuorinOCX::dwellSwitched(bool on) {
  if (!on) Input->stopDwell();
  NumPadColor = on ? kDwellPadColor : kPadColor;
  DispNumPad();
  DrawNumPadFrame();
}

// ---- drawing --------------------------------------------------------------------

void QuorinOCX::SetNumPadScale() { keyboard::applyScale(*mnQuorinPic, kPadScale); }

void QuorinOCX::printKeyLabel(int key, int64_t color) {
  const KindStyle& s = styleOf(key);
  const keyboard::KeyTable& keys = quorinBas().NumPad;
  keyboard::printLabel(*mnQuorinPic, keys.centre(key), {QString(), s.size, s.bold ? 1 : 0, color, s.offset},
                       keys.label(key));
}

void QuorinOCX::DispNumPad() {
  // A key still shown pressed ends its pressed state: the pad is drawn anew
  // with every key normal, and the next press types.
  Input->showNormal();
  mnDeleteOneCheHdLbl->setBackColor(NumPadColor);
  mnQuorinPic->setBackColor(NumPadColor);
  mnQuorinPic->cls();
  const keyboard::KeyTable& keys = quorinBas().NumPad;
  // Shadows, then faces; the space key is wider than the others.
  for (int n = 0; n < keyboard::kNumPadTableSize; ++n)
    keyboard::paintBox(*mnQuorinPic, keys.centre(n), styleOf(n).faceHalf + QPointF(20, 20), kShadow);
  for (int n = 0; n < keyboard::kNumPadTableSize; ++n)
    keyboard::paintBox(*mnQuorinPic, keys.centre(n), styleOf(n).faceHalf, kFace);
  mnQuorinPic->setFontName(kLabelFace);
  for (int n = 0; n < keyboard::kNumPadTableSize; ++n) printKeyLabel(n, styleOf(n).color);
}

void QuorinOCX::DrawNumPadFrame() { keyboard::drawPadFrame(*mnQuorinPic, kPadScale); }

// One key pressed, or normal again after a press, as the full drawing shows it.
void QuorinOCX::paintKey(int key, bool pressed) {
  keyboard::paintBox(*mnQuorinPic, quorinBas().NumPad.centre(key), styleOf(key).faceHalf,
                     pressed ? kPressedFace : kFace);
  printKeyLabel(key, pressed ? kPressedLabel : styleOf(key).color);
}
