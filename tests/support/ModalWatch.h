// A modal window or pop-up menu left open while nothing answers it (a test
// that failed before it drove the window, or a fault that keeps the window from
// closing) would hold its test binary forever. The watch fails the test that is
// running when one stays open longer than its limit of real time, and closes
// it, so that the test ends and the binary runs on to its next test.
#pragma once

// Installed once by the tests' main(); the limit is 30 s of real time.
void installModalWatch();
// The limit in milliseconds (for the watch's own test); returns the one before.
int setModalWatchLimit(int ms);
