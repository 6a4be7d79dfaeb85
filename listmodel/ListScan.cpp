/*
 * Decides which grid column a search key searches from the code page 932 codes of its characters,
 * whose kanji codes come back as signed 16-bit negatives.
 */
#include "listmodel/ListScan.h"

#include "platform/text/CharClass.h"

namespace listscan {

namespace {
constexpr int kKanjiFirst = -30561;  // 0x889F
constexpr int kKanjiLast = -1001;    // 0xFC17
}  // namespace

int searchKind(const QString& key) {
  int kind = 0;
  for (QChar ch : key) {
    const int code = cp932::asc(ch);
    if (cp932::kFullKatakana.holds(code)) kind = 1;
    if (code >= kKanjiFirst && code <= kKanjiLast) kind = 2;
  }
  return kind;
}

}  // namespace listscan
