// Waiting on the one user-interface thread. Both run the event queue nested
// inside the caller: handlers (timers, paint, other windows' events) may run
// before they return, and may themselves wait again.
//
// A wait lets the windows paint and the timers tick, but what the user does
// during it (a click, a key) waits until it is over: the program waits in the
// middle of a command (between showing "データ設定中！" and reading the member
// file, between saving and ending), and a second command run there would save,
// load or end the program under the first. The commands that save, open, end or
// change the member list also refuse to run while a wait is under way (inWait):
// a window's close box and the timers reach them during a wait too.
#pragma once

namespace forms {

// Lets the event queue run once (doEvents); inside a wait, without the user's
// input.
void doEvents();
// Runs the event queue until `seconds` have passed (0 or less: once), on the
// windows' clock (Clock.h): on the tests' clock the time passes at once. The
// user's input is held back until it returns.
void WaitSeconds(double seconds);
// Whether a wait is under way: a handler that runs now runs inside a command
// that waits.
bool inWait();

}  // namespace forms
