/*
 * Maps the signed code of a leading character to its head-kanji slot by adding a per-range offset,
 * then keeps the result only between 1 and the part's highest slot.
 */
#include "controls/kanjiname/NameDictionaryFormat.h"

namespace namedict {

// For example, family code -25000 falls in the first range and gives -25000 + 30600 = 5600.
int HeadKanjiSlot(Part part, int16_t code) {
  const int c = code;
  int k = 0;
  if (part == Part::Family) {
    if (c > -31000 && c < -20000)
      k = c + 30600;
    else if (c > -10000 && c < -5000)
      k = c + 14100;
    else if (c > -5001 && c < 0)
      k = c + 10000;
  } else {
    if (c > -32100 && c < -20000)
      k = c + 32100;
    else if (c > -10000 && c < -5000)
      k = c + 14100;
    else
      k = c + 10000;
  }
  // Single-byte characters are the only positive codes (0 to 255).
  return k > 0 && k <= highestHeadKanjiSlot(part) ? k : 0;
}

int highestHeadKanjiSlot(Part part) { return part == Part::Family ? 10599 : 12099; }

}  // namespace namedict
