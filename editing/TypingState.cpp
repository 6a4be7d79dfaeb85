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
}

void AddressTyping::confirm(const QString& text, const QString& kana, int nextStep) {
  fixedText = text;
  fixedLen = int(text.size());
  fixedKana = kana;
  step = nextStep;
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
