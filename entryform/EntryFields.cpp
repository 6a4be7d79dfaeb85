// The entry window's boxes, their rules, the active field, the field history,
// both keyboards' keys, the character routines, clearing, Backspace and Delete.
#include "entryform/EntryFields.h"

#include <algorithm>
#include <utility>

#include "core/DateTime.h"
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/EditHistory.h"
#include "editing/Tables.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/text/CharClass.h"

namespace {

constexpr int64_t kBoxWhite = 0xFFFFFF;
constexpr int64_t kBoxActive = 0x97FFFF;

using edithistory::fieldHistory;
using lookupkit::Grid;

}  // namespace

EntryFields::EntryFields(EntryHost& window) : w_(window) {}

forms::TextBox* EntryFields::box(int field) const {
  return field >= 1 && field <= 16 ? w_.entryBoxes()[size_t(field - 1)] : nullptr;
}

// ---- the boxes' rules -------------------------------------------------------

bool EntryFields::fieldAccepts(int field, const QString& text) const {
  return box(field) && editing::fitsRule(text, editing::fieldRule(field));
}

void EntryFields::fieldEdited(int field) { edited_ = field; }

void EntryFields::fieldChange(int field) {
  forms::TextBox* b = box(field);
  if (!b) return;
  const bool edited = std::exchange(edited_, 0) == field;
  const QString now = b->text();
  const QString before = accepted_[size_t(field)];
  if (writing_ > 0 || now == before) {
    accepted_[size_t(field)] = now;
    return;
  }
  if (edited) {
    const forms::TextBox::Span replaced = b->replaced();
    {
      const auto step = oneStep();
      editing::userChange(*this, field, before, now, b->typingKey(), {replaced.start, replaced.length});
    }
    keyStamp_ = fieldHistory().stamp();
    keyField_ = field;
    return;
  }
  // A text set otherwise keeps the field's rule, without a word.
  put(field, editing::ruleChange(before, now, editing::fieldRule(field)).next);
}

void EntryFields::tellRefused(int field, const QString& notice) {
  lastNotice_ = notice;
  if (forms::TextBox* b = box(field)) b->tellBriefly(notice);
}

void EntryFields::putText(int field, const QString& text, int caret) {
  forms::TextBox* b = box(field);
  if (!b) return;
  ++writing_;
  b->setText(text);
  accepted_[size_t(field)] = text;
  --writing_;
  b->setSelStart(std::clamp(caret, 0, int(text.size())));
}

bool EntryFields::writeField(int field, const QString& text, int caret) {
  if (!fieldAccepts(field, text)) return false;
  putText(field, text, caret);
  return true;
}

void EntryFields::showStoredText(int field, const QString& text) { putText(field, text, 0); }

// ---- the active field ------------------------------------------------------------

void EntryFields::fieldGotFocus(int field) {
  auto& B = TavimoBas;
  if (B.ActiveTextNo == field) return;
  {
    const auto step = oneStep();
    if (B.ActiveTextNo == FieldAddress1) leaveAddressWord();
    if (B.ActiveTextNo == FieldReading) leaveReadingWord();
  }
  if (field <= FieldAddress3) B.FixedLen = 0;
  B.ActiveTextNo = int16_t(field);
  if (field == FieldAddress1) resetAddressTyping();
  SetActiveText();
  if (field != FieldPostNum && field <= FieldMail) HideSearchGrids();
}

void EntryFields::SetActiveText() {
  ++activating_;
  forms::WaitSeconds(0.1);
  for (int f = 1; f <= 16; ++f) box(f)->setBackColor(kBoxWhite);
  if (forms::TextBox* b = box(TavimoBas.ActiveTextNo)) {
    b->setBackColor(kBoxActive);
    b->setFocus();
  }
  HideSearchGrids();
  --activating_;
  // A tap or double click on a year box that arrived while the box was being made
  // active shows its calendar now that the pop-ups are hidden.
  if (activating_ == 0 && pendingCalendar_ != 0) {
    const int field = pendingCalendar_;
    pendingCalendar_ = 0;
    if (TavimoBas.ActiveTextNo == field)
      showCalendar(field == FieldRegYear ? lookupkit::Calendar::join : lookupkit::Calendar::birth);
  }
}

void EntryFields::SetFocusActiveText() { focusBox(TavimoBas.ActiveTextNo); }

void EntryFields::focusBox(int field) {
  if (forms::TextBox* b = box(field)) b->setFocus();
}

void EntryFields::HideSearchGrids() { w_.lookUps().hideAll(); }

void EntryFields::DummyCmd_GotFocus() { box(FieldReading)->setFocus(); }

void EntryFields::MailAddressTxt_Click() {
  if (w_.displayKeyType() == 2) return;
  w_.ABCKeyLbl_Click();
}

void EntryFields::hidePicker() { w_.lookUps().showGrid(Grid::picker, false); }

void EntryFields::hideNameGrids() {
  hidePicker();
  w_.lookUps().showGrid(Grid::name, false);
}

void EntryFields::namePull() { w_.lookUps().showGrid(Grid::name, false); }

// ---- the field history -----------------------------------------------------------

void EntryFields::RecordBeforeData(int FieldNo, const QString& OldText, const QString& NewText, int Caret) {
  fieldHistory().record({OldText, 0, int16_t(FieldNo), int16_t(Caret)}, NewText);
  undoKeysFollowHistory();
}

edithistory::History::Step EntryFields::oneStep(int goesOnFrom) const {
  return edithistory::History::Step(fieldHistory(), goesOnFrom >= 0 && goesOnFrom == fieldHistory().stamp());
}

int EntryFields::keyUpGoesOn(int field) {
  const int stamp = keyField_ == field ? keyStamp_ : -1;
  keyStamp_ = -1;
  return stamp;
}

// After an undo or a redo the caret stands at the end of the text it gave
// back, so that the next key or Backspace works where the user looks, not
// where an older edit left it. One step (a key with what its look-ups wrote,
// a pick with everything it wrote) goes back and comes again whole.
void EntryFields::UndoInput() {
  fieldHistory().undoStep([this](const edithistory::Entry& e) {
    const QString replaced = GetFieldText(e.col);
    SetFieldText(e.col, e.text, int(e.text.size()));
    return replaced;
  });
  undoKeysFollowHistory();
}

void EntryFields::RedoInput() {
  fieldHistory().redoStep(
      [this](const edithistory::Entry& e) { SetFieldText(e.col, e.text, int(e.text.size())); });
  undoKeysFollowHistory();
}

QString EntryFields::GetFieldText(int FieldNo) const {
  forms::TextBox* b = box(FieldNo);
  return b ? b->text() : QString();
}

// A text that stood in the field before: it goes back whole.
void EntryFields::SetFieldText(int FieldNo, const QString& Text, int Caret) { putText(FieldNo, Text, Caret); }

// Both keyboards offer undo exactly while there is an entry to take, and redo
// while an undo can be taken back.
void EntryFields::undoKeysFollowHistory() {
  w_.setUndoKeys(fieldHistory().canUndo(), fieldHistory().canRedo());
}

// ---- the keyboards -----------------------------------------------------------------

bool EntryFields::insertMode() const { return w_.insertMode(); }

bool EntryFields::kataKanaInput() const { return w_.kataKanaInput(); }

editing::InputMode EntryFields::keyboardMode() const {
  return editing::letterPadMode(insertMode(), w_.displayKeyType(), kataKanaInput());
}

// A key of the large-key keyboard: a command word, or a text routed by the
// keyboard's mode and the active field (the kana, katakana and alphabet
// routings are the rows of its key map, editing::entryKeyboardMap).
void EntryFields::KeyBottonOCX1_OutputChr(const QString& KeyChr) {
  using editing::InputMode;
  const InputMode mode = keyboardMode();
  {
    const auto step = oneStep();
    editing::dispatchKey(editing::readKey(editing::entryKeyboardMap(), mode, TavimoBas.ActiveTextNo, KeyChr),
                         *this);
  }
  SetFocusActiveText();
  forms::WaitSeconds(0.1);
}

void EntryFields::KeyBottonOCX1_Switch() {
  hidePicker();
  const int n = TavimoBas.ActiveTextNo;
  if (n == FieldReading || n == FieldName || (n >= FieldAddress1 && n <= FieldAddress3))
    TavimoBas.FixedLen = int16_t(box(n)->selStart());
  SetFocusActiveText();
}

void EntryFields::QuorinOCX1_OutputChr(const QString& KeyChr) {
  {
    const auto step = oneStep();
    editing::dispatchKey(editing::readKey(editing::entryKeypadMap(), editing::InputMode::numberPad,
                                          TavimoBas.ActiveTextNo, KeyChr),
                         *this);
  }
  SetFocusActiveText();
}

void EntryFields::route(editing::Route route, const QString& text) {
  const int n = TavimoBas.ActiveTextNo;
  if (route == editing::Route::insertKanji)
    InsertChrAtCaret(text);
  else if (box(n))
    editing::keyOnScreen(*this, n, route, text);
}

void EntryFields::addRuleChr(int field, const QString& KeyChr) {
  if (box(field)) editing::keyOnScreen(*this, field, editing::Route::rule, KeyChr);
}

// ---- the sequences of every way in ----------------------------------------------

editing::TextCaret EntryFields::boxText(int field) const {
  forms::TextBox* b = box(field);
  return b ? editing::TextCaret{b->text(), b->selStart()} : editing::TextCaret{};
}

editing::TextSpan EntryFields::selected(int field) const {
  forms::TextBox* b = box(field);
  return b ? editing::TextSpan{b->selStart(), b->selLength()} : editing::TextSpan{};
}

const editing::CharRule& EntryFields::rule(int field) const { return editing::fieldRule(field); }

// The user's edit, on whatever path it came, is a step of the field history
// as a key's is; the age decade and its half follow a birthday typed.
void EntryFields::recordEdit(int field, const QString& before, const QString& after) {
  if (after == before) return;
  RecordBeforeData(field, before, after, int(before.size()));
  if (field >= FieldBirthYear && field <= FieldBirthDay) followBirthday();
}

// Address line 1 follows typing while the keyboard's kanji insertion and
// katakana switches are off: with 「カナ入力」 on, what is typed stays as it is.
bool EntryFields::followsTyping(int field) const { return field != FieldAddress1 || kanaKeysSearch(); }

void EntryFields::searchName(bool family, const QString& half) { w_.lookUps().searchName(family, half); }

void EntryFields::searchPostNum(const QString& number) { w_.lookUps().setPostNum(number); }

std::optional<bool> EntryFields::knowsPostNum(const QString& number) const {
  return w_.lookUps().knowsPostNum(number);
}

std::optional<editing::PostalLines> EntryFields::postalLines(const QString& number) const {
  return w_.lookUps().postalLines(number);
}

void EntryFields::searchAddress(const QString& text) { w_.lookUps().searchAddress(text); }

void EntryFields::ask(editing::LookUp lookUp, const QString& key) { w_.lookUps().ask(lookUp, key); }

void EntryFields::closeList(int field) { w_.lookUps().showGrid(lookupkit::gridOfBox(field), false); }

// ---- clearing ------------------------------------------------------------------

void EntryFields::ClearActiveText() {
  const int n = TavimoBas.ActiveTextNo;
  if (forms::TextBox* b = box(n)) {
    const bool emptied = !b->text().isEmpty();
    editing::clearOnScreen(*this, n);
    if (emptied) {
      b->setFocus();
      if (n == FieldAddress2) w_.lookUps().showGrid(Grid::address, false);
      if (n == FieldAddress1) TavimoBas.FixedLen = 0;
    }
  }
  w_.lookUps().hideCalendar(lookupkit::Calendar::birth);
  w_.lookUps().hideCalendar(lookupkit::Calendar::join);
  hidePicker();
}

// ---- Backspace and Delete ---------------------------------------------------------

// Whenever a Backspace writes the reading, the part confirmed for kanji
// insertion ends at its caret.
void EntryFields::BackSpaceText() {
  const int n = TavimoBas.ActiveTextNo;
  if (box(n)) {
    const editing::TextCaret before = boxText(n);
    editing::backSpaceOnScreen(*this, n);
    const editing::TextCaret after = boxText(n);
    if (n == FieldReading && after != before) TavimoBas.FixedLen = int16_t(after.caret);
  }
  hidePicker();
}

void EntryFields::DeleteText() {
  const int n = TavimoBas.ActiveTextNo;
  if (box(n)) editing::deleteOnScreen(*this, n);
  hidePicker();
}
