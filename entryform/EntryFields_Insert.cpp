// Insert mode ("漢字挿入"): katakana typed into the reading, the name or an
// address line, the single kanji of the run just typed offered under the caret,
// and a picked kanji put in place of the run (or, from the reading, added to the
// name). The run itself is editing::KanjiRun; here stand the boxes it types
// into and the picker's place under them.
#include "core/TavimoBas.h"
#include "editing/Tables.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"
#include "platform/text/CharClass.h"

namespace {

// The picker's place behind a wide and a narrow character of a box (twips).
constexpr double kWideWidth = 240, kNarrowWidth = 180;

bool servesInsertMode(int field) { return editing::fieldRule(field).kanjiInsert; }

}  // namespace

// An entry field as the kanji insertion types into it: each write a step of
// the field history.
class EntryFields::InsertField : public editing::InsertBox {
 public:
  // `keys`: the box takes keys (the grid of line 1 shows with each offer);
  // otherwise Enter asks for the run before the caret.
  InsertField(EntryFields& f, int field, bool keys) : f_(f), field_(field), keys_(keys) {}
  editing::TextCaret text() const override {
    forms::TextBox* b = f_.box(field_);
    return {b->text(), b->selStart()};
  }
  bool fits(const QString& text) const override { return f_.fieldAccepts(field_, text); }
  void put(const editing::TextCaret& next) override {
    const QString old = f_.box(field_)->text();
    f_.putText(field_, next.text, next.caret);
    f_.RecordBeforeData(field_, old, next.text, int(old.size()));
  }
  void separateName() override {
    const QString name = f_.box(FieldName)->text() + cp932::kIdeographicSpace;
    f_.writeField(FieldName, name, int(name.size()));
  }
  void addToName(const QString& kanji) override {
    const QString old = f_.box(FieldName)->text();
    const QString name = old + kanji;
    if (f_.writeField(FieldName, name, int(name.size())))
      f_.RecordBeforeData(FieldName, old, name, int(old.size()));
  }
  void offerKanji(const QString& run, const QString& typed) override {
    lookupkit::LookUps& lookUps = f_.w_.lookUps();
    lookUps.offerKanji(run);
    float left = 0, top = 0;
    f_.SetInsertKanjiGridPos(typed, left, top);
    // Beside the box the kanji go to, at the text typed: from the reading the
    // kanji go to the name.
    const forms::TextBox* to = f_.box(field_ == FieldReading ? FieldName : field_);
    lookUps.placeGrid(lookupkit::Grid::picker,
                      {{to->left(), to->top(), to->width(), to->height()}, double(left)});
    if (keys_ && field_ == FieldAddress1) lookUps.showGrid(lookupkit::Grid::picker, true);
  }
  void hidePicker() override { f_.hidePicker(); }
  void sayInsertMode() override {
    if (keys_ && (field_ == FieldReading || field_ == FieldAddress1))
      f_.w_.lookUps().standBeside(lookupkit::Grid::picker, editing::insertModeNotice(field_ == FieldReading));
  }

 private:
  EntryFields& f_;
  int field_;
  bool keys_;
};

void EntryFields::InsertChrAtCaret(const QString& KeyChr) {
  const int n = TavimoBas.ActiveTextNo;
  const bool sameField = n == LastKanaField;
  LastKanaField = int16_t(n);
  if (!servesInsertMode(n)) return;
  InsertField field(*this, n, true);
  kanjiRun.type(field, n, sameField, n == FieldReading, KeyChr);
}

// Single kanji for the katakana run before the caret (Enter in insert mode):
// the text before FixedLen is confirmed and stays.
void EntryFields::offerKanjiBeforeCaret(int field) {
  InsertField box(*this, field, false);
  kanjiRun.offerBeforeCaret(box, field, TavimoBas.FixedLen);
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
  using Pick = editing::KanjiRun::Pick;
  const Pick pick = b ? [&] {
    const auto step = oneStep();
    InsertField field(*this, n, false);
    return kanjiRun.pick(field, n, n == FieldReading, Kanji);
  }()
                      : Pick::stale;
  // A pick belongs to the text the picker was filled from: after any edit
  // since, the offer is gone and the edit stays.
  switch (pick) {
    case Pick::stale: hidePicker(); break;
    case Pick::refused: break;
    case Pick::name: b->setFocus(); break;
    case Pick::box:
      b->setFocus();
      TavimoBas.FixedLen = int16_t(b->selStart());
      break;
  }
}

void EntryFields::InsertKanjiCtl1_OutGridFocus() {
  if (servesInsertMode(TavimoBas.ActiveTextNo)) focusBox(TavimoBas.ActiveTextNo);
}
