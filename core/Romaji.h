// Romaji typed on the physical keyboard, turned into katakana one syllable at a
// time, and the cut of the katakana run at the end of a text (the reading just
// typed, for the single-kanji look-up).
#pragma once

#include <QString>
#include <cstdint>

#include "platform/automation/Variant.h"

// A letter a-z or A-Z: what romaji is spelt with.
inline bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
// A hyphen or minus of either width: the key the input method's table turns
// into ー.
inline bool isHyphenKey(const QString& key) { return key == u"-" || key == u"－"; }

// Fills RomajiKey/RomajiKana (the input method's romaji table, one block per
// initial letter in alphabetical order) and RomajiStart/RomajiCount (the block
// of each letter a-z).
void SetRomajiTable();

// Sorts the characters of Text into its letters (lower-cased) and the rest. When
// the letters spell a syllable (a doubled consonant other than n gives ッ first; a
// vowel block matches whatever follows), NewText := the rest followed by the kana,
// NewLen := its length, and 1 is returned. An apostrophe right behind letters is
// one of them where it goes on a key (n', t'i, d'yu). An "n" before a consonant
// other than "n" and "y" (romajiNasal), or before an apostrophe typed right
// behind it, is ン as every input method types it: NewText := the rest, ン, and
// the letters after the n as typed ("ケnt" gives ケンt; "n'" gives ン, the
// apostrophe spent). Otherwise 0: NewText and NewLen are left as they were,
// except that a text without letters sets them to the text itself.
int16_t RomajiToKana(const Variant& Text, int32_t& NewLen, QString& NewText);

// Whether romaji letters begin with an "n" that is ン whatever follows: an "n"
// before a consonant other than "n" and "y", or before an apostrophe.
bool romajiNasal(const QString& letters);

// A word of romaji ended (by a space, another character, the box left): a lone
// "n" waiting at its end is ン, as an input method ends it ("ケn" gives ケン; "ケkn"
// and "ケ" stay as they are).
QString romajiWordEnded(const QString& text);
// Whether a lone "n" waits at the end of `text`: what romajiWordEnded turns
// into ン, and what an apostrophe typed behind it parts ("kan'i").
bool romajiWaitsOnN(const QString& text);
// The "-" of the input method's table typed behind `text` (the reading, the
// find box): the word it ends ends as above, and ー follows ("ケn" gives ケンー).
QString romajiLongVowel(const QString& text);
// Whether an apostrophe typed behind `text` goes on a key of the table with
// the letters waiting at its end (the "n" of "kan", the "t" of "t'i").
bool romajiTakesApostrophe(const QString& text);

// Whether `letters` (a-z in either case), not yet a syllable, may still become
// one as more letters follow: they begin a key of the table, or double its
// first consonant ("kk" of "kka").
bool romajiMayGrow(const QString& letters);

// Whether `letters`, not yet a syllable, may still become one whose katakana
// `kana` begins with ("k" may become the キ of キョウ, "ky" its キョ; "m" never),
// kana compared as users type them ("d" may become the ズ of ヅ as ヅ).
bool romajiMaySpell(const QString& letters, const QString& kana);

// The full-width katakana (ァ-ヶ, not ー) at the end of Text, never reaching into
// its first TavimoBas.FixedLen characters: returns it as Tail and sets Head to the
// characters in front of it.
QString SplitTrailingKatakana(const Variant& Text, QString& Head, int32_t& HeadLen, QString& Tail,
                              int32_t& TailLen);

// The same cut with the confirmed length passed in.
QString SplitTrailingKatakanaFrom(const Variant& Text, const Variant& FixedLen, QString& Head, QString& Tail);
