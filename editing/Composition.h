// Romaji composed as an input method composes it, one composition for every
// box that takes romaji (the reading, address line 1, the list window's find
// box), in both windows:
//
// - the kana composed, a syllable at a time, by the input method's whole
//   table (core/Romaji.h: its small kana of "x" and "l" too);
// - the letters waiting at the caret for their kana: they stand where they
//   were typed, and turn to kana there (in front of the text behind the
//   caret, in place of what was selected);
// - the word's end (a space, Tab, a click elsewhere, Enter): a lone "n"
//   waiting is ン, an apostrophe goes on a key ("kan'i"), a "-" behind kana
//   is ー;
// - the Latin rule of a capital letter: a word begun with one stays as typed
//   where the box keeps Latin letters (address line 1).
#pragma once

#include <QString>
#include <optional>

#include "editing/CharRule.h"

namespace editing {

// The letters a-z, A-Z at the end of a text: romaji not yet kana.
QString lettersAtEnd(const QString& text);

class Composition {
 public:
  // Whether a word begun with a capital letter stays in Latin letters (a box
  // that takes Latin letters), or becomes kana as any other (a reading).
  enum class Latin { never, byCapital };
  explicit Composition(Latin latin = Latin::never) : latinRule_(latin) {}

  // The composition the caret of `at` stands in: the romaji letters waiting
  // right before it, typed on.
  static Composition before(const TextCaret& at, Latin latin = Latin::never);

  // A key typed at the caret: a letter a-z, A-Z, an apostrophe that goes on a
  // key of the letters waiting, or a "-" (ー behind kana, ending a lone "n"
  // first). Letters the table can no longer spell stay as typed in front of
  // those that follow, as an input method leaves them; false where the word
  // stops being romaji so (and for a "-" with letters waiting or no kana).
  bool type(QChar key);
  bool type(const QString& keys);

  // The kana composed, and the letters waiting for their kana (with the
  // letters that never became kana in front of them).
  const QString& kana() const { return kana_; }
  const QString& waiting() const { return waiting_; }
  // Every key as typed.
  const QString& typed() const { return typed_; }
  // Every key typed went into kana or waits for its kana.
  bool romaji() const { return romaji_; }
  // The word keeps its Latin letters: begun with a capital where the rule holds.
  bool latin() const;
  // Whether keys typed begin with a capital letter: a word of a box that
  // keeps Latin letters stays so, as an input method takes Shift and a letter.
  static bool keepsLatin(const QString& typed) { return !typed.isEmpty() && typed[0].isUpper(); }
  // What the box shows: the kana and the letters waiting; the keys as typed
  // where the word keeps Latin letters or is no romaji.
  QString shown() const;

  // The word ended, as an input method ends it: a lone "n" waiting is ン;
  // other letters stay as they wait.
  QString ended() const;
  // What a search sees of the word ended: its lone "n" as ン, the other
  // letters still waiting left out.
  QString endedKana() const;

  // A word's keys as kana, a syllable at a time, the letters that may still
  // become one waiting at the end as typed; nothing where some letter of it
  // never becomes kana ("hong", "1234 Oak"'s letters), or it begins with a
  // capital letter and `latin` keeps it so.
  static std::optional<QString> spell(const QString& keys, Latin latin = Latin::never);
  // `put` typed at the caret of `at`, the letters waiting before the caret
  // going on with it: the text with the composition shown in their place.
  static TextCaret typedAt(const TextCaret& at, const QString& put);
  // `text` with the word before `caret`, and the one at its end, ended.
  static TextCaret endedAt(const TextCaret& at);
  // A text with each of its words ended: each lone "n" waiting is ン; the
  // other letters still waiting stay, or are left out with `waitingLeftOut`
  // (what a search sees: letters that are no romaji stay).
  static QString wordsEnded(const QString& text, bool waitingLeftOut);

  // A romaji letter or the apostrophe of a key, as it waits for its kana.
  static bool isWaitingLetter(QChar c);
  // The waiting letters at the end of a text.
  static QString waitingAtEnd(const QString& text);
  // How many characters of `shown` are no letter waiting.
  static int kanaIn(const QString& shown);

 private:
  Latin latinRule_;
  QString kana_, waiting_, typed_;
  bool romaji_ = true;
};

// A word of romaji composed in a line among other text (address line 1): its
// keys as typed, where it starts in the line (-1: no word), what it shows
// there, and whether it showed a kana yet.
struct LineWord {
  QString letters;
  int start = -1;
  QString shown;
  bool turnedKana = false;

  int end() const { return start + int(shown.size()); }
  // The word stands in `text` where it was put, as it shows; and ends right
  // before the caret of `at`.
  bool standsIn(const QString& text) const;
  bool endsAt(const TextCaret& at) const;
  // A word begun with a capital letter keeps its Latin letters ("Waikiki").
  bool latin() const { return Composition::keepsLatin(letters); }
  // Whether `key` typed at the word's end goes on its romaji though it is no
  // letter: an apostrophe where it goes on a key ("kan'i", "t'i"); a "-"
  // behind the word's kana, or behind a lone "n" that it ends as ン.
  bool takes(QChar key) const;
  // The word ends: a lone "n" at its end becomes ン in `text` (false when
  // the word does not stand there, or waits on no lone "n").
  bool endsOnN(QString& text);
};

}  // namespace editing
