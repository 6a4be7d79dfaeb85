// Variant: the one dynamic value of the system. It crosses the control boundary as
// property values, method arguments and event arguments, and the program keeps its
// loosely typed shared variables in it.
//
// Conversions: empty reads as 0 or as the empty text,
// true is -1, numbers format without trailing zeros. Converting text to a number
// takes the number that the text begins with (blanks skipped), else 0; it never
// fails. Out-of-range numbers clamp to the target's range.
#pragma once

#include <QString>
#include <cstdint>
#include <variant>

class Variant {
 public:
  enum class Kind { Empty, Int16, Int32, Single, Double, Boolean, Text };

  Variant() = default;
  Variant(int16_t v) : v_(v) {}
  // A plain int literal is a 16-bit integer when it fits, else a 32-bit one.
  Variant(int v);
  Variant(int32_t v, bool /*asLong*/) : v_(v) {}
  Variant(float v) : v_(v) {}
  Variant(double v) : v_(v) {}
  Variant(bool v) : v_(v) {}
  Variant(const QString& v) : v_(v) {}
  Variant(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
  Variant(const char16_t* v) : v_(QString::fromUtf16(v)) {}

  static Variant fromLong(int32_t v) { return Variant(v, true); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool isText() const { return kind() == Kind::Text; }
  bool isNumeric() const;  // 16-bit, 32-bit, single, double or boolean

  int16_t toInt16() const;  // rounds half to even, clamps
  int32_t toInt32() const;  // rounds half to even, clamps
  float toSingle() const;
  double toDouble() const;
  bool toBool() const;       // non-zero numbers, "True" and non-zero number texts
  QString toString() const;  // booleans as "True"/"False", numbers in the shortest form
  // The text held, without a copy; null when the value is not a text.
  const QString* textIf() const { return std::get_if<QString>(&v_); }

  // The same value in the same kind.
  bool operator==(const Variant& other) const { return v_ == other.v_; }

 private:
  std::variant<std::monostate, int16_t, int32_t, float, double, bool, QString> v_;
};

namespace value {

// The number that a text begins with: leading blanks skipped, then an optional
// sign, digits, one decimal point and an exponent; "&H" and "&O" prefixes read
// hexadecimal and octal. 0 when the text begins with no number.
double numberAtStart(QStringView text);

// Formats a number as text: up to 15 significant digits, no trailing
// zeros, an exponent for very large or very small numbers ("1E+20").
QString formatNumber(double v);

// Rounds half to even (2.5 to 2, 3.5 to 4): how numbers become integers.
double roundHalfEven(double v);

}  // namespace value
