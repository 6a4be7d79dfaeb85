// The reading-to-kanji table of the first characters of town names
// ("TownHeadKana2.sdb"), learnt from the towns themselves: each town's name is
// aligned with its reading, character by character from the start, using the
// readings of each kanji (voiced and shortened forms included, as they occur
// inside names); every kanji among the first three characters that aligns gives a
// (reading as it stands in the town's reading, kanji) pair. The pairs that occur
// are kept, the most frequent first.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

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

// The (reading, kanji) pairs of the first `depth` characters of `name`, aligned
// with `reading` (both without notes); empty when the first character does not
// align.
std::vector<std::pair<QString, QChar>> alignTownName(const QString& name, const QString& reading,
                                                     const QHash<QChar, QStringList>& kanjiReadings,
                                                     int depth = 3);

// Every pair of the model's towns, most frequent first (ties by reading, then kanji).
std::vector<KanjiPair> learnTownKanji(const AddressModel& model,
                                      const QHash<QChar, QStringList>& kanjiReadings,
                                      TownKanjiReport& report);

}  // namespace addressdata
