#include "common/FieldSplitter.h"

namespace fieldsplit {

namespace {
constexpr char16_t kIdeographicSpace = u'\u3000';
}

QString trimSpaces(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b).toString();
}

Split split(QStringView text, QStringView sep, SpaceRule rule) {
  Split out;
  if (sep.isEmpty()) return out;

  const bool spaceMode = sep == u" " || sep == QStringView(u"\u3000");
  // Only a one-character separator can equal a character of the text.
  const bool single = sep.size() == 1;
  const QChar s = single ? sep.front() : QChar();
  auto isSeparator = [&](QChar c) {
    if (!single) return false;
    if (c == s) return true;
    if (!spaceMode) return false;
    if (c == kIdeographicSpace) return true;
    return rule == SpaceRule::EitherSpace && c == u' ';
  };

  // Fields are cut as views of the text: nothing is copied until a field is stored.
  qsizetype start = 0;
  bool justSplit = false;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (!isSeparator(text[i])) {
      justSplit = false;
      continue;
    }
    if (spaceMode && justSplit) {
      start = i + 1;
      continue;
    }
    out.fields.append(trimSpaces(text.mid(start, i - start)));
    start = i + 1;
    justSplit = true;
  }
  const bool tail = start < n;
  if (tail) out.fields.append(text.mid(start).toString());
  out.last = static_cast<int>(out.fields.size()) - (tail ? 1 : 0);
  return out;
}

}  // namespace fieldsplit
