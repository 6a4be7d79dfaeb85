/*
 * Maps a Qt key event to the virtual-key code the grid's key handlers test, and gives 0 for a key
 * it does not map. Digits, letters and function keys map by their offset from the first key of
 * their run. The other keys map one by one. For keys found both on the keypad and on the main
 * keyboard, the keypad modifier chooses which code is returned.
 */
#include "platform/flexgrid/KeyCodes.h"

#include <QKeyEvent>

namespace flexgrid {

int virtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Qt gives keypad digits the same key as top-row digits, so only KeypadModifier tells them
  // apart: keypad 5 gives 96 + 5 = 101, top-row 5 gives 48 + 5 = 53.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + (key - Qt::Key_0) : 48 + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  // F1 to F24 run in one block in both numberings, so F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return kVkBack;
    // Shift+Tab arrives from Qt as Backtab, so it reports the same code as plain Tab.
    case Qt::Key_Tab: case Qt::Key_Backtab: return kVkTab;
    case Qt::Key_Return: case Qt::Key_Enter: return kVkReturn;
    case Qt::Key_Shift: return kVkShift;
    case Qt::Key_Control: return kVkControl;
    case Qt::Key_Alt: return kVkMenu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_Space: return kVkSpace;
    case Qt::Key_PageUp: return kVkPageUp;
    case Qt::Key_PageDown: return kVkPageDown;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Insert: return kVkInsert;
    case Qt::Key_Delete: return kVkDelete;
    // Asterisk and plus give a code only from the keypad; from the main keyboard they give 0.
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Plus: return keypad ? 107 : 0;
    // Minus, period and slash each have one code for the keypad and another for the main keyboard.
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_yen: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    case Qt::Key_Zenkaku_Hankaku: case Qt::Key_Kanji: return 25;  // the Japanese keyboard's 半角/全角
    case Qt::Key_Henkan: return 28;
    case Qt::Key_Muhenkan: return 29;
    // Any key not listed gives 0, and a KeyDown handler left holding 0 makes the grid move
    // nothing.
    default: return 0;
  }
}

}  // namespace flexgrid
