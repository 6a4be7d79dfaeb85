// Insert mode ("漢字挿入"): katakana typed into the reading, the name or an
// address line, the single kanji of the run just typed offered under the caret,
// and a picked kanji put in place of the run (or, from the reading, added to the
// name).
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "entryform/EntryFields.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/text/CharClass.h"

namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';

bool servesInsertMode(int field) {
  return field == FieldReading || field == FieldName || (field >= FieldAddress1 && field <= FieldAddress3);
}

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
  if (n == LastKanaField) {
    if (c - LastKanaCaret != 1) KanaRunStart = c;
  } else {
    KanaRunStart = c;
    hidePicker();
  }
  LastKanaCaret = int16_t(c);
  LastKanaField = int16_t(n);
  auto* picker = w_.InsertKanjiCtl1;
  const bool space = KeyChr == QString(kIdeographicSpace);

  if (n == FieldReading) {
    const QString next = old + KeyChr;
    if (space) {
      if (writeField(n, next, int(next.size()))) {
        RecordBeforeData(n, old, next, int(old.size()));
        const QString name = w_.KanjiNameTxt->text() + kIdeographicSpace;
        writeField(FieldName, name, int(name.size()));
        KanaRunStart = int(next.size());
        LastKanaCaret = int16_t(next.size());
      }
      hidePicker();
      return;
    }
    QString head, run;
    SplitTrailingKatakanaFrom(Variant(next), Variant(KanaRunStart), head, run);
    if (run.isEmpty() || !fieldAccepts(n, next)) {
      hidePicker();
      return;
    }
    picker->call(QStringLiteral("SetInsertKanji"), automation::Args{Variant(run)});
    float left = 0, top = 0;
    SetInsertKanjiGridPos(next, left, top);
    // From the reading the kanji go to the name: the grid opens under the name box.
    top = float(w_.KanjiNameTxt->top() + w_.KanjiNameTxt->height());
    picker->move(left, top);
    putText(n, next, int(next.size()));
    RecordBeforeData(n, old, next, int(old.size()));
  } else {
    const QString typed = old.left(c) + KeyChr, rest = old.mid(c);
    const QString next = typed + rest;
    if (space) {
      if (writeField(n, next, int(typed.size()))) RecordBeforeData(n, old, next, int(old.size()));
      hidePicker();
      return;
    }
    QString head, run;
    SplitTrailingKatakanaFrom(Variant(typed), Variant(KanaRunStart), head, run);
    if (run.isEmpty() || !fieldAccepts(n, next)) {
      hidePicker();
      return;
    }
    picker->call(QStringLiteral("SetInsertKanji"), automation::Args{Variant(run)});
    float left = 0, top = 0;
    SetInsertKanjiGridPos(typed, left, top);
    KanjiInsertHead = head;
    KanjiInsertRest = rest;
    picker->move(left, top);
    if (n == FieldAddress1) picker->setProperty(QStringLiteral("GridVisible"), true);
    putText(n, next, int(head.size() + run.size()));
    RecordBeforeData(n, old, next, int(old.size()));
  }
  pickerField_ = n;
  pickerText_ = box(n)->text();
}

float EntryFields::SetInsertKanjiGridPos(const QString& Text, float& Left, float& Top) const {
  const int n = TavimoBas.ActiveTextNo;
  if (!servesInsertMode(n)) return Left;
  forms::TextBox* b = box(n);
  int wide = 0, narrow = 0;
  for (QChar ch : Text) (cp932::asc(ch) < 0 ? wide : narrow)++;
  Left = float(b->left() + 240.0 * wide + 180.0 * narrow);
  Top = float(b->top() + b->height());
  return Left;
}

void EntryFields::InsertKanjiCtl1_OutOneKanji(const QString& Kanji) {
  const int n = TavimoBas.ActiveTextNo;
  forms::TextBox* b = box(n);
  // A pick belongs to the text the picker was filled from: after any edit
  // since, the offer is gone and the edit stays.
  const bool current = b && n == pickerField_ && b->text() == pickerText_;
  pickerField_ = 0;
  if (!current) {
    hidePicker();
    return;
  }
  if (n == FieldReading) {
    const QString old = w_.KanjiNameTxt->text();
    const QString name = old + Kanji;
    if (writeField(FieldName, name, int(name.size())))
      RecordBeforeData(FieldName, old, name, int(old.size()));
    b->setFocus();
    KanaRunStart = b->selStart();
  } else if (servesInsertMode(n)) {
    const QString old = b->text();
    const QString next = KanjiInsertHead + Kanji + KanjiInsertRest;
    const int caret = int(KanjiInsertHead.size() + Kanji.size());
    if (!writeField(n, next, caret)) return;
    b->setFocus();
    RecordBeforeData(n, old, next, int(old.size()));
    TavimoBas.FixedLen = int16_t(caret);
  }
}

void EntryFields::InsertKanjiCtl1_OutGridFocus() {
  if (servesInsertMode(TavimoBas.ActiveTextNo)) focusBox(TavimoBas.ActiveTextNo);
}
