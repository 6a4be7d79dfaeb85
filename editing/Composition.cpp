/*
 * Turns romaji keys into kana one key at a time. type feeds each key through the romaji table and
 * keeps three things side by side: the composed kana, the letters still waiting, and every key as
 * typed. It also keeps a romaji flag that drops once a key cannot be spelled. The static helpers
 * build a fresh Composition over the waiting letters before a caret, or over each letter run of a
 * text, so a caller can re-type a word and splice its shown form back in. LineWord tracks where
 * one such word stands in a line.
 */
#include "editing/Composition.h"

#include <algorithm>

#include "core/Romaji.h"

namespace editing {

namespace {

// The characters at the end of `text` that `of` holds.
QString runAtEnd(const QString& text, bool (*of)(QChar)) {
  // Scans back from the end while `of` holds; an empty text, or a last character it rejects, gives
  // an empty run.
  qsizetype i = text.size();
  while (i > 0 && of(text[i - 1])) --i;
  return text.mid(i);
}

}  // namespace

QString lettersAtEnd(const QString& text) { return runAtEnd(text, isAsciiLetter); }

bool Composition::isWaitingLetter(QChar c) { return isAsciiLetter(c) || c == u'\''; }

QString Composition::waitingAtEnd(const QString& text) { return runAtEnd(text, isWaitingLetter); }

int Composition::kanaIn(const QString& shown) {
  // Every character that is not a waiting letter counts, kana or anything else: "カnk" gives 3 - 2
  // = 1.
  return int(shown.size()) - int(std::count_if(shown.begin(), shown.end(), isWaitingLetter));
}

Composition Composition::before(const TextCaret& at, Latin latin) {
  Composition c(latin);
  // The caret is clamped into the text first, so a caret past either end reads the whole text or
  // none of it.
  c.type(waitingAtEnd(at.text.left(std::clamp(at.caret, 0, int(at.text.size())))));
  return c;
}

bool Composition::latin() const { return latinRule_ == Latin::byCapital && keepsLatin(typed_); }

bool Composition::type(const QString& keys) {
  bool all = true;
  // The key is typed before `&& all` is read, so every key goes in even after an earlier one
  // returned false.
  for (QChar k : keys) all = type(k) && all;
  return all;
}

bool Composition::type(QChar key) {
  typed_ += key;
  if (isHyphenKey(QString(key))) {
    // A "-" ends the word before it as an input method does, and is ー.
    if (romajiWaitsOnN(kana_ + waiting_)) {
      kana_ += u'ン';
      waiting_.clear();
    }
    // With letters still waiting (they spell nothing yet) or no kana before it, the hyphen and
    // those letters go into kana as typed, and the word stops being romaji.
    if (!waiting_.isEmpty() || kana_.isEmpty()) {
      kana_ += waiting_ + key;
      waiting_.clear();
      romaji_ = false;
      return false;
    }
    kana_ += u'ー';
    return true;
  }
  // Runs at most twice: when the waiting letters cannot go on with the key, they are flushed as
  // typed and the key is tried again alone, with nothing waiting, which reaches one of the
  // returns.
  for (;;) {
    const QString letters = waiting_ + key;
    int32_t len = 0;
    QString syllable;
    if (RomajiToKana(Variant(letters), len, syllable) == 1) {
      // An "n" before a consonant gives ン with the consonant still waiting.
      const QString after = lettersAtEnd(syllable);
      syllable.chop(after.size());
      kana_ += syllable;
      waiting_ = after;
      // Returns the flag rather than true, so a word that already lost its romaji keeps reporting
      // false.
      return romaji_;
    }
    if (isWaitingLetter(key) && romajiMayGrow(letters)) {
      waiting_ = letters;
      return romaji_;
    }
    romaji_ = false;
    if (waiting_.isEmpty()) {
      kana_ += key;
      return false;
    }
    // The letters waiting spell nothing with this one: they stay as typed,
    // and it begins a syllable of its own.
    kana_ += waiting_;
    waiting_.clear();
  }
}

QString Composition::shown() const { return latin() || !romaji_ ? typed_ : kana_ + waiting_; }

QString Composition::ended() const { return romajiWordEnded(kana_ + waiting_); }

// The waiting letters are dropped: only a lone n at the end counts, as ン.
QString Composition::endedKana() const { return romajiWaitsOnN(kana_ + waiting_) ? kana_ + u'ン' : kana_; }

std::optional<QString> Composition::spell(const QString& keys, Latin latin) {
  Composition c(latin);
  c.type(keys);
  // A word with any key the table could not spell, or one kept Latin by a capital, has no
  // spelling.
  if (!c.romaji_ || c.latin()) return std::nullopt;
  return c.kana_ + c.waiting_;
}

TextCaret Composition::typedAt(const TextCaret& at, const QString& put) {
  const int caret = std::clamp(at.caret, 0, int(at.text.size()));
  Composition c = before(at);
  c.type(put);
  // c.typed_ holds the letters read before the caret plus `put`, so its size less put's is how
  // many characters to chop before the caret. For example, two letters waiting and put "n" give 3
  // - 1 = 2. The caret lands right behind the composition.
  const QString head = at.text.left(caret).chopped(c.typed_.size() - put.size()) + c.kana_ + c.waiting_;
  return {head + at.text.mid(caret), int(head.size())};
}

TextCaret Composition::endedAt(const TextCaret& at) {
  const int caret = std::clamp(at.caret, 0, int(at.text.size()));
  // A lone "n" is one character, as its ン: the caret stays where it stands.
  return {romajiWordEnded(at.text.left(caret)) + romajiWordEnded(at.text.mid(caret)), caret};
}

QString Composition::wordsEnded(const QString& text, bool waitingLeftOut) {
  QString out;
  // Each maximal run of waiting letters is composed on its own under no Latin rule; any other
  // character is copied as it is.
  for (qsizetype i = 0; i < text.size();) {
    if (!isWaitingLetter(text[i])) {
      out += text[i++];
      continue;
    }
    qsizetype j = i;
    while (j < text.size() && isWaitingLetter(text[j])) ++j;
    Composition c;
    c.type(text.mid(i, j - i));
    out += waitingLeftOut ? c.endedKana() : c.ended();
    i = j;
  }
  return out;
}

// ---- a word in a line ----------------------------------------------------------------

bool LineWord::standsIn(const QString& text) const {
  // A start of -1 never stands; near the end, mid gives a shorter string, which then fails the
  // compare.
  return start >= 0 && text.mid(start, shown.size()) == shown;
}

bool LineWord::endsAt(const TextCaret& at) const { return standsIn(at.text) && at.caret == end(); }

bool LineWord::takes(QChar key) const {
  if (key == u'\'') return romajiTakesApostrophe(shown);
  // A hyphen goes on only behind a last character that is no waiting letter (kana), or behind a
  // lone n that it will end.
  return isHyphenKey(QString(key)) && !shown.isEmpty() &&
         (!Composition::isWaitingLetter(shown.back()) || romajiWaitsOnN(shown));
}

bool LineWord::endsOnN(QString& text) {
  if (!standsIn(text) || !romajiWaitsOnN(shown)) return false;
  const QString ended = romajiWordEnded(shown);
  // The line and `shown` change together; `letters` stays as typed.
  text.replace(start, shown.size(), ended);
  shown = ended;
  return true;
}

}  // namespace editing
