// A control of a control library and its class: the surface widget that lives as
// a child of the host's window, the events it raises, and the bindings that let a
// host reach its published members late-bound.
//
// A control library describes each class once with a ClassBuilder:
//
//   ClassBuilder<Clock>("Demo.Clock", "{...}", "{...}", "{...}")
//       .property("Hour", 0x68030000, ValueType::Int16,
//                 [](Clock& c) { return Variant(c.hour); },
//                 [](Clock& c, const Variant& v) { c.hour = v.toInt16(); c.propertyChanged("Hour"); })
//       .method("Reset", 0x60030001, {}, [](Clock& c, Args&) { c.reset(); return Variant(); })
//       .event("Tick", 1, {Param{"Hour", ValueType::Int16}})
//       .build();
//
// Arguments reach a member already converted to the declared parameter types; a
// member's writes to a by-reference parameter go back to the caller, its writes to
// other parameters stay on its own copy. Events work the same way in the other
// direction.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/automation/TypeInfo.h"

namespace automation {

class Control;
class ControlClass;

// Thrown by a member's implementation to fail the host's call with a status
// (the only way an error crosses the boundary). Never thrown by the mechanism.
struct __attribute__((visibility("default"))) CallError {
  explicit CallError(Status s) : status(s) {}
  virtual ~CallError();
  Status status;
};

// The container side of a control: receives its events and change notices.
class Container {
 public:
  virtual ~Container();
  virtual void controlEvent(const MemberInfo& event, Args& args) = 0;
  virtual void controlPropertyChanged(const QString& name) = 0;
};

class Control : public QWidget {
  Q_OBJECT
 public:
  explicit Control(QWidget* parent);
  ~Control() override;

  const ControlClass* controlClass() const { return class_; }
  const ClassInfo* classInfo() const;

  // Raises a declared event. Synchronous: the host's handler has run when this
  // returns, and it may call back into the control. By-reference arguments carry
  // the handler's writes back. An event nobody bound does nothing.
  void raiseEvent(const QString& name, Args& args);
  void raiseEvent(const QString& name, const Args& args = {});

  // Tells the container that a property changed (every property let does this).
  void propertyChanged(const QString& name);

  // The control's size in twips; the surface and the site follow.
  float widthTwips() const { return width_; }
  float heightTwips() const { return height_; }
  void setSizeTwips(float width, float height);
  void setHeightTwips(float height) { setSizeTwips(width_, height); }

  // Set by the site; nullptr detaches.
  void setContainer(Container* container) { container_ = container; }

 private:
  friend class ControlClass;
  const ControlClass* class_ = nullptr;
  Container* container_ = nullptr;
  float width_ = 0;
  float height_ = 0;
};

// One class of a control library: its type information, a factory and the
// implementation of every member.
class ControlClass {
 public:
  using Factory = std::function<Control*(QWidget* parent)>;
  using Impl = std::function<Variant(Control&, Args&)>;

  const ClassInfo& info() const { return info_; }

  // Makes a control as a child of `parent`. Counts it as a live object of its
  // library until it is destroyed.
  Control* create(QWidget* parent) const;

  // Runs a member on a control of this class: converts the arguments to the
  // declared types, calls, copies by-reference parameters back into `args`.
  // A public variable is read with `use` PropertyGet and no argument, written
  // with PropertyLet and one.
  Status invoke(Control& control, const MemberInfo& member, MemberKind use, Args& args,
                Variant& result) const;

  // Live controls of every class of the library this class belongs to.
  void setLiveCounter(int* counter) { liveCounter_ = counter; }

 private:
  template <class C>
  friend class ClassBuilder;
  ClassInfo info_;
  Factory factory_;
  QList<Impl> impls_;  // parallel to info_.members; empty for events
  int* liveCounter_ = nullptr;
};

// Converts the arguments of a member or event to their declared types.
Status convertArgs(const MemberInfo& member, const Args& in, Args& out);
// Copies the by-reference parameters of `converted` back into `args`.
void copyBackByRef(const MemberInfo& member, const Args& converted, Args& args);

template <class C>
class ClassBuilder {
 public:
  ClassBuilder(const QString& className, const QString& classId, const QString& interfaceId,
               const QString& eventInterfaceId) {
    cls_.info_.className = className;
    cls_.info_.classId = classId;
    cls_.info_.interfaceId = interfaceId;
    cls_.info_.eventInterfaceId = eventInterfaceId;
    cls_.factory_ = [](QWidget* parent) -> Control* { return new C(parent); };
  }

  ClassBuilder& propertyGet(const QString& name, int32_t dispId, ValueType type,
                            std::function<Variant(C&)> get) {
    add({name, dispId, MemberKind::PropertyGet, type, {}},
        [get](Control& c, Args&) { return get(static_cast<C&>(c)); });
    return *this;
  }

  ClassBuilder& propertyLet(const QString& name, int32_t dispId, ValueType type,
                            std::function<void(C&, const Variant&)> let,
                            const QString& paramName = QStringLiteral("vNewValue")) {
    add({name, dispId, MemberKind::PropertyLet, type, {Param{paramName, type, false}}},
        [let](Control& c, Args& a) {
          let(static_cast<C&>(c), a[0]);
          return Variant();
        });
    return *this;
  }

  ClassBuilder& property(const QString& name, int32_t dispId, ValueType type, std::function<Variant(C&)> get,
                         std::function<void(C&, const Variant&)> let,
                         const QString& paramName = QStringLiteral("vNewValue")) {
    propertyGet(name, dispId, type, std::move(get));
    return propertyLet(name, dispId, type, std::move(let), paramName);
  }

  // A public variable: a plain data member that hosts read and write. A host's
  // write is converted to the declared type first.
  template <typename T>
  ClassBuilder& variable(const QString& name, int32_t dispId, ValueType type, T C::*field) {
    add({name, dispId, MemberKind::Variable, type, {}}, [field](Control& c, Args& a) {
      C& self = static_cast<C&>(c);
      if (a.isEmpty()) return toVariant(self.*field);
      fromVariant(a[0], self.*field);
      return Variant();
    });
    return *this;
  }

  ClassBuilder& method(const QString& name, int32_t dispId, QList<Param> params,
                       std::function<Variant(C&, Args&)> body, ValueType result = ValueType::Any) {
    add({name, dispId, MemberKind::Method, result, std::move(params)},
        [body](Control& c, Args& a) { return body(static_cast<C&>(c), a); });
    return *this;
  }

  ClassBuilder& event(const QString& name, int32_t dispId, QList<Param> params = {}) {
    add({name, dispId, MemberKind::Event, ValueType::Any, std::move(params)}, {});
    return *this;
  }

  ControlClass build() const { return cls_; }

 private:
  void add(MemberInfo m, ControlClass::Impl impl) {
    cls_.info_.members.append(std::move(m));
    cls_.impls_.append(std::move(impl));
  }

  static Variant toVariant(const Variant& v) { return v; }
  static Variant toVariant(const QString& v) { return Variant(v); }
  static Variant toVariant(int16_t v) { return Variant(v); }
  static Variant toVariant(int32_t v) { return Variant::fromLong(v); }
  static Variant toVariant(float v) { return Variant(v); }
  static Variant toVariant(double v) { return Variant(v); }
  static Variant toVariant(bool v) { return Variant(v); }
  static void fromVariant(const Variant& v, Variant& out) { out = v; }
  static void fromVariant(const Variant& v, QString& out) { out = v.toString(); }
  static void fromVariant(const Variant& v, int16_t& out) { out = v.toInt16(); }
  static void fromVariant(const Variant& v, int32_t& out) { out = v.toInt32(); }
  static void fromVariant(const Variant& v, float& out) { out = v.toSingle(); }
  static void fromVariant(const Variant& v, double& out) { out = v.toDouble(); }
  static void fromVariant(const Variant& v, bool& out) { out = v.toBool(); }

  ControlClass cls_;
};

}  // namespace automation
