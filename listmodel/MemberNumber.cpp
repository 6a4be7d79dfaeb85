#include "listmodel/MemberNumber.h"

#include <algorithm>
#include <cmath>

#include "platform/automation/Variant.h"

namespace membernumber {

namespace {

// The decimal order of the number a text begins with, as value::numberAtStart
// reads it (blanks, a sign, digits with a point, an exponent): a value from
// 10^(order-1) up to 10^order. Worked out from the digits, so that a number too
// long for a double (5000 nines, 1e400) still has its size. False when the text
// begins with no positive number (no digit, only zeros, a minus).
bool orderOf(QStringView text, qint64* order) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto isBlank = [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
  };
  auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
  while (i < n && isBlank(text[i])) ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') return false;
    ++i;
  }
  // Digits before the point once the leading zeros are passed, and the zeros
  // after the point before the first other digit.
  qint64 whole = 0, zerosAfterPoint = 0;
  bool nonZero = false;
  for (; isDigit(i); ++i) {
    if (text[i] != u'0') nonZero = true;
    if (nonZero) ++whole;
  }
  if (i < n && text[i] == u'.') {
    for (++i; isDigit(i); ++i) {
      if (text[i] != u'0') {
        nonZero = true;
      } else if (!nonZero) {
        ++zerosAfterPoint;
      }
    }
  }
  if (!nonZero) return false;
  qint64 exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
    qsizetype k = i + 1;
    bool negative = false;
    if (k < n && (text[k] == u'+' || text[k] == u'-')) negative = text[k++] == u'-';
    // Held far beyond any order a member number has, never past what it holds.
    for (; isDigit(k); ++k)
      exponent = std::min<qint64>(exponent * 10 + (text[k].unicode() - u'0'), 1000000000);
    if (negative) exponent = -exponent;
  }
  *order = (whole > 0 ? whole : -zerosAfterPoint) + exponent;
  return true;
}

}  // namespace

Number parse(QStringView text) {
  if (text.trimmed().isEmpty()) return {};
  // The form "&H..." has no order of its own; it reads as the reader reads it.
  const double v = value::numberAtStart(text);
  qint64 order = 0;
  if (text.trimmed().startsWith(u'&') ? !(v >= 1) : !orderOf(text, &order) || order < 1)
    return {0, false, true};
  // kHighest has 10 digits: a number of 11 or more is beyond it, however long.
  if (order > 10 || !std::isfinite(v) || v >= double(kHighest) + 1) return {0, true, false};
  if (!(v >= 1)) return {0, false, true};
  return {int(v), false, false};
}

}  // namespace membernumber
