/*
 * Implements Variant's conversions and the number parsing and formatting they use. Texts become
 * numbers through numberAtStart and numbers become texts through formatNumber. Integer conversions
 * round half to even and then clamp, and each returns a value already of its kind unchanged.
 */
#include "platform/automation/Variant.h"

#include <cmath>
#include <limits>

namespace value {

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  double r = std::nearbyint(v);  // default rounding mode is to nearest, ties to even
  return r;
}

double numberAtStart(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto isBlank = [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
  };
  while (i < n && isBlank(text[i])) ++i;
  // Any & not followed by H or O falls to the decimal reading and gives 0. Digits stop at the
  // first the base rejects: "&O19" reads 1.
  if (i + 1 < n && text[i] == u'&') {
    QChar p = text[i + 1].toUpper();
    int base = p == u'H' ? 16 : (p == u'O' ? 8 : 0);
    if (base != 0) {
      i += 2;
      qint64 v = 0;
      bool any = false;
      while (i < n) {
        char16_t c = text[i].toUpper().unicode();
        int d = (c >= u'0' && c <= u'9') ? c - u'0' : (c >= u'A' && c <= u'F') ? c - u'A' + 10 : 99;
        if (d >= base) break;
        v = v * base + d;
        any = true;
        ++i;
      }
      if (!any) return 0;
      // Four hex digits read as a 16-bit value: "&HFFFF" is -1.
      if (v <= 0xFFFF && v >= 0x8000) return double(int16_t(uint16_t(v)));
      return double(v);
    }
  }
  // Sign, digits and at most one point are gathered: "1.5.3" reads 1.5, ".5" reads 0.5, "-" alone
  // gives 0.
  QString digits;
  qsizetype j = i;
  if (j < n && (text[j] == u'+' || text[j] == u'-')) digits.append(text[j++]);
  bool anyDigit = false, point = false;
  while (j < n) {
    QChar c = text[j];
    if (c >= u'0' && c <= u'9') {
      digits.append(c);
      anyDigit = true;
    } else if (c == u'.' && !point) {
      digits.append(c);
      point = true;
    } else {
      break;
    }
    ++j;
  }
  if (!anyDigit) return 0;
  // D also marks an exponent; an exponent without digits is left off, so "2E" and "2E+" read 2.
  if (j < n && (text[j] == u'e' || text[j] == u'E' || text[j] == u'd' || text[j] == u'D')) {
    qsizetype k = j + 1;
    QString exp = "e";
    if (k < n && (text[k] == u'+' || text[k] == u'-')) exp.append(text[k++]);
    bool expDigit = false;
    while (k < n && text[k] >= u'0' && text[k] <= u'9') {
      exp.append(text[k++]);
      expDigit = true;
    }
    if (expDigit) digits.append(exp);
  }
  bool ok = false;
  double v = digits.toDouble(&ok);
  return ok ? v : 0;
}

QString formatNumber(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (v == 0) return QStringLiteral("0");
  double a = std::fabs(v);
  // The mantissa keeps up to 15 significant digits, its trailing zeros trimmed, and the exponent
  // at least two digits: 1e20 gives "1.00000000000000E+20", then "1E+20"; 1.5e-7 gives "1.5E-07".
  if (a >= 1e15 || a < 1e-5) {
    QString s = QString::number(v, 'E', 14);  // d.ddddddddddddddE+xx
    qsizetype e = s.indexOf(u'E');
    QString mant = s.left(e), exp = s.mid(e + 1);
    if (mant.contains(u'.')) {
      while (mant.endsWith(u'0')) mant.chop(1);
      if (mant.endsWith(u'.')) mant.chop(1);
    }
    int ex = exp.toInt();
    return mant + (ex < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
           QString::number(std::abs(ex)).rightJustified(2, u'0');
  }
  QString s = QString::number(v, 'g', 15);
  // 'g' still uses an exponent below 1e-4, so such values print in fixed form: 1.5e-5 gives
  // "0.000015000000000", trimmed to "0.000015".
  if (s.contains(u'e')) s = QString::number(v, 'f', 15);
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  return s;
}

}  // namespace value

namespace {
// Rounds before clamping, NaN giving 0: 40000.4 becomes 32767 as an int16_t, -2.5 becomes -2.
template <typename T>
T clampRound(double d) {
  d = value::roundHalfEven(d);
  if (std::isnan(d)) return 0;
  if (d < double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (d > double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(d);
}
}  // namespace

Variant::Variant(int v) {
  if (v >= -32768 && v <= 32767)
    v_ = static_cast<int16_t>(v);
  else
    v_ = static_cast<int32_t>(v);
}

bool Variant::isNumeric() const {
  Kind k = kind();
  return k != Kind::Empty && k != Kind::Text;
}

double Variant::toDouble() const {
  switch (kind()) {
    case Kind::Empty: return 0;
    case Kind::Int16: return std::get<int16_t>(v_);
    case Kind::Int32: return std::get<int32_t>(v_);
    case Kind::Single: return std::get<float>(v_);
    case Kind::Double: return std::get<double>(v_);
    case Kind::Boolean: return std::get<bool>(v_) ? -1 : 0;
    case Kind::Text: {
      const QString& s = std::get<QString>(v_);
      QString t = s.trimmed();
      if (t.compare(u"True", Qt::CaseInsensitive) == 0) return -1;
      if (t.compare(u"False", Qt::CaseInsensitive) == 0) return 0;
      // Only a whole trimmed True or False is a boolean; other text gives its leading number, so
      // "12abc" is 12 and "abc" 0.
      return value::numberAtStart(s);
    }
  }
  return 0;
}

int16_t Variant::toInt16() const {
  if (kind() == Kind::Int16) return std::get<int16_t>(v_);
  return clampRound<int16_t>(toDouble());
}

int32_t Variant::toInt32() const {
  if (kind() == Kind::Int32) return std::get<int32_t>(v_);
  return clampRound<int32_t>(toDouble());
}

float Variant::toSingle() const { return static_cast<float>(toDouble()); }

bool Variant::toBool() const { return toDouble() != 0; }

QString Variant::toString() const {
  switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Int16: return QString::number(std::get<int16_t>(v_));
    case Kind::Int32: return QString::number(std::get<int32_t>(v_));
    case Kind::Single: {
      // Singles print with 7 significant digits.
      float f = std::get<float>(v_);
      QString s = QString::number(double(f), 'g', 7);
      // Reparsing the 7-digit text keeps the float's extra digits as a double out of the result:
      // 1.5e20f prints "1.5E+20".
      if (s.contains(u'e')) return value::formatNumber(QString::number(double(f), 'g', 7).toDouble());
      return s;
    }
    case Kind::Double: return value::formatNumber(std::get<double>(v_));
    case Kind::Boolean: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return std::get<QString>(v_);
  }
  return {};
}
