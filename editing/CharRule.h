// A key text put into a text box by a character rule: which keys a box takes
// (by the code page 932 code of the key's first character), how long its text
// may grow, where the key goes and where the caret ends. The entry window's
// fields and the list window's cell editors each have a table of such rules
// (Tables.h: fieldRule, columnRule); one function applies a key by a rule.
#pragma once

#include <QString>
#include <optional>

#include "platform/text/CharClass.h"

namespace editing {

// A box's text and its caret: the number of characters before the caret
// (0 in front of the first, the text's length behind the last).
struct TextCaret {
  QString text;
  int caret = 0;
  bool operator==(const TextCaret&) const = default;
};

enum class Placement {
  append,   // the key goes at the end, wherever the caret stands
  atCaret,  // the key goes in at the caret
  replace,  // the key takes the place of the whole text
};

enum class CaretAfter {
  end,       // behind the last character
  afterKey,  // behind the key just put in
  oneStep,   // one place on from where it stood, whatever the key's length
};

// The values a number box may hold once its text has two characters or more
// (a month 1-12, a day 1-31); a lone digit stands as it is. `low` above `high`:
// no range.
struct ValueRange {
  int low = 1;
  int high = 0;
  bool holds(const QString& text) const;
};

// A look-up a Backspace in the box asks again with the shorter text.
enum class LookUp {
  none,
  postal,         // the postal-number look-up lists the numbers beginning so
  addressCheck,   // the address look-up checks the text before the caret
  addressSearch,  // the address look-up searches the text before the caret
};

// How a rule's limit counts a text.
enum class Count {
  // Characters: a character is one code point (a surrogate pair counts once).
  characters,
  // The characters the member file keeps of it once narrowed to half-width
  // kana (the reading): a voiced kana such as "ダ" takes two ("ﾀﾞ"), a symbol
  // the narrowing drops takes none.
  narrowedKana,
};

struct CharRule {
  // Keys whose first character's code lies in this range; every key when `anyKey`.
  cp932::CodeRange accepted{0, 0};
  bool anyKey = false;
  // The most characters the text may hold, counted by `count`; 0 for no limit.
  int limit = 0;
  Placement placement = Placement::append;
  CaretAfter caret = CaretAfter::end;
  // The text stands as a postal number: digits with one "-" after the third,
  // eight characters at most ("", "1", "123-", "123-4567"); the "-" is of its class.
  bool postalShape = false;
  // The value's range of a month or a day box.
  ValueRange range{};
  // Keys in kanji-insert mode ("漢字挿入") go to the single-kanji insertion;
  // in a box without it they are dropped.
  bool kanjiInsert = false;
  // The look-up a Backspace asks again; its pick grid hides at an empty box.
  LookUp afterBackSpace = LookUp::none;
  // A key's Backspace takes a character of the reading's half that holds the
  // caret and keeps the name's halves in step (editing::readingBackSpace).
  bool backSpaceByHalves = false;
  // How the limit counts the text.
  Count count = Count::characters;
  // Full-width digits and the dashes an input method writes for "-" ("－",
  // "−", "‐", "ー") put in read as their half-width forms ("１０７－" as
  // "107-"): digits pasted or committed by an input method into a box of digits.
  bool narrowsDigits = false;
  // A reading: kana put in are kept as its katakana, however they came
  // (hiragana, half-width katakana; core readingKana).
  bool foldsReading = false;
  // An address line: a "," put in is kept as the full-width "，" (the member
  // file separates its fields with the half-width one).
  bool widensComma = false;
  // The box holds one number (a postal number, a telephone): a double-click
  // selects it whole, so that a number typed over it replaces it.
  bool wholeOnDoubleClick = false;
};

// The length of a text as the rule's limit counts it.
int ruleLength(const QString& text, const CharRule& rule);

// Whether a box of the rule may hold the character (one code point): never a
// control character (a line break, a tab: the member file keeps one member a
// line), never one that code page 932 has no form for (an emoji, "𠮷", a
// surrogate half: the member file could not keep it); for a rule of a class,
// only the characters of the class ("-" too in a postal number). The "," is
// each caller's own check: a text holding one is refused whole.
bool holdsChar(const CharRule& rule, char32_t c);
// The characters of `text` a box of the rule may hold, in their order.
QString heldChars(const QString& text, const CharRule& rule);

// What a change of a box's text from `before` to `now` put in (typing, a paste,
// an input method's commit): the text between the parts the two share at their
// start (`head`) and at their end (`tail`). No part splits a surrogate pair.
struct TextChange {
  QString head, put, tail;
};
TextChange changeBetween(const QString& before, const QString& now);
// Where a box's change took its place: the selection it replaced, `length`
// characters from `start`, or the caret (`length` 0) where none was selected.
struct TextSpan {
  int start = 0;
  int length = 0;
};
// The change from `before` to `now` that took the place of `replaced`, where
// the box says what its change replaced: what stood before and behind it
// stays, and what is between is what was put in (a selected "060-0001" typed
// over with "1" put in "1", never took "060-000" away). A change the span
// cannot give (a Backspace, a Delete: what went is beside the caret) is read
// from the two texts alone.
TextChange changeBetween(const QString& before, const QString& now, const TextSpan& replaced);
// `key` put in at the caret of `at`.
TextChange keyPutAt(const TextCaret& at, const QString& key);

// What a box of the rule keeps of a change from `before` to `now`: of what the
// change put in, as the rule reads it (a reading's kana folded, an address
// line's "," widened), the characters the rule holds (a "," among them stays,
// for the caller to refuse), no more of them than the rule's limit leaves room for
// (what stood there is never cut), the caret behind them; a postal number that
// had its shape keeps it, digits put in taking their "-" and no more than its
// seven digits taken. A change that put in characters of which the box keeps
// none changes nothing: the text stays as it was (a selection typed over is
// not lost), the caret where the change began. A change that only took
// characters away stays a deletion.
TextCaret keptOfChange(const QString& before, const QString& now, const CharRule& rule);
TextCaret keptOfChange(const QString& before, const TextChange& change, const CharRule& rule);

// Whether a change from `before` to `after` put in a katakana (ァ to ヺ): kana
// typed, pasted or committed into a reading, which its look-up searches.
bool putKatakana(const QString& before, const QString& after);

// What the change put in as the rule reads it: a reading's kana folded, an
// address line's "," widened, a box of digits' full-width digits narrowed.
QString asRuleReads(const QString& put, const CharRule& rule);

// What a user is told when a box of the rule did not take all that a change
// from `before` to `now` put in: the characters it cannot hold, the "," it
// refuses, the characters its length cut, a value out of its range; empty
// when it took everything (or the change only took characters away).
// `kept` is the text the box keeps.
// The characters are named as they were put in ("２０２４", not "204"), each
// in its place.
QString refusalNotice(const QString& before, const QString& now, const QString& kept, const CharRule& rule);
QString refusalNotice(const QString& before, const TextChange& change, const QString& kept,
                      const CharRule& rule);
// What a box of `rule` holds at most, as its notices say it ("16文字（半角）までです").
QString limitNotice(const CharRule& rule);
// What a user is told when a box of the rule holding `text` refuses a key of an
// on-screen keyboard: the same words as for the key typed or pasted; for a key
// the box holds but does not take there, that it cannot be put in.
QString keyRefusalNotice(const QString& text, const QString& key, const CharRule& rule);

// What can still become a postal number ("", "1", "123", "123-", "123-4567").
bool isPostalNumberSoFar(const QString& text);
// The postal number's "-", the one place it is written: it stands after the
// third character, put in front of a fourth that is not it ("1234" gives
// "123-4"); with `afterThird`, behind a text of exactly three ("123" gives
// "123-": a third digit typed or keyed, the "-" follows at once).
QString withPostalHyphen(QString text, bool afterThird);
// A text of at most seven digits and any "-" written as a postal number so far
// ("1070052" and "10-70052" give "107-0052"), its caret behind as many digits
// as stood before it; nothing for a text that cannot become one.
std::optional<TextCaret> asPostalNumber(const TextCaret& now);

// The key's text put into `now` by `rule`, or nothing when the rule refuses the
// key. A refused key changes nothing. Every rule refuses the empty key, a key
// holding a "," (the member file separates its fields with it and quotes none),
// a key with a character the rule does not hold (holdsChar), and a key that
// would take the text past the limit (as the rule counts it): a text is never
// cut, so a key of several characters ("丁目", a drag-out candidate, ".co.jp")
// goes in whole or not at all.
std::optional<TextCaret> applyKey(const TextCaret& now, const CharRule& rule, const QString& key);

// Whether a text may stand in a box of the rule: no ",", within the limit (as
// the rule counts it), every character held (holdsChar), the value in its range and the
// postal number's shape: the check every write of a whole text passes (a
// look-up result, a calendar pick, a kanji inserted).
bool fitsRule(const QString& text, const CharRule& rule);

// Rule rows, named as the tables write them.
constexpr CharRule anyKeyAppended(int limit) {
  return {{0, 0}, true, limit, Placement::append, CaretAfter::end};
}
constexpr CharRule anyKeyAtCaret(int limit) {
  return {{0, 0}, true, limit, Placement::atCaret, CaretAfter::afterKey};
}
// Digits at the caret; full-width digits put in read as digits.
constexpr CharRule digitsAtCaret(int limit) {
  CharRule rule{cp932::kDigits, false, limit, Placement::atCaret, CaretAfter::afterKey};
  rule.narrowsDigits = true;
  return rule;
}

}  // namespace editing
