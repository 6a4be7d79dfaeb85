// Builds the single-kanji dictionary "OneKanjiFrigana.sdb", a reading-to-kanji
// table file (format: controls/lookupdata/KanaKanjiTable.h), from two public
// sources:
//   - KANJIDIC2 (Debian kanjidic-xml): per kanji its grade (1-6 and 8 jouyou,
//     9 and 10 jinmeiyou), newspaper frequency rank, on readings in katakana,
//     kun readings in hiragana ("たか.い": the stem before the dot; "-だか": an
//     affix) and name readings (nanori);
//   - enamdict (Debian enamdict): given names written with one kanji, as name
//     readings of their kanji (博 ひろし);
//   - Unihan (Debian unicode-data): Japanese on and kun readings in romaji and
//     the variant links, for the code page 932 kanji that KANJIDIC2 lacks (髙,
//     﨑 ...). A kun word is cut to the stem of a variant's kun reading it begins
//     with (TAKAI -> タカ, as 高's たか.い).
//
// Every reading becomes full-width katakana: on readings, kun readings both whole
// and as the stem before the okurigana (すす.む gives ススム and スス), and name
// readings. Readings longer than 6 kana do not fit a reading slot and are left
// out. Kanji outside code page 932 are left out,
// and so are compatibility ideographs (the same character as a unified one).
//
// The file holds as many rows as the format's 16-bit counts allow (the picker
// loads every row the file holds). Pairs are filed the commonest kanji first, so
// that each reading lists its kanji so and what a cut drops (the picker offers
// the first 200 kanji of a reading; a full table or a kana pair's 999 readings)
// is the rarest:
//   1. the jouyou kanji, then the jinmeiyou kanji, then every other kanji (a
//      kanji that KANJIDIC2 lacks among these, with its variant's frequency),
//   2. within each, by the kanji's frequency rank (kanji without one after, in
//      code order),
//   3. a kanji's readings: kun and on readings, name readings, enamdict's given
//      names of one kanji that are no reading above, affix forms after the plain
//      readings.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "controls/lookupdata/KanaKanjiTable.h"
#include "tools/kanjitable/KanaKanjiWriter.h"

namespace kanjidict {

struct KanjiEntry {
  QString literal;
  int grade = 0;  // 0 none
  int freq = 0;   // 0 none
  QStringList on, kun, nanori;
};

// The characters of a KANJIDIC2 document. `bad` counts entries it could not use.
std::vector<KanjiEntry> parseKanjidic(const QByteArray& xml, QString* error = nullptr);

// The text of the source file at `path`, whose bytes are `raw`: unpacked when its
// name ends in .gz or .bz2. False when it cannot be unpacked.
bool unpackSource(const QString& path, const QByteArray& raw, QByteArray& text);

// One reading of a KANJIDIC2 character in katakana, as the dictionary files it.
struct KanjiReading {
  QString kana;
  bool affix = false;  // written with "-" (an affix form), filed without it
  bool name = false;   // a name reading (nanori)
};
// Its on readings, kun readings (the stem, then the whole word when they differ)
// and name readings; plain readings before affix forms.
std::vector<KanjiReading> readingsOf(const KanjiEntry& e);

struct UnihanData {
  QHash<char32_t, QStringList> on, kun;       // romaji words as Unihan writes them
  QHash<char32_t, QList<char32_t>> variants;  // semantic, Z and traditional variants
  int lines = 0;                              // field lines used
};
// Adds the lines of Unihan_Readings.txt or Unihan_Variants.txt.
void parseUnihan(const QByteArray& text, UnihanData& data);

// Hepburn romaji as Unihan writes it (KOU, SHOU, TAKAI) in katakana; empty when
// the word does not read as romaji.
QString romajiToKatakana(QStringView word);

// How the single-kanji picker reaches the jouyou and jinmeiyou kanji of code page
// 932 by each of their KANJIDIC2 readings that fits a reading slot.
struct Reachability {
  int jouyou = 0, jinmeiyou = 0;  // kanji
  int readings = 0;               // (kanji, reading) pairs, name readings included
  int nameReadings = 0;
  int reachedByEveryReading = 0;  // kanji the picker offers by each of their readings
  QStringList missed;  // "reading kanji" of the pairs the picker does not offer
};
Reachability checkReachability(const std::vector<KanjiEntry>& kanjidic,
                               const lookupdata::KanaKanjiTable& table);

struct BuildReport {
  int kanjidicEntries = 0;
  int unihanLines = 0;
  int outsideCodePage = 0;      // kanji without a code page 932 form
  int compatibility = 0;        // compatibility ideographs skipped
  int lacking = 0;              // code page 932 kanji that KANJIDIC2 lacks
  int lackingWithReadings = 0;  // ... that got readings from Unihan or a variant
  int tooLong = 0;              // readings over 6 kana
  int unreadableRomaji = 0;     // Unihan words that do not read as romaji
  int givenNames = 0;           // enamdict's given names of one kanji handed in
  int givenNamesKnown = 0;      // ... that were already readings of their kanji
  int pairs[5] = {};            // candidate pairs by group
  int kept[5] = {};             // pairs in the file by group
  kanjitable::KanaKanjiReport writer;
  Reachability reach;
  QStringList lines() const;
};

// Builds the file's bytes from the parsed sources.
// `givenNames`: given names written with one kanji, (kanji, reading in katakana).
QByteArray buildOneKanjiDictionary(const std::vector<KanjiEntry>& kanjidic, const UnihanData& unihan,
                                   const QList<std::pair<QString, QString>>& givenNames, BuildReport& report);

}  // namespace kanjidict
