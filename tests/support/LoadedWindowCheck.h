// Every test of a window binary ends with no window loaded: a fixture unloads
// each window it loaded, so that the next test of the same process starts from
// the state a fresh process has. A test that leaves one fails, and the windows
// it left are closed so that the tests after it are not touched.
#pragma once

void installLoadedWindowCheck();
