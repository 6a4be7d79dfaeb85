// Lays out the name dictionary VNameDB.sdb from a list of names of each part
// (the layout is written down in MakeNameDB.cpp). The writer keeps what fits the
// format and the readers' tables, the most common names first, and tells what it
// had to leave out.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "controls/kanjiname/NameDictionaryFormat.h"

namespace namedict {

// One reading and spelling of a name; a lower cost is a more common name.
struct NameEntry {
  QString reading;  // full-width katakana
  QString spelling;
  int cost = 0;
  int source = 0;    // which of the builder's sources it comes from (NameSource)
  int evidence = 0;  // what places it under its reading (Evidence), once ranked
  // Two name sources give it, or one graded source, or a ranking: it is a name,
  // and never leaves its reading by the bound of spellings a reading keeps nor
  // for room (keepCommonestSpellings); it leaves only to let a commoner spelling
  // of its reading stand on the grid's first screen.
  bool shielded = false;
  // Two name sources give it as a name of its part, or one graded source, or a
  // ranking: where the file is full, every spelling that is not is cut first.
  bool attested = false;
  // How common it is (namedict::Commonness, then its cost): lower is commoner.
  // It decides the grid's first screen: a spelling that sorts before a commoner
  // one gives way for it, never for one less common.
  int common = 0;
  // A graded source gives it (naist-jdic's class of its part below its catch-all,
  // or SKK's names among a reading's first three noting it a name of its part):
  // a source calls it common, and it gives way only for a ranking's name.
  bool graded = false;
  // naist-jdic's class of its part grades it and SKK's names place it among a
  // reading's first three, whatever they note: both graded sources call it
  // common. Spellings of two name sources at most and no grade give way for it.
  bool gradedTwice = false;
  // It sorts before a ranking's name of its reading in the look-up's grid: where
  // the file is full, of spellings of one kind those that sort after every
  // ranking's name of their reading are cut first, since a cut before one would
  // have spared a spelling that gave way for it.
  bool beforeTableName = false;
};

// Why a name is cut where the file's 7-digit positions hold no more.
inline const QString kFileFull = QStringLiteral("the file's 7-digit positions are full");

// A name the writer left out, and why.
struct CutName {
  QString reason;
  NameEntry name;
};

struct PartReport {
  int namesIn = 0;        // entries handed to the writer
  int distinctNames = 0;  // distinct reading and spelling pairs
  int readingsOut = 0;
  int spellingsOut = 0;
  QMap<int, int> spellingsByEvidence;     // spellings in the file, by the evidence of the most common row
  QHash<QString, QStringList> spellings;  // reading -> its spellings in the file, most common first
  int headKana = 0;
  int headKanjiSlots = 0;        // slots that list at least one name
  int withoutHeadKanjiSlot = 0;  // spellings whose first character has no slot
  QList<CutName> cuts;           // most common first
  // The spellings kept under their first kanji alone (reading -> spellings), and
  // those of them the file could not keep, and why.
  QHash<QString, QStringList> underHeadKanji;
  QList<CutName> headKanjiCuts;
};

struct DictionaryReport {
  PartReport family, given;
  qint64 bytes = 0;
  // The bytes up to the end of the last pointer list, all that the 7-digit
  // fields point at; what only numbers locate (the head-kana tables, the
  // records of the spellings kept under their first kanji alone, the head-kanji
  // slot tables) follows them.
  qint64 fieldBytes = 0;
  qint64 roomLeft = 0;  // bytes the 7-digit fields could still point at
  QString error;        // set when the file cannot be laid out at all
};

// The whole file. What its 7-digit fields point at (the kana trees below their
// head kana, the reading records, the runs of spellings of each reading and the
// head-kanji pointer lists) lies within the first `maxBytes` bytes (never more
// than 7-digit positions reach); what only numbers locate follows: the
// head-kana tables and the head-kanji slot tables, which the header's numbers
// locate, and the records of the spellings kept under their first kanji alone,
// which the pointer lists' numbers locate. Either part may be empty: the file
// is then valid and lists nothing for that part. Where the readers' tables, the
// digit fields or the file's positions end, one order of evidence decides what
// makes room, across both parts and both kinds of record: the unattested
// (NameEntry::attested) first, then the least common kind (NameEntry::common:
// doubtful, no name source, one, two, three or more, a graded source, a ranking;
// a spelling its reading lists that no name source gives counts as one name
// source's); within a kind, whether listed or kept under its first kanji
// alone, those that sort after every ranking's name of their reading
// (NameEntry::beforeTableName), the least common by cost, and of names as common
// as one another a spelling whose reading keeps another before the one that
// keeps its reading; the cut spreads over the kana, as many from the end of the
// kana as from its start.
// `familyIndexed` and `givenIndexed`: spellings that left their reading's list
// (they gave way on its first screen) and stay findable under their first
// kanji: each takes a spelling record of its own, apart from its reading's run,
// that leads to its reading's record, and a place in the head-kanji index, where
// the reading is in the file and its first kanji has a slot with room.
QByteArray layOutNameDictionary(const QList<NameEntry>& family, const QList<NameEntry>& given,
                                DictionaryReport* report = nullptr, qint64 maxBytes = kMaxPos,
                                const QList<NameEntry>& familyIndexed = {},
                                const QList<NameEntry>& givenIndexed = {});

// The reasons counted, with up to `examples` of the most common names each.
QString cutSummary(const QList<CutName>& cuts, int examples);

}  // namespace namedict
