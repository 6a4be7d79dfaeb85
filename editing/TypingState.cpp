#include "editing/TypingState.h"

#include <algorithm>

#include "common/KanaAsTyped.h"
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/Composition.h"
#include "platform/text/Cp932.h"

namespace editing {

TextCaret insertedAt(const TextCaret& at, const QString& key) {
  const int c = std::clamp(at.caret, 0, int(at.text.size()));
  return {at.text.left(c) + key + at.text.mid(c), c + int(key.size())};
}

// ---- address typing ----------------------------------------------------------------

namespace {

bool isKatakanaKey(QChar c) { return (c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c == u'ー'; }

// A digit of either width.
bool isDigitKey(QChar c) {
  return (c >= u'0' && c <= u'9') || (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19);
}

// A hyphen or minus of either width, or the half-width ｰ: what a user types
// for ー on a keyboard.
bool isLongVowelKey(QChar c) { return c == u'-' || c == u'－' || c == u'ｰ'; }

// Where the kana typed (`typed`) end in `reading`: the reading of a part the
// look-up took for them, spelt so far; -1 when they are none of it. Kana
// compare as users type them (ズ for ヅ).
int speltOf(const QString& reading, const QString& typed) {
  if (typed.isEmpty() || reading.isEmpty()) return -1;
  if (beginsAsTyped(reading, typed)) return int(typed.size());
  const qsizetype at = kanaAsTyped(reading).indexOf(kanaAsTyped(typed));
  return at < 0 ? -1 : int(at + typed.size());
}

// A key that may go on spelling a reading: a kana, the ・ of a building's
// name, a digit, or a hyphen typed for ー.
bool isReadingKeyOfTake(const QString& key) {
  if (key.size() != 1) return allOf(key, isKatakanaKey);
  return isKatakanaKey(key[0]) || key[0] == u'・' || isDigitKey(key[0]) || isLongVowelKey(key[0]);
}

// Whether a key types what the reading `rest` goes on with: the same kana (a
// drag-out candidate of several; kana as users type them), a digit in either
// width, a hyphen for ー.
bool typesOn(const QString& rest, const QString& key) {
  if (key.size() != 1 || rest.isEmpty()) return !key.isEmpty() && beginsAsTyped(rest, key);
  const QChar k = key[0], next = rest[0];
  if (kanaAsTyped(k) == kanaAsTyped(next)) return true;
  if (isDigitKey(k) && isDigitKey(next)) return k.digitValue() == next.digitValue();
  return next == u'ー' && isLongVowelKey(k);
}

}  // namespace

// ---- what the look-up took, spelt on ------------------------------------------------

QString ReadingOfTake::rest(const Way& w) const { return readings.value(w.form).mid(w.spelt); }

std::optional<ReadingOfTake::Way> ReadingOfTake::spelt(Way w, const QString& key, bool letter) const {
  // A ・ between the words of a building's name may be left out.
  if (key != u"・") {
    while (rest(w).startsWith(u'・')) ++w.spelt;
  }
  if (!letter) {
    // The key ends the word typed on the reading: its lone "n" is ン first.
    const auto done = ended(w);
    if (!done || !typesOn(rest(*done), key)) return std::nullopt;
    w = *done;
    w.spelt += int(key.size());
    return w;
  }
  const QString letters = w.letters + key.toLower();
  int32_t len = 0;
  QString kana;
  if (RomajiToKana(Variant(letters), len, kana) != 1) {
    // Letters on their way to the reading's next kana.
    if (!romajiMaySpell(letters, rest(w))) return std::nullopt;
    w.letters = letters;
    return w;
  }
  // An "n" before a consonant is ン with the consonant still waiting: the ン
  // spelt on, the consonant goes on the reading or, beyond it, as typed.
  const QString after = lettersAtEnd(kana);
  kana.chop(after.size());
  if (!beginsAsTyped(rest(w), kana)) return std::nullopt;
  w.spelt += int(kana.size());
  w.letters.clear();
  if (after.isEmpty()) return w;
  if (const auto on = spelt(w, after, true)) return on;
  w.letters = after;
  w.beyond = true;
  return w;
}

std::optional<ReadingOfTake::Way> ReadingOfTake::ended(Way w) const {
  if (w.letters.isEmpty()) return w;
  if (!romajiWaitsOnN(w.letters) || !rest(w).startsWith(u'ン')) return std::nullopt;
  ++w.spelt;
  w.letters.clear();
  return w;
}

void AddressTyping::followTake(const QString& line, const QString& readings) {
  taken_.reset();
  const Search* s = searching_ ? &*searching_ : nullptr;
  const QString waiting = s ? s->waiting : QString();
  ReadingOfTake t{line, readings.split(u'\n'), {}, waiting};
  // The kana last searched led to it: each form goes on from behind them,
  // with the letters that waited behind them.
  for (int form = 0; form < t.readings.size(); ++form) {
    const int spelt = speltOf(t.readings[form], searchedTail_);
    if (spelt < 0) continue;
    t.ways.push_back({form, spelt, waiting.toLower()});
    if (s && s->nn) t.nnMayBegin(t.ways.back(), t.ways);
  }
  if (!t.ways.empty()) taken_ = std::move(t);
}

void ReadingOfTake::nnMayBegin(const Way& w, std::vector<Way>& ways) const {
  if (romajiMaySpell(QStringLiteral("n"), rest(w))) ways.push_back({w.form, w.spelt, QStringLiteral("n")});
}

AddressTyping::Spent AddressTyping::spendOnTake(const QString& key, bool letter) {
  std::vector<ReadingOfTake::Way> on, beyond;
  for (const ReadingOfTake::Way& w : taken_->ways) {
    const auto next = taken_->spelt(w, key, letter);
    if (!next) continue;
    (next->beyond ? beyond : on).push_back(*next);
    if (letter && w.letters == u"n" && key.toLower() == u"n" && !next->beyond) taken_->nnMayBegin(*next, on);
  }
  if (on.empty() && beyond.empty()) return Spent::no;
  const Spent spent = on.empty() ? Spent::partly : Spent::whole;
  taken_->ways = std::move(spent == Spent::whole ? on : beyond);
  if (letter) {
    taken_->typed += key;
  } else {
    // A kana ends the word being typed: romaji so far, it keeps what it took.
    endWord();
    run_.reset();
  }
  return spent;
}

void AddressTyping::endOnTake() {
  std::vector<ReadingOfTake::Way> ways;
  for (const ReadingOfTake::Way& w : taken_->ways)
    if (const auto done = taken_->ended(w)) ways.push_back(*done);
  if (!ways.empty()) taken_->ways = std::move(ways);
}

QString AddressTyping::leaveTake() {
  if (!taken_) return {};
  // Of the ways the keys stood in the reading, the first that still stands.
  const QString aside = taken_->ways.front().letters;
  wordTookLetters(taken_->typed.chopped(std::min(aside.size(), taken_->typed.size())));
  taken_.reset();
  return aside;
}

// ---- the word being typed ------------------------------------------------------------

void AddressTyping::reset(int method) {
  switch (method) {
    case 1: step = 0; break;
    case 2:
    case 3: step = 1; break;
    case 4: step = 2; break;
    default: break;
  }
  fixedKana.clear();
  fixedText.clear();
  fixedLen = 0;
  searchedTail_.clear();
  taken_.reset();
  endWord();
  wordSearch_.reset();
  run_.reset();
}

void AddressTyping::endWord() {
  word_ = {};
  takes_.reset();
}

void AddressTyping::searchStarts(const KeptTexts& others) {
  searching_ = std::move(wordSearch_);
  wordSearch_.reset();
  if (searching_) searching_->takes.before.others = others;
  if (searching_ && run_ && !run_->searched) {
    run_->before.others = others;
    run_->searched = true;
  }
}

void AddressTyping::searchEnds() { searching_.reset(); }

bool AddressTyping::tookForWord(const QString& line) {
  if (!searching_ || word_.start < 0) return false;
  if (!takes_) takes_ = searching_->takes;
  if (!searching_->took || !word_.shown.isEmpty()) {
    // The letters that waited behind the kana searched are none of the take's:
    // they go on towards the reading of what was taken (the "t" of "daimont",
    // after its ン), whatever the look-up takes for the one search (a city
    // confirmed with the kana typed past it shows them behind those kana
    // until the town it lists is taken).
    searching_->took = true;
    word_.letters.chop(searching_->waiting.size());
    takes_->spent = int(word_.letters.size());
    if (run_) run_->took = true;
  }
  word_.start = int(line.size());
  word_.shown.clear();
  return true;
}

void AddressTyping::wordTookLetters(const QString& letters) {
  if (!takes_ || word_.start < 0) return;
  word_.letters += letters;
  takes_->spent = int(word_.letters.size());
}

TextCaret AddressTyping::lettersBack(const Before* b, const QString& head, const QString& tail, int after,
                                     KeptTexts& putBack) {
  if (b) {
    step = b->step;
    fixedKana = b->fixedKana;
    fixedText = b->fixedText;
    fixedLen = b->fixedLen;
    putBack = b->others;
  }
  takes_.reset();
  searchedTail_.clear();
  taken_.reset();
  // The word goes on as typed where it now stands.
  word_.start = int(head.size());
  word_.shown = word_.letters;
  return {head + word_.letters + tail, int(head.size() + word_.letters.size()) + after};
}

TextCaret AddressTyping::undoTakes(const QString& behind, int after, KeptTexts& putBack) {
  const WordTakes t = std::move(*takes_);
  return lettersBack(&t.before, t.head, behind + t.tail, after, putBack);
}

TextCaret AddressTyping::undoRun(const QString& behind, int after, KeptTexts& putBack) {
  Run& r = *run_;
  // What the look-up took rewrote the line: what stood behind the run comes back.
  const TextCaret line = lettersBack(r.took ? &r.before : nullptr, r.head + r.typed,
                                     r.took ? behind + r.tail : behind, after, putBack);
  r.took = r.kana = false;
  r.latin = true;
  return line;
}

QString AddressTyping::typedPast(const QString& kana) const {
  return !kana.isEmpty() && beginsAsTyped(searchedTail_, kana) ? searchedTail_.mid(kana.size()) : QString();
}

QString AddressTyping::confirmedLine(const QString& text, const QString& kana) const {
  const QString past = typedPast(kana);
  if (past.isEmpty()) return text;
  // The letters a take for the word being typed leaves waiting.
  const QString waiting = searching_ && word_.start >= 0 ? searching_->waiting : QString();
  return text + past + waiting;
}

void AddressTyping::confirm(const QString& text, const QString& kana, int nextStep) {
  const QString past = typedPast(kana);
  const QString line = text + past;
  if (!tookForWord(line)) {
    endWord();
    run_.reset();
  }
  fixedText = text;
  fixedLen = int(text.size());
  fixedKana = kana;
  step = nextStep;
  followTake(line, kana);
  if (past.isEmpty()) return;
  // A ward or town the look-up takes next reads on from the kana past it,
  // and the word being typed goes on behind them with its letters that
  // waited at the take (the "j" of "...anj").
  searchedTail_ = past;
  if (searching_ && word_.start == int(line.size()) && word_.shown.isEmpty()) {
    word_.shown = searching_->waiting;
    word_.letters += searching_->waiting;
  }
}

void AddressTyping::took(int nextStep, const QString& line, const QString& reading) {
  step = nextStep;
  if (!tookForWord(line)) {
    endWord();
    run_.reset();
  }
  followTake(line, reading);
}

void AddressTyping::searched(const QString& text) {
  // The reading typed after what is written out (the confirmed part, or names
  // the user wrote in kanji or hiragana themselves).
  const QString tail = text.startsWith(fixedText) ? text.mid(fixedLen) : text;
  qsizetype from = tail.size();
  while (from > 0 && !cp932::isWrittenOut(tail[from - 1])) --from;
  searchedTail_ = tail.mid(from);
}

bool AddressTyping::wordTakes(const TextCaret& at, QChar key) const {
  return word_.endsAt(at) && !word_.latin() && !(run_ && run_->latin) && word_.takes(key);
}

bool AddressTyping::wordEndsOnN(QString& text) {
  return !(run_ && run_->latin) && !word_.latin() && word_.endsOnN(text);
}

bool AddressTyping::asLeft(const TextCaret& at) const {
  return taken_ && at.text == taken_->line && at.caret >= int(at.text.size());
}

bool AddressTyping::lettersOfWord(const TextCaret& at, const QString& key, bool romaji) const {
  // An apostrophe or a "-" that goes on the word's romaji is a letter of it
  // ("kan'i", "jeia-ru"); behind what the look-up took, an apostrophe that
  // goes on the letters waiting for its reading.
  const bool ofWord = romaji && key.size() == 1 &&
                      (asLeft(at) ? key == u"'" && romajiTakesApostrophe(taken_->ways.front().letters)
                                  : wordTakes(at, key[0]));
  return (romaji && allOf(key, isAsciiLetter)) || ofWord;
}

std::optional<AddressTyping::Step> AddressTyping::nTyped(const QString& text) {
  QString line = text;
  if (!wordEndsOnN(line)) return std::nullopt;
  Step s{{line, int(word_.end())}, true, line};
  searched(line);
  // What the look-up takes for the ン belongs to the word, as for a kana its
  // letters spell.
  Search search;
  search.takes = WordTakes{line.left(word_.start), line.mid(word_.end()), before()};
  wordSearch_ = std::move(search);
  return s;
}

std::optional<AddressTyping::Step> AddressTyping::endsBefore(const TextCaret& at, const QString& key,
                                                             bool romaji) {
  wordSearch_.reset();
  if (step < 0 || step > 4 || asLeft(at) || lettersOfWord(at, key, romaji) || !word_.endsAt(at))
    return std::nullopt;
  return nTyped(at.text);
}

AddressTyping::Step AddressTyping::key(const TextCaret& at, const QString& typedKey, bool romaji) {
  const bool asLeft = this->asLeft(at);
  // Any other "-" typed right behind kana is ー, as the input method types
  // it, whatever took the kana before it (the kana typed past a city taken
  // for them: ユ of サクラシユ, then "-karigaoka").
  const bool longVowel = romaji && isHyphenKey(typedKey) && !lettersOfWord(at, typedKey, romaji) &&
                         at.caret > 0 && at.caret <= at.text.size() && isKatakanaKey(at.text[at.caret - 1]);
  const QString key = longVowel ? QStringLiteral(u"ー") : typedKey;
  const bool letters = !longVowel && lettersOfWord(at, typedKey, romaji);
  wordSearch_.reset();
  if (step < 0 || step > 4) {
    // Past the steps that search: the key goes in as it is.
    endWord();
    run_.reset();
    taken_.reset();
    return {insertedAt(at, key)};
  }
  // Line 1 stands as the look-up left it: the keys spelling on the reading of
  // what it took are taken by it.
  const Spent spent = asLeft && (letters || isReadingKeyOfTake(key)) ? spendOnTake(key, letters) : Spent::no;
  if (spent == Spent::whole) return {at};
  // Any other key ends the word typed on it: a lone "n" waiting is the ン of
  // the reading where the reading goes on so ("middotaun" and a space spell
  // ミッドタウン).
  if (asLeft && !letters) endOnTake();
  // Letters on their way to the reading that a key left go in as typed, and
  // the letters of the key that went beyond it.
  const QString aside = asLeft ? leaveTake() : QString();
  taken_.reset();
  Step s{at};
  for (QChar l : aside + (letters && spent != Spent::partly ? key : QString())) {
    const TextCaret plain = insertedAt(s.text, QString(l));
    Romaji r = letterTyped(plain.text, plain.caret);
    s.text = r.text;
    s.search = r.kana;
    s.turnedKana = s.turnedKana || r.turnedKana;
    s.typedBack = !r.kana && r.text.text != plain.text;
    if (!r.putBack.empty()) s.putBack = std::move(r.putBack);
  }
  if (!letters) {
    // A lone "n" at the end of the word the key ends is ン.
    if (word_.endsAt(s.text)) wordEndsOnN(s.text.text);
    s.text = insertedAt(s.text, key);
    if (auto back = wordEnded(s.text.text, s.text.caret)) {
      s.text = *back;
      s.typedBack = true;
      s.putBack = std::move(back->putBack);
    }
    s.search = allOf(key, isKatakanaKey) || allOf(key, isDigitKey);
  }
  s.searchText = s.text.text;
  const QString waiting = word_.standsIn(s.text.text) ? Composition::waitingAtEnd(word_.shown) : QString();
  if (s.search && word_.standsIn(s.text.text)) {
    // The letters waiting at the end of the word (the "d" of "kand") are no
    // part of what is searched.
    s.searchText.remove(word_.start + int(word_.shown.size()) - int(waiting.size()), int(waiting.size()));
  }
  if (s.search) searched(s.searchText);
  // A search for a letter of a word: what the look-up takes by itself belongs
  // to the word, and undoing it gives back line 1 and the state as they are now.
  if (s.search && letters && word_.start >= 0) {
    const QString& line = s.text.text;
    Search search;
    search.takes = WordTakes{line.left(word_.start), line.mid(word_.end()), before()};
    search.waiting = waiting;
    // The kana searched end in a ン typed as "nn".
    search.nn = waiting.isEmpty() && word_.letters.endsWith(QStringLiteral("nn"), Qt::CaseInsensitive);
    wordSearch_ = std::move(search);
  }
  return s;
}

AddressTyping::Romaji AddressTyping::letterTyped(const QString& text, int caret) {
  caret = std::clamp(caret, 1, int(text.size()));
  const int at = caret - 1;
  // The letter goes on the word just typed only right behind it.
  const bool goesOn = word_.standsIn(text) && at == word_.end();
  if (!goesOn) {
    endWord();
    const bool onRun = run_ && run_->open && text.left(at) == run_->through;
    if (!onRun) run_.reset();
    // A letter put behind letters typed before is part of their word: as typed.
    if (at > 0 && isAsciiLetter(text[at - 1])) return {{text, caret}, false};
    word_.start = at;
    if (onRun) {
      run_->open = false;
    } else {
      Run run;
      run.head = text.left(at);
      run.tail = text.mid(caret);
      run.before = before();
      run_ = std::move(run);
    }
  }
  word_.letters += text[at];
  const QString before = text.left(word_.start), after = text.mid(caret);
  const int kanaBefore = Composition::kanaIn(word_.shown);
  // Behind what the look-up took for the word, the letters that did not go
  // into it. In a run that went back to its letters, the word stays letters
  // too.
  const auto word = (run_ && run_->latin) || word_.latin()
                        ? std::nullopt
                        : Composition::spell(word_.letters.mid(takes_ ? takes_->spent : 0));
  Romaji r;
  if (!word && runToUndo()) {
    r.text = undoRun(after, 0, r.putBack);
    return r;
  }
  if (!word && run_) run_->latin = true;
  if (!word && takes_) {
    r.text = undoTakes(after, 0, r.putBack);
    return r;
  }
  word_.shown = word ? *word : word_.letters;
  r.text = {before + word_.shown + after, int(before.size() + word_.shown.size())};
  r.kana = word && Composition::kanaIn(word_.shown) > kanaBefore;
  // The first kana of a word of romaji: where a line turns to kana.
  r.turnedKana = r.kana && !word_.turnedKana;
  word_.turnedKana = word_.turnedKana || r.kana;
  return r;
}

std::optional<AddressTyping::TypedBack> AddressTyping::wordEnded(const QString& text, int caret) {
  const int at = std::clamp(caret, 1, int(text.size())) - 1;
  std::optional<TypedBack> typedBack;
  const bool ended = word_.start >= 0 && at == word_.end();
  const bool kana = ended && (takes_ || word_.shown != word_.letters);
  if (ended) typedBack = wordTypedBack(text, 1);
  // A space ends a word of the run, and the next word goes on it.
  const bool space = text[at] == u' ' || text[at] == u'\u3000';
  if (space && run_ && (ended || (run_->open && text.left(at) == run_->through))) {
    if (ended) {
      run_->typed += word_.letters;
      if (typedBack || !kana)
        run_->latin = true;
      else
        run_->kana = true;
    }
    run_->typed += text[at];
    const TextCaret line = typedBack ? TextCaret(*typedBack) : TextCaret{text, at + 1};
    run_->through = line.text.left(line.caret);
    run_->open = true;
  } else {
    run_.reset();
  }
  endWord();
  return typedBack;
}

std::optional<AddressTyping::TypedBack> AddressTyping::wordLeft(const QString& text) {
  std::optional<TypedBack> typedBack;
  TextCaret line{text, int(text.size())};
  KeptTexts putBack;
  if (taken_ && text == taken_->line) {
    // The word typed on the reading of what the look-up took ends: a lone "n"
    // waiting is the reading's ン ("ogikanetashinden" ends 小木金田新田), and
    // letters on their way to it ("Hok": the k of ホッカイドウ's ッカ) go in as
    // typed, ending the word too. With none, the line stands as the take
    // left it, and the kana that come next (a commit in two parts) go on
    // spelling its reading.
    endOnTake();
    if (taken_->ways.front().letters.isEmpty()) {
      taken_->typed.clear();
    } else {
      for (QChar l : leaveTake()) {
        const TextCaret plain = insertedAt(line, QString(l));
        Romaji r = letterTyped(plain.text, plain.caret);
        line = r.text;
        if (!r.putBack.empty()) putBack = std::move(r.putBack);
        typedBack = TypedBack{line, putBack};
      }
    }
  }
  if (wordEndsOnN(line.text)) {
    // A lone "n" at the word's end is ン: the word is romaji, and the look-up
    // is asked about the line as if the ン had been typed.
    typedBack = TypedBack{{line.text, int(word_.end())}, putBack, false};
    searched(line.text);
  } else if (auto back = wordTypedBack(line.text, 0)) {
    if (back->putBack.empty()) back->putBack = std::move(putBack);
    typedBack = std::move(back);
  }
  endWord();
  run_.reset();
  return typedBack;
}

std::optional<AddressTyping::TypedBack> AddressTyping::wordTypedBack(const QString& text, int after) {
  // The letters left waiting were no romaji: the word stays as it was typed.
  if (!word_.standsIn(text) || word_.shown.isEmpty() || !Composition::isWaitingLetter(word_.shown.back()))
    return std::nullopt;
  const QString behind = text.mid(word_.end());
  TypedBack back;
  if (runToUndo()) {
    static_cast<TextCaret&>(back) = undoRun(behind, after, back.putBack);
    return back;
  }
  if (takes_) {
    static_cast<TextCaret&>(back) = undoTakes(behind, after, back.putBack);
    return back;
  }
  if (word_.shown == word_.letters) return std::nullopt;  // it shows as typed
  back.text = text.left(word_.start) + word_.letters + behind;
  back.caret = int(word_.start + word_.letters.size() + after);
  return back;
}

// ---- the reading ------------------------------------------------------------------

std::optional<RomajiStep> romajiTyped(const TextCaret& at, const QString& put, const CharRule& rule,
                                      const QString& refusedBefore) {
  const int caret = std::clamp(at.caret, 0, int(at.text.size()));
  const QString head = at.text.left(caret), tail = at.text.mid(caret);
  // Letters, or the apostrophe that parts an "n" waiting before it.
  const bool apostrophe = put == u"'" && romajiTakesApostrophe(head);
  if (put.isEmpty() || (!apostrophe && !allOf(put, isAsciiLetter))) return std::nullopt;
  const QString now = head + put + tail;
  // The letters refused just before spell on with these while the reading is
  // still without room.
  const QString aside = rule.limit > 0 && ruleLength(at.text, rule) >= rule.limit ? refusedBefore : QString();
  // The letters waiting at the caret go on with these, and turn to kana there.
  Composition word = Composition::before(at);
  const QString waitedBefore = word.typed();
  const QString others = head.chopped(waitedBefore.size()) + tail;
  word.type(aside + put);
  const int letters = int(word.typed().size());
  auto fits = [&rule](const QString& t) { return rule.limit == 0 || ruleLength(t, rule) <= rule.limit; };
  RomajiStep step;
  if (Composition::kanaIn(word.kana()) > 0) {
    const QString front = head.chopped(waitedBefore.size()) + word.kana() + word.waiting();
    const QString converted = front + tail;
    if (fits(converted)) {
      step.text = {converted, int(front.size())};
      step.kana = true;
    } else {
      // The kana has no room: neither it nor its letters stay.
      step.text = {others, int(caret - waitedBefore.size())};
      step.notice = keyRefusalNotice(others, word.kana(), rule);
    }
    return step;
  }
  // Letters that are no kana yet wait while one still has room (a syllable
  // spelt with four letters at most, "kkya").
  if (fits(now) || (ruleLength(others, rule) < rule.limit && letters <= 4)) {
    step.text = {now, int(caret + put.size())};
    return step;
  }
  // No room for a kana: the letters are refused, and the kana they spell with
  // those refused just before is named once it is complete.
  step.text = {at.text, caret};
  const QString refused = aside + put;
  Composition spelt;
  spelt.type(refused);
  if (Composition::kanaIn(spelt.kana()) > 0) {
    step.notice = keyRefusalNotice(at.text, spelt.kana(), rule);
  } else if (refused.size() < 4 && romajiMayGrow(refused)) {
    step.refusedLetters = refused;
    step.notice = limitNotice(rule);
  } else {
    step.notice = keyRefusalNotice(at.text, put, rule);
  }
  return step;
}

namespace {

// Where the first space (U+3000 or a half-width one) of a reading stands; -1: none.
int readingSpaceAt(const QString& text) {
  for (int i = 0; i < text.size(); ++i)
    if (text[i] == u'\u3000' || text[i] == u' ') return i;
  return -1;
}

// Characters at the start of `text` that trimming takes away.
int leadingSpaces(const QString& text) {
  int i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  return i;
}

}  // namespace

std::optional<ReadingKey> readingKey(const TextCaret& now, const QString& key) {
  const QString sep(QChar(0x3000));
  const int caret = std::clamp(now.caret, 0, int(now.text.size()));
  const int n0 = SplitToFields(Variant(now.text), Variant(sep));
  if (n0 != 0 && n0 != 1) return std::nullopt;
  // The half that holds the caret: the family half up to its end.
  const int space = readingSpaceAt(now.text);
  ReadingKey k;
  k.family = n0 == 0 || space < 0 || caret <= space;
  // The key goes in at the caret.
  const QString raw = now.text.left(caret) + key + now.text.mid(caret);
  const int n = SplitToFields(Variant(raw), Variant(sep));
  if (n != 0 && n != 1) return std::nullopt;
  const QString f = TavimoBas.FieldItems[0].toString().trimmed(),
                g = TavimoBas.FieldItems[1].toString().trimmed();
  k.half = k.family ? f : g;
  if (n == 0) {
    k.text = {f, std::min(caret + int(key.size()), int(f.size()))};
    return k;
  }
  k.text.text = f + sep + g;
  if (key.isEmpty()) {
    // Nothing added: the caret goes behind the half that holds it.
    k.text.caret = int(k.family ? f.size() : k.text.text.size());
    return k;
  }
  // The caret stays behind the key, in the half written again trimmed.
  const QString before = raw.left(caret + int(key.size()));
  const int at = readingSpaceAt(raw);
  if (at >= 0 && at < before.size()) {
    const QString given = before.mid(at + 1);
    k.text.caret = int(f.size()) + 1 + std::min(int(given.size()) - leadingSpaces(given), int(g.size()));
  } else {
    k.text.caret = std::min(int(before.size()) - leadingSpaces(before), int(f.size()));
  }
  return k;
}

// ---- the postal number -------------------------------------------------------------

std::optional<PostalStep> postalKey(const QString& text, const QString& key) {
  PostalStep step;
  if (cp932::startsIn(key, cp932::kDigits)) {
    step.text.text = withPostalHyphen(text + key, true);
    step.search = true;
  } else if (key.startsWith(u'-')) {
    step.text.text = text + u'-';
  } else {
    return std::nullopt;
  }
  if (!isPostalNumberSoFar(step.text.text)) return std::nullopt;
  step.text.caret = int(step.text.text.size());
  return step;
}

// ---- Backspace and Delete ----------------------------------------------------------

namespace {

// The units of the character that ends at unit `end` (a surrogate pair is one
// character: neither half is ever left alone).
int unitsBefore(const QString& text, int end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

}  // namespace

std::optional<TextCaret> backSpace(const TextCaret& now, bool lastOnly) {
  if (now.text.isEmpty()) return std::nullopt;
  if (lastOnly) {
    const QString shorter = now.text.left(now.text.size() - unitsBefore(now.text, int(now.text.size())));
    return TextCaret{shorter, int(shorter.size())};
  }
  const int c = std::min(now.caret, int(now.text.size()));
  if (c <= 0) return std::nullopt;
  const int k = unitsBefore(now.text, c);
  return TextCaret{now.text.left(c - k) + now.text.mid(c), c - k};
}

std::optional<TextCaret> deleteAt(const TextCaret& now) {
  const int c = std::max(0, now.caret);
  if (c >= now.text.size()) return std::nullopt;
  return TextCaret{now.text.left(c) + now.text.mid(c + cp932::codePointAt(now.text, c).units), c};
}

QString addressKeyAfterBackSpace(const TextCaret& after) {
  return after.caret > 0 ? after.text.left(after.caret) : QStringLiteral("All");
}

std::optional<ReadingBackSpace> readingBackSpace(const TextCaret& reading, const QString& name) {
  const QString sep(QChar(0x3000));
  const QString& r = reading.text;
  const int n = int(r.size());
  const int parts = SplitToFields(Variant(r), Variant(sep));
  const QString f0 = TavimoBas.FieldItems[0].toString(), f1 = TavimoBas.FieldItems[1].toString();
  const int l0 = int(f0.size()), l1 = int(f1.size());
  SplitToFields(Variant(name), Variant(sep));
  const QString k0 = TavimoBas.FieldItems[0].toString(), k1 = TavimoBas.FieldItems[1].toString();
  const int c = std::min(reading.caret, n);
  if (c <= 0) return std::nullopt;
  if (parts == 0 || (parts == 1 && f1.isEmpty())) {
    // No given half: cut, not written again; the caret stays where the
    // character went, as the keys typed next go in there.
    const QString next = r.left(c - 1) + r.mid(c);
    if (next.isEmpty()) return ReadingBackSpace{{}, {}};
    return ReadingBackSpace{{next, c - 1}, name};
  }
  if (parts != 1) return std::nullopt;
  if (c <= l0) {
    const QString family = f0.left(c - 1) + f0.mid(c);
    if (family.isEmpty()) return ReadingBackSpace{{sep + f1, 0}, sep + k1};
    return ReadingBackSpace{{family + sep + f1, c - 1}, name};
  }
  if (c > l0 + 1 + l1) return std::nullopt;
  // Right behind the U+3000 (k < 0) nothing goes: the caret steps in front of it.
  const int k = c - l0 - 2;
  const QString given = k < 0 ? f1 : f1.left(k) + r.right(n - c);
  if (given.isEmpty()) return ReadingBackSpace{{f0 + sep, l0 + 1}, k0 + sep};
  return ReadingBackSpace{{f0 + sep + given, c - 1}, name};
}

// ---- a result beside what the user typed ------------------------------------------

QString ResultMemory::resultPart(int target, const QString& now) const {
  if (target < 0 || target >= int(wrote_.size()) || now.isEmpty()) return {};
  QString part;
  for (const QString& t : wrote_[size_t(target)])
    if (t.size() > part.size() && now.startsWith(t)) part = t;
  return part;
}

std::optional<QString> ResultMemory::merged(const ResultWrite& write, const QString& now) const {
  if (now.isEmpty()) return write.text;
  const QString part = resultPart(write.target, now);
  if (write.besideUsers && !part.isEmpty()) return write.text + now.mid(part.size());
  if (part == now || !write.keepsTyping) return write.text;
  return std::nullopt;
}

void ResultMemory::wrote(const ResultWrite& write, const QString& now) {
  const int target = write.target;
  if (target < 0 || target >= int(wrote_.size())) return;
  if (resultPart(target, now).isEmpty()) wrote_[size_t(target)].clear();
  if (write.remembered) known(target, write.text);
}

void ResultMemory::known(int target, const QString& text) {
  if (target < 0 || target >= int(wrote_.size()) || text.isEmpty()) return;
  QStringList& texts = wrote_[size_t(target)];
  texts.removeAll(text);
  texts.prepend(text);
  while (texts.size() > kKept) texts.removeLast();
}

bool ResultMemory::replacesTyping(int target, const QString& now) const {
  return !now.isEmpty() && resultPart(target, now).isEmpty();
}

void ResultMemory::forget() {
  for (QStringList& t : wrote_) t.clear();
}

bool ResultMemory::empty() const {
  return std::all_of(wrote_.begin(), wrote_.end(), [](const QStringList& t) { return t.isEmpty(); });
}

// ---- the dispatch of a key ---------------------------------------------------------

void dispatchKey(const KeyStep& step, KeyTarget& target) {
  if (step.command == Command::none) {
    if (!step.text.isEmpty()) target.route(step.route, step.text);
    return;
  }
  if (step.hideGridsFirst) target.hideGrids();
  switch (step.command) {
    case Command::backSpace: target.backSpace(); break;
    case Command::deleteChr: target.deleteChr(); break;
    case Command::clear: target.clear(); break;
    case Command::redo: target.redo(); break;
    case Command::undo: target.undo(); break;
    case Command::none: break;
  }
}

}  // namespace editing
