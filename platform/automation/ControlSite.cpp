/*
 * Implements the control site. The constructor looks the class up through the registry, creates
 * the control and gives it this site as its container. If that fails, the site stays empty and
 * every call that reaches the control reports EmptySite. Property and method access resolves a
 * name or dispatch identifier through the control's ClassInfo and goes through invoke to the
 * control's class, and named properties try the site's own extender properties first. Handlers for
 * control events are kept by dispatch identifier, while DragOver, DragDrop and drag mode 1 are
 * served by an event filter installed on the control and its child widgets.
 */
#include "platform/automation/ControlSite.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <cstdio>

#include "platform/automation/Registry.h"
#include "platform/forms/Events.h"
#include "platform/forms/HeldPress.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Units.h"

namespace automation {

namespace {

// Compares without regard to case, so "left", "LEFT" and "Left" all name the extender property
// Left.
bool is(const QString& name, const char* what) {
  return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// Every status parameter here may be null; it is written only when the caller asked for it.
void setStatus(Status* out, Status s) {
  if (out) *out = s;
}

// The sites alive, so that a drag's data names one only while it exists.
QSet<ControlSite*>& liveSites() {
  // Sites add themselves in the constructor and remove themselves in the destructor, so dragged()
  // turns drag data back into a site only while that site still exists, and gives nullptr once it
  // is gone.
  static QSet<ControlSite*> sites;
  return sites;
}

}  // namespace

// Watches the control's widgets for the site: presses to drag, drags to report.
class SiteFilter : public QObject {
 public:
  explicit SiteFilter(ControlSite* site) : site_(site) {}
  // Every event of every watched widget passes through ControlSite::filter, and returning true
  // there swallows the event before the widget sees it.
  bool eventFilter(QObject* watched, QEvent* event) override { return site_->filter(watched, event); }

 private:
  ControlSite* site_;
};

ControlSite::ControlSite(QWidget* host, const QString& className, const QString& name)
    : host_(host), className_(className), name_(name.isEmpty() ? className : name) {
  // Added before anything can fail, so the destructor's removal always matches, even for an empty
  // site.
  liveSites().insert(this);
  QString why;
  const ControlClass* cls = loadControlClass(className, &why);
  Control* c = cls ? cls->create(host) : nullptr;
  // control_ is assigned nowhere else, so a site whose class could not be loaded or created stays
  // empty for its whole life and prints this message once.
  if (!c) {
    // loadControlClass fills why only when it fails, so when the class was found but made no
    // control, the reason is supplied here.
    if (cls) why = QStringLiteral("the class made no control");
    std::fprintf(stderr, "Tavimo: control %s (%s) is not available: %s; it stays empty.\n", qPrintable(name_),
                 qPrintable(className), qPrintable(why));
    return;
  }
  control_ = c;
  c->setObjectName(name_);
  c->setContainer(this);
  // Applies the stored position and visibility, which are still 0, 0 and visible at this point.
  place();
  c->setVisible(visible_);
}

// The filter goes first so that no further events reach filter() while the control is torn down.
// The container is cleared before the delete. control_ is a QPointer, so a control already
// destroyed elsewhere reads null here and is not deleted twice.
ControlSite::~ControlSite() {
  liveSites().remove(this);
  delete filter_;
  if (Control* c = control_.data()) {
    c->setContainer(nullptr);
    delete c;
  }
}

const ClassInfo* ControlSite::classInfo() const { return control_ ? control_->classInfo() : nullptr; }

// The common path of every property and method access: an empty site gives EmptySite, an
// unresolved member (find returned null) gives UnknownMember, and both return a default Variant.
// Otherwise the control's class runs the call and its status is passed on.
Variant ControlSite::invoke(const MemberInfo* member, MemberKind use, Args& args, Status* status) {
  Control* c = control_.data();
  if (!c) {
    setStatus(status, Status::EmptySite);
    return {};
  }
  if (!member) {
    setStatus(status, Status::UnknownMember);
    return {};
  }
  Variant result;
  setStatus(status, c->controlClass()->invoke(*c, *member, use, args, result));
  return result;
}

Variant ControlSite::get(const MemberInfo* member, Status* status) {
  Args none;
  return invoke(member, MemberKind::PropertyGet, none, status);
}

Status ControlSite::let(const MemberInfo* member, const Variant& value) {
  // A property put carries its value as the single argument; let returns its status, so it always
  // passes a status, which invoke overwrites on every path.
  Args one{value};
  Status s = Status::Ok;
  invoke(member, MemberKind::PropertyLet, one, &s);
  return s;
}

Variant ControlSite::getProperty(const QString& name, Status* status) {
  Variant v;
  // Extender properties win over the control's members of the same name, and reading them reports
  // Ok even on an empty site, where Width and Height read 0.
  if (extenderGet(name, v)) {
    setStatus(status, Status::Ok);
    return v;
  }
  return objectProperty(name, status);
}

Status ControlSite::setProperty(const QString& name, const Variant& value) {
  // Setting an extender property reports Ok even on an empty site; Name is accepted and changes
  // nothing.
  if (extenderSet(name, value)) return Status::Ok;
  return setObjectProperty(name, value);
}

Variant ControlSite::objectProperty(const QString& name, Status* status) {
  const ClassInfo* info = classInfo();
  return get(info ? info->find(name, MemberKind::PropertyGet) : nullptr, status);
}

Status ControlSite::setObjectProperty(const QString& name, const Variant& value) {
  const ClassInfo* info = classInfo();
  return let(info ? info->find(name, MemberKind::PropertyLet) : nullptr, value);
}

// By dispatch identifier there is no extender lookup, so this always reaches the control's own
// member.
Variant ControlSite::getProperty(int32_t dispId, Status* status) {
  const ClassInfo* info = classInfo();
  return get(info ? info->find(dispId, MemberKind::PropertyGet) : nullptr, status);
}

Status ControlSite::setProperty(int32_t dispId, const Variant& value) {
  const ClassInfo* info = classInfo();
  return let(info ? info->find(dispId, MemberKind::PropertyLet) : nullptr, value);
}

Variant ControlSite::call(const QString& name, Args& args, Status* status) {
  const ClassInfo* info = classInfo();
  return invoke(info ? info->find(name, MemberKind::Method) : nullptr, MemberKind::Method, args, status);
}

Variant ControlSite::call(const QString& name, const Args& args, Status* status) {
  // The const overloads work on a copy, so by-reference writes are discarded; callers that need
  // them use the Args& overloads.
  Args copy = args;
  return call(name, copy, status);
}

Variant ControlSite::call(int32_t dispId, Args& args, Status* status) {
  const ClassInfo* info = classInfo();
  return invoke(info ? info->find(dispId, MemberKind::Method) : nullptr, MemberKind::Method, args, status);
}

Variant ControlSite::call(int32_t dispId, const Args& args, Status* status) {
  Args copy = args;
  return call(dispId, copy, status);
}

bool ControlSite::bindEvent(const QString& name, EventHandler handler) {
  // The site's own drag events are matched before the class's events, so a control event named
  // DragOver or DragDrop cannot be bound here. Keys are lower case to match the lookups in filter
  // and startDrag. On an empty site these names fall through and return false.
  if (control_ && (is(name, "DragOver") || is(name, "DragDrop"))) {
    if (handler)
      siteHandlers_.insert(name.toLower(), std::move(handler));
    else
      siteHandlers_.remove(name.toLower());
    watchControl();
    // Drops are accepted only while at least one of the two drag events is bound.
    control_->setAcceptDrops(!siteHandlers_.isEmpty());
    return true;
  }
  const ClassInfo* info = classInfo();
  const MemberInfo* event = info ? info->find(name, MemberKind::Event) : nullptr;
  // An unknown name or an empty site gives false, while unbinding a known event that was never
  // bound still gives true.
  if (!event) return false;
  if (handler)
    handlers_.insert(event->dispId, std::move(handler));
  else
    handlers_.remove(event->dispId);
  return true;
}

void ControlSite::controlEvent(const MemberInfo& event, Args& args) {
  // A copy, so that a handler may rebind or unbind itself while it runs.
  const EventHandler handler = handlers_.value(event.dispId);
  if (handler) handler(args);
}

void ControlSite::controlPropertyChanged(const QString& name) {
  // A copy, for the same reason as in controlEvent.
  const auto handler = changed_;
  if (handler) handler(name);
}

// Width and height are read from the control rather than stored, so they are 0 on an empty site.
float ControlSite::width() const { return control_ ? control_->widthTwips() : 0; }
float ControlSite::height() const { return control_ ? control_->heightTwips() : 0; }

void ControlSite::place() {
  // Positions are kept in twips and converted to pixels on every placement; left_ and top_ keep
  // their values even on an empty site.
  if (control_) control_->move(forms::twipsToPixels(left_), forms::twipsToPixels(top_));
}

void ControlSite::setLeft(float twips) {
  left_ = twips;
  place();
}

void ControlSite::setTop(float twips) {
  top_ = twips;
  place();
}

void ControlSite::move(float leftTwips, float topTwips) {
  left_ = leftTwips;
  top_ = topTwips;
  place();
}

void ControlSite::setVisible(bool visible) {
  visible_ = visible;
  if (control_) control_->setVisible(visible);
}

void ControlSite::setDragMode(int mode) {
  dragMode_ = mode;
  // Only mode 1 installs the filter, and going back to 0 leaves it installed. dragPress checks
  // dragMode_ on every press, so any value other than 1 lets presses through.
  if (mode == 1) watchControl();
}

void ControlSite::watchControl() {
  // Installs at most one filter, on the control and on each child widget that exists at this
  // moment; children added later are not watched.
  if (!control_ || filter_) return;
  filter_ = new SiteFilter(this);
  control_->installEventFilter(filter_);
  for (QWidget* w : control_->findChildren<QWidget*>()) w->installEventFilter(filter_);
}

ControlSite* ControlSite::dragged(const QMimeData* data) {
  if (!data || !data->hasFormat(dragFormat())) return nullptr;
  bool ok = false;
  // startDrag wrote the site's address as hexadecimal text, for example 1a2b for address 0x1a2b.
  // Malformed text leaves ok false, and an address that is no longer a live site gives nullptr.
  auto* site = reinterpret_cast<ControlSite*>(data->data(dragFormat()).toULongLong(&ok, 16));
  return ok && liveSites().contains(site) ? site : nullptr;
}

void ControlSite::startDrag(const QPoint& grabPixels) {
  Control* c = control_.data();
  // The drag begins over the control, where it was grabbed.
  if (const EventHandler over = siteHandlers_.value("dragover")) {
    Args args{Variant(name_), Variant(float(forms::pixelsToTwips(grabPixels.x()))),
              Variant(float(forms::pixelsToTwips(grabPixels.y()))), Variant(int16_t(0))};
    over(args);
  }
  auto* data = new QMimeData;
  data->setData(dragFormat(), QByteArray::number(quintptr(this), 16));
  // The drag is parented to the control and takes the mime data. Its pixmap is a picture of the
  // control, with the hot spot where it was grabbed. exec blocks until the drop or cancel.
  auto* drag = new QDrag(c);
  drag->setMimeData(data);
  drag->setPixmap(c->grab());
  drag->setHotSpot(grabPixels);
  drag->exec(Qt::MoveAction);
}

bool ControlSite::dragPress(QObject* watched, QEvent* event) {
  Control* c = control_.data();
  auto* e = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A left press always forgets any earlier press first, so a press outside drag mode also
      // cancels one under way.
      if (e->button() != Qt::LeftButton) return false;  // the right click a hold gives, too
      press_.reset();
      if (dragMode_ != 1) return false;
      auto* w = qobject_cast<QWidget*>(watched);
      // Records the widget pressed, the position in it and on the screen, and the same point
      // mapped into the control, which becomes the drag's hot spot.
      press_ = DragPress{w, e->position(), e->globalPosition(),
                         w ? w->mapTo(c, e->position().toPoint()) : e->position().toPoint()};
      // One hold timer per site, parented to the control and reused for every press; hold_ reads
      // null if the timer has been destroyed.
      if (!hold_) {
        // As long as a key's hold: a finger may rest before it drags.
        auto* timer = new forms::Timer(c);
        timer->setEnabled(false);
        timer->setInterval(forms::kHeldKeyMs);
        QObject::connect(timer, &forms::Timer::Tick, c, [this] { pressHeld(); });
        hold_ = timer;
      }
      auto* timer = static_cast<forms::Timer*>(hold_.data());
      timer->setEnabled(false);
      timer->setEnabled(true);
      return true;  // the control never sees the press
    }
    case QEvent::MouseMove: {
      if (!press_) return false;
      // Only the first move past the slop starts the drag, and setting over then stops both a
      // second drag and the hold's right click. For example, a move 3 pixels right and 4 down
      // measures 7 against the slop. Every move during a recorded press is swallowed, even small
      // ones.
      if (!press_->over && (e->buttons() & Qt::LeftButton) &&
          (e->position() - press_->at).manhattanLength() > forms::kHeldPressSlopPixels) {
        press_->over = true;
        if (hold_) static_cast<forms::Timer*>(hold_.data())->setEnabled(false);
        // The drag runs to its end inside this call, so this move event returns only after the
        // drop or cancel.
        startDrag(press_->inControl);
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // A release with no press recorded, or of another button, goes on to the control.
      if (!press_ || e->button() != Qt::LeftButton) return false;
      // A tap in drag mode moves nothing; the release of a press that dragged
      // or was held is not the control's.
      press_.reset();
      if (hold_) static_cast<forms::Timer*>(hold_.data())->setEnabled(false);
      return true;
    }
    default: return false;
  }
}

// The press was held still: the part pressed gets the right click there.
void ControlSite::pressHeld() {
  // Does nothing if the press already dragged or ended, if its widget is gone, or while
  // forms::inWait() holds. Otherwise it marks the press over, so the later release is swallowed.
  // The widget and positions are copied before sending because handlers run inside sendEvent, and
  // part is checked after the first send in case the press destroyed the widget.
  if (hold_) static_cast<forms::Timer*>(hold_.data())->setEnabled(false);
  if (!press_ || press_->over || !press_->part || forms::inWait()) return;
  press_->over = true;
  const QPointer<QWidget> part = press_->part;
  const QPointF at = press_->at, global = press_->global;
  QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(part, &down);
  if (!part) return;
  QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(part, &up);
}

bool ControlSite::filter(QObject* watched, QEvent* event) {
  Control* c = control_.data();
  if (!c) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    // Mouse events from every watched widget go to drag mode handling, whatever the drag mode.
    case QEvent::MouseButtonRelease: return dragPress(watched, event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop: {
      // Drag events count only for the control itself and only while DragOver or DragDrop is
      // bound.
      if (watched != c || siteHandlers_.isEmpty()) return false;
      const bool drop = event->type() == QEvent::Drop;
      const EventHandler handler = siteHandlers_.value(drop ? "dragdrop" : "dragover");
      Variant source, x, y;
      // DragEnter gives 0, DragLeave gives 1, and DragMove gives 2; Drop also maps to 2, but its
      // arguments leave State out.
      int16_t state = event->type() == QEvent::DragEnter ? 0 : event->type() == QEvent::DragLeave ? 1 : 2;
      if (event->type() != QEvent::DragLeave) {
        auto* e = static_cast<QDropEvent*>(event);
        // The source is the dragged site's name when the drag came from a live site, otherwise the
        // name of a widget source, and otherwise an empty Variant. DragLeave carries no source and
        // no position.
        if (ControlSite* from = dragged(e->mimeData()))
          source = Variant(from->name());
        else if (auto* w = qobject_cast<QWidget*>(e->source()))
          source = Variant(w->objectName());
        x = Variant(float(forms::pixelsToTwips(e->position().x())));
        y = Variant(float(forms::pixelsToTwips(e->position().y())));
        // Every proposal is accepted, even when only the other drag event is bound; accepting
        // DragEnter is what lets DragMove and Drop follow.
        e->acceptProposedAction();
      }
      if (handler) {
        Args args = drop ? Args{source, x, y} : Args{source, x, y, Variant(state)};
        handler(args);
      }
      return true;
    }
    default: return false;
  }
}

bool ControlSite::extenderGet(const QString& name, Variant& out) const {
  // Any other name returns false, so getProperty falls back to the control's own property.
  if (is(name, "Left"))
    out = Variant(left_);
  else if (is(name, "Top"))
    out = Variant(top_);
  else if (is(name, "Width"))
    out = Variant(width());
  else if (is(name, "Height"))
    out = Variant(height());
  else if (is(name, "Visible"))
    out = Variant(visible_);
  else if (is(name, "DragMode"))
    out = Variant(int16_t(dragMode_));
  else if (is(name, "Name"))
    out = Variant(name_);
  else
    return false;
  return true;
}

bool ControlSite::extenderSet(const QString& name, const Variant& value) {
  if (is(name, "Left"))
    setLeft(value.toSingle());
  else if (is(name, "Top"))
    setTop(value.toSingle());
  else if (is(name, "Visible"))
    setVisible(value.toBool());
  else if (is(name, "DragMode"))
    setDragMode(value.toInt16());
  else if (is(name, "Width")) {
    // Width and Height keep the other dimension as the control has it now; on an empty site
    // nothing changes, but the set still reports true.
    if (control_) control_->setSizeTwips(value.toSingle(), control_->heightTwips());
  } else if (is(name, "Height")) {
    if (control_) control_->setSizeTwips(control_->widthTwips(), value.toSingle());
  } else if (is(name, "Name"))
    return true;  // fixed when the window is made
  else
    return false;
  return true;
}

}  // namespace automation
