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

  QString part;
  bool justSplit = false;
  for (QChar c : text) {
    if (!isSeparator(c)) {
      part.append(c);
      justSplit = false;
      continue;
    }
    if (spaceMode && justSplit) continue;
    out.fields.append(trimSpaces(part));
    part.clear();
    justSplit = true;
  }
  if (!part.isEmpty()) out.fields.append(part);
  out.last = static_cast<int>(out.fields.size()) - (part.isEmpty() ? 0 : 1);
  return out;
}

}  // namespace fieldsplit
