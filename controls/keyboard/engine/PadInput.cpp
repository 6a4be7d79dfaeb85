#include "controls/keyboard/engine/PadInput.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "controls/keyboard/engine/Dwell.h"
#include "platform/forms/PictureBox.h"

namespace keyboard {

namespace {

// The smallest rectangle that holds every pixel in which two images of one
// size differ; the whole image when their sizes differ.
QRect changedArea(const QImage& before, const QImage& after) {
  if (before.size() != after.size() || before.format() != after.format()) return after.rect();
  int left = after.width(), right = -1, top = after.height(), bottom = -1;
  const QImage a = before.convertToFormat(QImage::Format_RGB32);
  const QImage b = after.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < b.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < b.width(); ++x) {
      if (pa[x] == pb[x]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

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

void PadInput::paintPressed(const std::function<void()>& paint) {
  // Painting the normal look over the pressed one would leave the pressed
  // face's smoothed edge showing, and a single key's normal look may differ
  // from the full drawing's (a digit's weight): the pad as it was is put back.
  const QImage before = pad_->image();
  paint();
  beforePress_ = before;
  pressedArea_ = changedArea(before, pad_->image());
}

bool PadInput::putBackBeforePress() {
  if (beforePress_.isNull()) return false;
  pad_->restoreImage(beforePress_, pressedArea_);
  beforePress_ = QImage();
  return true;
}

void PadInput::keepPadAsBeforePress() {
  if (!beforePress_.isNull()) beforePress_ = pad_->image();
}

void PadInput::dropBeforePress() { beforePress_ = QImage(); }

}  // namespace keyboard
