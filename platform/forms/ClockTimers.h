// What the test clock keeps of a running timer: when it falls due and what it
// does then. forms::Timer uses it; nothing else needs it.
#pragma once

#include <QtGlobal>

namespace forms::clock::detail {

struct Due {
  virtual ~Due() = default;
  qint64 at = 0;
  // Falls due: schedules itself again or removes itself, then ticks.
  virtual void fire() = 0;
};

void schedule(Due* d, qint64 inMs);
void unschedule(Due* d);
bool scheduled(const Due* d);
// The clock was switched: every timer restarts on the clock now in use.
void clockChanged();

}  // namespace forms::clock::detail
