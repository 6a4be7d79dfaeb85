// The rule and route tables of the two windows: a character rule for each of the
// entry window's sixteen fields and for each member column of the list window's
// grid, and the key maps of the four on-screen keyboards (the entry window's
// large-key keyboard and number keypad, the list window's letter pad and number
// pad).
#pragma once

#include "editing/CharRule.h"
#include "editing/KeyRoutes.h"

namespace editing {

// Entry field 1-16 (reading, name, postal number, address lines 1-3, mail, join
// year, month, day, home, work and FAX telephone, birth year, month, day): the
// rule of the routine that types a key into it. Outside 1-16: a rule that refuses
// every key.
const CharRule& fieldRule(int field);
// Grid column 1-19 of the member list: the rule of its cell editor's character
// routine. Outside 1-19: a rule that refuses every key.
const CharRule& columnRule(int column);

// The entry window's large-key keyboard (targets: entry fields).
const KeyMap& entryKeyboardMap();
// The entry window's number keypad (targets: entry fields).
const KeyMap& entryKeypadMap();
// The list window's letter pad (targets: grid columns).
const KeyMap& listLetterPadMap();
// The list window's number pad and function buttons (targets: grid columns).
const KeyMap& listNumberPadMap();

// A complete postal number: three digits, "-", four digits.
bool isPostalNumber(const QString& text);

}  // namespace editing
