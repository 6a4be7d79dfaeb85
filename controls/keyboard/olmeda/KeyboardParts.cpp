/*
 * Builds the pieces both keyboards share: bold captioned buttons and labels placed in twips, the
 * bevel frame of a key surface, and the KeyboardControl base that holds the five function buttons
 * and the dwell properties. A keyboard has to call setUpFunctionButtons in its constructor before
 * anything reads EnableReturnCmd or EnableFowordCmd or sets MoveKeyInput, since those go through
 * the stored button list and Buttons. Every typed word, whether from a function button or a key,
 * leaves through output as one OutputChr event. Moves over the control's own surface are passed on
 * to the function buttons.
 */
#include "KeyboardParts.h"

#include <QMouseEvent>

#include "controls/keyboard/engine/PropertyValues.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"
#include "platform/text/KeyWords.h"

namespace keyboard {

namespace {

// A captioned control of the design with a bold caption.
template <class W>
W* captioned(QWidget* parent, const char* name, const char* caption, double left, double top, double width,
             double height, double points, int64_t back, int64_t fore) {
  // The widget is created as a child of parent, so Qt deletes it along with the parent and the
  // caller only keeps a pointer.
  auto* w = new W(parent);
  w->setObjectName(name);
  w->setCaption(QString::fromUtf8(caption));
  // The last argument asks for a bold face, so every control made here is bold.
  w->setFont(forms::kDefaultFace, points, true);
  w->setBackColor(back);
  w->setForeColor(fore);
  w->setBounds(left, top, width, height);
  return w;
}

}  // namespace

forms::Command3D* makeButton(QWidget* parent, const char* name, const char* caption, double left, double top,
                             double width, double height, double points, int64_t back, int64_t fore) {
  return captioned<forms::Command3D>(parent, name, caption, left, top, width, height, points, back, fore);
}

forms::Label* makeLabel(QWidget* parent, const char* name, const char* caption, double left, double top,
                        double width, double height, double points, int64_t back, int64_t fore) {
  forms::Label* l =
      captioned<forms::Label>(parent, name, caption, left, top, width, height, points, back, fore);
  // Alignment 2 centres the caption, while buttons keep their default alignment.
  l->setAlignment(2);
  return l;
}

void drawPadFrame(forms::PictureBox& pad, const UserScale& scale) {
  // Eight lines, two per edge with the inner one a pixel in: the left pair is white and light
  // grey, the bottom and right pairs are dark grey, and the top pair is near white.
  static constexpr BevelLine lines[] = {
      {0, 0, 0, farY(-1), 0xFFFFFF},
      {1, 1, 1, farY(-2), 0xE0E0E0},
      {0, farY(-1), farX(-1), farY(-1), 0x404040},
      {1, farY(-2), farX(-2), farY(-2), 0x808080},
      {farX(-1), 1, farX(-1), farY(-1), 0x404040},
      {farX(-2), 2, farX(-2), farY(-2), 0xA0A0A0},
      {1, 0, farX(-2), 0, 0xF8F8F8},
      {2, 1, farX(-2), 1, 0xF0F0F0},
  };
  drawBevel(pad, lines, scale);
}

// ---- the keyboard control ---------------------------------------------------------

void KeyboardControl::setUpFunctionButtons(std::array<forms::Command3D*, 5> buttons, const char* timerName) {
  FunctionButtonList = buttons;
  // Each function-button word is routed through output, so the buttons type in the same way the
  // keys do.
  Buttons = new FunctionButtons(
      this, [this](const QString& word) { output(word); }, timerName);
  using keywords::Command;
  // commands[n - 1] belongs to button n (1 backSpace, 2 deleteChr, 3 redo, 4 clear, 5 undo), so
  // the order of the buttons array passed in has to match it.
  static constexpr Command commands[] = {Command::backSpace, Command::deleteChr, Command::redo,
                                         Command::clear, Command::undo};
  for (int n = 1; n <= 5; ++n) {
    // The dwell flag and interval are passed as lambdas, so each dwell reads the current
    // MoveKeyInput and KeyInterval rather than the values at setup.
    Buttons->add(
        n, buttons[size_t(n - 1)], keywords::word(commands[n - 1]), [this] { return dwellOn(); },
        [this] { return int(KeyIntervalMs); });
  }
}

void KeyboardControl::output(const QString& KeyChr) {
  raiseEvent(QStringLiteral("OutputChr"), automation::Args{Variant(KeyChr)});
}

// Button 5 is the undo button (戻す), 3 the redo button (前へ).
bool KeyboardControl::EnableReturnCmd() const { return FunctionButtonList[4]->isEnabled(); }
void KeyboardControl::LetEnableReturnCmd(bool enabled) {
  FunctionButtonList[4]->setEnabled(enabled);
  propertyChanged(QStringLiteral("EnableReturnCmd"));
}
bool KeyboardControl::EnableFowordCmd() const { return FunctionButtonList[2]->isEnabled(); }
void KeyboardControl::LetEnableFowordCmd(bool enabled) {
  FunctionButtonList[2]->setEnabled(enabled);
  propertyChanged(QStringLiteral("EnableFowordCmd"));
}

// The value is stored as given, and the function buttons read it at each dwell through the lambda
// from setUpFunctionButtons.
void KeyboardControl::LetKeyInterval(int16_t ms) {
  KeyIntervalMs = ms;
  propertyChanged(QStringLiteral("KeyInterval"));
}

void KeyboardControl::LetMoveKeyInput(const Variant& value) {
  const std::optional<bool> flag = flagValue(value);
  // A True or False is stored as a plain Boolean and anything else is stored unchanged; because
  // dwellOn compares with True, such a value leaves dwell off. The change is announced in both
  // cases.
  MoveKeyInputValue = flag ? Variant(*flag) : value;
  propertyChanged(QStringLiteral("MoveKeyInput"));
  if (!flag) return;
  // Switching dwell input off ends a countdown that was running: nothing the
  // pointer merely crossed is typed afterwards.
  Buttons->refreshDwell();
  dwellSwitched(*flag);
}

void KeyboardControl::mouseMoveEvent(QMouseEvent* event) {
  Control::mouseMoveEvent(event);
  // The base handler runs first, and then the function buttons are told of the move.
  Buttons->surfaceMoved();
}

}  // namespace keyboard
