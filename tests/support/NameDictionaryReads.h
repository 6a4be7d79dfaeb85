// What a name dictionary lists, read through the look-up's own readers: a
// reading's spellings and the names filed under a leading kanji, each in the
// file's order.
#pragma once

#include <QString>
#include <QStringList>

#include "controls/kanjiname/SetNameBas.h"

// The spellings of `reading` in the tree the readers loaded last.
inline QStringList spellingsOf(SetNameBas& d, const QString& reading) {
  d.selectNameReading(reading);
  if (d.SelectedReadingCount == 0) return {};
  qint64 pos = d.SelectedReadingList[0].SpellingPos;
  const int n = d.LoadKanjiSpellings(d.SelectedReadingList[0].SpellingCount, pos);
  QStringList out;
  for (int i = 0; i < n; ++i) out << d.WordList[i];
  return out;
}

// The names filed under the first character of `text`, each as "spelling/reading".
inline QStringList headKanji(SetNameBas& d, namedict::Part part, const QString& text) {
  QStringList out;
  for (const namedict::HeadKanjiName& n : d.readHeadKanji(part, text)) out << n.Spelling + u'/' + n.Reading;
  return out;
}
