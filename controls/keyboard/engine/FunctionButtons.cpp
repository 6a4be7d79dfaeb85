/*
 * Sends a command word per button, on release or by dwell. add() wires each button's mouse events
 * to the handlers, which look up the entry by number. All buttons share one timer and hovered_,
 * the button armed or fired by dwell; tick() sends for hovered_.
 */
#include "controls/keyboard/engine/FunctionButtons.h"

#include <QPointer>

#include "controls/keyboard/engine/Dwell.h"
#include "platform/forms/ThreeD.h"

namespace keyboard {

FunctionButtons::FunctionButtons(QObject* parent, std::function<void(const QString&)> output,
                                 const char* timerName)
    : QObject(parent), output_(std::move(output)) {
  timer_ = new forms::Timer(this);
  timer_->setObjectName(QString::fromLatin1(timerName));
  // Starts stopped with interval 0, so nothing fires before a button is entered.
  disarmTimer(*timer_);
  connect(timer_, &forms::Timer::Tick, this, [this] { tick(); });
}

void FunctionButtons::add(int number, forms::Command3D* button, const QString& word,
                          std::function<bool()> dwellOn, std::function<int()> interval) {
  entries_.push_back({number, button, word, std::move(dwellOn), std::move(interval)});
  connect(button, &forms::Command3D::MouseDown, this, [this, number] { pressed(number); });
  connect(button, &forms::Command3D::MouseUp, this, [this, number] { released(number); });
  connect(button, &forms::Command3D::mouseEnter, this, [this, number] { entered(number); });
  connect(button, &forms::Command3D::mouseExit, this, [this, number] { left(number); });
}

// Linear search: the first entry with the number wins. An unknown number gives nullptr, which
// every handler treats as nothing to do.
const FunctionButtons::Entry* FunctionButtons::find(int number) const {
  for (const Entry& e : entries_) {
    if (e.number == number) return &e;
  }
  return nullptr;
}

bool FunctionButtons::armed() const { return isArmed(*timer_); }

void FunctionButtons::pressed(int number) {
  const Entry* e = find(number);
  if (!e) return;
  e->button->setBackColor(kPressedColor);
  // The press is the action now: a pending dwell must not send a second command.
  disarmTimer(*timer_);
}

void FunctionButtons::released(int number) {
  const Entry* e = find(number);
  if (!e) return;
  e->button->setBackColor(kNormalColor);
  hovered_ = 0;
  disarmTimer(*timer_);
  // The hook is called last, so nothing of this object is touched after it returns.
  if (output_) output_(e->word);
}

void FunctionButtons::entered(int number) {
  const Entry* e = find(number);
  if (!e || !dwellOn(*e)) return;
  hovered_ = number;
  // A missing interval gives 0, which armTimer turns into disarming. Entering again restarts the
  // count.
  armTimer(*timer_, e->interval ? e->interval() : 0);
}

void FunctionButtons::left(int number) {
  const Entry* e = find(number);
  if (!e) return;
  // A button armed or fired by dwell is let go also when its flag went off meanwhile.
  if (!dwellOn(*e) && hovered_ != number) return;
  if (hovered_ == number) hovered_ = 0;
  e->button->setBackColor(kNormalColor);
  disarmTimer(*timer_);
}

void FunctionButtons::tick() {
  // Disarmed first so a dwell fires once. hovered_ stays set, which keeps the pressed face until
  // the pointer leaves.
  disarmTimer(*timer_);
  const Entry* e = find(hovered_);
  // A button the host disabled meanwhile sends nothing.
  if (!e || !dwellOn(*e) || !e->button->isEnabled()) return;
  e->button->setBackColor(kPressedColor);
  if (output_) output_(e->word);
}

void FunctionButtons::surfaceMoved() {
  const Entry* e = find(hovered_);
  if (!e) return;
  e->button->setBackColor(kNormalColor);
  hovered_ = 0;
}

void FunctionButtons::refreshDwell() {
  const Entry* e = find(hovered_);
  if (!e || dwellOn(*e)) return;
  e->button->setBackColor(kNormalColor);
  hovered_ = 0;
  disarmTimer(*timer_);
}

}  // namespace keyboard
