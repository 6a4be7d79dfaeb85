#include "editing/CharRule.h"

#include <algorithm>

#include "platform/automation/Variant.h"

namespace editing {

bool ValueRange::holds(const QString& text) const {
  if (low > high || text.size() < 2) return true;
  const double v = value::numberAtStart(text);
  return v >= low && v <= high;
}

bool fitsRule(const QString& text, const CharRule& rule) {
  if (text.contains(u',') || (rule.limit > 0 && text.size() > rule.limit)) return false;
  for (QChar c : text)
    if (!holdsChar(rule, c)) return false;
  return rule.range.holds(text) && (!rule.postalShape || isPostalNumberSoFar(text));
}

bool holdsChar(const CharRule& rule, QChar c) {
  if (c.unicode() < 32 || c.unicode() == 127) return false;
  if (rule.anyKey) return true;
  return rule.accepted.holds(cp932::asc(c)) || (rule.postalShape && c == u'-');
}

QString heldChars(const QString& text, const CharRule& rule) {
  QString held;
  held.reserve(text.size());
  for (QChar c : text)
    if (holdsChar(rule, c)) held += c;
  return held;
}

TextChange changeBetween(const QString& before, const QString& now) {
  const qsizetype shortest = std::min(now.size(), before.size());
  qsizetype p = 0;
  while (p < shortest && now[p] == before[p]) ++p;
  qsizetype s = 0;
  while (s < shortest - p && now[now.size() - 1 - s] == before[before.size() - 1 - s]) ++s;
  return {now.left(p), now.mid(p, now.size() - p - s), now.right(s)};
}

bool isPostalNumberSoFar(const QString& text) {
  if (text.size() > 8) return false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (i == 3 ? c != u'-' : !(c >= u'0' && c <= u'9')) return false;
  }
  return true;
}

std::optional<TextCaret> asPostalNumber(const TextCaret& now) {
  if (isPostalNumberSoFar(now.text)) return now;
  QString digits;
  int before = 0;
  for (int i = 0; i < now.text.size(); ++i) {
    const QChar c = now.text[i];
    if (c == u'-') continue;
    if (!(c >= u'0' && c <= u'9')) return std::nullopt;
    digits += c;
    if (i < now.caret) ++before;
  }
  if (digits.size() > 7) return std::nullopt;
  TextCaret shaped{digits.size() > 3 ? digits.left(3) + u'-' + digits.mid(3) : digits, before};
  if (before >= 3 && digits.size() > 3) ++shaped.caret;
  return shaped;
}

TextCaret keptOfChange(const QString& before, const QString& now, const CharRule& rule, bool cutAtLimit) {
  auto [head, put, tail] = changeBetween(before, now);
  put = heldChars(put, rule);
  const qsizetype room = head.size() + put.size() + tail.size();
  if (cutAtLimit && rule.limit > 0 && room > rule.limit && room > before.size())
    put.truncate(std::max<qsizetype>(0, rule.limit - head.size() - tail.size()));
  TextCaret kept{head + put + tail, int(head.size() + put.size())};
  if (rule.postalShape && isPostalNumberSoFar(before))
    if (const auto shaped = asPostalNumber(kept)) kept = *shaped;
  return kept;
}

std::optional<TextCaret> applyKey(const TextCaret& now, const CharRule& rule, const QString& key) {
  if (key.isEmpty() || key.contains(u',')) return std::nullopt;
  if (!rule.anyKey && !cp932::startsIn(key, rule.accepted)) return std::nullopt;
  for (QChar c : key)
    if (!holdsChar(rule, c)) return std::nullopt;
  const qsizetype n = now.text.size();
  if (rule.limit > 0) {
    // A replacing key is taken while the text is shorter than the limit, and
    // must fit it itself; any other key must fit beside the text.
    const bool fits = rule.placement == Placement::replace ? n < rule.limit && key.size() <= rule.limit
                                                           : n + key.size() <= rule.limit;
    if (!fits) return std::nullopt;
  }

  const int c = std::clamp(now.caret, 0, int(n));
  TextCaret next;
  switch (rule.placement) {
    case Placement::append: next.text = now.text + key; break;
    case Placement::atCaret: next.text = now.text.left(c) + key + now.text.mid(c); break;
    case Placement::replace: next.text = key; break;
  }
  const bool inFront = rule.placement == Placement::atCaret && c == 0;
  if (rule.placement != Placement::atCaret || rule.caret == CaretAfter::end ||
      (inFront && rule.endWhenInFront))
    next.caret = int(next.text.size());
  else if (rule.caret == CaretAfter::afterKey)
    next.caret = c + int(key.size());
  else
    next.caret = c + 1;
  return next;
}

}  // namespace editing
