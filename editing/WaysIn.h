// Every way text reaches a box, written once for the entry window's fields and
// the list window's cell editors: a key typed on the physical keyboard, a key
// of an on-screen keyboard, text that arrives whole (an input method's commit,
// a paste), a key a box refuses, and address line 1 left. Each window is an
// EditSite (its boxes, its history, its look-ups) and calls these sequences;
// what differs between the windows is what its site answers.
//
// The look-up boxes (the reading, the postal number, address line 1 while its
// look-up follows typing) take every character by one step, however it came:
// romaji letters become kana, kana are searched as katakana, digits of either
// width are digits. Text that arrives whole goes through that step character
// by character, exactly as the same keys typed one by one: the look-up takes
// a prefecture, a city, a ward as it would for the keys, and the characters
// that go on spelling what it took are taken by it.
#pragma once

#include <QString>

#include "editing/CharRule.h"
#include "editing/KeyRoutes.h"
#include "editing/TypingState.h"

namespace editing {

// The boxes the sequences know by number: the same in both windows (entry
// field, grid column).
inline constexpr int kReadingBox = 1, kPostalBox = 3, kAddressLine1 = 4, kAddressLine2 = 5, kHomeTel = 11;

// What a window's typing keeps between keys.
struct Typing {
  AddressTyping address;  // address line 1 and its look-up
  QString romajiAside;    // romaji letters the full reading refused, awaiting their kana
};

// What the sequences ask of a window.
class EditSite {
 public:
  virtual ~EditSite() = default;
  // The box of a target: its text and caret (in the list window, the cell of
  // the row for a column whose editor is not open).
  virtual TextCaret boxText(int target) const = 0;
  virtual const CharRule& rule(int target) const = 0;
  // Puts a text the sequence made into the box, caret and all, as the program
  // writes (the box's rule does not run on it again).
  virtual void put(int target, const TextCaret& next) = 0;
  // Puts back into a box beside address line 1 the text a take of the
  // address look-up wrote over, as a look-up's result is written.
  virtual void putBack(int target, const QString& text) = 0;
  // One edit of the user's, from `before` to `after`: a step of the history
  // where the window keeps one for each edit (the list's cells keep theirs when
  // the editor is committed).
  virtual void recordEdit(int target, const QString& before, const QString& after) = 0;
  // Tells the user briefly, under the box, what it did not take (an empty
  // notice: nothing to tell).
  virtual void tell(int target, const QString& notice) = 0;
  // Whether the look-up of a target follows what is typed into it now (the
  // name look-up of the reading, the postal number's, address line 1's).
  virtual bool followsTyping(int target) const = 0;
  virtual void searchName(bool family, const QString& half) = 0;
  virtual void searchPostNum(const QString& number) = 0;
  virtual void searchAddress(const QString& text) = 0;
  virtual void hideAddressList() = 0;
  virtual Typing& typing() = 0;
  // The reading left (another box taken, the member stored): a lone "n" waiting
  // at its end is ン, as an input method ends a word ("ken" gives ケン).
  void readingLeft(EditSite& site);

  // The look-up asked about what a key left in its box (a Backspace's search).
  virtual void ask(LookUp lookUp, const QString& key) = 0;
};

// What a box of the rule keeps of a change from `before` to `now`, and what
// the user is told of what it did not keep: of what was put in, the characters
// the rule holds, as many as the box has room for; a "," (never an address
// line's, which is kept as "，"), a month or a day out of its range, or a
// postal number out of its shape refuses the change whole, the box keeping
// its text.
struct RuleChange {
  TextCaret next;
  QString notice;
};
RuleChange ruleChange(const QString& before, const QString& now, const CharRule& rule);

// A change the user made to the box of `target`, which held `before` and now
// shows `now`: a key typed on the physical keyboard (`typedKey`: the box took
// one character, or took some away), or text that arrived whole. The box ends
// with what the way's sequence makes of it; what it did not take is told.
void userChange(EditSite& site, int target, const QString& before, const QString& now, bool typedKey);

// A key of an on-screen keyboard, read by its route (kanji insertion is each
// window's KanjiRun): into the look-up boxes by their step, anywhere else by
// the box's rule. A key the box does not take is told under it, as a
// character typed or pasted there is.
void keyOnScreen(EditSite& site, int target, Route route, const QString& text);

// The name look-up searches the half of the reading that holds the caret: the
// family half while the caret stands at its end or there is no given half, else
// the given half (nothing for a reading of three parts or more).
void searchReading(EditSite& site);

// Address line 1 left (another box taken, the member stored): a word whose
// letters never all became kana goes back to the letters typed, and what the
// look-up took by itself for its letters is undone with it.
void addressLineLeft(EditSite& site);

// The reading left (another box taken, the member stored): a lone "n" waiting
// at its end is ン, as an input method ends a word ("ken" gives ケン).
void readingLeft(EditSite& site);

// The look-up asked about what a key left in its box (`key`: the text it asks
// about); asked about address line 1, the address typing knows what was asked.
void askAfterKey(EditSite& site, LookUp ask, const QString& key);

// What the user is told where a word of address line 1 stays as it was typed:
// how to keep a whole line in Latin letters.
QString latinLineHint();

}  // namespace editing
