// The name dictionary's readers: the kana tree of one head kana, the spellings of
// one reading, and the names filed under a leading kanji. The file's layout is
// written down at the top of its builder, tools/names/MakeNameDB.cpp.
//
// Each control instance owns one SetNameBas: its dictionary path and its tables,
// so that two hosts never see each other's lists. Every load empties the tables
// it fills before reading, so a missing file or head kana leaves empty tables,
// never the names of an earlier load. The tree of each head kana is read once
// per version of the file and kept with it; the tables take a copy.
//
// Nothing read from the file is trusted: numbers and digit fields are checked
// against the file's size, a record must end inside its 30-byte slot, and every
// list stops at its table's bound, so a short or broken file gives fewer names,
// never a read outside the file. The file is read into memory once and again
// only when it changes (lookupdata::DataImage); the readers take a path, or the
// file's bytes (useBytes).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

#include "common/FixedArray.h"
#include "controls/kanjiname/NameDictionaryFormat.h"

namespace lookupdata {
class DataImage;
}

namespace namedict {

// A prefix shown without the placeholders that stand for missing kana.
QString withoutPlaceholders(QStringView prefix);

struct NamePrefix {
  QString Prefix;  // the kana of the levels down to this one, "-" for a missing kana
  int ChildCount = 0;
  qint64 ChildPos = 0;
};

struct NameReading {
  QString Reading;
  int SpellingCount = 0;
  qint64 SpellingPos = 0;
};

struct HeadKanjiName {
  QString Spelling;
  QString Reading;
};

}  // namespace namedict

class SetNameBas {
 public:
  SetNameBas();
  ~SetNameBas();

  QString NameDictionaryPath;

  // The tables of the last tree load (one head kana of one part).
  FixedArray<namedict::NamePrefix, namedict::kKana2Entries> Kana2PrefixList;
  int Kana2Count = 0;
  FixedArray<namedict::NamePrefix, namedict::kKana3Entries> Kana3PrefixList;
  int Kana3Count = 0;
  FixedArray<namedict::NameReading, namedict::kReadingEntries> ReadingList;
  int ReadingCount = 0;
  FixedArray<namedict::NameReading, namedict::kReadingEntries> SelectedReadingList;
  int SelectedReadingCount = 0;
  FixedArray<QString, namedict::kWordEntries> WordList;

  // Reads the dictionary at `path` ahead, with the trees of every head kana, on a
  // worker thread.
  static void preload(const QString& path);

  // Loads the family (first) or given (second) name tree under one head kana;
  // a HeadKana of other than one character matches nothing.
  void LoadFirstNameTree(QStringView HeadKana) { loadNameTree(namedict::Part::Family, HeadKana); }
  void LoadSecondNameTree(QStringView HeadKana) { loadNameTree(namedict::Part::Given, HeadKana); }
  void loadNameTree(namedict::Part part, QStringView HeadKana);

  // The readings of ReadingList equal to Kana become SelectedReadingList.
  void SelectFirstNameReading(QStringView Kana) { selectNameReading(Kana); }
  void SelectSecondNameReading(QStringView Kana) { selectNameReading(Kana); }
  void selectNameReading(QStringView Kana);

  // Reads Count spelling records from Pos into WordList(0..); Pos advances one
  // slot a record. Returns the spellings stored: a record without a spelling is
  // skipped, and WordList's bound ends the list.
  int LoadKanjiSpellings(int Count, qint64& Pos);

  // The names of a part's head-kanji index that begin with KChr's first
  // character, with their readings, in file order. Empty for an empty KChr, a
  // character without a slot, or a slot that lists nothing.
  QList<namedict::HeadKanjiName> readHeadKanji(namedict::Part part, QStringView KChr);

  // Fresh tables on the same dictionary (a check that must not disturb the
  // tables a list was made from).
  std::unique_ptr<SetNameBas> sameDictionary() const;

  // From now on reads these bytes in place of the file at NameDictionaryPath
  // (a caller that holds the file's content already, a fuzzer).
  void useBytes(QByteArray bytes);

 private:
  std::shared_ptr<const lookupdata::DataImage> dictionary() const;
  std::shared_ptr<const lookupdata::DataImage> bytes_;
  // The tree of one head kana that the tables hold (read once per file version).
  std::shared_ptr<const void> loadedTree_;
};
