// The single-kanji dictionary and the look-up of the kanji of a reading.
//
// The dictionary is a reading-to-kanji table file (controls/lookupdata) read whole
// into memory, every row the file's counts announce and its size holds; the
// control instances that set the same file share one copy of its tables. A reading of one kana
// finds the kanji read by that kana alone, a reading of two kana every kanji
// whose reading begins with them, a longer reading the kanji read exactly so.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

#include "controls/lookupdata/KanaKanjiTable.h"

namespace InsertKanjiBas {

// Raw candidates taken at most: the readings of one kana pair, and the readings
// equal to a longer reading.
inline constexpr int kPairCandidates = 1000;
inline constexpr int kExactCandidates = 200;

// Reads the dictionary at `path` (a data-file path, "\" separators allowed). A
// file that cannot be read gives empty tables.
std::shared_ptr<const lookupdata::KanaKanjiTable> LoadOneKanjiDB(const QString& path);

// The kanji of `reading` in file order, repeats included; empty when the table
// has no head kana, no second kana or no equal reading for it. Comparisons are
// exact: kana kind and width must match.
QStringList findOneKanji(const lookupdata::KanaKanjiTable& table, QStringView reading);

}  // namespace InsertKanjiBas
