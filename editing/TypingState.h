// The stateful editing of a box, written once for the entry window's fields
// and the list window's cell editors: each window keeps one of each piece and
// applies what it answers to its own boxes, cells and look-ups (single-kanji
// insertion: KanjiRun.h).
//
// - AddressTyping: kana, romaji and digits typed into address line 1 step by
//   step through the address look-up: the part taken, its reading, the step.
// - postalKey: a key into the postal number: digits with the "-" after the third.
// - backSpace, deleteAt, readingBackSpace: a character before or behind the
//   caret; the reading's by its halves.
// - ResultMemory: a look-up's result keeps what the user typed beside it.
// - dispatchKey: a command word or a text key, run on a KeyTarget.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/Romaji.h"
#include "editing/CharRule.h"
#include "editing/Composition.h"
#include "editing/KeyRoutes.h"

namespace editing {

// ---- what a key is ----------------------------------------------------------------

// Whether every character of a text that is not empty passes `test`.
template <typename Test>
bool allOf(const QString& text, Test test) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), test);
}
// `key` put into `at` at its caret, the caret behind it.
TextCaret insertedAt(const TextCaret& at, const QString& key);

// ---- address typing ----------------------------------------------------------------

// The reading of what the address look-up took, and the keys typed behind
// it while line 1 stands as the take left it: the line, the reading in each form it
// may be said in (a number in digits or in words), each way the keys may
// stand in it (the form, the kana of it they spelt and the romaji letters
// waiting for the next), and the letters spent on it. A ン typed as "nn"
// right before the take may also be a single "n" followed by the first
// letter of the reading's next kana: "sennanshi" spells センナンシ on 泉南市,
// taken at セン.
struct ReadingOfTake {
  struct Way {
    int form = 0;
    int spelt = 0;
    QString letters;
    bool beyond = false;  // the letters go beyond the reading (the k of "nk" after its last ン)
  };
  QString line;
  QStringList readings;
  std::vector<Way> ways;
  QString typed;
  QString rest(const Way& w) const;
  // `w` with `key` (a kana, a ・, a digit, a hyphen for ー; with `letter`, a
  // romaji letter or apostrophe) spelt on; nothing when the key is none of
  // the reading.
  std::optional<Way> spelt(Way w, const QString& key, bool letter) const;
  // `w` as the word typed on the reading ends: its lone "n" is the
  // reading's ン; nothing when its letters spell none.
  std::optional<Way> ended(Way w) const;
  // `w` has just spelt a ン typed as "nn": its second "n" may also begin
  // the reading's next kana, a way of its own put into `ways`.
  void nnMayBegin(const Way& w, std::vector<Way>& ways) const;
};

// Kana, romaji and digits typed into address line 1 while its look-up follows
// typing, as an input method composes them: line 1 is what the look-up took
// (by itself or by a pick), the kana typed behind it, and the romaji letters
// still waiting for their kana. The look-up sees only the kana; a take
// consumes kana, never a letter waiting, and the letters waiting carry over
// it unchanged and go on spelling the taken part's reading; when a word ends,
// its letters waiting end as an input method ends them (a lone "n" is ン) and
// go through the same step, so that a last "n" that spells the ン of the
// taken reading is taken by it. A word of romaji becomes kana only where all
// of it does; a word begun with a capital letter stays in Latin letters.
class AddressTyping {
 public:
  int step = 0;       // the look-up's step (0 prefecture, 1 city, 2 town, ...)
  QString fixedKana;  // the reading of the confirmed part (AdrFixedKana)
  QString fixedText;  // the confirmed part (AdrFixedText)
  int fixedLen = 0;   // its length (AdrFixedLen)

  // The start of the search method: step 0 for method 1, 1 for methods 2 and 3,
  // 2 for method 4 (another method keeps the step); nothing typed or confirmed.
  void reset(int method);
  // A prefecture (step 1) or a prefecture and city or ward (step 2) taken,
  // picked or by the look-up itself: the text is the confirmed part, read as
  // `kana`. The keys that go on spelling that reading are taken by it. The
  // kana last searched that go on past its whole reading (a city whose
  // reading begins another's, taken for the town typed after it: 敦賀市 for
  // ツルガシマツ) stay behind it as the reading of what follows it.
  void confirm(const QString& text, const QString& kana, int nextStep);
  // What line 1 reads once `text`, read as `kana`, is confirmed: the text,
  // and the kana typed past its reading with the letters of a word still
  // waiting behind them.
  QString confirmedLine(const QString& text, const QString& kana) const;
  // A town (step 3), a building (4) or its floor (5) taken: line 1 reads `line`,
  // and what was taken reads `reading` (as the look-up reports it: the kana
  // typed for it and the rest of its reading, each form it may be said in on
  // a line of its own; nothing for a floor). The keys that go on spelling that
  // reading are taken by it, as a prefecture's.
  void took(int nextStep, const QString& line, const QString& reading = QString());
  // The look-up opened its list of level `outStep` (Push).
  void pushed(int outStep) { step = outStep - 1; }
  // The window asks the look-up about `text` of line 1 itself (Enter, a
  // Backspace's check): what it takes next answers what was typed of it.
  void searched(const QString& text);

  // What a box beside line 1 that the look-up's takes write (the postal
  // number, line 2, the home telephone) held.
  struct Kept {
    int target = 0;
    QString text;
  };
  using KeptTexts = std::vector<Kept>;
  // The look-up searches line 1 for the key just put in (Step::search) between
  // these two; `others` are the boxes beside line 1 that a take writes, as they
  // stand. What the look-up takes by itself meanwhile (confirm, took) for a
  // letter of a word being typed belongs to that word: the word goes on behind
  // the part taken, and when it turns out to be no romaji (it stays as typed),
  // the parts it took are undone with it: line 1 reads what stood before the
  // word followed by the letters typed, the boxes beside it what they held
  // ("ho" takes 北海道 in method 1; "hong" gives hong). A word that is
  // romaji keeps what it took ("hokkaidou" gives 北海道); the letters that
  // spelt on the reading of what it took are its letters too.
  void searchStarts(const KeptTexts& others);
  void searchEnds();

  struct Step {
    TextCaret text;           // line 1 after the key
    bool search = false;      // the look-up searches `searchText`
    QString searchText{};     // line 1 without the romaji letters still waiting at its word's end
    bool typedBack = false;   // a word went back to the letters typed: no romaji
    bool turnedKana = false;  // a word of romaji showed its first kana
    KeptTexts putBack{};      // the word's takes undone: what the boxes beside line 1 held
  };
  // `key` put into line 1 at `at` (romaji already spelt out is no business of
  // the caller's): katakana and digits are searched; with `romaji`, letters are
  // romaji, a word at a time (a word, the letters typed since a character that
  // is no letter, becomes kana only where all of it does by the input
  // method's whole table (Composition): "hong" stays as typed, "aoyama"
  // becomes アオヤマ, "kanda" カンダ, "asutexi" アスティ; a word begun with a
  // capital letter stays as typed, "Waikiki"); an apostrophe that goes on a key of the word's
  // romaji ("kan'i", "t'i") and a "-" behind its kana ("ta-" タワー's ー) are
  // letters of it; any other "-" typed right behind kana is ー, whatever the
  // look-up took before them; any other character ends the word before it,
  // and a lone "n" waiting at the word's end is then ン, as an input method
  // ends it.
  // While line 1 stands as the look-up left it after taking a part by itself
  // or by a pick, the keys (kana, ・, digits and a hyphen for ー, or romaji
  // letters on their way to kana) that go on spelling that part's reading are
  // taken by it: the line stays. Past the steps that search (a floor taken)
  // the key goes in as it is.
  Step key(const TextCaret& at, const QString& key, bool romaji);
  // A word written back as it was typed: line 1 and what the boxes beside it
  // take back where the word's takes are undone.
  struct TypedBack : TextCaret {
    KeptTexts putBack;
    bool latin = true;  // the word went back to its letters; false: its lone "n" became ン
  };
  // Line 1 left (another box taken, the member stored, Enter) with a word
  // still waiting: the word as another character would have ended it
  // (nothing when the line stays as it is): as it was typed ("1234 Oak"
  // never keeps "オアk"), or with its lone "n" as ン ("1234 main" gives 1234
  // マイン; `latin` false: the look-up is then asked about the line as if
  // the ン had been typed, "jougan" taking 上願), the ン taken by the reading
  // of what the look-up took where it spells it.
  std::optional<TypedBack> wordLeft(const QString& text);
  // A key that is no letter of the word waiting right before the caret of
  // `at` (a digit, a space, a kana) ends it first: where that word waits on
  // a lone "n" (and no reading of what the look-up took spells it on), the
  // line with its ン, to be searched as if the ン had been typed before the
  // key goes in ("souen1" asks about ソウエン, then the 1 goes behind what
  // the look-up took); what the look-up takes for it belongs to the word.
  // Nothing otherwise: the key goes in by `key` alone.
  std::optional<Step> endsBefore(const TextCaret& at, const QString& key, bool romaji);

 private:
  std::optional<ReadingOfTake> taken_;
  // The look-up took a part read as `readings` (each form it may be said in,
  // one a line), and line 1 reads `line`: the keys go on from behind the kana
  // last searched, with the letters that waited behind them.
  void followTake(const QString& line, const QString& readings);
  // Spends `key` on the taken reading: whole when some way of it spells on;
  // partly when the key's letters spell its last ン and go beyond it (they
  // wait aside, to go in as typed); no when it spells none of it.
  enum class Spent { no, partly, whole };
  Spent spendOnTake(const QString& key, bool letter);
  // The word typed on the taken reading ends: its lone "n" is spent on the
  // reading's ン where it spells it.
  void endOnTake();
  // The taken reading is spelt no further: its letters spent go to the word
  // being typed; the letters still waiting are returned, to go in as typed.
  QString leaveTake();

  // ---- the word being typed ----
  // A letter typed into `text`, standing just before `caret`.
  struct Romaji {
    TextCaret text;           // line 1 after the letter
    bool kana = false;        // the letter completed a kana: the look-up searches
    KeptTexts putBack{};      // the word's takes undone
    bool turnedKana = false;  // the word's first kana
  };
  Romaji letterTyped(const QString& text, int caret);
  // Any other character typed just before `caret`: a word that ended with
  // letters not yet kana is written back as it was typed.
  std::optional<TypedBack> wordEnded(const QString& text, int caret);
  // Whether `key` typed at `at` goes on the word's romaji though it is no
  // letter (an apostrophe, a "-" for ー).
  bool wordTakes(const TextCaret& at, QChar key) const;
  // The word being typed ends: a lone "n" at its end becomes ン in `text`
  // (false when there is none, or the word is in Latin letters).
  bool wordEndsOnN(QString& text);
  // The word being typed ends on its lone "n" in `text`: the line with the ン,
  // the look-up to search it for the word (nothing: no lone "n" waits).
  std::optional<Step> nTyped(const QString& text);
  // Line 1 at `at` stands as the look-up left it after a take; `key` typed
  // there is a letter of the word being typed (or of the take's reading).
  bool asLeft(const TextCaret& at) const;
  bool lettersOfWord(const TextCaret& at, const QString& key, bool romaji) const;

  // The word being typed, behind what the look-up took for it.
  LineWord word_;
  void endWord();
  // The line with the waiting word written back as typed, the caret `after`
  // characters behind it; nothing when no word waits.
  std::optional<TypedBack> wordTypedBack(const QString& text, int after);

  // What stood before the look-up took a part by itself: the step, the
  // confirmed part and the boxes beside line 1.
  struct Before {
    int step = 0;
    QString fixedKana, fixedText;
    int fixedLen = 0;
    KeptTexts others{};
  };
  Before before() const { return {step, fixedKana, fixedText, fixedLen}; }
  // The look-up stands again as `b` had it (the boxes beside line 1 go back
  // through `putBack`), nothing taken to spell on, and the word being typed
  // shows its letters: line 1 reads `head`, the letters, `tail`, the caret
  // `after` characters behind the letters.
  TextCaret lettersBack(const Before* b, const QString& head, const QString& tail, int after,
                        KeptTexts& putBack);

  // What the look-up took by itself for letters of the word being typed, and
  // what stood before its first take: line 1 around the word and the state.
  struct WordTakes {
    QString head, tail;  // line 1 before and behind the word
    Before before;
    int spent = 0;  // the word's letters that its takes and their readings used
  };
  std::optional<WordTakes> takes_;
  // A search of line 1 for a letter of a word: what its takes would undo, the
  // letters waiting behind the kana searched, whether those kana end in a ン
  // typed as "nn", and whether the look-up took a part for it yet.
  struct Search {
    WordTakes takes;
    QString waiting;
    bool nn = false;
    bool took = false;
  };
  // A search to come for a letter of a word (key), and the one running.
  std::optional<Search> wordSearch_, searching_;
  // A part taken (line 1 reads `line`): it belongs to the word whose letter
  // the running search is for, which goes on behind it; false for any other.
  bool tookForWord(const QString& line);
  // Letters of the word spelt on the reading of what it took join the word.
  void wordTookLetters(const QString& letters);
  // The word is no romaji: its takes undone, line 1 reads what stood before
  // it, its letters typed, `behind` and what stood behind it, the caret
  // `after` characters behind the letters.
  TextCaret undoTakes(const QString& behind, int after, KeptTexts& putBack);

  // Words typed one behind another with nothing but spaces between them ("5
  // Rue de Rivoli", "ho chi minh") are one line in one script: when one of them
  // stays as typed, the words of the run before it go back to their letters
  // too, with what the look-up took for them, and the words after it stay
  // letters. Anything else typed between words (a digit, a kana, "-") begins
  // another run: "aoyama 1-2 Tower" keeps アオヤマ.
  struct Run {
    QString head, tail;     // line 1 before the run's first word and behind it
    Before before;          // the boxes beside line 1 as at the run's first search
    bool searched = false;  // `before.others` holds them
    bool took = false;      // the look-up took a part for a word of the run
    bool kana = false;      // a word of the run became kana
    bool latin = false;     // a word of the run stayed as typed
    QString typed;          // the words before the one being typed, as typed, and their spaces
    QString through;        // line 1 up to the caret behind the last space
    bool open = false;      // a space ended the last word: the next word goes on the run
  };
  std::optional<Run> run_;
  // The run goes back to its letters: line 1 reads what stood before it, its
  // letters and spaces as typed, the word being typed, `behind`; the caret
  // `after` characters behind the word.
  TextCaret undoRun(const QString& behind, int after, KeptTexts& putBack);
  bool runToUndo() const { return run_ && (run_->kana || run_->took); }

  // What the last search of line 1 asked after the confirmed part.
  QString searchedTail_;
  // The kana of it typed past the whole reading `kana` (empty when it does
  // not begin with that reading).
  QString typedPast(const QString& kana) const;
};

// ---- the reading ------------------------------------------------------------------

// Letters typed into the reading as romaji at the caret of `at` (`put`: letters a-z, A-Z, or an apostrophe
// that goes on a key with the letters waiting before it: the "n" of "kan'i", the "t" of "t'i"), composed with
// the letters waiting right before the caret (Composition): a completed syllable becomes its kana there, in
// front of what stands behind the caret, when it fits the reading; one that does not fit is refused whole,
// and its letters with it, and the user is told the kana. Letters not yet a syllable wait at the caret while
// a kana still has room; with none, they are refused at once and kept aside (`refusedBefore` gives them back
// at the next letter), so that the kana they begin is named when it is complete. Nothing for another key.
struct RomajiStep {
  TextCaret text;          // what the reading holds after it
  QString notice;          // what the user is told of what was refused, or empty
  bool kana = false;       // a syllable became kana
  QString refusedLetters;  // letters refused for want of room, awaiting their kana
};
std::optional<RomajiStep> romajiTyped(const TextCaret& at, const QString& put, const CharRule& rule,
                                      const QString& refusedBefore = QString());

// A kana, or a drag-out candidate of several, typed into the reading
// "family U+3000 given": it goes in at the caret (a space typed there parts
// the halves), the halves are written again trimmed, one U+3000 between
// them, and the caret stays behind the key; `half` is the half that took it,
// the family half where the caret stood up to its end or the reading holds
// no U+3000. An empty key (Enter; the name search of what a Backspace left
// reads only `half`) adds nothing and writes the reading again so: the caret
// stays where it stood in a reading without U+3000, and goes behind the half
// that holds it otherwise. Nothing for a reading of three parts or more.
struct ReadingKey {
  TextCaret text;
  QString half;  // the half with the key: what the name look-up searches
  bool family = true;
};
std::optional<ReadingKey> readingKey(const TextCaret& now, const QString& key);

// ---- the postal number -------------------------------------------------------------

struct PostalStep {
  TextCaret text;
  bool search = false;  // a digit: the look-up lists the numbers beginning so
};
// A key into the postal number: a digit goes at the end with the "-" after the
// third (put back when a Backspace took it: "123" and 4 give "123-4"), a "-"
// stands after the third digit only; a key that would spoil the shape, or any
// other key, is refused.
std::optional<PostalStep> postalKey(const QString& text, const QString& key);

// ---- Backspace and Delete ----------------------------------------------------------

// The character before the caret goes (the caret one back); with `lastOnly`
// (the postal number) the last character, the caret at the end. Nothing at the
// text's start or in an empty text. A character is one code point: a surrogate
// pair goes whole.
std::optional<TextCaret> backSpace(const TextCaret& now, bool lastOnly);
// The character behind the caret goes (a surrogate pair whole); the caret stays.
std::optional<TextCaret> deleteAt(const TextCaret& now);
// What the address look-up is asked after a Backspace in line 1 or 2: the text
// in front of the caret, or "All" when the caret reached the start.
QString addressKeyAfterBackSpace(const TextCaret& after);

// A Backspace in the reading "family U+3000 given" by its halves, with the
// name "family U+3000 given" beside it (a box whose rule keeps the halves in
// step): a character of the half that holds the caret goes, and the halves
// are written again trimmed, one U+3000 between them.
// - No given half yet: the character before the caret goes, the caret one
//   back; the reading's only character goes with the whole name.
// - The caret in the family half or right behind it: the caret one back; the
//   half's only character goes with the name's family half, the caret at 0.
// - The caret in the given half: the caret one back; right behind the U+3000
//   nothing goes and the caret steps in front of it; the half's only character
//   goes with the name's given half.
// Nothing at the start, nor in a reading of three parts or more.
struct ReadingBackSpace {
  TextCaret reading;
  QString name;
};
std::optional<ReadingBackSpace> readingBackSpace(const TextCaret& reading, const QString& name);

// ---- a result beside what the user typed ------------------------------------------

// A text a look-up's result puts into a box. A result the look-up wrote by
// itself keeps typing (`keepsTyping`): it goes only where the user wrote
// nothing of their own. What the user picked is written whatever stood there.
// In an address line or the home telephone (`besideUsers`) a box holds the
// part a result wrote and the user's text behind it ("北海道札幌市中央区大通西"
// and "5-3", "011-" and "222-3333"): the next result takes the place of that
// part only, and the user's text stays behind it. What is written is
// remembered as a result's text unless it is none (`remembered` false: a text
// put back, or the part of line 1 the address typing has confirmed so far).
struct ResultWrite {
  int target = 0;
  QString text;
  bool keepsTyping = false;
  bool besideUsers = false;
  bool remembered = true;
};

// The texts the look-ups' results wrote into each box, the latest first (a few,
// so that a text an undo brings back is still known as a result's), kept while
// the box holds one of them at its start.
class ResultMemory {
 public:
  // The part of `now` a result wrote: the longest text remembered for `target`
  // that `now` begins with; empty when `now` is empty or wholly the user's.
  QString resultPart(int target, const QString& now) const;
  // What the box of `target` holds once `write` is written where `now`
  // stands: the result, where the box is empty or holds a result's text whole
  // (beside the user's text: the result in place of that part, the user's
  // text behind it); where the box holds text of the user's only, the result
  // when it was picked, and nothing when it keeps typing.
  std::optional<QString> merged(const ResultWrite& write, const QString& now) const;
  // `write` was written where `now` stood: a box that held no result's text
  // any more forgets those it held; the text written is remembered.
  void wrote(const ResultWrite& write, const QString& now);
  // `text`, which the box of `target` begins with, is known as a result's
  // though no result wrote it there (a stored address that the postal look-up
  // gives for the number beside it).
  void known(int target, const QString& text);
  // Whether a result written where `now` stands takes the place of text of the
  // user's only: `now` is neither empty nor begins with a result's text.
  bool replacesTyping(int target, const QString& now) const;
  void forget();
  // Keeps only what the boxes still hold (`textOf` gives a box's text): a box
  // none of whose remembered texts begins it forgets them.
  template <typename TextOf>
  void keepWhatStands(TextOf textOf) {
    for (size_t t = 0; t < wrote_.size(); ++t)
      if (!wrote_[t].isEmpty() && resultPart(int(t), textOf(int(t))).isEmpty()) wrote_[t].clear();
  }
  bool empty() const;

 private:
  static constexpr qsizetype kKept = 4;
  std::array<QStringList, 24> wrote_;
};

// What the postal look-up wrote beside the postal number for the one number
// its digits led to (it fills the address at the sixth digit where one number
// of the head begins so): the number, and each box it wrote with what it held
// before. The writes stand while the digits lead to that number; once they
// lead to another, to several or to none, they are taken back where the user
// has not changed them since.
struct PostalGuess {
  struct Wrote {
    int target = 0;
    QString before, text;
  };
  QString number;
  std::vector<Wrote> wrote;
  // The whole number the postal box held before the user last began changing
  // it: the number a stored address beside it may belong to.
  QString heldBefore;
  // The look-up reported a number during the search under way, and what the
  // user is told of it (a town offered beside the user's own line 1).
  bool answered = false;
  QString notice;
};

// ---- the dispatch of a key ---------------------------------------------------------

// What a window's field or cell editing does for a key.
class KeyTarget {
 public:
  virtual ~KeyTarget() = default;
  virtual void hideGrids() = 0;
  virtual void backSpace() = 0;
  virtual void deleteChr() = 0;
  virtual void clear() = 0;
  virtual void redo() = 0;
  virtual void undo() = 0;
  // A text key by its route.
  virtual void route(Route route, const QString& text) = 0;
};

// A key read by readKey: a command word runs (the pick grids hidden first where
// the map says so), a text goes by its route; the empty key does nothing.
void dispatchKey(const KeyStep& step, KeyTarget& target);

}  // namespace editing
