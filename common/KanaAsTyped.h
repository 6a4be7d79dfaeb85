// Kana as users type them. Japan Post writes ヅ and ヂ in readings where every
// input method gives ズ and ジ for what users type (zu, ji), and ヲ where they
// type オ: a typed reading is compared with a place's reading kana as typed,
// so that カミオイノズカ reads 上狼塚 (カミオイノヅカ) and ビルジング ビルヂング.
#pragma once

#include <QString>
#include <QStringView>

// The kana a user types for `c`: ズ for ヅ, ジ for ヂ, オ for ヲ; any other
// character as it is.
inline QChar kanaAsTyped(QChar c) {
  switch (c.unicode()) {
    case u'ヅ': return QChar(u'ズ');
    case u'ヂ': return QChar(u'ジ');
    case u'ヲ': return QChar(u'オ');
    default: return c;
  }
}

// Whether a kana is one a user types otherwise than Japan Post writes it.
inline bool typedOtherwise(QChar c) { return kanaAsTyped(c) != c; }

inline QString kanaAsTyped(QStringView text) {
  QString out = text.toString();
  for (QChar& c : out) c = kanaAsTyped(c);
  return out;
}

// Whether `reading` begins with `typed`, their kana compared as typed.
inline bool readsAs(QStringView reading, QStringView typed) {
  if (typed.size() > reading.size()) return false;
  for (qsizetype i = 0; i < typed.size(); ++i)
    if (kanaAsTyped(reading[i]) != kanaAsTyped(typed[i])) return false;
  return true;
}
