// Code page 932 (Shift_JIS as Microsoft maps it).
//
// Text lives in QString (UTF-16). Code page 932 appears only where bytes cross a
// file boundary, and where a character's code is tested. The mapping is glibc's
// "CP932" (the Microsoft table: ～ U+FF5E is 0x8160, － U+FF0D 0x817C, ＼ U+FF3C
// 0x815F, byte 0x5C is '\', half-width katakana are the single bytes 0xA1-0xDF),
// turned into lookup tables on first use so that every lookup is O(1).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>

namespace cp932 {

// Bytes to text. A lead byte without a valid trail, or a pair that the code page
// leaves undefined, decodes to U+30FB (katakana middle dot); a lone lead byte at
// the end decodes to '?'.
QString decode(QByteArrayView bytes);

// Text to bytes. The JIS forms of the code page's characters (WAVE DASH U+301C,
// MINUS SIGN U+2212, EM DASH U+2014, DOUBLE VERTICAL LINE U+2016, CENT, POUND,
// NOT SIGN) are written as their code page twins (～ 0x8160, － 0x817C, ...).
// A character with no code page 932 form (and every character outside the Basic
// Multilingual Plane) is written as '?': callers that write a user's text check
// it first with firstUnencodable().
QByteArray encode(QStringView text);

// The position of the first character of the text that has no code page 932
// form (a surrogate pair counts as one such character at its first unit), or -1
// when the whole text can be written.
qsizetype firstUnencodable(QStringView text);

// The code page 932 code of a UTF-16 unit: 0-255 for one byte, lead*256+trail for
// two; -1 when the character has no form in the code page.
int codeOf(char16_t ch);

// A character as the program's rules count it: one code point. A surrogate pair
// is one character of two units; a surrogate half without its partner is a
// character of one unit.
struct CodePoint {
  char32_t value = 0;
  qsizetype units = 0;
};
// The character that begins at unit `i` (0 <= i < the text's length).
CodePoint codePointAt(QStringView text, qsizetype i);
// The number of characters of the text (a surrogate pair counts once).
qsizetype codePointCount(QStringView text);
// The code page 932 code of a character, as codeOf; -1 for every character
// outside the Basic Multilingual Plane and for a surrogate half.
int codeOfPoint(char32_t c);

// The character's code as the program's character tests use it: the code page 932
// code taken as a signed 16-bit value (ア 0x8341 is -31935; ｱ 0xB1 is 177; "A" 65).
// A character with no form in the code page gives 63, the code of '?'.
// The empty text gives 0.
int16_t asc(QChar ch);
int16_t asc(QStringView text);  // of the first character

// The character of a code, signed or unsigned 16-bit (the inverse of asc);
// the empty text for a code that names no character.
QString chr(int code);

// Number of bytes the text takes in code page 932.
int byteCount(QStringView text);

// True when the character takes two bytes in code page 932.
bool isDoubleByte(QChar ch);

// A key that orders texts as their code page 932 bytes compare (the order of the
// code page: ASCII, then the double-byte characters with kana before kanji, the
// kanji of JIS level 1 by reading before those of level 2 by radical, then the
// half-width katakana among the single bytes 0xA1-0xDF where their byte falls).
// A character the code page cannot hold sorts after every one it can, by code
// point. With `ignoreCase` each character is compared in its case-folded form
// (Ａ as ａ, A as a) where that form is in the code page too. Keys compare with
// their own operator<; a text that another begins with comes first.
std::u32string orderKey(QStringView text, bool ignoreCase);

}  // namespace cp932
