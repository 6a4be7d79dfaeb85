// Writes reading-to-kanji table files (the format is described at the top of
// controls/lookupdata/KanaKanjiTable.h, whose reader reads what this writes).
//
// The builder adds (reading, kanji) pairs in the order it wants them kept: when a
// table or a group is full, the pairs added first are the ones in the file. The
// writer files each reading under its first kana and its second kana ("-" for a
// one-kana reading); heads and second kana are laid out in code page 932 order,
// the "-" entry first, and the readings of one second-kana entry in the order
// they were added (the order in which a look-up proposes them).
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "controls/lookupdata/KanaKanjiTable.h"

namespace kanjitable {

// Why a pair was not filed.
enum class Refusal {
  EmptyReading,    // no reading
  NotOneKanji,     // the kanji is not exactly one character
  NotInCodePage,   // a character has no code page 932 form
  HyphenSecond,    // "-" as the second character would read as a one-kana reading
  TooLongForSlot,  // reading, separator and kanji take more than a reading slot's 16 bytes
  GroupFull,       // 999 readings under one kana pair, or 999 second kana under one head
  TableFull,       // a table is at its limit
  Count
};

QString describe(Refusal r);

struct KanaKanjiReport {
  int pairsIn = 0;
  int repeats = 0;  // the same reading with the same kanji again: filed once
  int heads = 0;
  int seconds = 0;
  int readings = 0;
  std::array<int, int(Refusal::Count)> refused{};
  int refusedTotal() const;
};

class KanaKanjiWriter {
 public:
  explicit KanaKanjiWriter(const lookupdata::KanaKanjiLimits& limits = {});

  // Files one pair. False when it is refused (counted in the report by reason) or
  // a repeat.
  bool add(const QString& reading, const QString& kanji);

  const KanaKanjiReport& report() const { return report_; }

  // The whole file.
  QByteArray bytes() const;
  // Writes the file in one step (a reader never sees half a file). On failure
  // returns false and says why in `error`.
  bool write(const QString& path, QString* error = nullptr) const;

 private:
  struct Group {
    std::vector<std::pair<QString, QString>> readings;  // reading, kanji
  };
  struct Head {
    QString kana;
    std::map<int, std::pair<QString, Group>> seconds;  // by code, "-" first
  };
  bool refuse(Refusal r);

  lookupdata::KanaKanjiLimits limits_;
  std::map<int, Head> heads_;  // by code page 932 code of the head kana
  KanaKanjiReport report_;
};

}  // namespace kanjitable
