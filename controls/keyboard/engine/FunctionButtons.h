// Function buttons: real push buttons that send a command word ("BS", "Del",
// "Fwd", "Clear", "Return") on their release, or once by dwell when the pointer
// has stayed on a button for its dwell interval (counted from entering it;
// moves on the button do not restart it). The face shows the pressed colour
// while the button is held and after a dwell has fired, the normal colour
// otherwise.
//
// One physical action gives one command: a press ends a pending dwell, so a
// button held past the interval sends once, at the release. A button sends by
// dwell again only after the pointer has left it and come back. When a button's
// dwell flag goes off, its pending dwell stops (refreshDwell). A disabled button
// sends nothing, by dwell either.
//
// One timer serves all buttons; `hovered()` names the button armed or fired by
// dwell (its number, 0 none).
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace forms {
class Command3D;
class Timer;
}  // namespace forms

namespace keyboard {

class FunctionButtons : public QObject {
  Q_OBJECT
 public:
  static constexpr int64_t kPressedColor = 14167615;  // 0xD82E3F
  static constexpr int64_t kNormalColor = 0xFF8080;

  // `output` raises the keyboard's output event; the timer is made here as a
  // child named `timerName`.
  FunctionButtons(QObject* parent, std::function<void(const QString&)> output,
                  const char* timerName = "mnKeyTmr");

  // Adds button `number` (1, 2, ...) sending `word`, with its dwell flag and
  // interval (milliseconds) read at the moment they are needed.
  void add(int number, forms::Command3D* button, const QString& word, std::function<bool()> dwellOn,
           std::function<int()> interval);

  forms::Timer* timer() const { return timer_; }
  int hovered() const { return hovered_; }
  bool armed() const;

  // The pointer moved over the control's own surface (outside both pads): the
  // button armed or fired by dwell is painted normal and forgotten.
  void surfaceMoved();
  // A dwell flag changed: the dwell of a button whose flag is now off stops.
  void refreshDwell();

  // The handlers (connected to each button by add()).
  void pressed(int number);
  void released(int number);
  void entered(int number);
  void left(int number);
  void tick();

 private:
  struct Entry {
    int number;
    forms::Command3D* button;
    QString word;
    std::function<bool()> dwellOn;
    std::function<int()> interval;
  };
  const Entry* find(int number) const;
  bool dwellOn(const Entry& e) const { return e.dwellOn && e.dwellOn(); }

  std::function<void(const QString&)> output_;
  forms::Timer* timer_;
  std::vector<Entry> entries_;
  int hovered_ = 0;
};

}  // namespace keyboard
