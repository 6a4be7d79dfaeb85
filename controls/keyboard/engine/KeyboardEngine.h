// The keyboard engine: what the on-screen keyboards share. A keyboard is this
// engine plus its own key tables, drawing looks and sizes.
//
//   KeyTable.h        key numbers with labels and centres as data; the shared
//                     kana labels and layout; runs of keys; hit tests (open disc,
//                     open box); the row class of a letter-pad press
//   KeyPainting.h     user scales, dots, boxes, labels at an offset, bevel frames
//   Dwell.h           arming and disarming a dwell timer
//   DragOutGrids.h    the three drag-out candidate grids with their templates;
//                     a release reads only the open grid's drawn cells
//   LetterPadInput.h  press, drag, release and dwell on a letter pad, with the
//                     record of the key painted pressed (through a painter the
//                     keyboard supplies)
//   NumberPadInput.h  press, release and dwell on a number pad
//   PadInput.h        what both pads share: pointer routing and the dwell timer
//   FunctionButtons.h command buttons that send on release or by dwell
//   PropertyValues.h  the flag, interval and key-set values a property accepts
//
// Everything runs on the user-interface thread. Output leaves the engine only
// through the keyboard's output hook, one call per input, synchronously; the
// engine goes on (hides grids, repaints keys) after the hook returns, and
// tolerates the keyboard being destroyed inside it.
//
// A letter pad, in outline:
//
//   keyboard::KeyTable& keys = ...;                 // shared by the library's instances
//   keyboard::setKanaLabels(keys); keyboard::setKanaKeyPositions(keys);
//   grids = std::make_unique<keyboard::DragOutGrids>(pad, geometry);
//   input = new keyboard::LetterPadInput(pad, keys, *grids, painter, {
//       .keySet = [this] { return KeyBoardType(); },
//       .dwellOn = [this] { return mkMoveKeyInput; },
//       .dwellInterval = [this] { return mkKeyInterval; },
//       .katakana = [this] { return mkKataKanaInput; },
//       .output = [this](const QString& s) { raise output event },
//       .moved = [this] { raise move event }});
//   // after every full redraw of the pad: input->forgetPressedKey();
//   // when dwell is switched off: input->stopDwell();
#pragma once

#include "controls/keyboard/engine/DragOutGrids.h"
#include "controls/keyboard/engine/Dwell.h"
#include "controls/keyboard/engine/FunctionButtons.h"
#include "controls/keyboard/engine/KeyPainting.h"
#include "controls/keyboard/engine/KeyTable.h"
#include "controls/keyboard/engine/LetterPadInput.h"
#include "controls/keyboard/engine/NumberPadInput.h"
#include "controls/keyboard/engine/PadInput.h"
#include "controls/keyboard/engine/PropertyValues.h"
