// Type information of a control class: the name hosts create it by, its class and
// interface identifiers, and every published member with its dispatch identifier,
// kind and parameters. Hosts reach members by name (case-insensitive: "gridfont"
// names GridFont) or by dispatch identifier.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/automation/Variant.h"

namespace automation {

// The declared type of a value crossing the boundary. `Any` takes a Variant as it is.
enum class ValueType { Any, Int16, Int32, Single, Double, Boolean, Text };

enum class MemberKind { PropertyGet, PropertyLet, Method, Variable, Event };

// Outcome of a late-bound call. Hosts may ignore it; an empty site answers
// `EmptySite` to everything and does nothing.
enum class Status { Ok, EmptySite, UnknownMember, WrongArgumentCount, TypeMismatch, Failed };

using Args = QList<Variant>;

struct Param {
  QString name;
  ValueType type = ValueType::Any;
  bool byRef = false;  // the callee's writes reach the caller's argument
};

struct MemberInfo {
  QString name;
  int32_t dispId = 0;
  MemberKind kind = MemberKind::Method;
  ValueType type = ValueType::Any;  // property or variable type, method result
  QList<Param> params;
};

struct ClassInfo {
  QString className;  // "Library.Class", as the hosts create it
  QString classId;
  QString interfaceId;
  QString eventInterfaceId;
  QList<MemberInfo> members;

  // A public variable answers both a get and a let.
  const MemberInfo* find(const QString& name, MemberKind kind) const;
  const MemberInfo* find(int32_t dispId, MemberKind kind) const;
};

// Converts a value to a declared type as the boundary does: numbers and booleans
// convert freely (true is -1); a text converts to a number only when it is one
// ("12", " 1.5", "True"), else the result is TypeMismatch and `out` is untouched.
Status coerce(const Variant& in, ValueType type, Variant& out);

const char* statusText(Status status);

}  // namespace automation
