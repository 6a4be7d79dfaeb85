#include "controls/keyboard/engine/PadInput.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

#include "controls/keyboard/engine/Dwell.h"
#include "platform/forms/PictureBox.h"

namespace keyboard {

PadInput::PadInput(forms::PictureBox* pad, const char* dwellTimerName) : QObject(pad), pad_(pad) {
  dwellTimer_ = new forms::Timer(this);
  dwellTimer_->setObjectName(QString::fromLatin1(dwellTimerName));
  disarmTimer(*dwellTimer_);
  connect(dwellTimer_, &forms::Timer::Tick, this, [this] { tick(); });
  connect(pad, &forms::PictureBox::MouseDown, this,
          [this](int b, int, float x, float y) { press(b, QPointF(x, y)); });
  connect(pad, &forms::PictureBox::MouseMove, this,
          [this](int b, int, float x, float y) { move(b, QPointF(x, y)); });
  connect(pad, &forms::PictureBox::MouseUp, this,
          [this](int b, int, float x, float y) { release(b, QPointF(x, y)); });
  pad->installEventFilter(this);
  for (QWidget* child : pad->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    child->installEventFilter(this);
}

bool PadInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pad_) {
    if (event->type() == QEvent::Leave) pointerLeft();
    // Children added later (buttons, grids) are watched too.
    if (event->type() == QEvent::ChildAdded) {
      if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
        w->installEventFilter(this);
    }
  } else if (event->type() == QEvent::Enter) {
    // The pointer went from the pad onto one of its buttons or grids: it is off the keys.
    pointerLeft();
  }
  return false;
}

bool PadInput::dwellArmed() const { return isArmed(*dwellTimer_); }
void PadInput::arm(int intervalMs) { armTimer(*dwellTimer_, intervalMs); }
void PadInput::disarm() { disarmTimer(*dwellTimer_); }

}  // namespace keyboard
