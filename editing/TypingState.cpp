#include "editing/TypingState.h"

#include <algorithm>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "platform/text/Cp932.h"

namespace editing {

// ---- address typing ----------------------------------------------------------------

void AddressTyping::reset(int method) {
  switch (method) {
    case 1: step = 0; break;
    case 2:
    case 3: step = 1; break;
    case 4: step = 2; break;
    default: break;
  }
  kanaSoFar.clear();
  fixedKana.clear();
  fixedText.clear();
  fixedLen = 0;
  endWord();
}

void AddressTyping::endWord() {
  wordLetters_.clear();
  wordShown_.clear();
  wordStart_ = -1;
}

namespace {

bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A word's letters as kana, a syllable at a time, with the letters that may
// still become one waiting at the end as typed; nothing when some cannot.
std::optional<QString> romajiWord(const QString& letters) {
  QString kana, waiting;
  for (QChar c : letters) {
    waiting += c;
    int32_t len = 0;
    QString syllable;
    if (RomajiToKana(Variant(waiting), len, syllable) == 1) {
      kana += syllable;
      waiting.clear();
    } else if (!RomajiMayGrow(waiting)) {
      return std::nullopt;
    }
  }
  return kana + waiting;
}

}  // namespace

AddressTyping::Romaji AddressTyping::letterTyped(const QString& text, int caret) {
  caret = std::clamp(caret, 1, int(text.size()));
  const int at = caret - 1;
  // The letter goes on the word just typed only right behind it.
  const bool goesOn = wordStart_ >= 0 && at == wordStart_ + wordShown_.size() &&
                      text.mid(wordStart_, wordShown_.size()) == wordShown_;
  if (!goesOn) {
    endWord();
    // A letter put behind letters typed before is part of their word: as typed.
    if (at > 0 && isLetter(text[at - 1])) return {{text, caret}, false};
    wordStart_ = at;
  }
  wordLetters_ += text[at];
  const QString before = text.left(wordStart_), after = text.mid(caret);
  const int kanaBefore =
      int(wordShown_.size()) - int(std::count_if(wordShown_.begin(), wordShown_.end(), isLetter));
  const auto word = romajiWord(wordLetters_);
  wordShown_ = word ? *word : wordLetters_;
  Romaji r;
  r.text = {before + wordShown_ + after, int(before.size() + wordShown_.size())};
  const int kanaNow =
      int(wordShown_.size()) - int(std::count_if(wordShown_.begin(), wordShown_.end(), isLetter));
  r.kana = word && kanaNow > kanaBefore;
  return r;
}

std::optional<TextCaret> AddressTyping::wordEnded(const QString& text, int caret) {
  const int at = std::clamp(caret, 1, int(text.size())) - 1;
  std::optional<TextCaret> typedBack;
  if (at == wordStart_ + wordShown_.size()) typedBack = wordTypedBack(text, 1);
  endWord();
  return typedBack;
}

std::optional<TextCaret> AddressTyping::wordLeft(const QString& text) {
  std::optional<TextCaret> typedBack = wordTypedBack(text, 0);
  endWord();
  return typedBack;
}

std::optional<TextCaret> AddressTyping::wordTypedBack(const QString& text, int after) const {
  const bool right = wordStart_ >= 0 && text.mid(wordStart_, wordShown_.size()) == wordShown_;
  const bool waiting =
      right && !wordShown_.isEmpty() && isLetter(wordShown_.back()) && wordShown_ != wordLetters_;
  if (!waiting) return std::nullopt;
  // The letters left waiting were no romaji: the word stays as it was typed.
  const QString line = text.left(wordStart_) + wordLetters_ + text.mid(wordStart_ + wordShown_.size());
  return TextCaret{line, int(wordStart_ + wordLetters_.size() + after)};
}

void AddressTyping::confirm(const QString& text, const QString& kana, int nextStep) {
  fixedText = text;
  fixedLen = int(text.size());
  fixedKana = kana;
  step = nextStep;
  endWord();
  if (nextStep == 2) kanaSoFar = cityKana;
}

AddressTyping::Typed AddressTyping::typed(const QString& text) {
  if (step == 0) {
    kanaSoFar = text;
    return Typed::search;
  }
  if (step < 1 || step > 4) return Typed::none;
  const QString tail = text.mid(fixedLen);
  kanaSoFar += tail;
  const qsizetype at = kanaSoFar.size() - 1;
  // The next kana of the reading just confirmed is no new key.
  if (at >= 0 && at < fixedKana.size() && fixedKana.mid(at, 1) == tail) return Typed::swallow;
  if (step == 1) cityKana = tail;
  return Typed::search;
}

// ---- the reading ------------------------------------------------------------------

std::optional<RomajiStep> romajiTyped(const QString& before, const QString& now, const CharRule& rule,
                                      const QString& refusedBefore) {
  const TextChange change = changeBetween(before, now);
  if (change.put.isEmpty() || !std::all_of(change.put.begin(), change.put.end(), isLetter))
    return std::nullopt;
  // The letters refused just before spell on with these while the reading is
  // still without room.
  const QString aside = rule.limit > 0 && ruleLength(before, rule) >= rule.limit ? refusedBefore : QString();
  const QString spelt = change.head + aside + change.put + change.tail;
  QString others;
  int letters = 0;
  for (QChar c : spelt) {
    if (isLetter(c))
      ++letters;
    else
      others += c;
  }
  auto fits = [&rule](const QString& t) { return rule.limit == 0 || ruleLength(t, rule) <= rule.limit; };
  RomajiStep step;
  int32_t len = 0;
  QString converted;
  if (RomajiToKana(Variant(spelt), len, converted) == 1) {
    if (fits(converted)) {
      step.text = {converted, int(converted.size())};
      step.kana = true;
    } else {
      // The kana has no room: neither it nor its letters stay.
      step.text = {others, int(others.size())};
      step.notice = keyRefusalNotice(others, converted.mid(others.size()), rule);
    }
    return step;
  }
  // Letters that are no kana yet wait while one still has room (a syllable
  // spelt with four letters at most, "kkya").
  if (fits(now) || (ruleLength(others, rule) < rule.limit && letters <= 4)) {
    step.text = {now, int(change.head.size() + change.put.size())};
    return step;
  }
  // No room for a kana: the letters are refused, and the kana they spell with
  // those refused just before is named once it is complete.
  step.text = {before, int(change.head.size())};
  const QString refused = aside + change.put;
  QString kana;
  if (RomajiToKana(Variant(refused), len, kana) == 1) {
    step.notice = keyRefusalNotice(before, kana, rule);
  } else if (refused.size() < 4 && RomajiMayGrow(refused)) {
    step.refusedLetters = refused;
    step.notice = limitNotice(rule);
  } else {
    step.notice = keyRefusalNotice(before, change.put, rule);
  }
  return step;
}

std::optional<QString> arrivedKana(const QString& put) {
  if (put.isEmpty()) return std::nullopt;
  for (QChar c : put) {
    const char16_t u = c.unicode();
    const bool kana = (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC ||
                      (u >= 0xFF66 && u <= 0xFF9F);
    if (!kana) return std::nullopt;
  }
  return ReadingKana(put);
}

std::optional<ReadingKey> readingKey(const TextCaret& now, const QString& key) {
  const QString sep(QChar(0x3000));
  const int n = SplitToFields(Variant(now.text), Variant(sep));
  if (n != 0 && n != 1) return std::nullopt;
  const QString f = TavimoBas.FieldItems[0].toString().trimmed(),
                g = TavimoBas.FieldItems[1].toString().trimmed();
  ReadingKey k;
  k.family = n == 0 || now.caret == f.size();
  k.half = (k.family ? f : g) + key;
  if (n == 0)
    k.text = {k.half, key.isEmpty() ? now.caret : int(k.half.size())};
  else if (k.family)
    k.text = {k.half + sep + g, int(k.half.size())};
  else
    k.text = {f + sep + k.half, int(f.size() + 1 + k.half.size())};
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

BackSpaceStep backSpaceIn(const TextCaret& now, const CharRule& rule) {
  BackSpaceStep step;
  step.after = backSpace(now, rule.postalShape);
  step.hideGrid = now.text.isEmpty() && rule.afterBackSpace != LookUp::none;
  if (!step.after || rule.afterBackSpace == LookUp::none) return step;
  step.ask = rule.afterBackSpace;
  step.key = rule.afterBackSpace == LookUp::postal ? step.after->text : addressKeyAfterBackSpace(*step.after);
  return step;
}

TypedBackSpace typedBackSpace(const TypedBackSpaceRow& row, LookUp lookUp, BackSpaced what,
                              const QString& left) {
  TypedBackSpace step;
  const bool address = lookUp == LookUp::addressCheck;
  switch (what) {
    case BackSpaced::left:
      step.ask = lookUp;
      step.key = left;
      break;
    case BackSpaced::emptied:
      if (address) {
        step.resetAddress = true;
        if (row.addressListsAllEmptied) {
          step.ask = lookUp;
          step.key = QStringLiteral("All");
        }
      } else if (row.postalAsksEmptied) {
        step.ask = lookUp;
      } else {
        step.hideGrid = true;
      }
      break;
    case BackSpaced::wasEmpty:
      step.hideGrid = true;
      step.resetAddress = address;
      break;
  }
  return step;
}

// ---- a result beside what the user typed ------------------------------------------

bool ResultMemory::mayWrite(int target, const QString& now, bool keepsTyping) const {
  if (!keepsTyping || now.isEmpty()) return true;
  return target >= 0 && target < int(wrote_.size()) && now == wrote_[size_t(target)];
}

void ResultMemory::wrote(int target, const QString& text) {
  if (target >= 0 && target < int(wrote_.size())) wrote_[size_t(target)] = text;
}

void ResultMemory::forget() {
  for (QString& t : wrote_) t.clear();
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
