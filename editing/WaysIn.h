// Every way text reaches a box, written once for the entry window's fields and
// the list window's cell editors: a key typed on the physical keyboard, a key
// of an on-screen keyboard, text that arrives whole (an input method's commit,
// a paste), a key a box refuses, Backspace and Delete, and address line 1
// left. Each window is an EditSite (its boxes, its history, its look-ups) and
// calls these sequences; what differs between the windows is what its site
// answers.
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
#include <optional>
#include <vector>

#include "editing/CharRule.h"
#include "editing/KeyRoutes.h"
#include "editing/TypingState.h"

namespace editing {

// The boxes the sequences know by number: the same in both windows (entry
// field, grid column).
inline constexpr int kReadingBox = 1, kNameBox = 2, kPostalBox = 3, kAddressLine1 = 4, kAddressLine2 = 5,
                     kHomeTel = 11;

// What the postal look-up writes for a whole number, as it reports it: address
// line 1 (prefecture, city and town), line 2 (a building's name past the town
// it stands in, and its floor) and the home telephone's area code.
struct PostalLines {
  QString line1, line2, telNum;
  // The text of the box of `target` (an address line, the home telephone;
  // nothing for another box).
  QString of(int target) const {
    return target == kAddressLine1   ? line1
           : target == kAddressLine2 ? line2
           : target == kHomeTel      ? telNum
                                     : QString();
  }
};

// What a window's typing keeps between keys.
struct Typing {
  AddressTyping address;  // address line 1 and its look-up
  QString romajiAside;    // romaji letters the full reading refused, awaiting their kana
  // The box a Backspace typed on the physical keyboard is held down in, and its
  // text at the key's first press.
  struct BackSpaceFrom {
    int target = 0;
    QString text;
  };
  std::optional<BackSpaceFrom> backSpaceFrom;
  // What the look-ups' results wrote into the boxes, and what the postal
  // look-up wrote for the number its digits led to.
  ResultMemory results;
  PostalGuess postal;
  // Another member in the boxes: no result stands in them.
  void forgetResults() {
    results.forget();
    postal = {};
  }
};

// What the sequences ask of a window.
class EditSite {
 public:
  virtual ~EditSite() = default;
  // The box of a target: its text and caret (in the list window, the cell of
  // the row for a column whose editor is not open).
  virtual TextCaret boxText(int target) const = 0;
  // The selection in the box of a target (`length` 0: none, at the caret).
  virtual TextSpan selected(int target) const { return {boxText(target).caret, 0}; }
  virtual const CharRule& rule(int target) const = 0;
  // Puts a text the sequence made into the box, caret and all, as the program
  // writes (the box's rule does not run on it again).
  virtual void put(int target, const TextCaret& next) = 0;
  // Puts back into a box beside address line 1 or the postal number the text
  // a look-up's result wrote over, as a look-up's result is written.
  virtual void putBack(int target, const QString& text) = 0;
  // Writes a look-up's result into the box of a target where the window's
  // results let it (Typing::results: one that keeps typing goes only into an
  // empty box or over the result before it); whether the box holds it.
  virtual bool writeResult(const ResultWrite& write) = 0;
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
  // Whether the postal look-up has a whole number (nothing: it cannot say).
  virtual std::optional<bool> knowsPostNum(const QString&) const { return std::nullopt; }
  // What the postal look-up writes for a whole number (nothing: it has none,
  // or cannot say).
  virtual std::optional<PostalLines> postalLines(const QString&) const { return std::nullopt; }
  virtual void searchAddress(const QString& text) = 0;
  virtual Typing& typing() = 0;
  // The look-up asked about what a Backspace left in its box, its list
  // standing by the box.
  virtual void ask(LookUp lookUp, const QString& key) = 0;
  // The list of the look-up of a target closes (before a Backspace's look-up
  // is asked, and in a box that was empty).
  virtual void closeList(int target) = 0;
  // Whether the kana keys of the on-screen keyboard go through the look-ups now
  // (neither its kanji insertion nor its 「カナ入力」 is on).
  virtual bool kanaKeysSearch() const = 0;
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
RuleChange ruleChange(const QString& before, const TextChange& change, const CharRule& rule);

// A change the user made to the box of `target`, which held `before` and now
// shows `now`: a key typed on the physical keyboard (`typedKey`: the box took
// one character, or took some away), or text that arrived whole. The box ends
// with what the way's sequence makes of it; what it did not take is told.
// `replaced` is where the box says the change took its place (the selection
// it replaced, or the caret): text typed over a selection takes its place
// whatever it begins with.
void userChange(EditSite& site, int target, const QString& before, const QString& now, bool typedKey,
                const TextSpan& replaced);

// A key of an on-screen keyboard, read by its route (kanji insertion is each
// window's KanjiRun): into the look-up boxes by their step, anywhere else by
// the box's rule, at the caret. A key the box does not take is told under
// it, as a character typed or pasted there is. A key over a selection takes
// its place, and kana keyed into a look-up box at a caret inside its text go
// in there, as the same keys typed there do.
void keyOnScreen(EditSite& site, int target, Route route, const QString& text);

// The postal look-up found `number`, the one its digits lead to (or the one
// picked): its writes go into the boxes beside the postal number, and what the
// boxes held is kept. An address line or the home telephone takes the result
// in place of the part a result wrote there, the user's text behind it
// staying; a box the user wrote wholly keeps it (a pick takes its place), and
// where that is address line 1, the number's town is offered in a notice
// under the postal number that says how to take it. When the digits then lead
// to another number, to several or to none, each box that still holds what
// was written takes back what it held; a whole number the look-up does not
// have is told under the postal number, the address left as the user left it.
void postalFound(EditSite& site, const QString& number, const std::vector<ResultWrite>& writes);

// The postal look-up asked about the number as its box holds it (Enter, or a
// Delete typed in it): as after a digit, what it wrote for a number the
// digits no longer lead to goes back, and a whole number it does not have is
// told under the box.
void postalAsked(EditSite& site);
// A key typed in the postal number that may have taken a character from it
// (Delete; Insert and Help in the entry window), once the box took it: a
// number left with three digits takes its "-" back, the caret goes to the
// end, and the postal look-up is asked about the number as it stands
// (postalAsked).
void postalKeyReleased(EditSite& site);

// What the user is told where a result they picked (a postal number's town, a
// building, its floor) takes the place of text wholly their own in address
// line 1 or 2: the undo key gives it back. Empty where the write replaces
// nothing of theirs, or was no pick.
QString replacedByPick(int target, const QString& now, const ResultWrite& write, const ResultMemory& results);
// Whether that write replaces text of the user's so (replacedByPick tells it).
bool replacesByPick(int target, const QString& now, const ResultWrite& write, const ResultMemory& results);
// What the user is told where one pick took the place of text of the user's
// in several boxes told under one box: each named, line 1 first.
struct PickReplaced {
  int target = 0;
  QString text;  // what the box held
};
QString pickReplacedNotice(const std::vector<PickReplaced>& replaced);
// What the user is told where line 1 wholly theirs stays beside a postal
// number whose town is `town`: how to take the town.
QString townOfferedNotice(const QString& town);
// What the user is told of a look-up's result that the box cannot hold.
QString resultRefusedNotice(const QString& text);

// The on-screen keyboard's 消去 ("Clear") in the box of `target`: the box is
// emptied as one step of the history, and its look-up starts again from what
// is in it: its list closes, address line 1's typing starts again from the
// search method's first step (whatever was picked or taken before), and what
// the postal look-up wrote for the number goes back.
void clearOnScreen(EditSite& site, int target);

// The name look-up searches the half of the reading that holds the caret: the
// family half while the caret stands at its end or there is no given half, else
// the given half (nothing for a reading of three parts or more).
void searchReading(EditSite& site);

// Address line 1 left (another box taken, the member stored): a word whose
// letters never all became kana goes back to the letters typed, and what the
// look-up took by itself for its letters is undone with it; a word waiting on
// a lone "n" ends on ン, and the look-up is asked about the line as if the ン
// had been typed: what it takes then is taken, with what it writes beside
// line 1 (the postal number).
void addressLineLeft(EditSite& site);
// Enter in address line 1: the word waiting ends as when the line is left
// (its lone "n" is ン, searched as if typed); where it asked nothing so, the
// look-up is asked about the line as it stands.
void addressEntered(EditSite& site);

// A Backspace in the box of `target`, however it came: the box loses what the
// key takes, and is written before any look-up is asked (a result the look-up
// raises is a later step of the history). Then the box's list closes and the
// look-up of the box follows what is left, as it follows the keys of the same
// way (typed, or on screen), its list showing again where it has something for
// it:
// - the reading: the name look-up searches the half that holds the caret (an
//   empty half, an emptied reading: its list closes);
// - the postal number: the postal look-up lists the numbers beginning with
//   what is left;
// - address line 1 (address line 2 where its rule asks it): the address
//   look-up is asked about the text before the caret, "All" (every
//   prefecture) where the caret reached the line's start; line 1 emptied
//   starts its address typing again from the search method's first step,
//   before the look-up is asked, so that the list it opens begins the new
//   typing.
// What the look-up writes back into the box meanwhile (a postal number it
// narrowed to one) does not stay. In a box that was empty the look-up's list
// closes (line 1's typing starts again); a Backspace that takes nothing (the
// caret at the start) asks nothing.
//
// A key of an on-screen keyboard ("BS"): the step takes the character before
// the caret; the postal number loses its last character wherever the caret
// stands, and a reading whose rule keeps the name's halves in step goes by
// its halves (readingBackSpace).
void backSpaceOnScreen(EditSite& site, int target);
// A Backspace typed on the physical keyboard: the box takes what is selected,
// else the character before the caret, itself (userChange). At the key's
// first press the step keeps the box's text (the repeats of a key held down
// add nothing); at its release the look-up follows what the box left.
void backSpacePressed(EditSite& site, int target);
void backSpaceReleased(EditSite& site, int target);

// A key of an on-screen keyboard's Delete ("Del"): the character behind the
// caret goes, the caret stays; no look-up follows. The postal number, which is
// written and shortened at its end only, loses nothing.
void deleteOnScreen(EditSite& site, int target);

// The reading left (another box taken, the member stored): a lone "n" waiting
// at its end is ン, as an input method ends a word ("ken" gives ケン).
void readingLeft(EditSite& site);
// Enter in the reading: the word typed ends as when the reading is left, the
// reading is written again in its form (halves trimmed, one U+3000 between
// them), and the name look-up searches the half that holds the caret, the
// letters still waiting left out ("kent" searches ケン).
void readingEntered(EditSite& site);

// What the user is told where a word of address line 1 stays as it was typed,
// and where a word of romaji turns it to kana: how to keep Latin letters (a
// word begun with a capital letter, or the keyboard's 「カナ入力」).
QString latinLineHint();

}  // namespace editing
