// A control site: one hosted control in a host window. The host creates it by
// class name with the window; the control's surface becomes a child widget of the
// window. The host reaches the control late-bound, by member name or dispatch
// identifier, and binds the control's events by name to its own handlers.
//
//   ControlSite cal(this, "Dravel.Calender41OCX", "Calender41OCX1");
//   cal.bindEvent("Click", [this](Args&) { Calender41OCX1_Click(); });
//   cal.setProperty("Visible", false);            // the site's own Visible
//   QString d = cal.getProperty("pDate1").toString();
//   Args a{Variant("ｱｲ"), Variant(), Variant(), Variant()};
//   cal.call("CheckCityKana", a);                 // by-reference writes land in a
//
// By name, the extender properties Left, Top, Visible, Width, Height and DragMode
// belong to the site, not to the control (a control's own member of the same
// name is reached through `objectProperty`/`setObjectProperty` or by dispatch
// identifier). Positions and sizes are twips in the host window.
//
// The site also raises two events of its own, bound by name like the control's:
// DragOver(Source, X, Y, State) while a dragged control moves over this one
// (State 0 entering, 1 leaving, 2 over) and DragDrop(Source, X, Y) when it is
// dropped here; Source is the dragged site's name, X and Y are twips within
// this control. A drag started by DragMode 1 has the control's widget as its
// source, so other drop targets of the program know it.
//
// When the class is not registered or its library cannot be loaded, the site is
// empty: it says so once on standard error, and every call does nothing and
// reports no failure beyond Status::EmptySite.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/automation/Control.h"

class QEvent;
class QMimeData;

namespace automation {

class ControlSite : public Container {
 public:
  using EventHandler = std::function<void(Args& args)>;

  ControlSite(QWidget* host, const QString& className, const QString& name = {});
  ~ControlSite() override;
  ControlSite(const ControlSite&) = delete;
  ControlSite& operator=(const ControlSite&) = delete;

  bool isEmpty() const { return control_.isNull(); }
  const QString& name() const { return name_; }
  const QString& className() const { return className_; }
  Control* control() const { return control_.data(); }
  const ClassInfo* classInfo() const;

  // Properties and public variables by name (extender first) or dispatch identifier.
  Variant getProperty(const QString& name, Status* status = nullptr);
  Status setProperty(const QString& name, const Variant& value);
  Variant getProperty(int32_t dispId, Status* status = nullptr);
  Status setProperty(int32_t dispId, const Variant& value);

  // The control's own property, never the extender's.
  Variant objectProperty(const QString& name, Status* status = nullptr);
  Status setObjectProperty(const QString& name, const Variant& value);

  // Methods. By-reference parameters write back into `args`.
  Variant call(const QString& name, Args& args, Status* status = nullptr);
  Variant call(const QString& name, const Args& args = {}, Status* status = nullptr);
  Variant call(int32_t dispId, Args& args, Status* status = nullptr);
  Variant call(int32_t dispId, const Args& args = {}, Status* status = nullptr);

  // Binds a declared event; the handler runs synchronously inside the raise and
  // may write by-reference arguments. Rebinding replaces; an empty handler
  // unbinds. False when the class has no such event (or the site is empty).
  bool bindEvent(const QString& name, EventHandler handler);

  // Called with a property's name whenever the control reports it changed.
  void onPropertyChanged(std::function<void(const QString&)> handler) { changed_ = std::move(handler); }

  // Extender properties.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const;
  float height() const;
  bool visible() const { return visible_; }
  int dragMode() const { return dragMode_; }
  void setLeft(float twips);
  void setTop(float twips);
  void move(float leftTwips, float topTwips);
  void setVisible(bool visible);
  // 0 manual, 1 automatic: a left press on the control drags the site instead
  // of reaching the control. The drag begins once the press moves; a press
  // held still (a touch panel's right button) gives the part pressed the right
  // click, which the control may take to end the mode.
  void setDragMode(int mode);

  // The site whose control a drag carries (nullptr for other drags), and the
  // format under which a drag carries it.
  static ControlSite* dragged(const QMimeData* data);
  static const char* dragFormat() { return "application/x-tavimo-control-site"; }

  // Container
  void controlEvent(const MemberInfo& event, Args& args) override;
  void controlPropertyChanged(const QString& name) override;

 private:
  Variant get(const MemberInfo* member, Status* status);
  Status let(const MemberInfo* member, const Variant& value);
  Variant invoke(const MemberInfo* member, MemberKind use, Args& args, Status* status);
  bool extenderGet(const QString& name, Variant& out) const;
  bool extenderSet(const QString& name, const Variant& value);
  void place();
  void watchControl();
  bool filter(QObject* watched, QEvent* event);
  // A left press in drag mode: a drag once it moves, the right click once held.
  bool dragPress(QObject* watched, QEvent* event);
  void pressHeld();
  void startDrag(const QPoint& grabPixels);
  friend class SiteFilter;

  QPointer<QWidget> host_;
  QPointer<Control> control_;
  QString className_;
  QString name_;
  QHash<int32_t, EventHandler> handlers_;
  std::function<void(const QString&)> changed_;
  float left_ = 0;
  float top_ = 0;
  bool visible_ = true;
  int dragMode_ = 0;
  QHash<QString, EventHandler> siteHandlers_;  // DragOver, DragDrop (lower case keys)
  QObject* filter_ = nullptr;
  // The left press of drag mode under way: the part pressed, where (in it and
  // in the control), whether it is over (it dragged, or its hold gave the
  // right click: the rest of it is not the control's), and its hold.
  struct DragPress {
    QPointer<QWidget> part;
    QPointF at, global;
    QPoint inControl;
    bool over = false;
  };
  std::optional<DragPress> press_;
  QPointer<QObject> hold_;
};

}  // namespace automation
