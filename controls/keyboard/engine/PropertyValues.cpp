/*
 * Converts host Variant values into property values, or refuses them. numberOf accepts numbers and
 * trimmed numeric text. wholeIn then requires a whole number inside a closed range, and each
 * public function sets that range.
 */
#include "controls/keyboard/engine/PropertyValues.h"

#include <cmath>

namespace keyboard {

namespace {

// The number a value holds: a number, or a text that is a number and nothing else.
std::optional<double> numberOf(const Variant& v) {
  // Booleans are turned away before the numeric check, so only flagValue accepts them.
  if (v.kind() == Variant::Kind::Boolean) return std::nullopt;
  if (v.isNumeric()) return v.toDouble();
  if (const QString* t = v.textIf()) {
    bool ok = false;
    // Example: " 200 " trims to 200 and is accepted; "200ms" fails the conversion.
    const double d = t->trimmed().toDouble(&ok);
    if (ok) return d;
  }
  return std::nullopt;
}

std::optional<int16_t> wholeIn(const Variant& v, double low, double high) {
  const std::optional<double> d = numberOf(v);
  // Examples: 2.5 is refused because its floor is 2, and 32768 exceeds the interval range. The
  // range check comes before the int16_t cast.
  if (!d || *d != std::floor(*d) || *d < low || *d > high) return std::nullopt;
  return int16_t(*d);
}

}  // namespace

std::optional<bool> flagValue(const Variant& v) {
  if (v.kind() == Variant::Kind::Boolean) return v.toBool();
  if (const QString* t = v.textIf()) {
    // Case and surrounding spaces are ignored, so " true " counts as True.
    if (t->trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t->trimmed().compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
  }
  // Only -1 and 0 are left, as numbers or numeric text: -1 gives true, 0 gives false, and 1 is
  // refused.
  const std::optional<int16_t> n = wholeIn(v, -1, 0);
  if (!n) return std::nullopt;
  return *n == -1;
}

std::optional<int16_t> intervalValue(const Variant& v) { return wholeIn(v, 1, 32767); }

std::optional<int16_t> keySetValue(const Variant& v) { return wholeIn(v, 1, 2); }

}  // namespace keyboard
