// Insert mode ("漢字挿入"): katakana typed into the reading, the name or an
// address line, the single kanji of the run just typed offered under the caret,
// and a picked kanji put in place of the run (or, from the reading, added to the
// name).
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "editing/Tables.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/automation/ControlSite.h"
#include "platform/forms/Controls.h"
#include "platform/text/CharClass.h"

namespace {

// The picker's place behind a wide and a narrow character of a box (twips).
constexpr double kWideWidth = 240, kNarrowWidth = 180;

bool servesInsertMode(int field) { return editing::fieldRule(field).kanjiInsert; }

}  // namespace

void EntryFields::InsertChrAtCaret(const QString& KeyChr) {
  const int n = TavimoBas.ActiveTextNo;
  if (!servesInsertMode(n)) {
    LastKanaField = int16_t(n);
    return;
  }
  forms::TextBox* b = box(n);
  const QString old = b->text();
  const int c = b->selStart();
  // A run goes on while each key comes with the caret one place on from the last.
  if (kanjiRun.follow(n == LastKanaField, c)) hidePicker();
  LastKanaField = int16_t(n);
  auto* picker = w_.sites().InsertKanjiCtl1;
  const bool reading = n == FieldReading;
  const editing::KanjiKey k = kanjiRun.key({old, c}, KeyChr, reading);
  const int caret = int(k.typed.size());
  if (k.space) {
    if (writeField(n, k.text(), caret)) {
      RecordBeforeData(n, old, k.text(), int(old.size()));
      if (reading) {
        const QString name = box(FieldName)->text() + cp932::kIdeographicSpace;
        writeField(FieldName, name, int(name.size()));
        kanjiRun.runStart = kanjiRun.lastCaret = caret;
      }
    }
    hidePicker();
    return;
  }
  if (k.run.isEmpty() || !fieldAccepts(n, k.text())) {
    hidePicker();
    return;
  }
  picker->call(QStringLiteral("SetInsertKanji"), automation::Args{Variant(k.run)});
  float left = 0, top = 0;
  SetInsertKanjiGridPos(k.typed, left, top);
  // From the reading the kanji go to the name: the grid opens under the name box.
  if (reading) top = float(box(FieldName)->top() + box(FieldName)->height());
  picker->move(left, top);
  if (n == FieldAddress1) picker->setProperty(QStringLiteral("GridVisible"), true);
  putText(n, k.text(), caret);
  RecordBeforeData(n, old, k.text(), int(old.size()));
  kanjiRun.offer(n, k);
}

float EntryFields::SetInsertKanjiGridPos(const QString& Text, float& Left, float& Top) const {
  const int n = TavimoBas.ActiveTextNo;
  if (!servesInsertMode(n)) return Left;
  forms::TextBox* b = box(n);
  Left = float(editing::pickerLeft(b->left(), Text, kWideWidth, kNarrowWidth));
  Top = float(b->top() + b->height());
  return Left;
}

void EntryFields::InsertKanjiCtl1_OutOneKanji(const QString& Kanji) {
  const int n = TavimoBas.ActiveTextNo;
  forms::TextBox* b = box(n);
  // A pick belongs to the text the picker was filled from: after any edit
  // since, the offer is gone and the edit stays.
  const bool current = b && kanjiRun.takePick(n, b->text());
  if (!current) {
    hidePicker();
    return;
  }
  if (n == FieldReading) {
    const QString old = box(FieldName)->text();
    const QString name = old + Kanji;
    if (writeField(FieldName, name, int(name.size())))
      RecordBeforeData(FieldName, old, name, int(old.size()));
    b->setFocus();
    kanjiRun.runStart = b->selStart();
  } else if (servesInsertMode(n)) {
    const QString old = b->text();
    const editing::TextCaret next = kanjiRun.picked(Kanji);
    if (!writeField(n, next.text, next.caret)) return;
    b->setFocus();
    RecordBeforeData(n, old, next.text, int(old.size()));
    TavimoBas.FixedLen = int16_t(next.caret);
  }
}

void EntryFields::InsertKanjiCtl1_OutGridFocus() {
  if (servesInsertMode(TavimoBas.ActiveTextNo)) focusBox(TavimoBas.ActiveTextNo);
}
