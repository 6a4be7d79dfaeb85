// The reading-to-kanji table of town names ("TownHeadKana2.sdb"), learnt from the
// towns themselves: each town's name is aligned with its reading, character by
// character from the start, using the readings of each kanji (voiced and
// shortened forms included, as they occur inside names); a kana of the name
// stands for itself (ケ for ガ, の for ノ). Every character among the first three
// that aligns gives a (reading as it stands in the town's reading, character)
// pair, so that a town is found as its reading is typed. And so that its whole
// reading finds it too, the town also gives the pairs of the cuts the address
// control tries: its reading cut into two or three parts of one to three kana,
// the first parts those of its first characters and the last part the rest of
// the reading, however many characters that rest covers (千駄ケ谷 センダガヤ:
// セン 千, ダ 駄, ガヤ ケ). The pairs that occur are kept, the most frequent
// first.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "controls/lookupdata/AddressDataFile.h"
#include "controls/lookupdata/KanaKanjiTable.h"
#include "tools/address/AddressModel.h"

namespace addressdata {

struct KanjiPair {
  QString reading;
  QChar kanji;
  int count = 0;
};

struct TownKanjiReport {
  int towns = 0;         // towns with a name and a reading
  int alignedTowns = 0;  // towns whose first character aligned
  int pairs = 0;         // distinct pairs learnt
};

// What is learnt: the pairs of the kanji among the first three characters alone
// (what earlier builds learnt), or every pair a town's whole reading needs.
enum class TownKanjiLearning { FirstKanji, WholeReadings };

// The (reading, character) pairs of the first `depth` characters of `name`,
// aligned with `reading` (both without notes), kana of the name included unless
// `kanjiOnly`; empty when the first character does not align.
std::vector<std::pair<QString, QChar>> alignTownName(const QString& name, const QString& reading,
                                                     const QHash<QChar, QStringList>& kanjiReadings,
                                                     int depth = 3, bool kanjiOnly = false);

// Every pair of the model's towns, most frequent first (ties by reading, then kanji).
std::vector<KanjiPair> learnTownKanji(const AddressModel& model,
                                      const QHash<QChar, QStringList>& kanjiReadings, TownKanjiReport& report,
                                      TownKanjiLearning learning = TownKanjiLearning::WholeReadings);

// How the address control's reading search (method 4) finds the model's towns in
// a table: by their whole reading, and at some point as their reading is typed
// (at least one of its first one to eight kana). Towns with readings of up to 8
// kana count; a building counts once.
struct TownsFound {
  int towns = 0, byWholeReading = 0, atSomePrefix = 0;
  int kanaFirst = 0, kanaFirstNeverFound = 0;  // towns whose names begin with kana
};
TownsFound townsFoundByReading(const AddressModel& model, const lookupdata::KanaKanjiTable& table);

}  // namespace addressdata
