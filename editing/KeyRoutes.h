// Where a key of an on-screen keyboard goes, in the manner of an input method's
// key map: a table of rows (input mode × target → route) per keyboard, and one
// function that reads a key text against it. A keyboard reports a key only as a
// text: a command word, or a text to enter (a key label, a drag-out candidate, a
// domain word). The target is the entry window's active field (1-16) or the list
// window's open column (1-22); the window's model carries the route out.
#pragma once

#include <QString>
#include <span>

#include "platform/text/KeyWords.h"

namespace editing {

// The command words of the keyboards (platform/text/KeyWords.h reads them).
using Command = keywords::Command;

// The keyboard's state as it is read at every key.
enum class InputMode {
  insert,     // kanji insertion: "漢字挿入" is on, whatever keys are shown
  kana,       // kana keys with the katakana switch off: the kana drive the look-ups
  katakana,   // kana keys with the katakana switch on: the kana are typed as they are
  alphabet,   // alphabet keys
  numberPad,  // the number pad
  none,       // a state in which ordinary keys are dropped
};

// What a text key does in a target.
enum class Route {
  drop,         // nothing is typed
  rule,         // the target's character rule
  reading,      // the reading's kana, with the name look-up
  addressKana,  // address kana appended at the end (line 1 searches the address look-up)
  postNum,      // the postal number's digits, with the hyphen and the postal look-up
  insertKanji,  // kanji insertion: katakana with single kanji offered for the run
};

// A row is taken only while its condition on the switches holds.
enum class When { always, nameSwitchOn, nameSwitchOff, addressSwitchOn, addressSwitchOff };

struct RouteRow {
  InputMode mode;
  int firstTarget;
  int lastTarget;
  Route route;
  When when = When::always;
};

struct KeyMap {
  std::span<const RouteRow> rows;
  // What the space key's label "ｽﾍﾟｰｽ" enters: by mode, the ideographic space
  // U+3000 or one half-width space.
  bool spaceIsIdeographicInKanaModes = true;  // insert, kana and katakana mode
  bool spaceIsIdeographicInOtherModes = false;
  bool ideographicSpace(InputMode mode) const;
  // Command words before which the window hides every pick grid and calendar.
  bool hidesBeforeBackSpace = true;
  bool hidesBeforeDelete = true;
  bool hidesBeforeClear = true;
};

struct Switches {
  bool nameAutoInput = true;
  bool addressAutoInput = true;
};

// One key, read: a command word, or a text to enter with its route.
struct KeyStep {
  Command command = Command::none;
  bool hideGridsFirst = false;
  Route route = Route::drop;
  QString text;  // the text to enter, "ｽﾍﾟｰｽ" already turned into a space
};

// Reads `keyChr` for `target`. The empty text is neither command nor text (the
// window only gives the focus back). The first row of the mode whose targets
// hold the target and whose switch condition holds gives the route; no such
// row: drop.
KeyStep readKey(const KeyMap& map, InputMode mode, int target, const QString& keyChr, Switches switches = {});

// The mode of a kana/alphabet keyboard from its three switches, read afresh at
// every key (insert mode first, whatever keys are shown).
InputMode letterPadMode(bool insertMode, int displayKeyType, bool kataKanaInput);

}  // namespace editing
