// Waiting on the one user-interface thread. Both run the event queue nested
// inside the caller: handlers (timers, clicks, other windows) may run before
// they return, and may themselves wait again.
#pragma once

namespace forms {

// Lets the event queue run once (DoEvents).
void DoEvents();
// Runs the event queue until `seconds` have passed (0 or less: once), on the
// windows' clock (Clock.h): on the tests' clock the time passes at once.
void WaitSeconds(double seconds);

}  // namespace forms
