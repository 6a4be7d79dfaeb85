// Romaji typed at the reading's last place, the same in both windows: after
// 15 × a (15 × ア), the letters typed, the reading they leave and a part of
// what the user is told (null: nothing).
#pragma once

#include <QString>
#include <vector>

#include "support/TestFiles.h"

struct ReadingRomajiCase {
  const char* typed;
  QString reading;
  const char16_t* told;
};

inline std::vector<ReadingRomajiCase> readingRomajiCases() {
  const QString a15 = U(u"ア").repeated(15);
  return {
      {"ga", a15, u"「ガ」は入りません"},  // "ｶﾞ" takes two of the sixteen
      {"kya", a15, u"「キャ」は入りません"},
      {"aka", a15 + U(u"ア"), u"「カ」は入りません"},  // the 17th kana typed as ka is named カ
      {"ka", a15 + U(u"カ"), nullptr},
  };
}
