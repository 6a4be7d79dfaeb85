// Virtual-key codes of the key events: the codes the program's key handlers test
// (8 Backspace, 13 Enter, 27 Esc, 32 Space, 37-40 arrows, ...).
#pragma once

class QKeyEvent;

namespace flexgrid {

constexpr int kVkBack = 8, kVkTab = 9, kVkReturn = 13, kVkShift = 16, kVkControl = 17, kVkMenu = 18;
constexpr int kVkEscape = 27, kVkSpace = 32, kVkPageUp = 33, kVkPageDown = 34, kVkEnd = 35, kVkHome = 36;
constexpr int kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40, kVkInsert = 45, kVkDelete = 46;

// The virtual-key code of a Qt key event; 0 for a key without one.
int virtualKeyCode(const QKeyEvent& event);

}  // namespace flexgrid
