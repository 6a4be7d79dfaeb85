// Dwell timing: a key or button fires once when the pointer has rested on it
// for the dwell interval. Arming sets the interval and enables the timer, so
// arming again while it runs starts the count afresh; disarming sets interval 0
// and disables it. An interval below 1 ms never arms.
#pragma once

#include "platform/forms/Timer.h"

namespace keyboard {

inline void disarmTimer(forms::Timer& timer) {
  timer.setInterval(0);
  timer.setEnabled(false);
}

inline void armTimer(forms::Timer& timer, int intervalMs) {
  if (intervalMs < 1) {
    disarmTimer(timer);
    return;
  }
  timer.setInterval(intervalMs);
  timer.setEnabled(true);
}

inline bool isArmed(const forms::Timer& timer) { return timer.isRunning(); }

}  // namespace keyboard
