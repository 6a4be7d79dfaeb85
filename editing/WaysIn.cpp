#include "editing/WaysIn.h"

#include <algorithm>
#include <utility>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/Composition.h"
#include "platform/text/CharClass.h"
#include "platform/text/Cp932.h"

namespace editing {

namespace {

// Kana however they come: hiragana, katakana with "ー", half-width katakana
// with their marks.
bool isKana(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC ||
         (u >= 0xFF66 && u <= 0xFF9F);
}

bool isHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x3096; }

// A text that arrived with a kanji in it is written out (a place as the
// directory writes it, an address pasted or converted by an input method):
// its hiragana belong to its names (さいたま市, 紀の川市, 霞が関) and stay as
// written, and so does whatever of it a kanji follows (ニセコ町, 南アルプス市);
// the katakana and digits behind its last kanji are a reading, as typed.
// Kana that arrive without a kanji are a reading.
bool writtenOut(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return cp932::kKanji.holds(cp932::asc(c)); });
}

// Kana and the spaces that part a reading's halves.
bool isReadingKey(QChar c) { return isKana(c) || c == u'\u3000' || c == u' '; }

// How a key came: typed on the physical keyboard, a key of an on-screen
// keyboard, or a character of a text that arrived whole (written out, or not;
// `inName`: a character of a written text that a kanji of it follows, a
// character of its names: the ニ of ニセコ町, the ヶ of 鶴ヶ島市).
enum class Way { typed, onScreen, arrived, written, inName };

// What became of a key: taken (the box changed, or the key spelt on what a
// look-up took), and what the user is told.
struct Taken {
  bool taken = true;
  QString notice;
};

Taken refused(const QString& text, const QString& key, const CharRule& rule) {
  return {false, keyRefusalNotice(text, key, rule)};
}

// The box takes `next`; with `record`, it is a step of the history.
void putEdit(EditSite& site, int target, const QString& before, const TextCaret& next, bool record) {
  site.put(target, next);
  if (record && next.text != before) site.recordEdit(target, before, next.text);
}

// What the rule keeps of a change of `from` (nothing is put when it keeps
// nothing: the caller puts back what stood).
Taken ruleStep(EditSite& site, int target, const QString& before, const QString& from, const TextChange& put,
               bool record) {
  const RuleChange change = ruleChange(from, put, site.rule(target));
  const bool taken = change.next.text != from || change.notice.isEmpty();
  if (taken) putEdit(site, target, before, change.next, record);
  return {taken, change.notice};
}

// ---- the reading ------------------------------------------------------------------

// A key that is no letter ends the romaji word before the caret: a lone "n"
// waiting there is ン (when the reading has room for it).
TextCaret wordEndedAt(const TextCaret& at, const CharRule& rule) {
  const int c = std::clamp(at.caret, 0, int(at.text.size()));
  const QString before = romajiWordEnded(at.text.left(c));
  const QString text = before + at.text.mid(c);
  if (before == at.text.left(c) || !fitsRule(text, rule)) return at;
  return {text, c};
}

// Romaji letters become katakana as they spell a syllable, and a "-" typed is
// ー, as the input method's table has them; kana (and the spaces between the
// halves) join the end of the half that holds the caret; anything else goes in
// by the reading's rule. The name look-up searches the half a kana went into.
Taken readingStep(EditSite& site, const QString& before, const TextCaret& at, const QString& typedKey,
                  Way way, bool record) {
  const QString key = way != Way::onScreen && isHyphenKey(typedKey) ? QStringLiteral(u"ー") : typedKey;
  const CharRule& rule = site.rule(kReadingBox);
  Typing& typing = site.typing();
  const bool follows = site.followsTyping(kReadingBox);
  const bool apostrophe = key == u"'" && romajiTakesApostrophe(at.text.left(at.caret));
  if (way != Way::onScreen && (allOf(key, isAsciiLetter) || apostrophe)) {
    const auto romaji = romajiTyped(at, key, rule, typing.romajiAside);
    typing.romajiAside = romaji ? romaji->refusedLetters : QString();
    if (!romaji) return refused(at.text, key, rule);
    putEdit(site, kReadingBox, before, romaji->text, record);
    if (romaji->kana && follows) searchReading(site);
    return {romaji->text.text != at.text, romaji->notice};
  }
  typing.romajiAside.clear();
  if (allOf(key, isReadingKey)) {
    const auto k = readingKey(wordEndedAt(at, rule), readingKana(key));
    if (!k || !fitsRule(k->text.text, rule)) return refused(at.text, typedKey, rule);
    putEdit(site, kReadingBox, before, k->text, record);
    // A space typed between the halves leaves the list as it is; the kana keys
    // search whatever they type, and a ー however it came.
    if (follows && (way == Way::onScreen || key == u"ー" || putKatakana(at.text, k->text.text)))
      site.searchName(k->family, k->half);
    return {};
  }
  return ruleStep(site, kReadingBox, before, at.text, keyPutAt(at, key), record);
}

// ---- the postal number -------------------------------------------------------------

// What the postal look-up wrote for a number the digits no longer lead to goes
// back, in each box that still holds it (what the user changed since stays).
void takeBack(EditSite& site, const PostalGuess::Wrote& w) {
  if (site.boxText(w.target).text == w.text && w.before != w.text) site.putBack(w.target, w.before);
}

void takeBackGuess(EditSite& site) {
  PostalGuess& guess = site.typing().postal;
  guess.number.clear();
  for (const PostalGuess::Wrote& w : std::exchange(guess.wrote, {})) takeBack(site, w);
}

// The postal box, which held `before`, begins to change: a whole number it
// held is the one the address beside it may belong to, though no look-up of
// this window wrote it (a member's stored address).
void postalChanging(EditSite& site, int target, const QString& before) {
  if (target != kPostalBox) return;
  if (const auto whole = asPostalNumber({before, 0}); whole && whole->text.size() == 8)
    site.typing().postal.heldBefore = whole->text;
}

// A box that remembers no result, and begins with what the postal look-up
// writes for the number the postal box held before the user's change, holds
// that as the look-up's part: the new number's result takes its place and
// keeps what follows it ("北海道札幌市中央区北一条西" of 060-0001 and "5-3").
void knowHeldNumbersLines(EditSite& site, const std::vector<ResultWrite>& writes) {
  Typing& typing = site.typing();
  const QString& held = typing.postal.heldBefore;
  if (held.isEmpty()) return;
  std::optional<std::optional<PostalLines>> lines;  // asked once, where a box needs them
  for (const ResultWrite& write : writes) {
    if (!write.besideUsers) continue;
    const QString now = site.boxText(write.target).text;
    if (now.isEmpty() || !typing.results.resultPart(write.target, now).isEmpty()) continue;
    if (!lines) lines = site.postalLines(held);
    if (!*lines) return;
    const QString part = (*lines)->of(write.target);
    if (!part.isEmpty() && now.startsWith(part)) typing.results.known(write.target, part);
  }
}

// What the user is told of a whole postal number the look-up does not have.
QString unknownPostNumNotice(const QString& number) {
  return QStringLiteral("郵便番号「%1」は見つかりません（住所はそのままです）").arg(number);
}

// The postal look-up asked about the number as it stands (`afterBackSpace`:
// what a Backspace left, its list standing by the box). Where it reports no
// number, what it wrote for the number before goes back; a whole number it
// does not have is what the user is told.
QString askPostal(EditSite& site, const QString& number, bool afterBackSpace) {
  PostalGuess& guess = site.typing().postal;
  guess.answered = false;
  guess.notice.clear();
  if (afterBackSpace)
    site.ask(LookUp::postal, number);
  else
    site.searchPostNum(number);
  if (guess.answered) return guess.notice;
  takeBackGuess(site);
  const bool whole = number.size() == 8 && isPostalNumberSoFar(number);
  return whole && site.knowsPostNum(number) == false ? unknownPostNumNotice(number) : QString();
}

// Digits of either width with the "-" after the third; each digit asks the
// look-up for the numbers beginning so. A digit put in among the others keeps
// the number's shape.
Taken postalStep(EditSite& site, const QString& before, const TextCaret& at, const QString& key,
                 bool record) {
  const CharRule& rule = site.rule(kPostalBox);
  const QString k = asRuleReads(key, rule);
  std::optional<TextCaret> next;
  bool search = false;
  if (at.caret >= at.text.size()) {
    // A "-" typed where the number has its own, as the user writes it
    // ("154-0017"): nothing is lost.
    if (k == u"-" && at.text.size() == 4 && at.text.endsWith(u'-')) return {};
    if (const auto step = postalKey(at.text, k)) {
      next = step->text;
      search = step->search;
    }
  } else if (cp932::startsIn(k, cp932::kDigits)) {
    next = asPostalNumber(insertedAt(at, k));
    search = next.has_value();
  }
  if (!next) return refused(at.text, key, rule);
  putEdit(site, kPostalBox, before, *next, record);
  Taken taken;
  if (search && site.followsTyping(kPostalBox)) {
    taken.notice = askPostal(site, next->text, false);
    // The digits stay the user's: a look-up that narrows them to one number
    // fills the boxes beside this one but never writes the rest of the number
    // in ahead of the keys (the next digit would then be refused as an
    // eighth, and another digit than the look-up's lost).
    if (site.boxText(kPostalBox).text != next->text) site.put(kPostalBox, *next);
  }
  return taken;
}

// ---- address line 1 ----------------------------------------------------------------

// The boxes beside line 1 that a take of the address look-up writes.
constexpr int kTakeWrites[] = {kPostalBox, kAddressLine2, kHomeTel};

// The look-up searches line 1 for the key just put in; what it takes by itself
// for a letter of a word belongs to the word.
void searchAddressFor(EditSite& site, const QString& line) {
  AddressTyping& typing = site.typing().address;
  AddressTyping::KeptTexts others;
  for (int t : kTakeWrites) others.push_back({t, site.boxText(t).text});
  typing.searchStarts(others);
  site.searchAddress(line);
  typing.searchEnds();
}

// A word's takes undone: the boxes beside line 1 take back what they held.
void putBackTaken(EditSite& site, const AddressTyping::KeptTexts& kept) {
  for (const AddressTyping::Kept& k : kept)
    if (site.boxText(k.target).text != k.text) site.putBack(k.target, k.text);
}

// A word ended when line 1 is left or an arrival ends: written back as typed
// (line 1 and the boxes its takes wrote), or with its lone "n" as ン. What
// became of it; nothing when the line cannot hold it.
std::optional<AddressTyping::TypedBack> putWordEnded(EditSite& site,
                                                     const std::optional<AddressTyping::TypedBack>& back) {
  if (!back || !fitsRule(back->text, site.rule(kAddressLine1))) return std::nullopt;
  site.put(kAddressLine1, *back);
  putBackTaken(site, back->putBack);
  return back;
}

// The word waiting in line 1 ends (the line left, an arrival's end, Enter):
// written back as typed, its list closed and the user told how to keep Latin
// letters (`hint`); or with its lone "n" as ン, the look-up asked about the
// line as if the ン had been typed, what it takes then taken. Whether the
// look-up was asked.
bool addressWordEnds(EditSite& site, QString* hint = nullptr) {
  const auto ended = putWordEnded(site, site.typing().address.wordLeft(site.boxText(kAddressLine1).text));
  if (!ended) return false;
  if (ended->latin) {
    site.closeList(kAddressLine1);
    if (hint) *hint = latinLineHint();
    return false;
  }
  searchAddressFor(site, ended->text);
  return true;
}

// A key through the address typing: kana and digits searched, romaji a word at
// a time, the keys that spell on what the look-up took taken by it. Kana of
// the on-screen keyboard go at the end of the line.
Taken addressStep(EditSite& site, const QString& before, const TextCaret& at, const QString& key, Way way,
                  bool record) {
  const CharRule& rule = site.rule(kAddressLine1);
  // The hiragana of a written text, and whatever of it a kanji follows, stay
  // as written: no reading is searched.
  const bool kana = allOf(key, isKana) && way != Way::inName && !(way == Way::written && allOf(key, isHiragana));
  const QString k = kana ? readingKana(key) : asRuleReads(key, rule);
  TextCaret from = way == Way::onScreen && kana ? TextCaret{at.text, int(at.text.size())} : at;
  QString was = before;
  AddressTyping& typing = site.typing().address;
  const bool romaji = way != Way::onScreen;
  // A key that ends a word waiting on its lone "n" (a digit, a space, a kana)
  // asks the look-up about the ン first, as if it had been typed; the key
  // goes in behind what the look-up took for it.
  if (const auto ended = typing.endsBefore(from, k, romaji); ended && fitsRule(ended->text.text, rule)) {
    putEdit(site, kAddressLine1, was, ended->text, record);
    searchAddressFor(site, ended->searchText);
    const TextCaret now = site.boxText(kAddressLine1);
    from = now.text == ended->text.text ? ended->text : TextCaret{now.text, int(now.text.size())};
    was = now.text;
  }
  AddressTyping::Step step = typing.key(from, k, romaji);
  if (way == Way::inName) step.search = false;
  if (!fitsRule(step.text.text, rule)) return refused(was, key, rule);
  // A key of the number keypad stands where the line's rule puts it (in front
  // of the whole line, the caret goes to its end).
  if (const auto keyed = applyKey(at, rule, key);
      way == Way::onScreen && !kana && keyed && keyed->text == step.text.text)
    step.text.caret = keyed->caret;
  putEdit(site, kAddressLine1, was, step.text, record);
  putBackTaken(site, step.putBack);
  Taken taken;
  if (step.typedBack) site.closeList(kAddressLine1);
  // Where a word stays as typed, and where a word of romaji turns the line to
  // kana, the user is told how to keep Latin letters.
  if (step.typedBack || step.turnedKana) taken.notice = latinLineHint();
  if (step.search) searchAddressFor(site, step.searchText);
  return taken;
}

// ---- one step for every character of the look-up boxes ------------------------------

bool lookUpBox(EditSite& site, int target) {
  return target == kReadingBox || target == kPostalBox ||
         (target == kAddressLine1 && site.followsTyping(kAddressLine1));
}

Taken lookUpStep(EditSite& site, int target, const QString& before, const TextCaret& at, const QString& key,
                 Way way, bool record) {
  switch (target) {
    case kReadingBox: return readingStep(site, before, at, key, way, record);
    case kPostalBox: return postalStep(site, before, at, key, record);
    default: return addressStep(site, before, at, key, way, record);
  }
}

// The characters of a text that arrived, one at a time as keys would type
// them: a half-width kana with the mark that follows it is one.
QStringList keysOf(const QString& text) {
  QStringList keys;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype n = cp932::codePointAt(text, i).units;
    const char16_t u = text[i].unicode();
    if (u >= 0xFF66 && u <= 0xFF9D && i + 1 < text.size() &&
        (text[i + 1].unicode() == 0xFF9E || text[i + 1].unicode() == 0xFF9F))
      ++n;
    keys << text.mid(i, n);
    i += n;
  }
  return keys;
}

// The "n" an input method commits where a lone n waited as the commit was
// made (a full-width ｎ, or n), right behind the commit's kana and ending its
// letters: the ン the n ends as ("あいちけｎ" is アイチケン).
void nOfCommitAsKana(QStringList& keys) {
  const auto isN = [](const QString& k) { return k == u"n" || k == u"ｎ"; };
  const auto isLetter = [](const QString& k) {
    return k.size() == 1 && (isAsciiLetter(k[0]) || (k[0] >= u'Ａ' && k[0] <= u'ｚ' && k[0].isLetter()));
  };
  for (qsizetype i = 1; i < keys.size(); ++i)
    if (isN(keys[i]) && allOf(keys[i - 1], isKana) && (i + 1 == keys.size() || !isLetter(keys[i + 1])))
      keys[i] = QStringLiteral(u"ン");
}

// Text that arrived whole into a look-up box goes through its step character by
// character, as the same keys typed one by one; a character the box cannot
// take is passed over and told with the others as they were put in. The
// reading and the postal number take the arrival as one step of the history;
// in address line 1 the look-up writes the line between the keys, so each key
// is a step, as typed.
Taken arrived(EditSite& site, int target, const QString& before, const TextChange& change) {
  const TextCaret at{change.head + change.tail, int(change.head.size())};
  if (!lookUpBox(site, target)) return ruleStep(site, target, before, before, change, true);
  const bool eachKey = target == kAddressLine1;
  const Way way = eachKey && writtenOut(change.put) ? Way::written : Way::arrived;
  TextCaret from = at;
  bool any = false;
  QString refusedKeys, refusedFrom, hint;
  QStringList keys = keysOf(change.put);
  if (target != kPostalBox) nOfCommitAsKana(keys);
  qsizetype lastKanji = -1;
  if (way == Way::written)
    for (qsizetype i = 0; i < keys.size(); ++i)
      if (writtenOut(keys[i])) lastKanji = i;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QString& key = keys[i];
    const Taken k = lookUpStep(site, target, any ? from.text : before, from, key,
                               i < lastKanji ? Way::inName : way, eachKey);
    if (!k.taken) {
      if (refusedKeys.isEmpty()) refusedFrom = from.text;
      refusedKeys += key;
    } else {
      any = true;
      if (!k.notice.isEmpty()) hint = k.notice;
    }
    if (any) from = site.boxText(target);
  }
  if (!any) {
    // Nothing of it taken: the caller puts back what stood.
  } else if (eachKey) {
    // A word the arrival left waiting ends with it.
    addressWordEnds(site, &hint);
  } else if (from.text != before) {
    site.recordEdit(target, before, from.text);
  }
  if (refusedKeys.isEmpty()) return {true, hint};
  return {any, keyRefusalNotice(refusedFrom, refusedKeys, site.rule(target))};
}

// ---- Backspace ----------------------------------------------------------------------

// The look-up of a box follows a Backspace that took something from it, or
// found it empty (`wasEmpty`); the reading's follows an on-screen Backspace
// only while the kana keys go through the look-ups. The box's list closes
// first, as the on-screen keys close every list before the key: it shows
// again where the look-up has something for what is left, whatever way the
// Backspace came.
void followBackSpace(EditSite& site, int target, bool wasEmpty, Way way) {
  const LookUp lookUp = site.rule(target).afterBackSpace;
  if (target != kReadingBox && lookUp == LookUp::none) return;
  if (!site.followsTyping(target)) return;
  if (target == kReadingBox && way == Way::onScreen && !site.kanaKeysSearch()) return;
  const TextCaret now = site.boxText(target);
  const bool line1 = lookUp == LookUp::addressCheck;
  if (line1 && now.text.isEmpty()) site.typing().address.reset(TavimoBas.AdrSearchMethod);
  site.closeList(target);
  if (wasEmpty) return;
  if (target == kReadingBox) {
    searchReading(site);
    return;
  }
  const QString key = lookUp == LookUp::postal ? now.text : addressKeyAfterBackSpace(now);
  // The address typing knows what line 1 was asked about.
  if (line1) site.typing().address.searched(key);
  if (lookUp == LookUp::postal)
    askPostal(site, key, true);
  else
    site.ask(lookUp, key);
  // What the Backspace left stays: a look-up that takes by itself what it is
  // asked about (a postal number narrowed to one) fills the boxes beside this
  // one, but never writes back what the key took.
  if (site.boxText(target).text != now.text) site.put(target, now);
}

// The reading by its halves, the name kept in step: both written, then both
// recorded.
bool readingByHalves(EditSite& site, const TextCaret& now) {
  const QString name = site.boxText(kNameBox).text;
  const auto back = readingBackSpace(now, name);
  if (!back) return false;
  site.put(kReadingBox, back->reading);
  if (back->name != name) site.put(kNameBox, {back->name, int(back->name.size())});
  site.recordEdit(kReadingBox, now.text, back->reading.text);
  site.recordEdit(kNameBox, name, back->name);
  return true;
}

}  // namespace

RuleChange ruleChange(const QString& before, const QString& now, const CharRule& rule) {
  return ruleChange(before, changeBetween(before, now), rule);
}

RuleChange ruleChange(const QString& before, const TextChange& change, const CharRule& rule) {
  RuleChange result{keptOfChange(before, change, rule), {}};
  // A "," refuses the change whole (an address line keeps it as "，"); a month
  // or a day keeps its range; a postal number its shape.
  const bool taken =
      !asRuleReads(change.put, rule).contains(u',') && rule.range.holds(result.next.text) &&
      (!rule.postalShape || !isPostalNumberSoFar(before) || isPostalNumberSoFar(result.next.text));
  if (!taken) result.next = {before, int(change.head.size())};
  result.notice = refusalNotice(before, change, result.next.text, rule);
  return result;
}

void userChange(EditSite& site, int target, const QString& before, const QString& now, bool typedKey,
                const TextSpan& replaced) {
  if (now == before) return;
  postalChanging(site, target, before);
  const TextChange change = changeBetween(before, now, replaced);
  Taken done;
  if (change.put.isEmpty()) {
    // Characters taken away: a deletion stays one.
    done = ruleStep(site, target, before, before, change, true);
  } else {
    // Line 1 typed into afresh (over the whole line selected): its typing
    // starts from the search method's first step, whatever was taken before.
    if (target == kAddressLine1 && change.head.isEmpty() && change.tail.isEmpty())
      site.typing().address.reset(TavimoBas.AdrSearchMethod);
    if (typedKey && cp932::codePointCount(change.put) == 1 && lookUpBox(site, target))
      done = lookUpStep(site, target, before, {change.head + change.tail, int(change.head.size())},
                        change.put, Way::typed, true);
    else
      // Text that arrived whole, or a key into a box without a look-up (one step).
      done = arrived(site, target, before, change);
  }
  // What the box took nothing of leaves it as it was (a selection typed over is not lost).
  if (!done.taken) site.put(target, {before, int(change.head.size())});
  site.tell(target, done.notice);
}

void keyOnScreen(EditSite& site, int target, Route route, const QString& text) {
  if (text.isEmpty() || route == Route::insertKanji) return;
  site.tell(target, QString());
  const TextCaret now = site.boxText(target);
  postalChanging(site, target, now.text);
  const bool line1Follows = target == kAddressLine1 && site.followsTyping(kAddressLine1);
  const bool lookUp = route == Route::reading || route == Route::postNum ||
                      ((route == Route::addressKana || route == Route::rule) && line1Follows);
  // A key over a selection takes its place, and kana into a look-up box at a
  // caret inside its text go in there: as the same keys typed there.
  if (const TextSpan over = site.selected(target);
      route != Route::drop &&
      (over.length > 0 || (lookUp && allOf(text, isKana) && over.start < now.text.size()))) {
    userChange(site, target, now.text,
               now.text.left(over.start) + text + now.text.mid(over.start + over.length), true, over);
    return;
  }
  const CharRule& rule = site.rule(target);
  Taken done;
  switch (route) {
    case Route::reading: done = readingStep(site, now.text, now, text, Way::onScreen, true); break;
    case Route::postNum: done = postalStep(site, now.text, now, text, true); break;
    case Route::addressKana:
    case Route::rule:
      if (line1Follows) {
        done = addressStep(site, now.text, now, text, Way::onScreen, true);
      } else if (const auto next = applyKey(now, rule, text); next && fitsRule(next->text, rule)) {
        putEdit(site, target, now.text, *next, true);
      } else {
        done = refused(now.text, text, rule);
      }
      break;
    case Route::drop:
    case Route::insertKanji: done.taken = false; break;
  }
  if (!done.taken && done.notice.isEmpty()) done.notice = QStringLiteral("「%1」は入力できません").arg(text);
  site.tell(target, done.notice);
}

void postalFound(EditSite& site, const QString& number, const std::vector<ResultWrite>& writes) {
  Typing& typing = site.typing();
  PostalGuess& guess = typing.postal;
  guess.answered = true;
  guess.notice.clear();
  knowHeldNumbersLines(site, writes);
  std::vector<PostalGuess::Wrote> wrote;
  for (const ResultWrite& write : writes) {
    const QString now = site.boxText(write.target).text;
    // A box that still holds what the number before wrote keeps what stood
    // before that: the digits that lead away from both give it back.
    const auto earlier =
        std::find_if(guess.wrote.begin(), guess.wrote.end(),
                     [&](const PostalGuess::Wrote& w) { return w.target == write.target && w.text == now; });
    PostalGuess::Wrote w =
        earlier != guess.wrote.end() ? *earlier : PostalGuess::Wrote{write.target, now, {}};
    const bool usersOwn = !typing.results.merged(write, now);
    if (site.writeResult(write)) {
      w.text = site.boxText(write.target).text;
      wrote.push_back(std::move(w));
      continue;
    }
    if (earlier != guess.wrote.end()) {
      // What the box cannot hold of this number leaves none of the other's.
      takeBack(site, w);
    }
    // Line 1 the user wrote stays; the number's town is offered.
    if (usersOwn && write.target == kAddressLine1 && !site.boxText(kAddressLine1).text.startsWith(write.text))
      guess.notice = townOfferedNotice(write.text);
  }
  guess.number = number;
  guess.wrote = std::move(wrote);
  if (!guess.notice.isEmpty()) site.tell(kPostalBox, guess.notice);
}

void postalAsked(EditSite& site) {
  site.tell(kPostalBox, askPostal(site, site.boxText(kPostalBox).text, false));
}

void postalKeyReleased(EditSite& site) {
  const TextCaret now = site.boxText(kPostalBox);
  TextCaret next{now.text, int(now.text.size())};
  if (isPostalNumberSoFar(now.text)) {
    const QString hyphened = withPostalHyphen(now.text, true);
    if (fitsRule(hyphened, site.rule(kPostalBox))) next = {hyphened, int(hyphened.size())};
  }
  if (next != now) putEdit(site, kPostalBox, now.text, next, true);
  postalAsked(site);
}

bool replacesByPick(int target, const QString& now, const ResultWrite& write, const ResultMemory& results) {
  return (target == kAddressLine1 || target == kAddressLine2) && write.besideUsers && !write.keepsTyping &&
         now != write.text && results.replacesTyping(target, now);
}

QString pickReplacedNotice(const std::vector<PickReplaced>& replaced) {
  QStringList named;
  for (const PickReplaced& r : replaced) {
    if (r.target == kAddressLine1) named << QStringLiteral("住所1の「%1」を選んだ住所に").arg(r.text);
    if (r.target == kAddressLine2) named << QStringLiteral("住所2の「%1」を選んだ建物に").arg(r.text);
  }
  if (named.isEmpty()) return {};
  return named.join(u'、') + QStringLiteral("置き換えました（「戻す」で元に戻ります）");
}

QString replacedByPick(int target, const QString& now, const ResultWrite& write,
                       const ResultMemory& results) {
  return replacesByPick(target, now, write, results) ? pickReplacedNotice({{target, now}}) : QString();
}

QString townOfferedNotice(const QString& town) {
  return QStringLiteral(
             "住所1はそのままです（「%1」にするときは、住所1を消してから郵便番号を入れ直して下さい）")
      .arg(town);
}

QString resultRefusedNotice(const QString& text) {
  return QStringLiteral("「%1」は入りきらないため書き込んでいません").arg(text);
}

void clearOnScreen(EditSite& site, int target) {
  const TextCaret now = site.boxText(target);
  postalChanging(site, target, now.text);
  if (!now.text.isEmpty()) putEdit(site, target, now.text, {}, true);
  if (target == kAddressLine1) site.typing().address.reset(TavimoBas.AdrSearchMethod);
  if (target == kPostalBox) takeBackGuess(site);
  if (target == kReadingBox || target == kNameBox || target == kPostalBox || target == kAddressLine1)
    site.closeList(target);
}

void searchReading(EditSite& site) {
  // Romaji letters still waiting at the caret (the "t" of ケンt) are no part
  // of the reading searched.
  if (auto k = readingKey(site.boxText(kReadingBox), QString()))
    site.searchName(k->family, k->half.removeIf(Composition::isWaitingLetter));
}

namespace {

// The on-screen Backspace or Delete over a selection takes it away, as the
// same key typed does, and the look-up of the box follows what is left;
// whether there was one.
bool selectionErased(EditSite& site, int target) {
  const TextSpan over = site.selected(target);
  if (over.length <= 0) return false;
  const TextCaret now = site.boxText(target);
  userChange(site, target, now.text, now.text.left(over.start) + now.text.mid(over.start + over.length), true,
             over);
  followBackSpace(site, target, false, Way::onScreen);
  return true;
}

}  // namespace

void backSpaceOnScreen(EditSite& site, int target) {
  if (selectionErased(site, target)) return;
  const TextCaret now = site.boxText(target);
  postalChanging(site, target, now.text);
  const CharRule& rule = site.rule(target);
  bool taken = false;
  if (rule.backSpaceByHalves) {
    taken = readingByHalves(site, now);
  } else if (const auto after = backSpace(now, rule.postalShape)) {
    putEdit(site, target, now.text, *after, true);
    taken = true;
  }
  if (taken || now.text.isEmpty()) followBackSpace(site, target, now.text.isEmpty(), Way::onScreen);
}

void backSpacePressed(EditSite& site, int target) {
  std::optional<Typing::BackSpaceFrom>& from = site.typing().backSpaceFrom;
  if (!from || from->target != target) from = Typing::BackSpaceFrom{target, site.boxText(target).text};
}

void backSpaceReleased(EditSite& site, int target) {
  const auto from = std::exchange(site.typing().backSpaceFrom, std::nullopt);
  if (!from || from->target != target) return;
  // Nothing before the caret: nothing taken, nothing asked.
  if (!from->text.isEmpty() && site.boxText(target).text == from->text) return;
  followBackSpace(site, target, from->text.isEmpty(), Way::typed);
}

void deleteOnScreen(EditSite& site, int target) {
  if (selectionErased(site, target) || site.rule(target).postalShape) return;
  const TextCaret now = site.boxText(target);
  if (const auto after = deleteAt(now)) putEdit(site, target, now.text, *after, true);
}

void addressLineLeft(EditSite& site) { addressWordEnds(site); }

void addressEntered(EditSite& site) {
  if (addressWordEnds(site)) return;
  const QString line = site.boxText(kAddressLine1).text;
  site.typing().address.searched(line);
  site.searchAddress(line);
}

void readingLeft(EditSite& site) {
  site.typing().romajiAside.clear();
  const TextCaret now = site.boxText(kReadingBox);
  const TextCaret ended = Composition::endedAt(now);
  if (ended.text != now.text && fitsRule(ended.text, site.rule(kReadingBox)))
    putEdit(site, kReadingBox, now.text, ended, true);
}

void readingEntered(EditSite& site) {
  readingLeft(site);
  const TextCaret now = site.boxText(kReadingBox);
  if (const auto k = readingKey(now, QString()); k && fitsRule(k->text.text, site.rule(kReadingBox)))
    putEdit(site, kReadingBox, now.text, k->text, true);
  searchReading(site);
}

QString latinLineHint() {
  return QStringLiteral(
      "英字のまま入れるときは、大文字で始めるか、キーボードの「カナ入力」を押してから打って下さい");
}

}  // namespace editing
