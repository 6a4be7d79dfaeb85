#include "platform/forms/HeldPress.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Timer.h"

namespace forms {

namespace {

class HeldPress : public QObject {
 public:
  HeldPress(QWidget* control, int ms) : QObject(control), control_(control), timer_(new Timer(this)) {
    setObjectName(QStringLiteral("HeldPress"));
    timer_->setEnabled(false);
    timer_->setInterval(ms);
    connect(timer_, &Timer::Tick, this, [this] { held(); });
    control->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != control_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) break;  // the right press that the hold gives, too
        // A new press: a held press before it is over, whatever became of its release.
        ended_ = false;
        at_ = e->position();
        global_ = e->globalPosition();
        modifiers_ = e->modifiers();
        timer_->setEnabled(false);
        timer_->setEnabled(true);
        break;
      }
      case QEvent::MouseMove: {
        if (ended_) return true;
        const auto* e = static_cast<QMouseEvent*>(event);
        if (timer_->enabled() && (e->position() - at_).manhattanLength() > kHeldPressSlopPixels)
          timer_->setEnabled(false);
        break;
      }
      case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) break;
        timer_->setEnabled(false);
        if (ended_) {
          ended_ = false;
          return true;
        }
        break;
      }
      case QEvent::MouseButtonDblClick:
      case QEvent::Hide: timer_->setEnabled(false); break;
      default: break;
    }
    return false;
  }

  void cancel() { timer_->setEnabled(false); }

 private:
  // The press was held: the control gets the right click at its point.
  void held() {
    timer_->setEnabled(false);
    // A command that waits holds the user's input back; a hold that falls due
    // then is dropped with it.
    if (inWait() || !control_ || !control_->isVisible()) return;
    ended_ = true;
    QPointer<QWidget> alive(control_);
    QMouseEvent press(QEvent::MouseButtonPress, at_, global_, Qt::RightButton, Qt::RightButton, modifiers_);
    QApplication::sendEvent(control_, &press);
    if (!alive) return;
    QMouseEvent release(QEvent::MouseButtonRelease, at_, global_, Qt::RightButton, Qt::NoButton, modifiers_);
    QApplication::sendEvent(control_, &release);
    if (!alive) return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at_.toPoint(), global_.toPoint(), modifiers_);
    QApplication::sendEvent(control_, &menu);
  }

  QPointer<QWidget> control_;
  Timer* timer_;
  QPointF at_, global_;
  Qt::KeyboardModifiers modifiers_;
  bool ended_ = false;  // held: the rest of this press is not the control's
};

// The repeat of a held step button, on the program's clock.
class HeldStep : public QObject {
 public:
  explicit HeldStep(PushButtonBase* button) : QObject(button), button_(button), timer_(new Timer(this)) {
    timer_->setEnabled(false);
    connect(timer_, &Timer::Tick, this, [this] { step(); });
    button->setAutoRepeat(false);
    button->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !button_->isEnabled()) break;
        repeated_ = false;
        timer_->setEnabled(false);
        timer_->setInterval(kHeldStepDelayMs);
        timer_->setEnabled(true);
        break;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        timer_->setEnabled(false);
        // A press that stepped by itself ends here: its release is no step more.
        if (repeated_) {
          repeated_ = false;
          button_->setDown(false);
          return true;
        }
        break;
      case QEvent::Hide:
      case QEvent::EnabledChange: timer_->setEnabled(false); break;
      default: break;
    }
    return false;
  }

 private:
  void step() {
    if (!button_ || !button_->isDown() || !button_->isEnabled() || inWait()) {
      timer_->setEnabled(false);
      return;
    }
    // The press's own step, then the repeats; the release then steps no more.
    repeated_ = true;
    QPointer<Timer> alive(timer_);
    emit button_->Click();
    if (!alive) return;
    if (timer_->interval() != kHeldStepMs) {
      timer_->setEnabled(false);
      timer_->setInterval(kHeldStepMs);
      timer_->setEnabled(true);
    }
  }

  QPointer<PushButtonBase> button_;
  Timer* timer_;
  bool repeated_ = false;
};

}  // namespace

void giveHeldStep(PushButtonBase* button) {
  if (button) new HeldStep(button);
}

void giveHeldPress(QWidget* control, int ms) {
  if (!control || control->findChild<QObject*>(QStringLiteral("HeldPress"), Qt::FindDirectChildrenOnly))
    return;
  new HeldPress(control, ms);
}

void cancelHeldPress(QWidget* control) {
  if (!control) return;
  for (QObject* child : control->children())
    if (auto* hold = dynamic_cast<HeldPress*>(child)) hold->cancel();
}

}  // namespace forms
