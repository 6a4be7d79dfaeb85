/*
 * Looks up members in a class's type information and converts values to a member's declared type.
 * Lookup scans the members in order and returns the first one whose kind answers the one asked
 * for. coerce reads a text as a number only when the whole text is one. It checks integer targets
 * against their range after rounding half to even.
 */
#include "platform/automation/TypeInfo.h"

#include <cmath>
#include <limits>

namespace automation {

namespace {

// A declared Variable answers a PropertyGet or a PropertyLet; every other kind, a requested
// Variable included, matches only itself.
bool kindMatches(MemberKind declared, MemberKind wanted) {
  if (declared == wanted) return true;
  return declared == MemberKind::Variable &&
         (wanted == MemberKind::PropertyGet || wanted == MemberKind::PropertyLet);
}

// The number a whole text gives, or false when the text is not a number.
bool numberOfText(const QString& text, double& out) {
  const QString t = text.trimmed();
  if (t.compare(u"True", Qt::CaseInsensitive) == 0) {
    out = -1;
    return true;
  }
  if (t.compare(u"False", Qt::CaseInsensitive) == 0) {
    out = 0;
    return true;
  }
  // numberAtStart supplies the value ("&H1F" is 31), while toLongLong on the digits only checks
  // that nothing else follows, so "&H1FZ", "&H" and "&X1" are not numbers.
  if (t.startsWith(u'&')) {
    // "&H1F" and "&O17" are numbers when the digits run to the end.
    const double v = value::numberAtStart(t);
    const QChar p = t.size() > 1 ? t[1].toUpper() : QChar();
    const int base = p == u'H' ? 16 : (p == u'O' ? 8 : 0);
    if (base == 0 || t.size() < 3) return false;
    bool ok = false;
    t.mid(2).toLongLong(&ok, base);
    if (!ok) return false;
    out = v;
    return true;
  }
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return false;
  out = v;
  return true;
}

template <typename T>
bool fits(double v) {
  const double r = value::roundHalfEven(v);
  return std::isfinite(r) && r >= double(std::numeric_limits<T>::min()) &&
         r <= double(std::numeric_limits<T>::max());
}

}  // namespace

const MemberInfo* ClassInfo::find(const QString& name, MemberKind kind) const {
  for (const MemberInfo& m : members)
    if (kindMatches(m.kind, kind) && name.compare(m.name, Qt::CaseInsensitive) == 0) return &m;
  return nullptr;
}

const MemberInfo* ClassInfo::find(int32_t dispId, MemberKind kind) const {
  for (const MemberInfo& m : members)
    if (kindMatches(m.kind, kind) && m.dispId == dispId) return &m;
  return nullptr;
}

Status coerce(const Variant& in, ValueType type, Variant& out) {
  if (type == ValueType::Any) {
    out = in;
    return Status::Ok;
  }
  if (type == ValueType::Text) {
    out = Variant(in.toString());
    return Status::Ok;
  }
  double number = 0;
  if (in.isText()) {
    if (!numberOfText(in.toString(), number)) return Status::TypeMismatch;
  } else {
    number = in.toDouble();
  }
  switch (type) {
    case ValueType::Int16:
      if (!fits<int16_t>(number)) return Status::TypeMismatch;
      out = Variant(static_cast<int16_t>(value::roundHalfEven(number)));
      return Status::Ok;
    case ValueType::Int32:
      if (!fits<int32_t>(number)) return Status::TypeMismatch;
      out = Variant::fromLong(static_cast<int32_t>(value::roundHalfEven(number)));
      return Status::Ok;
    case ValueType::Single: out = Variant(static_cast<float>(number)); return Status::Ok;
    case ValueType::Double: out = Variant(number); return Status::Ok;
    case ValueType::Boolean: out = Variant(number != 0); return Status::Ok;
    default: break;
  }
  return Status::Failed;
}

const char* statusText(Status status) {
  switch (status) {
    case Status::Ok: return "ok";
    case Status::EmptySite: return "empty control site";
    case Status::UnknownMember: return "no such member";
    case Status::WrongArgumentCount: return "wrong number of arguments";
    case Status::TypeMismatch: return "type mismatch";
    case Status::Failed: return "call failed";
  }
  return "?";
}

}  // namespace automation
