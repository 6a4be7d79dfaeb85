/*
 * Connects a control to its host in both directions: the host calls members through
 * ControlClass::invoke, which converts arguments to the declared parameter types and copies
 * by-reference ones back, and the control raises events through raiseEvent, which converts the
 * same way before handing them to its Container. ControlClass::create stamps each new control with
 * its class and keeps a live-object counter current. convertArgs and copyBackByRef are shared by
 * both paths.
 */
#include "platform/automation/Control.h"

#include "platform/forms/Units.h"

namespace automation {

CallError::~CallError() = default;
Container::~Container() = default;

Control::Control(QWidget* parent) : QWidget(parent) {}

Control::~Control() = default;

const ClassInfo* Control::classInfo() const { return class_ ? &class_->info() : nullptr; }

// Nothing is raised until the control has both a class and a container. The event is looked up by
// name among the class's members, and its arguments are converted to the declared types. Only
// after the handler returns are the by-reference values copied into the caller's args.
void Control::raiseEvent(const QString& name, Args& args) {
  if (!class_ || !container_) return;
  const MemberInfo* event = class_->info().find(name, MemberKind::Event);
  Args converted;
  const Status s = event ? convertArgs(*event, args, converted) : Status::UnknownMember;
  if (s != Status::Ok) {
    // A fault of the control itself, not of its host: say so and raise nothing.
    qWarning("%s: event %s not raised: %s", qPrintable(class_->info().className), qPrintable(name),
             statusText(s));
    return;
  }
  // The container may be detached or the control deleted by the handler: nothing
  // of this object is touched after the call but the arguments we own.
  container_->controlEvent(*event, converted);
  copyBackByRef(*event, converted, args);
}

// The handler's writes to by-reference parameters land in this local copy, so they never reach the
// caller.
void Control::raiseEvent(const QString& name, const Args& args) {
  Args copy = args;
  raiseEvent(name, copy);
}

void Control::propertyChanged(const QString& name) {
  if (container_) container_->controlPropertyChanged(name);
}

// The twips are kept as given, so widthTwips returns them exactly rather than a value rounded
// through pixels.
void Control::setSizeTwips(float width, float height) {
  width_ = width;
  height_ = height;
  resize(forms::twipsToPixels(width), forms::twipsToPixels(height));
}

Status convertArgs(const MemberInfo& member, const Args& in, Args& out) {
  // The counts must match exactly; for example, three arguments for a two-parameter member fail
  // here. A coercion failure further on leaves out partly filled.
  if (in.size() != member.params.size()) return Status::WrongArgumentCount;
  out.clear();
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    Variant v;
    const Status s = coerce(in[i], member.params[i].type, v);
    if (s != Status::Ok) return s;
    out.append(v);
  }
  return Status::Ok;
}

void copyBackByRef(const MemberInfo& member, const Args& converted, Args& args) {
  // The loop stops at the shortest of the three lists, so differing sizes never index past an end.
  for (qsizetype i = 0; i < member.params.size() && i < converted.size() && i < args.size(); ++i)
    if (member.params[i].byRef) args[i] = converted[i];
}

Control* ControlClass::create(QWidget* parent) const {
  Control* c = factory_ ? factory_(parent) : nullptr;
  if (!c) return nullptr;
  c->class_ = this;
  // The lambda captures the counter pointer, so the counter must outlive every control counted.
  if (liveCounter_) {
    int* counter = liveCounter_;
    ++*counter;
    QObject::connect(c, &QObject::destroyed, [counter] { --*counter; });
  }
  return c;
}

Status ControlClass::invoke(Control& control, const MemberInfo& member, MemberKind use, Args& args,
                            Variant& result) const {
  // The member must be an element of this class's own info_.members, because its position there
  // selects the implementation. Events have an empty implementation and end here as UnknownMember.
  const qsizetype index = &member - info_.members.constData();
  if (index < 0 || index >= impls_.size() || !impls_[index]) return Status::UnknownMember;
  Args converted;
  if (member.kind == MemberKind::Variable) {
    if (use == MemberKind::PropertyLet) {
      if (args.size() != 1) return Status::WrongArgumentCount;
      Variant v;
      const Status s = coerce(args[0], member.type, v);
      if (s != Status::Ok) return s;
      converted.append(v);
    } else if (!args.isEmpty()) {
      return Status::WrongArgumentCount;
    }
  } else {
    const Status s = convertArgs(member, args, converted);
    if (s != Status::Ok) return s;
  }
  try {
    Variant r = impls_[index](control, converted);
    if (member.kind == MemberKind::PropertyGet ||
        (member.kind == MemberKind::Variable && use == MemberKind::PropertyGet) ||
        member.kind == MemberKind::Method) {
      if (member.type != ValueType::Any && !r.isEmpty()) {
        Variant typed;
        // If the result cannot be coerced to the declared type, the unconverted value is returned.
        if (coerce(r, member.type, typed) == Status::Ok) r = typed;
      }
      result = r;
    }
  } catch (const CallError& e) {
    // A member that throws leaves both result and the by-reference arguments unchanged.
    return e.status;
  }
  copyBackByRef(member, converted, args);
  return Status::Ok;
}

}  // namespace automation
