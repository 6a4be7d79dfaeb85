// Shared text routines of the program: field splitting, and the conversions
// between half-width and full-width katakana used when member files are written
// and read. They work on the buffers and tables of TavimoBas.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/automation/Variant.h"

// Cuts Text at Sep into TavimoBas.FieldItems (51 slots, all emptied first) and
// returns the index of the last field, -1 when Sep is empty. A space separator
// (" " or U+3000, either one) splits at both spaces and merges runs of them; fields
// ended by a separator are trimmed of half-width spaces, the final part is stored
// untrimmed and only when it is not empty. Fields past slot 50 are dropped (the
// result still counts them).
int16_t SplitToFields(const Variant& Text, const Variant& Sep);

// Cuts Text at Sep into TavimoBas.StrItems, dropping every double quote; nothing is
// trimmed, runs are not merged and the final part is always stored. Slots 0-10 are
// emptied first; slots 11-50 keep what they held until a field reaches them.
// Returns the index of the last field, -1 when Sep is empty.
int32_t SplitQuotedFields(const Variant& Text, const Variant& Sep);

// Half-width katakana to full-width through HalfKana/HalfToFullMap/FullKana: a
// voiced (ﾞ) or semi-voiced (ﾟ) mark turns the letter before it into the next or
// next-but-one FullKana entry; a letter the table does not hold is kept. When
// anything was converted, half-width spaces become ideographic spaces; otherwise
// the text comes back unchanged. The result has no length limit.
QString ToWideKana(const Variant& Text);

// Full-width katakana to half-width through NarrowCode/NarrowFlag, full-width
// digits to ASCII, ー to ｰ, the ideographic space to a space, （）～－ to ()--, and
// the other full-width symbols of codes 0x815C-0x817B dropped. A letter whose table
// row gives no character takes its standard half-width form, or stays full-width
// when it has none: the result never holds the character of code 0.
QString ToNarrowKana(const Variant& Text);

// A reading as the reading boxes and cells keep it, whatever way it came in:
// hiragana as katakana (さとう as サトウ), half-width katakana as full-width
// with their marks (ｶﾞ as ガ), a half-width space as the ideographic one that
// parts the family and given halves. Everything else stays as it is, a mark
// with no letter before it too. Needs no table.
QString readingKana(const QString& text);

// Whether a telephone text is nothing but an area code and its "-" ("03-",
// "011-", "0136-"), as the address look-up fills it in before the user types
// the number: such a text is no telephone number, stored as empty and
// compared with no other.
bool isBareAreaCode(QStringView tel);
inline bool isBareAreaCode(const QString& tel) { return isBareAreaCode(QStringView(tel)); }

// Reads ProgPath\ProgDB\WidetoNarrow.sdb (code page 932 text, one row a line,
// field 2 the half-width code, field 5 the mark flag) into NarrowCode/NarrowFlag,
// rows 0-110. Returns false when the file cannot be read (the rows keep 0).
bool LoadWideToNarrowTable();

// Fills HalfKana, HalfToFullMap and FullKana.
void SetHalfKanaTable();

// The standard half-width form of a full-width katakana (ァ-ヴ): the code of its
// half-width letter and the mark that follows (0 none, 1 ﾞ, 2 ﾟ). False for a
// character that has none (ヮ, ヰ, ヱ, and everything that is not such a letter).
bool standardNarrowForm(QChar wide, int& code, int& flag);
