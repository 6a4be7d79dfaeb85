#include "editing/KanjiRun.h"

#include <algorithm>

#include "core/Romaji.h"
#include "platform/text/Cp932.h"

namespace editing {

namespace {

const QChar kIdeographicSpace(0x3000);

// The katakana run at the end of `typed`, never in front of `from`, and the text before it.
QString runOf(const QString& typed, int from, QString& head) {
  QString run;
  SplitTrailingKatakanaFrom(Variant(typed), Variant(from), head, run);
  return run;
}

}  // namespace

bool KanjiRun::follow(bool sameBox, int caret) {
  const bool anew = !sameBox || caret - lastCaret_ != 1;
  if (anew) runStart_ = caret;
  lastCaret_ = caret;
  return !sameBox;
}

KanjiKey KanjiRun::key(const TextCaret& now, const QString& key, bool appended) const {
  KanjiKey k;
  const int c = std::clamp(now.caret, 0, int(now.text.size()));
  k.appended = appended;
  k.typed = appended ? now.text + key : now.text.left(c) + key;
  k.rest = appended ? QString() : now.text.mid(c);
  k.space = key == QString(kIdeographicSpace);
  if (!k.space) k.run = runOf(k.typed, runStart_, k.head);
  return k;
}

void KanjiRun::type(InsertBox& box, int target, bool sameTarget, bool reading, const QString& key) {
  const TextCaret now = box.text();
  if (follow(sameTarget, now.caret)) box.hidePicker();
  const KanjiKey k = this->key(now, key, reading);
  const int caret = int(k.typed.size());
  if (k.space) {
    box.hidePicker();
    if (!box.fits(k.text())) return;
    box.put({k.text(), caret});
    if (reading) {
      // The reading's halves and the name's stay in step; the given half's run starts here.
      box.separateName();
      runStart_ = lastCaret_ = caret;
    }
    return;
  }
  if (k.run.isEmpty() || !box.fits(k.text())) {
    box.hidePicker();
    return;
  }
  box.offerKanji(k.run, k.typed);
  // Said at each key of the run: it stands while the picker shows.
  box.sayInsertMode();
  box.put({k.text(), caret});
  // A key appended to the reading sends its kanji to the name: no run to replace.
  if (reading)
    offer(target, head_, rest_, k.text());
  else
    offer(target, k.head, k.rest, k.text());
}

void KanjiRun::offerBeforeCaret(InsertBox& box, int target, int confirmed) {
  const TextCaret now = box.text();
  const int c = std::clamp(now.caret, 0, int(now.text.size()));
  const QString before = now.text.left(c);
  QString head;
  const QString run = runOf(before, confirmed, head);
  box.offerKanji(run, before);
  offer(target, head, now.text.mid(c), now.text);
}

void KanjiRun::offer(int box, const QString& head, const QString& rest, const QString& text) {
  head_ = head;
  rest_ = rest;
  offerBox_ = box;
  offerText_ = text;
}

KanjiRun::Pick KanjiRun::pick(InsertBox& box, int target, bool reading, const QString& kanji) {
  const TextCaret now = box.text();
  const bool current = offerBox_ >= 0 && target == offerBox_ && now.text == offerText_;
  offerBox_ = -1;
  if (!current) return Pick::stale;
  if (reading) {
    box.addToName(kanji);
    // The next kana of the reading starts a run of its own.
    runStart_ = now.caret;
    return Pick::name;
  }
  const TextCaret next{head_ + kanji + rest_, int(head_.size() + kanji.size())};
  if (!box.fits(next.text)) return Pick::refused;
  box.put(next);
  return Pick::box;
}

double pickerLeft(double boxLeft, const QString& textBefore, double wideWidth, double narrowWidth) {
  int wide = 0, narrow = 0;
  for (QChar ch : textBefore) (cp932::isDoubleByte(ch) ? wide : narrow)++;
  return boxLeft + wideWidth * wide + narrowWidth * narrow;
}

QString insertModeNotice(bool names) {
  return names ? QStringLiteral("漢字挿入中です。名前の候補は「漢字挿入」を切ると出ます")
               : QStringLiteral("漢字挿入中です。住所の候補は「漢字挿入」を切ると出ます");
}

}  // namespace editing
