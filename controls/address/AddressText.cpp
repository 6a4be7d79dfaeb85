/*
 * Tells the text of a reading still being typed apart from written names, and cuts typed text in
 * two ways: after its last written-out character, into a head and the reading after it, and at
 * half-width parentheses, into trimmed parts.
 */
#include "controls/address/AddressText.h"

#include <algorithm>

#include "common/FieldSplitter.h"
#include "controls/lookupdata/AddressDataFile.h"
#include "platform/text/CharClass.h"

namespace address {

bool isKatakana(QChar ch) { return cp932::isFullKatakana(ch); }

bool isReadingKana(QChar ch) { return isKatakana(ch) || ch == u'ー'; }

bool isReadingText(QStringView text) {
  // Walks back from the end: the first reading kana met decides true, and the first character that
  // is neither kana nor a digit, ・ or Latin letter decides false. キタ１０ passes ０ and １ and stops
  // true at タ; 札幌１ stops false at 幌.
  for (qsizetype i = text.size(); i-- > 0;) {
    const QChar c = text[i];
    if (isReadingKana(c)) return true;
    const bool withinReading =
        lookupdata::isDigitOfEitherWidth(c) || c == u'・' || c == u'･' || lookupdata::isLatinLetter(c);
    if (!withinReading) return false;
  }
  return false;
}

bool isTownReadingText(QStringView text) {
  if (isReadingText(text)) return true;
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), lookupdata::isDigitOfEitherWidth);
}

QString SplitAtLastKanjiKana(QStringView Text, QString& Head, int& HeadLen, QString& Tail, int& TailLen) {
  qsizetype pos = 0;
  for (qsizetype i = 0; i < Text.size(); ++i)
    if (cp932::isWrittenOut(Text[i])) pos = i + 1;
  Head = Text.left(pos).toString();
  HeadLen = int(Head.size());
  Tail = Text.mid(pos).toString();
  TailLen = int(Tail.size());
  return Head;
}

int SplitAtParens(QStringView Text, ParenParts& parts) {
  parts.clear();
  int k = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    if (Text[i] != u'(' && Text[i] != u')') continue;
    parts[k++] = fieldsplit::trimSpaces(Text.mid(start, i - start));
    start = i + 1;
  }
  parts[k] = fieldsplit::trimSpaces(Text.mid(start));
  return k;
}

}  // namespace address
