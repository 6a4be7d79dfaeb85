// The name dictionary VNameDB.sdb: the numbers of its layout that its readers
// (SetNameBas) and its builder (tools/names) share. The layout itself is written
// down at the top of the builder, tools/names/MakeNameDB.cpp.
#pragma once

#include <QtGlobal>
#include <cstdint>

namespace namedict {

enum class Part { Family = 1, Given = 2 };

// Header positions of the two parts.
constexpr qint64 kFamilyTreeRoot = 11, kFamilyHeadKanjiBase = 31;
constexpr qint64 kGivenTreeRoot = 111, kGivenHeadKanjiBase = 131;
constexpr qint64 kSlot = 30;        // a text record's slot
constexpr qint64 kNumberStep = 10;  // a serialized double

// Bounds of the readers' tables (the last index is one less). Under the commonest
// head kana the family names hold some 900 three-kana prefixes and 1,650 readings
// (カ); the bounds leave them room twice over, so that no reading two name
// dictionaries give is lost whole for the tables' sake (カメナシ, イラコ).
constexpr int kKana2Entries = 401, kKana3Entries = 2001, kReadingEntries = 4001, kWordEntries = 1001;
// Digits of the fields, and the longest texts that fit a record.
constexpr int kCountDigits = 3, kPosDigits = 7;
constexpr int kMaxCount = 999, kMaxPos = 9999999;
constexpr int kMaxReadingChars = 7, kMaxSpellingChars = 9;
// What a reading or spelling record holds after its text.
constexpr int kReadingTail = 12, kSpellingTail = 8;
constexpr char16_t kNoKana = u'-';  // stands in the tree for a level the reading lacks

// The slot number of a leading character in a part's head-kanji index, from its
// code page 932 code as a signed 16-bit value; 0 when it has none.
int HeadKanjiSlot(Part part, int16_t code);
// The highest slot number the rule gives in a part (the index's extent).
int highestHeadKanjiSlot(Part part);

}  // namespace namedict
