/*
 * An event filter owned by the control watches the control and its child widgets, and calls the
 * callback on each move, resize, show or hide.
 */
#include "platform/forms/PlaceWatch.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace forms {

namespace {

class PlaceWatch : public QObject {
 public:
  // The control as parent means the watcher is deleted with the control.
  PlaceWatch(QWidget* control, std::function<void()> changed)
      : QObject(control), changed_(std::move(changed)) {
    control->installEventFilter(this);
    for (QObject* part : control->children())
      if (part->isWidgetType()) part->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ChildAdded:
        // A widget added to any watched object is watched as well.
        if (QObject* part = static_cast<QChildEvent*>(event)->child(); part->isWidgetType())
          part->installEventFilter(this);
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ShowToParent:
      case QEvent::HideToParent: changed_(); break;
      default: break;
    }
    // The base result lets each event carry on to its widget; the watcher only observes.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

QObject* watchPlace(QWidget* control, std::function<void()> changed) {
  return control ? new PlaceWatch(control, std::move(changed)) : nullptr;
}

}  // namespace forms
