#include "listmodel/ListScan.h"

#include "platform/text/Cp932.h"

namespace listscan {

namespace {
constexpr int kKatakanaFirst = -31936;  // 0x8340
constexpr int kKatakanaLast = -31850;   // 0x8396
constexpr int kKanjiFirst = -30561;     // 0x889F
constexpr int kKanjiLast = -1001;       // 0xFC17
}  // namespace

int searchKind(const QString& key) {
  int kind = 0;
  for (QChar ch : key) {
    const int code = cp932::asc(ch);
    if (code >= kKatakanaFirst && code <= kKatakanaLast) kind = 1;
    if (code >= kKanjiFirst && code <= kKanjiLast) kind = 2;
  }
  return kind;
}

}  // namespace listscan
