#include "QuorinBas.h"

#include "platform/automation/ControlLibrary.h"
#include "platform/text/KeyWords.h"

namespace quorin {

namespace {
automation::LibraryState<QuorinBas> table;
}

QuorinBas& quorinBas() { return table.get(); }

KeyKind kindOf(int key) {
  if (key >= 11 && key <= 13) return UnitKey;
  if (key == 14) return SpaceKey;
  return CharacterKey;
}

void QuorinBas::SetNumPadTable() {
  // Rows from the top: 1 2 3 丁目 / 4 5 6 番地 / 7 8 9 号 / 0 . -, and the
  // space key right of 丁目.
  struct Key {
    const char* label;
    double x, y;
  };
  static constexpr Key keys[keyboard::kNumPadTableSize] = {
      {"0", -350, -350},  {"1", -350, 400},  {"2", -130, 400},    {"3", 90, 400},
      {"4", -350, 150},   {"5", -130, 150},  {"6", 90, 150},      {"7", -350, -100},
      {"8", -130, -100},  {"9", 90, -100},   {"-", 90, -350},     {"丁目", 450, 400},
      {"番地", 450, 150}, {"号", 450, -100}, {nullptr, 800, 400}, {".", -130, -350}};
  for (int n = 0; n < keyboard::kNumPadTableSize; ++n) {
    // The space key (14) sends the keyboards' one space word.
    NumPad.setLabel(n, keys[n].label ? QString::fromUtf8(keys[n].label) : keywords::spaceWord());
    NumPad.setCentre(n, keys[n].x, keys[n].y);
  }
}

}  // namespace quorin
