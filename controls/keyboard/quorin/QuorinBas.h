// The number keypad's key table: sixteen keys, each a label (also the text it
// types) and a centre in the pad's user units (X -500 to 1000 from left to
// right, Y 550 at the top to -550 at the bottom). Module data: one copy per
// user-interface thread, shared by every keypad of the library on it.
#pragma once

#include "controls/keyboard/engine/KeyTable.h"

namespace quorin {

// Kinds of keys, which are drawn differently.
enum KeyKind { CharacterKey, UnitKey, SpaceKey };
KeyKind kindOf(int key);

struct QuorinBas {
  keyboard::KeyTable NumPad{keyboard::kNumPadTableSize};
  void SetNumPadTable();
};

QuorinBas& quorinBas();

}  // namespace quorin
