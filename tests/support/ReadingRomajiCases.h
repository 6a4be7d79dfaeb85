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

// Romaji typed into an empty reading, the same in both windows: the letters
// typed, the reading they leave, the half the name look-up last searched and
// the reading once the box is left (null: as it stands).
struct ReadingTypedCase {
  const char* typed;
  const char16_t* reading;
  const char16_t* lastSearch;  // "F " or "G " (family, given half) and the kana searched
  const char16_t* left;
};

// Fault: kenta gave ケnta and kondou junko コndou　junko, and nothing ever
// converted the rest: an n before a consonant other than y (or before an
// apostrophe, or at a word's end) is ン, as every input method types it; nn
// stays ン; the letters still waiting are never searched.
inline std::vector<ReadingTypedCase> readingTypedCases() {
  return {
      {"kenta", u"ケンタ", u"F ケンタ", nullptr},
      {"kondou junko", u"コンドウ　ジュンコ", u"G ジュンコ", nullptr},
      {"kenn", u"ケン", u"F ケン", nullptr},
      {"jun'ichi", u"ジュンイチ", u"F ジュンイチ", nullptr},
      {"kent", u"ケンt", u"F ケン", nullptr},
      {"ken", u"ケn", u"F ケ", u"ケン"},  // the word ends as the box is left
      {"ken ta", u"ケン　タ", u"G タ", nullptr},
      {"shinhama", u"シンハマ", u"F シンハマ", nullptr},
      {"minh", u"ミンh", u"F ミン", nullptr},  // the h waits for a syllable
      // Fault: matsumoto gave マtsumoto and was stored so; sato- left the "-"
      // out: the input method's table, tsu ツ and "-" ー.
      {"matsumoto", u"マツモト", u"F マツモト", nullptr},
      {"sato-", u"サトー", u"F サトー", nullptr},
      {"kafe", u"カフェ", u"F カフェ", nullptr},
      {"t'i", u"ティ", u"F ティ", nullptr},
  };
}

// Romaji typed into an empty reading, then Enter, the same in both windows,
// on the name dictionary of tests/data/names: the reading it leaves (the
// word typed ends, a lone n as ン), and in the entry window a name the look-up
// lists for it (null: none); the list window's Enter moves on to the name.
struct ReadingEnteredCase {
  const char* typed;
  const char16_t* reading;
  const char16_t* listed;
};

// Fault: kent then Enter searched ケンt, found nothing and closed the list:
// Enter goes through the one reading step, the letters still waiting left out
// of what is searched.
inline std::vector<ReadingEnteredCase> readingEnteredCases() {
  return {
      {"yamadat", u"ヤマダt", u"山田"},
      {"yamada", u"ヤマダ", u"山田"},
      {"yamadan", u"ヤマダン", nullptr},
  };
}

inline std::vector<ReadingRomajiCase> readingRomajiCases() {
  const QString a15 = U(u"ア").repeated(15);
  return {
      {"ga", a15, u"「ガ」は入りません"},  // "ｶﾞ" takes two of the sixteen
      {"kya", a15, u"「キャ」は入りません"},
      {"aka", a15 + U(u"ア"), u"「カ」は入りません"},  // the 17th kana typed as ka is named カ
      {"ka", a15 + U(u"カ"), nullptr},
  };
}
