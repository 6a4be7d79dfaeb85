// Kanji candidates for a town reading typed in kana: kanji whose reading is (for
// two and three kana: begins with) the whole reading, and, for every way of
// cutting the reading into two or three parts of one to three kana, the kanji
// that read each part. The town lists then keep the towns whose leading
// characters are candidates of the successive parts.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

#include "controls/lookupdata/KanaKanjiTable.h"

namespace address {

using KanaKanjiTables = lookupdata::KanaKanjiTable;

// Each list holds at most this many kanji; later ones are dropped.
inline constexpr int kCandidateBound = 401;

struct KanjiCandidates {
  QStringList OnePartKanji;     // for the whole reading (one to three kana)
  QStringList TwoPartKanji1;    // first parts of the two-part cuts whose parts both have kanji
  QStringList TwoPartKanji2;    // their second parts
  QStringList ThreePartKanji1;  // the same for the three-part cuts
  QStringList ThreePartKanji2;
  QStringList ThreePartKanji3;
  bool isEmpty() const {
    return OnePartKanji.isEmpty() && TwoPartKanji1.isEmpty() && ThreePartKanji1.isEmpty();
  }
};

// The look-ups. FindKanjiForReading1: every kanji of the head kana's "-" records.
// FindKanjiForReading2: every kanji filed under the first two kana.
// FindKanjiForReading3: those of them whose reading begins with the reading.
// FindKanjiForReading: those whose reading is exactly the reading.
QStringList FindKanjiForReading1(const KanaKanjiTables& t, QStringView reading);
QStringList FindKanjiForReading2(const KanaKanjiTables& t, QStringView reading);
QStringList FindKanjiForReading3(const KanaKanjiTables& t, QStringView reading);
QStringList FindKanjiForReading(const KanaKanjiTables& t, QStringView reading);

// All candidates of a reading; readings of 0 or more than 8 kana have none.
KanjiCandidates SearchTownKanjiBySplits(const KanaKanjiTables& t, QStringView reading);

// SearchTownKanjiBySplits with the look-ups of one table remembered: the parts
// of a typed reading (one to three kana) come back keystroke after keystroke,
// and what the table gives for a part does not change. A new table starts anew.
class KanjiFinder {
 public:
  KanjiCandidates SearchTownKanjiBySplits(const std::shared_ptr<const KanaKanjiTables>& table,
                                          QStringView reading);

 private:
  static constexpr qsizetype kRemembered = 20000;
  std::shared_ptr<const KanaKanjiTables> table_;
  QHash<QString, QStringList> found_;
};

// Whether a town name's leading characters are candidates of the parts: its first
// character a whole-reading candidate, or its first two characters candidates of
// the two parts of a two-part cut, or its first three of a three-part cut. The
// parts of different cuts are not paired.
class TownNameMatcher {
 public:
  explicit TownNameMatcher(const KanjiCandidates& c);
  bool matches(QStringView name) const;
  // Whether a name that begins with `ch` can match.
  bool canLead(QChar ch) const;

 private:
  std::vector<char16_t> one_, two1_, two2_, three1_, three2_, three3_, lead_;
};

}  // namespace address
