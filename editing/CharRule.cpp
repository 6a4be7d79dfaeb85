#include "editing/CharRule.h"

#include <QStringList>
#include <algorithm>

#include "core/TextRoutines.h"
#include "platform/automation/Variant.h"

namespace editing {

namespace {

// What a character weighs against the rule's limit.
int weight(char32_t c, const CharRule& rule) {
  if (rule.count == Count::characters) return 1;
  return int(ToNarrowKana(Variant(QString::fromUcs4(&c, 1))).size());
}

// A full-width digit, or a dash an input method writes for the "-" key ("－",
// the minus sign "−", the hyphen "‐", the long vowel mark "ー"), as the
// half-width character a box of digits reads it as; any other character as it is.
char32_t narrowedDigit(char32_t c) {
  if (c == U'ー' || c == U'‐' || c == U'−') return U'-';
  const int code = cp932::codeOfPoint(c);
  if (code >= 0x824F && code <= 0x8258) return U'0' + char32_t(code - 0x824F);
  if (code == 0x817C) return U'-';
  return c;
}

// The characters of `text` (code points) in their order, each handed to `f`
// with the units it spans.
template <typename F>
void eachChar(const QString& text, F f) {
  for (qsizetype i = 0; i < text.size();) {
    const cp932::CodePoint c = cp932::codePointAt(text, i);
    f(c.value, QStringView(text).sliced(i, c.units));
    i += c.units;
  }
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

int digitCount(const QString& text) {
  return int(std::count_if(text.begin(), text.end(), [](QChar c) { return isDigit(c.unicode()); }));
}

}  // namespace

int ruleLength(const QString& text, const CharRule& rule) {
  if (rule.count == Count::narrowedKana) return int(ToNarrowKana(Variant(text)).size());
  return int(cp932::codePointCount(text));
}

bool ValueRange::holds(const QString& text) const {
  if (low > high || text.size() < 2) return true;
  const double v = value::numberAtStart(text);
  return v >= low && v <= high;
}

bool fitsRule(const QString& text, const CharRule& rule) {
  if (text.contains(u',') || (rule.limit > 0 && ruleLength(text, rule) > rule.limit)) return false;
  bool held = true;
  eachChar(text, [&](char32_t c, QStringView) { held = held && holdsChar(rule, c); });
  return held && rule.range.holds(text) && (!rule.postalShape || isPostalNumberSoFar(text));
}

bool holdsChar(const CharRule& rule, char32_t c) {
  if (c < 32 || c == 127) return false;
  const int code = cp932::codeOfPoint(c);
  if (code < 0) return false;
  if (rule.anyKey) return true;
  return rule.accepted.holds(int16_t(uint16_t(code))) || (rule.postalShape && c == U'-');
}

QString heldChars(const QString& text, const CharRule& rule) {
  QString held;
  held.reserve(text.size());
  eachChar(text, [&](char32_t c, QStringView units) {
    if (rule.narrowsDigits) c = narrowedDigit(c);
    if (!holdsChar(rule, c)) return;
    if (c <= 0xFFFF)
      held += QChar(char16_t(c));
    else
      held += units;
  });
  return held;
}

TextChange changeBetween(const QString& before, const QString& now) {
  const qsizetype shortest = std::min(now.size(), before.size());
  qsizetype p = 0;
  while (p < shortest && now[p] == before[p]) ++p;
  // A pair whose first half the two share and whose second half differs is put in whole.
  if (p > 0 && now[p - 1].isHighSurrogate()) --p;
  qsizetype s = 0;
  while (s < shortest - p && now[now.size() - 1 - s] == before[before.size() - 1 - s]) ++s;
  if (s > 0 && now[now.size() - s].isLowSurrogate()) --s;
  return {now.left(p), now.mid(p, now.size() - p - s), now.right(s)};
}

TextChange changeBetween(const QString& before, const QString& now, const TextSpan& replaced) {
  const qsizetype start = replaced.start, end = start + qsizetype(replaced.length);
  if (start >= 0 && replaced.length >= 0 && end <= before.size()) {
    const QStringView head = QStringView(before).left(start), tail = QStringView(before).mid(end);
    if (now.size() >= head.size() + tail.size() && now.startsWith(head) && now.endsWith(tail))
      return {head.toString(), now.mid(head.size(), now.size() - head.size() - tail.size()), tail.toString()};
  }
  return changeBetween(before, now);
}

TextChange keyPutAt(const TextCaret& at, const QString& key) {
  const int c = std::clamp(at.caret, 0, int(at.text.size()));
  return {at.text.left(c), key, at.text.mid(c)};
}

bool isPostalNumberSoFar(const QString& text) {
  if (text.size() > 8) return false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (i == 3 ? c != u'-' : !(c >= u'0' && c <= u'9')) return false;
  }
  return true;
}

QString withPostalHyphen(QString text, bool afterThird) {
  if (text.size() >= 4 && text.at(3) != u'-') text.insert(3, u'-');
  if (afterThird && text.size() == 3) text += u'-';
  return text;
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
  TextCaret shaped{withPostalHyphen(digits, false), before};
  if (before >= 3 && digits.size() > 3) ++shaped.caret;
  return shaped;
}

bool putKatakana(const QString& before, const QString& after) {
  const QString put = changeBetween(before, after).put;
  return std::any_of(put.begin(), put.end(),
                     [](QChar c) { return c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA; });
}

QString asRuleReads(const QString& put, const CharRule& rule) {
  QString read = rule.foldsReading ? readingKana(put) : put;
  if (rule.widensComma) read.replace(u',', u'\uFF0C');
  if (rule.narrowsDigits)
    for (QChar& c : read) c = QChar(char16_t(narrowedDigit(c.unicode())));
  return read;
}

QString refusalNotice(const QString& before, const QString& now, const QString& kept, const CharRule& rule) {
  return refusalNotice(before, changeBetween(before, now), kept, rule);
}

QString refusalNotice(const QString& before, const TextChange& change, const QString& kept,
                      const CharRule& rule) {
  const QString put = asRuleReads(change.put, rule);
  if (put.isEmpty()) return {};
  if (put.contains(u',')) return QStringLiteral("「,」は入力できません（メンバーファイルの区切りです）");
  // Each character as the user put it in (a full-width digit stays full-width,
  // a hiragana stays hiragana), in its order, with what the box reads it as.
  QStringList told;
  QString refused;
  bool control = false;
  QStringList heldAsPut, heldAsRead;
  eachChar(change.put, [&](char32_t c, QStringView units) {
    const QString read = asRuleReads(units.toString(), rule);
    bool held = !read.isEmpty();
    eachChar(read, [&](char32_t r, QStringView) { held = held && holdsChar(rule, r); });
    if (held) {
      heldAsPut << units.toString();
      heldAsRead << read;
    } else if (c < 32 || c == 127) {
      control = true;
    } else {
      refused += units;
    }
  });
  if (!refused.isEmpty()) told << QStringLiteral("「%1」は入力できません").arg(refused);
  if (control) told << QStringLiteral("改行やタブは入力できません");
  if (!rule.range.holds(keptOfChange(before, change, rule).text)) {
    told << QStringLiteral("%1～%2の数を入力して下さい").arg(rule.range.low).arg(rule.range.high);
    return told.join(u'、');
  }
  // What the length left out of what was put in.
  const QString held = heldChars(put, rule);
  if (rule.postalShape) {
    if (digitCount(kept) < digitCount(change.head) + digitCount(change.tail) + digitCount(held))
      told << QStringLiteral("郵便番号は7桁までです");
  } else if (rule.limit > 0 && kept.startsWith(change.head) && kept.endsWith(change.tail)) {
    const qsizetype keptPut = std::max<qsizetype>(kept.size() - change.head.size() - change.tail.size(), 0);
    if (keptPut < held.size()) {
      // The characters left out, as they were put in; where the box reads two
      // as one ("ｶﾞ" as "ガ"), as it reads them.
      QString cut = held.mid(keptPut);
      if (heldAsRead.join(QString()) == held) {
        cut.clear();
        qsizetype at = 0;
        for (qsizetype i = 0; i < heldAsRead.size(); ++i) {
          if (at >= keptPut) cut += heldAsPut[i];
          at += heldAsRead[i].size();
        }
      }
      told << limitNotice(rule) + QStringLiteral("（「%1」は入りません）").arg(cut);
    }
  }
  return told.join(u'、');
}

QString limitNotice(const CharRule& rule) {
  return QStringLiteral("%1文字%2までです")
      .arg(rule.limit)
      .arg(rule.count == Count::narrowedKana ? QStringLiteral("（半角）") : QString());
}

QString keyRefusalNotice(const QString& text, const QString& key, const CharRule& rule) {
  const QString notice = refusalNotice(text, text + key, text, rule);
  return notice.isEmpty() ? QStringLiteral("「%1」は入力できません").arg(key) : notice;
}

TextCaret keptOfChange(const QString& before, const QString& now, const CharRule& rule) {
  return keptOfChange(before, changeBetween(before, now), rule);
}

TextCaret keptOfChange(const QString& before, const TextChange& change, const CharRule& rule) {
  auto [head, put, tail] = change;
  const bool putSome = !put.isEmpty();
  put = heldChars(asRuleReads(put, rule), rule);
  const bool postal = rule.postalShape && isPostalNumberSoFar(before);
  if (postal) {
    // A postal number holds seven digits: those put in beyond them are not taken.
    int room = 7 - digitCount(head) - digitCount(tail);
    qsizetype keep = 0;
    for (; keep < put.size(); ++keep) {
      if (put[keep] == u'-') continue;
      if (room == 0) break;
      --room;
    }
    put.truncate(keep);
  } else if (rule.limit > 0) {
    // A text already past the limit may be edited; a change never takes it further past.
    const int room = std::max(rule.limit, ruleLength(before, rule));
    int used = ruleLength(head, rule) + ruleLength(tail, rule);
    qsizetype keep = 0;
    while (keep < put.size()) {
      const cp932::CodePoint c = cp932::codePointAt(put, keep);
      used += weight(c.value, rule);
      if (used > room) break;
      keep += c.units;
    }
    put.truncate(keep);
  }
  // Nothing of what was put in is kept: the box keeps its text.
  if (putSome && put.isEmpty()) return {before, int(head.size())};
  TextCaret kept{head + put + tail, int(head.size() + put.size())};
  if (postal)
    if (const auto shaped = asPostalNumber(kept)) kept = *shaped;
  return kept;
}

std::optional<TextCaret> applyKey(const TextCaret& now, const CharRule& rule, const QString& typedKey) {
  const QString key = asRuleReads(typedKey, rule);
  if (key.isEmpty() || key.contains(u',')) return std::nullopt;
  if (!rule.anyKey && !cp932::startsIn(key, rule.accepted)) return std::nullopt;
  bool held = true;
  eachChar(key, [&](char32_t c, QStringView) { held = held && holdsChar(rule, c); });
  if (!held) return std::nullopt;
  const qsizetype n = now.text.size();
  if (rule.limit > 0) {
    // A replacing key is taken while the text is shorter than the limit, and
    // must fit it itself; any other key must fit beside the text.
    const int length = ruleLength(now.text, rule), keyLength = ruleLength(key, rule);
    const bool fits = rule.placement == Placement::replace ? length < rule.limit && keyLength <= rule.limit
                                                           : length + keyLength <= rule.limit;
    if (!fits) return std::nullopt;
  }

  const int c = std::clamp(now.caret, 0, int(n));
  TextCaret next;
  switch (rule.placement) {
    case Placement::append: next.text = now.text + key; break;
    case Placement::atCaret: next.text = now.text.left(c) + key + now.text.mid(c); break;
    case Placement::replace: next.text = key; break;
  }
  if (rule.placement != Placement::atCaret || rule.caret == CaretAfter::end)
    next.caret = int(next.text.size());
  else if (rule.caret == CaretAfter::afterKey)
    next.caret = c + int(key.size());
  else
    next.caret = c + 1;
  return next;
}

}  // namespace editing
