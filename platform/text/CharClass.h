// The character classes that the program tests by a character's code page 932
// code, taken as a signed 16-bit value (cp932::asc): each class is a range of
// codes, written here once.
#pragma once

#include <QChar>
#include <QStringView>
#include <cstdint>

#include "platform/text/Cp932.h"

namespace cp932 {

// A closed range of signed codes.
struct CodeRange {
  int16_t first;
  int16_t last;
  constexpr bool holds(int code) const { return code >= first && code <= last; }
};

// Full-width katakana ァ to ヶ (0x8340-0x8396); "ー" and the ideographic space are not among them.
inline constexpr CodeRange kFullKatakana{int16_t(0x8340 - 0x10000), int16_t(0x8396 - 0x10000)};
// The ideographic (full-width) space, which parts a name's family and given halves.
inline constexpr char16_t kIdeographicSpace = u'\u3000';
// ASCII digits.
inline constexpr CodeRange kDigits{48, 57};
// Hiragana あ to ん (0x82A0-0x82F1) and kanji (every double-byte code from the
// first kanji 0x889F on): the characters of an address already written out.
inline constexpr CodeRange kHiragana{int16_t(0x82A0 - 0x10000), int16_t(0x82F1 - 0x10000)};
inline constexpr CodeRange kKanji{int16_t(0x889F - 0x10000), -1};

inline bool isFullKatakana(QChar ch) { return kFullKatakana.holds(asc(ch)); }
inline bool isWrittenOut(QChar ch) { return kHiragana.holds(asc(ch)) || kKanji.holds(asc(ch)); }
// Whether the code of the text's first character lies in the range (never for the empty text).
inline bool startsIn(QStringView text, CodeRange range) { return !text.isEmpty() && range.holds(asc(text)); }

}  // namespace cp932
