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
#include <string>
#include <tuple>

#include "controls/kanjiname/NameDictionaryFormat.h"

namespace namedict {

// One reading and spelling of a name; a lower cost is a more common name.
struct NameEntry {
  QString reading;  // full-width katakana
  QString spelling;
  int cost = 0;
  int source = 0;    // which of the builder's sources it comes from (NameSource)
  int evidence = 0;  // what places it under its reading (Evidence), once ranked
  // Two name sources give it as a name of its part, or one graded source, or a
  // ranking: where the file is full, every spelling that is not leaves first.
  bool attested = false;
  // How common it is (namedict::Commonness, then its order within its kind):
  // lower is commoner. A reading lists its spellings so, and so does a slot of
  // the head-kanji index (evidenceKey).
  int common = 0;
};

// The order of evidence of commonness, in which a reading lists its spellings
// and a head-kanji slot its names: the commoner first (NameEntry::common, then
// the cost), code page 932's order (the grid's text order) only where the
// evidence is the same, then the text.
using EvidenceKey = std::tuple<int, int, std::u32string, QString>;
EvidenceKey evidenceKey(const NameEntry& e);
void inOrderOfEvidence(QList<NameEntry>& names);

// A word of the file's header, at a position no reader of the look-up reads:
// the file's readings list their spellings in the order of evidence, and the
// grid shows them so. The grid showed a file without it in code page 932's
// order (readDictionaryContents).
constexpr qint64 kOrderNotePos = 151;
inline const QString kOrderNote = QStringLiteral("commonest first");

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
  QHash<QString, QStringList> spellings;  // reading -> its spellings in the file, in the order of evidence
  int headKana = 0;
  int headKanjiSlots = 0;        // slots that list at least one name
  int withoutHeadKanjiSlot = 0;  // spellings whose first character has no slot
  QList<CutName> cuts;           // the names not in the file, in the order of evidence
  // The spellings the file had no room to list under their reading, kept under
  // their first kanji alone (reading -> spellings).
  QHash<QString, QStringList> underHeadKanji;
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
// is then valid and lists nothing for that part. A reading lists every spelling
// it is given, in the order of evidence (evidenceKey), and so does each slot
// of the head-kanji index, its first 999 in that order. Where the readers'
// tables, the digit fields or the file's positions end, one order of evidence
// decides what makes room, across both parts: the unattested
// (NameEntry::attested) first, then the least common kind (Commonness); within
// a kind, the spellings beyond their reading's first two screens of the grid
// before those on them, then the least common (NameEntry::common, then the
// cost); the cut spreads over the kana, as many from the end of the kana as
// from its start. A spelling that finds no
// room under its reading stays under its first kanji alone where its reading
// is in the file and the room left takes its pointer in the head-kanji index:
// its record, apart from its reading's run, leads to its reading's record.
QByteArray layOutNameDictionary(const QList<NameEntry>& family, const QList<NameEntry>& given,
                                DictionaryReport* report = nullptr, qint64 maxBytes = kMaxPos);

// The reasons counted, with up to `examples` of the most common names each.
QString cutSummary(const QList<CutName>& cuts, int examples);

}  // namespace namedict
