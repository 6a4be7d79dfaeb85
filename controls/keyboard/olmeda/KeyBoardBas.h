// The letter pad's key tables of the large-key keyboard: one label and one
// centre per key number, in the pad's user units. Kana keys are 0 to 76,
// alphabet and symbol keys 100 to 138; every other number stays empty.
//
// The tables are module data: one copy per user-interface thread, shared by
// every keyboard of the library on that thread, so a Shift press or a key-type
// change on one keyboard shows on the others too.
#pragma once

#include "controls/keyboard/engine/KeyTable.h"

namespace olmeda {

struct KeyBoardBas {
  keyboard::KeyTable Keys{keyboard::kLetterPadTableSize};
  // 1 kana keys, 2 alphabet keys; any other value leaves the pad without keys.
  int16_t KeyBoardType = 0;

  // The kana, the lower-case letters and the symbols; the symbols' space key
  // types one half-width space.
  void SetKeyLabels();
  // The alphabet centres, in five runs along the rows.
  void SetABCKeyPositions();
};

// This thread's tables.
KeyBoardBas& keyBoardBas();

}  // namespace olmeda
