/*
 * Builds the kana/alphabet keyboard with its number pad and turns every press into one mkOutputChr
 * or mnOutputChr event. The constructor creates both picture pads and their child buttons and
 * labels. It then hands the engine's letter-pad input, number-pad input and function buttons
 * callbacks that read this control's dwell flags and intervals at each call.
 * UserControl_Initialize fills the shared key tables and draws both pads; it needs Grids to exist
 * already, because SetExtendGridsReading dereferences it. Property lets pass their Variant through
 * accepted, which throws before any state changes, then update flags, redraw the affected pad, and
 * raise mkSwitch when the letter pad's mode changes.
 */
#include "KanaABCQuorinOCX.h"

#include <QMouseEvent>
#include <QPointer>

#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/HeldPress.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"
#include "platform/forms/Timer.h"
#include "platform/text/KeyWords.h"

using namespace keyboard;

namespace {

// The resting background of both pads; LetmkMoveKeyInput and LetmnMoveKeyInput swap in
// kDwellPadColor while dwell input is on and back when it is off.
constexpr int64_t kPadColor = 16240298;       // 0xF7CEAA
constexpr int64_t kDwellPadColor = 16760767;  // 0xFFBFBF, while dwell input is on
// Back colours of the mode labels and the Shift button while their mode is on or off; kModeText is
// their caption colour.
constexpr int64_t kModeOn = 14167615;         // 0xD82E3F
constexpr int64_t kModeOff = 0xFF8080;
constexpr int64_t kModeText = 0x80FFFF;
// Colours of the domain buttons at rest; DomainCmd_MouseDown sets other colours while the button
// is held, and DomainCmd_MouseUp restores these.
constexpr int64_t kDomainBack = 14680029;  // 0xDFFFDD
constexpr int64_t kDomainText = 0xC00000;

// One face serves every button and mode label made below.
const QString kFace = QString::fromUtf8(forms::kDefaultFace);

// A letter-pad key set, in the form a redraw passes it on.
const Variant kNoBar = Variant(int16_t(0));
// barWanted draws the push-in bar only for the number 1, so kBar asks for the bar and kNoBar for a
// pad without it.
const Variant kBar = Variant(int16_t(1));

// Buttons and mode labels are a finger's height.
constexpr double kFingerHeight = forms::kFingerTwips;

// Every button gets a bold face and the same finger height. Left, top and width are twips, because
// the parent pad is still in twips scale when this runs.
forms::Command3D* button(QWidget* parent, const char* name, const QString& caption, double left, double top,
                         double width, double points, int64_t fore, int64_t back) {
  auto* b = new forms::Command3D(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setCaption(caption);
  b->setFont(kFace, points, true);
  b->setForeColor(fore);
  b->setBackColor(back);
  b->setBounds(left, top, width, kFingerHeight);
  return b;
}

// All mode labels share left 6180 and width 855, and each starts in its off colour; only the top
// differs.
forms::Label* modeLabel(QWidget* parent, const char* name, const QString& caption, double top) {
  auto* l = new forms::Label(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setCaption(caption);
  l->setFont(kFace, 9.75, true);
  l->setForeColor(kModeText);
  l->setBackColor(kModeOff);
  l->setAlignment(2);
  // Mode labels sit 375 twips apart (1350, 1725, then 2475, with ShiftCmd at 2100 between them),
  // so the four form one column.
  l->setBounds(6180, top, 855, kFingerHeight);
  return l;
}

forms::PictureBox* pad(QWidget* parent, const char* name, double left) {
  auto* p = new forms::PictureBox(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setBorderStyle(0);
  // The second letter of the name picks the width: "mkKeyboardPic" has 'k' and gets 7095 twips,
  // "mnQuorinPic" has 'n' and gets 3945.
  p->setBounds(left, 0, name[1] == 'k' ? 7095 : 3945, 2895);
  // Twips until the pad takes its own scale: its children are placed in twips.
  p->setScaleMode(forms::vbTwips);
  return p;
}

// A refused property value: the old state stays.
[[noreturn]] void refuse() { throw automation::CallError(automation::Status::Failed); }

// Unwraps a validated value or throws through refuse, so a let with a value out of range returns
// before touching any field.
template <class T>
T accepted(const std::optional<T>& v) {
  if (!v) refuse();
  return *v;
}

}  // namespace

KanaABCQuorinOCX::KanaABCQuorinOCX(QWidget* parent) : Control(parent) {
  setSizeTwips(11295, 3360);
  // Tracking lets mouseMoveEvent see moves over the control's own surface without a button held,
  // which FunctionButtons::surfaceMoved relies on.
  setMouseTracking(true);

  mkKeyboardPic = pad(this, "mkKeyboardPic", 0);
  // The number pad starts at 7080, 15 twips inside the letter pad's 7095 width, so the two overlap
  // by that much.
  mnQuorinPic = pad(this, "mnQuorinPic", 7080);
  // A touch panel has no right button: a press held still on a pad pushes the
  // keyboard in and out as the right button does.
  for (forms::PictureBox* p : {mkKeyboardPic, mnQuorinPic}) forms::giveHeldPress(p, forms::kHeldKeyMs);

  // The pads' children are placed in twips, before the pads take their own scales.
  CoJpCmd = button(mkKeyboardPic, "CoJpCmd", ".co.jp", 6180, 240, 795, 12, kDomainText, kDomainBack);
  // The three domain buttons stack 360 twips apart (240, 600, 960) in the column the mode labels
  // continue below.
  NeJpCmd = button(mkKeyboardPic, "NeJpCmd", ".ne.jp", 6180, 600, 795, 12, kDomainText, kDomainBack);
  OrJpCmd = button(mkKeyboardPic, "OrJpCmd", ".or.jp", 6180, 960, 795, 12, kDomainText, kDomainBack);
  KatakanaYesNoLbl = modeLabel(mkKeyboardPic, "KatakanaYesNoLbl", QStringLiteral("カナ入力"), 1350);
  InsertChrLbl = modeLabel(mkKeyboardPic, "InsertChrLbl", QStringLiteral("漢字挿入"), 1725);
  ShiftCmd =
      button(mkKeyboardPic, "ShiftCmd", QStringLiteral("シフト"), 6180, 2100, 855, 9, kModeText, kModeOff);
  KanaOrABCLbl = modeLabel(mkKeyboardPic, "KanaOrABCLbl", QStringLiteral("ABCキー"), 2475);

  // The five function buttons share left 3120 on the number pad, with tops 480 apart down to 1620,
  // then 420 to 2040.
  mnOneLineClearCmd = button(mnQuorinPic, "mnOneLineClearCmd", QStringLiteral("消去"), 3120, 180, 615, 9,
                             kModeText, kModeOff);
  ReturnDataCmd =
      button(mnQuorinPic, "ReturnDataCmd", QStringLiteral("戻す"), 3120, 660, 615, 9, kModeText, kModeOff);
  mkFowordCmd =
      button(mnQuorinPic, "mkFowordCmd", QStringLiteral("前へ"), 3120, 1140, 615, 9, kModeText, kModeOff);
  mnDeleteLeftCmd = button(mnQuorinPic, "mnDeleteLeftCmd", QStringLiteral("←"), 3120, 1620, 555, 11.25,
                           kModeText, kModeOff);
  mnDeleteRightCmd = button(mnQuorinPic, "mnDeleteRightCmd", QStringLiteral("→"), 3120, 2040, 555, 11.25,
                            kModeText, kModeOff);

  // The timer starts disarmed and disarms itself again on each Tick; LetterPadInput receives it as
  // stopOnMove.
  mkKeyTmr = new forms::Timer(this);
  mkKeyTmr->setObjectName("mkKeyTmr");
  disarmTimer(*mkKeyTmr);
  connect(mkKeyTmr, &forms::Timer::Tick, this, [this] { disarmTimer(*mkKeyTmr); });

  // Grids is made before LetterPadInput, which takes it by reference, and before
  // UserControl_Initialize, whose grid fills use it.
  Grids = std::make_unique<DragOutGrids>(mkKeyboardPic,
                                         DragOutGeometry{230, 190, 450, 700, 100, 240, 240, 200, 600, 9});

  // Function buttons report through outputNumber, so they raise mnOutputChr. Buttons 1 to 4 read
  // the number pad's dwell flag and interval, while button 5 reads the letter pad's. The lambdas
  // read the fields at each call, so a later let takes effect without adding the button again.
  Buttons = new FunctionButtons(this, [this](const QString& w) { outputNumber(w); });
  auto numDwell = [this] { return NumMoveKeyInput; };
  auto numInterval = [this] { return int(NumKeyInterval); };
  using keywords::Command;
  Buttons->add(1, mnDeleteLeftCmd, keywords::word(Command::backSpace), numDwell, numInterval);
  Buttons->add(2, mnDeleteRightCmd, keywords::word(Command::deleteChr), numDwell, numInterval);
  Buttons->add(3, mkFowordCmd, keywords::word(Command::redo), numDwell, numInterval);
  Buttons->add(4, mnOneLineClearCmd, keywords::word(Command::clear), numDwell, numInterval);
  Buttons->add(
      5, ReturnDataCmd, keywords::word(Command::undo), [this] { return MoveKeyInput; },
      [this] { return int(KeyInterval); });

  // The keySet callback reads KeyBoardType at each call, so switching kana and ABC needs no new
  // input object. rowClass points at the public variable mkpKeyShiftCase.
  LetterInput = new LetterPadInput(mkKeyboardPic, keyBoardBas().keys, *Grids, *this,
                                   {.keySet = [] { return int(keyBoardBas().KeyBoardType); },
                                    .dwellOn = [this] { return MoveKeyInput; },
                                    .dwellInterval = [this] { return int(KeyInterval); },
                                    .katakana = [this] { return KataKanaInput; },
                                    .output = [this](const QString& s) { outputLetter(s); },
                                    .moved = [this] { raise("mkMouseMove"); },
                                    .stopOnMove = mkKeyTmr,
                                    .rowClass = &mkpKeyShiftCase});
  // A pointer move on the number pad stops the function buttons' timer, as the letter pad does
  // with mkKeyTmr.
  NumberInput = new NumberPadInput(mnQuorinPic, quorinBas().keys, *this,
                                   {.dwellOn = [this] { return NumMoveKeyInput; },
                                    .dwellInterval = [this] { return int(NumKeyInterval); },
                                    .output = [this](const QString& s) { outputNumber(s); },
                                    .moved = [this] { raise("mnMouseMove"); },
                                    .stopOnMove = Buttons->timer()});

  // Only releases on the pads reach this control; they drive the right-button push-in, while
  // presses and moves belong to the input objects.
  connect(mkKeyboardPic, &forms::PictureBox::MouseUp, this,
          [this](int b, int, float, float) { mkKeyboardPic_MouseUp(b); });
  connect(mnQuorinPic, &forms::PictureBox::MouseUp, this,
          [this](int b, int, float, float) { mnQuorinPic_MouseUp(b); });
  connect(InsertChrLbl, &forms::Label::Click, this, [this] { InsertChrLbl_Click(); });
  connect(KatakanaYesNoLbl, &forms::Label::Click, this, [this] { KatakanaYesNoLbl_Click(); });
  connect(KanaOrABCLbl, &forms::Label::Click, this, [this] { KanaOrABCLbl_Click(); });
  connect(ShiftCmd, &forms::Command3D::MouseDown, this, [this] { ShiftCmd_MouseDown(); });
  const std::pair<forms::Command3D*, QString> domains[] = {
      {CoJpCmd, ".co.jp"}, {NeJpCmd, ".ne.jp"}, {OrJpCmd, ".or.jp"}};
  for (const auto& [b, word] : domains) {
    // The pointer and word are copied into locals so that each lambda captures its own button and
    // domain text by value.
    forms::Command3D* cmd = b;
    const QString w = word;
    connect(cmd, &forms::Command3D::MouseDown, this, [this, cmd, w] { DomainCmd_MouseDown(cmd, w); });
    connect(cmd, &forms::Command3D::MouseUp, this, [this, cmd] { DomainCmd_MouseUp(cmd); });
  }

  UserControl_Initialize();
}

KanaABCQuorinOCX::~KanaABCQuorinOCX() = default;

// Labels go in before positions. SetExtendGridsReading applies the letter scale before
// DispKanaKeyBoard draws in it, and SetNumPadScale likewise comes before DispNumPad. KeyBoardType
// becomes 1, the kana set, after the first draw. The Return and Forward buttons stay disabled
// until the host enables them through EnableReturnCmd and EnableFowordCmd.
void KanaABCQuorinOCX::UserControl_Initialize() {
  SetKeyLabels();
  SetKanaKeyPositions();
  SetExtendGridsReading();
  LetterPadColor = kPadColor;
  DispKanaKeyBoard(kNoBar);
  DrawKeyboardFrame();
  keyBoardBas().KeyBoardType = 1;
  KeyInterval = 200;
  MoveKeyInput = false;
  InsertMode = false;
  LetterPadPushedIn = false;
  SetNumPadTable();
  SetNumPadScale();
  NumberPadColor = kPadColor;
  DispNumPad(kNoBar);
  DrawNumPadFrame();
  NumKeyInterval = 300;
  NumMoveKeyInput = false;
  NumberPadPushedIn = false;
  ReturnDataCmd->setEnabled(false);
  mkFowordCmd->setEnabled(false);
}

void KanaABCQuorinOCX::raise(const char* event) { raiseEvent(QString::fromLatin1(event)); }

// Each output event carries exactly one string argument, the KeyChr text.
void KanaABCQuorinOCX::outputLetter(const QString& text) {
  automation::Args a{Variant(text)};
  raiseEvent(QStringLiteral("mkOutputChr"), a);
}

void KanaABCQuorinOCX::outputNumber(const QString& text) {
  automation::Args a{Variant(text)};
  raiseEvent(QStringLiteral("mnOutputChr"), a);
}

// ---- properties -------------------------------------------------------------------

bool KanaABCQuorinOCX::EnableReturnCmd() const { return ReturnDataCmd->isEnabled(); }
void KanaABCQuorinOCX::LetEnableReturnCmd(bool v) {
  ReturnDataCmd->setEnabled(v);
  propertyChanged(QStringLiteral("EnableReturnCmd"));
}
bool KanaABCQuorinOCX::EnableFowordCmd() const { return mkFowordCmd->isEnabled(); }
void KanaABCQuorinOCX::LetEnableFowordCmd(bool v) {
  mkFowordCmd->setEnabled(v);
  propertyChanged(QStringLiteral("EnableFowordCmd"));
}
// isHidden reports the pad's own flag, so the property reads true even while the whole control is
// hidden, where isVisible would read false.
bool KanaABCQuorinOCX::mkVisibleKey() const { return !mkKeyboardPic->isHidden(); }
void KanaABCQuorinOCX::LetmkVisibleKey(bool v) {
  mkKeyboardPic->setVisible(v);
  propertyChanged(QStringLiteral("mkVisibleKey"));
}
bool KanaABCQuorinOCX::mnVisibleKey() const { return !mnQuorinPic->isHidden(); }
void KanaABCQuorinOCX::LetmnVisibleKey(bool v) {
  mnQuorinPic->setVisible(v);
  propertyChanged(QStringLiteral("mnVisibleKey"));
}

int16_t KanaABCQuorinOCX::mkDisplayKeyType() const { return keyBoardBas().KeyBoardType; }

// keySetValue decides which values are accepted. The kana set rebuilds kana positions with reading
// grids; any other accepted value takes the ABC branch, which also clears InsertMode and
// KataKanaInput. mkSwitch is raised either way.
void KanaABCQuorinOCX::LetmkDisplayKeyType(const Variant& v) {
  const int16_t type = accepted(keySetValue(v));
  keyBoardBas().KeyBoardType = type;
  propertyChanged(QStringLiteral("mkDisplayKeyType"));
  if (type == kKanaSet) {
    SetKanaKeyPositions();
    SetExtendGridsReading();
    DispKanaKeyBoard(kNoBar);
    DrawKeyboardFrame();
  } else {
    SetABCKeyPositions();
    DispABCKeyBoard(kNoBar);
    DrawKeyboardFrame();
    InsertMode = false;
    KataKanaInput = false;
  }
  raise("mkSwitch");
}

// Sets KeyBoardType to the kana set even when ABC keys were showing, so any mode change below
// switches the pad back to kana.
void KanaABCQuorinOCX::showKanaKeys(bool katakanaSpelling) {
  if (katakanaSpelling) {
    SetExtendGridsKatakana();
  } else {
    SetExtendGridsReading();
  }
  DispKanaKeyBoard(kNoBar);
  DrawKeyboardFrame();
  keyBoardBas().KeyBoardType = kKanaSet;
}

// The kana keys always come back in reading spelling here. Turning insert mode on clears katakana
// input, but turning it off leaves katakana as it was.
void KanaABCQuorinOCX::LetmkInsertMode(const Variant& v) {
  const bool on = accepted(flagValue(v));
  InsertMode = on;
  propertyChanged(QStringLiteral("mkInsertMode"));
  showKanaKeys(false);
  if (on) KataKanaInput = false;
  raise("mkSwitch");
}

// The grid spelling follows the new flag, so true shows katakana grids and false shows reading
// ones.
void KanaABCQuorinOCX::LetmkKataKanaInput(const Variant& v) {
  const bool on = accepted(flagValue(v));
  KataKanaInput = on;
  propertyChanged(QStringLiteral("mkKataKanaInput"));
  showKanaKeys(on);
  if (on) InsertMode = false;
  raise("mkSwitch");
}

void KanaABCQuorinOCX::LetmkKeyInterval(const Variant& v) {
  KeyInterval = accepted(intervalValue(v));
  propertyChanged(QStringLiteral("mkKeyInterval"));
}

void KanaABCQuorinOCX::LetmnKeyInterval(const Variant& v) {
  NumKeyInterval = accepted(intervalValue(v));
  propertyChanged(QStringLiteral("mnKeyInterval"));
}

// Only the number 1 draws the bar. A KeyBoardType that is neither set draws no keys but still gets
// the frame.
void KanaABCQuorinOCX::redrawLetterPad(int barSts) {
  const Variant bar = barSts == 1 ? kBar : kNoBar;
  if (keyBoardBas().KeyBoardType == kKanaSet) DispKanaKeyBoard(bar);
  if (keyBoardBas().KeyBoardType == kAbcSet) DispABCKeyBoard(bar);
  DrawKeyboardFrame();
}

void KanaABCQuorinOCX::LetmkMoveKeyInput(const Variant& v) {
  const bool on = accepted(flagValue(v));
  MoveKeyInput = on;
  propertyChanged(QStringLiteral("mkMoveKeyInput"));
  // The colour is set before the redraw, because the full redraw paints the background from
  // LetterPadColor.
  LetterPadColor = on ? kDwellPadColor : kPadColor;
  if (!on) LetterInput->stopDwell();
  // The function buttons re-read their dwell callbacks after either pad's dwell flag changes.
  Buttons->refreshDwell();
  redrawLetterPad(0);
}

void KanaABCQuorinOCX::LetmnMoveKeyInput(const Variant& v) {
  const bool on = accepted(flagValue(v));
  NumMoveKeyInput = on;
  propertyChanged(QStringLiteral("mnMoveKeyInput"));
  NumberPadColor = on ? kDwellPadColor : kPadColor;
  if (!on) NumberInput->stopDwell();
  Buttons->refreshDwell();
  DispNumPad(kNoBar);
  DrawNumPadFrame();
}

// ---- labels and buttons of the letter pad -----------------------------------------

// The two mode labels: exclusive toggles (turning one on turns the other off,
// both may be off), each showing the kana keys.
void KanaABCQuorinOCX::toggleMode(bool& mode, bool& otherMode, forms::Label* label, forms::Label* otherLabel,
                                  bool katakanaSpelling) {
  // The spelling is computed from the mode before it flips. With katakanaSpelling true and the
  // mode off, a click turns the mode on and shows katakana grids, and the next click shows reading
  // grids again. The insert label always passes false, so it always shows reading grids.
  showKanaKeys(katakanaSpelling && !mode);
  mode = !mode;
  if (mode) {
    otherMode = false;
    label->setBackColor(kModeOn);
    otherLabel->setBackColor(kModeOff);
  } else {
    label->setBackColor(kModeOff);
  }
  raise("mkSwitch");
}

void KanaABCQuorinOCX::InsertChrLbl_Click() {
  toggleMode(InsertMode, KataKanaInput, InsertChrLbl, KatakanaYesNoLbl, false);
}

void KanaABCQuorinOCX::KatakanaYesNoLbl_Click() {
  toggleMode(KataKanaInput, InsertMode, KatakanaYesNoLbl, InsertChrLbl, true);
}

// The caption names the set a click switches to: ABC keys showing give "カナキー", kana keys showing
// give "ABCキー". Any other KeyBoardType makes the click do nothing.
void KanaABCQuorinOCX::KanaOrABCLbl_Click() {
  KeyBoardBas& m = keyBoardBas();
  if (m.KeyBoardType == kAbcSet) {
    SetKanaKeyPositions();
    DispKanaKeyBoard(kNoBar);
    DrawKeyboardFrame();
    KanaOrABCLbl->setCaption(QStringLiteral("ABCキー"));
    m.KeyBoardType = kKanaSet;
  } else if (m.KeyBoardType == kKanaSet) {
    SetABCKeyPositions();
    DispABCKeyBoard(kNoBar);
    DrawKeyboardFrame();
    KanaOrABCLbl->setCaption(QStringLiteral("カナキー"));
    m.KeyBoardType = kAbcSet;
  }
}

// Shift rewrites the letter labels in the shared table and redraws the ABC keys. The button is
// only visible in ABC mode, because DispKanaKeyBoard hides it.
void KanaABCQuorinOCX::ShiftCmd_MouseDown() {
  ShiftOn = !ShiftOn;
  setLetterCase(keyBoardBas().keys, ShiftOn);
  DispABCKeyBoard(kNoBar);
  DrawKeyboardFrame();
  ShiftCmd->setBackColor(ShiftOn ? kModeOn : kModeOff);
}

// The domain text is typed on the press, not the release; the release only restores the colours.
void KanaABCQuorinOCX::DomainCmd_MouseDown(forms::Command3D* b, const QString& word) {
  b->setBackColor(0x408000);
  b->setForeColor(0xFFFF);
  outputLetter(word);
}

void KanaABCQuorinOCX::DomainCmd_MouseUp(forms::Command3D* b) {
  b->setBackColor(kDomainBack);
  b->setForeColor(kDomainText);
}

// ---- push-in and the control's own surface ---------------------------------------

void KanaABCQuorinOCX::pushInToggle(bool& pushedIn, const char* inEvent, const char* outEvent) {
  // The bar is chosen from the state before the flip. If LetterPadPushedIn is false, a right
  // release on the letter pad draws the bar on both pads, sets the flag and raises mkMousePushIn.
  // Both pads are redrawn whichever pad was clicked, but only the clicked pad's flag changes.
  const int bar = pushedIn ? 0 : 1;
  redrawLetterPad(bar);
  DispNumPad(bar == 1 ? kBar : kNoBar);
  DrawNumPadFrame();
  pushedIn = !pushedIn;
  raise(pushedIn ? inEvent : outEvent);
}

void KanaABCQuorinOCX::mkKeyboardPic_MouseUp(int button) {
  const int16_t type = keyBoardBas().KeyBoardType;
  // The letter pad pushes in only while one of the two key sets is showing.
  if (button != forms::vbRightButton || (type != kKanaSet && type != kAbcSet)) return;
  pushInToggle(LetterPadPushedIn, "mkMousePushIn", "mkMousePushOut");
}

void KanaABCQuorinOCX::mnQuorinPic_MouseUp(int button) {
  if (button != forms::vbRightButton) return;
  pushInToggle(NumberPadPushedIn, "mnMousePushIn", "mnMousePushOut");
}

void KanaABCQuorinOCX::mouseMoveEvent(QMouseEvent* event) {
  // The base handler runs first, then the function buttons learn that the pointer moved over the
  // control's own surface, off every button.
  Control::mouseMoveEvent(event);
  Buttons->surfaceMoved();
}
