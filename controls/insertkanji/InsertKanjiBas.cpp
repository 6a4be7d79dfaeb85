/*
 * Finds the kanji of a reading in a loaded table by walking from the head kana to the second kana
 * and then to the readings. LoadOneKanjiDB only hands the path to the table's shared loader.
 */
#include "controls/insertkanji/InsertKanjiBas.h"

namespace InsertKanjiBas {

using namespace lookupdata;

std::shared_ptr<const KanaKanjiTable> LoadOneKanjiDB(const QString& path) {
  return KanaKanjiTable::shared(path);
}

QStringList findOneKanji(const KanaKanjiTable& table, QStringView reading) {
  QStringList out;
  if (reading.isEmpty()) return out;
  const KanaKanjiHead* head = table.findHead(reading.left(1));
  if (!head) return out;
  // A one-kana reading has no second kana, so it looks under the "-" entry.
  const QStringView key = reading.size() == 1 ? QStringView(u"-") : reading.mid(1, 1);
  for (const KanaKanjiSecond& second : table.secondsOf(*head)) {
    if (second.kana != key) continue;
    const auto readings = table.readingsOf(second);
    // One or two kana take every reading under the pair, up to kPairCandidates. Longer readings
    // take only equal readings, up to kExactCandidates.
    if (reading.size() <= 2) {
      for (size_t i = 0; i < readings.size() && out.size() < kPairCandidates; ++i) out << readings[i].kanji;
    } else {
      for (const KanaKanjiReading& r : readings)
        if (r.reading == reading && out.size() < kExactCandidates) out << r.kanji;
    }
    break;  // the first second-kana entry of the pair is the one
  }
  return out;
}

}  // namespace InsertKanjiBas
