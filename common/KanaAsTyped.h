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

// Whether `text` begins with `prefix`, their kana compared as typed (a reading
// begins with the kana typed for it: ヌマヅシ begins with ヌマズ; a text typed
// past a reading begins with that reading).
inline bool beginsAsTyped(QStringView text, QStringView prefix) {
  if (prefix.size() > text.size()) return false;
  for (qsizetype i = 0; i < prefix.size(); ++i)
    if (kanaAsTyped(text[i]) != kanaAsTyped(prefix[i])) return false;
  return true;
}
