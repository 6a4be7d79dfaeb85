// A press held still is the touch user's right button. A touch panel has no
// right button, so every right-button path of a control (a pop-up menu, the
// row marking of the list) gets a touch path: a left press (or a touch, which
// the windowing system hands on as one) held within a few pixels of where it
// began for kHeldPressMs makes the control receive, at that point, what a right
// click gives it: a right-button press and release, then the context-menu
// event. The held press then ends without a left click: its release and the
// moves before it are the control's no more.
#pragma once

class QWidget;

namespace forms {

constexpr int kHeldPressMs = 600;
// A key of an on-screen keyboard is held for longer: a slow tap, or a finger
// that rests on a key before it drags out the key's small kana, still types.
constexpr int kHeldKeyMs = 1000;
// How far the press may wander and still be held still.
constexpr int kHeldPressSlopPixels = 8;

// Gives `control` the held press, of `ms`, for as long as it lives (once: a
// second call does nothing).
void giveHeldPress(QWidget* control, int ms = kHeldPressMs);
// The press under way on `control` is no held press (the control took it as
// a gesture of its own): it ends as it would without the hold.
void cancelHeldPress(QWidget* control);

// A step button held down steps again and again at a pace a finger can stop
// on: a tap is one step; a press held for kHeldStepDelayMs steps, then once
// every kHeldStepMs (five a second) until the finger lifts, which steps no more.
constexpr int kHeldStepDelayMs = 500;
constexpr int kHeldStepMs = 200;
class PushButtonBase;
void giveHeldStep(PushButtonBase* button);

}  // namespace forms
