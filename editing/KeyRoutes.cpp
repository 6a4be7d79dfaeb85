/*
 * Reads one on-screen key text against a keyboard's route rows. readKey first checks for a command
 * word and whether the pick grids hide before it. Otherwise it turns the key into the text to
 * enter and takes the route of the first matching row. letterPadMode gives the mode that the rows
 * are matched by.
 */
#include "editing/KeyRoutes.h"

namespace editing {

namespace {

// A row's condition against the auto-input switches; When::always passes every time.
bool switchOn(When when, Switches s) {
  switch (when) {
    case When::nameSwitchOn: return s.nameAutoInput;
    case When::nameSwitchOff: return !s.nameAutoInput;
    case When::addressSwitchOn: return s.addressAutoInput;
    case When::addressSwitchOff: return !s.addressAutoInput;
    case When::always: break;
  }
  return true;
}

}  // namespace

bool KeyMap::ideographicSpace(InputMode mode) const {
  // Insert, kana and katakana share one space setting; alphabet, number pad and none use the
  // other.
  const bool kanaMode = mode == InputMode::insert || mode == InputMode::kana || mode == InputMode::katakana;
  return kanaMode ? spaceIsIdeographicInKanaModes : spaceIsIdeographicInOtherModes;
}

KeyStep readKey(const KeyMap& map, InputMode mode, int target, const QString& keyChr, Switches switches) {
  KeyStep step;
  // With an empty key, the step keeps command none, empty text and route drop.
  if (keyChr.isEmpty()) return step;
  step.command = keywords::commandOf(keyChr);
  switch (step.command) {
    case Command::backSpace: step.hideGridsFirst = map.hidesBeforeBackSpace; return step;
    case Command::deleteChr: step.hideGridsFirst = map.hidesBeforeDelete; return step;
    case Command::clear: step.hideGridsFirst = map.hidesBeforeClear; return step;
    case Command::redo:
    case Command::undo: return step;
    case Command::none: break;
  }
  step.text = keywords::typedText(keyChr, map.ideographicSpace(mode));
  // Rows are scanned in order: in the list letter pad, kana mode at target 2 with the name switch
  // off skips no row before taking the rule route.
  for (const RouteRow& row : map.rows) {
    if (row.mode != mode || target < row.firstTarget || target > row.lastTarget) continue;
    if (!switchOn(row.when, switches)) continue;
    step.route = row.route;
    break;
  }
  return step;
}

InputMode letterPadMode(bool insertMode, int displayKeyType, bool kataKanaInput) {
  if (insertMode) return InputMode::insert;
  // Any displayKeyType other than 1 or 2 gives none unless insert mode is on.
  if (displayKeyType == 1) return kataKanaInput ? InputMode::katakana : InputMode::kana;
  if (displayKeyType == 2) return InputMode::alphabet;
  return InputMode::none;
}

}  // namespace editing
