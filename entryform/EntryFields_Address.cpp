// The postal number and the address lines: digits with their hyphen and the
// postal look-up, kana and romaji into line 1 step by step through the address
// look-up, and the look-ups' results written into the lines, the postal number
// and the home telephone.
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "editing/Tables.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"
#include "platform/text/CharClass.h"

namespace {

using lookupkit::Grid;

}  // namespace

// ---- the look-ups' writes ----------------------------------------------------------

bool EntryFields::applyWrite(const lookupkit::Write& write) {
  const int field = write.target;
  forms::TextBox* b = box(field);
  if (!b) return false;
  const QString now = b->text();
  editing::ResultMemory& results = typingState.results;
  // What the user typed there stays; the previous result may be replaced.
  if (!results.mayWrite(field, now, write.keepsTyping)) return false;
  const QString replaced = editing::replacedByPick(field, now, write, results);
  if (!writeField(field, write.text, int(write.text.size()))) {
    tellRefused(field, editing::resultRefusedNotice(write.text));
    return false;
  }
  results.wrote(field, write.text);
  RecordBeforeData(field, now, write.text, int(now.size()));
  if (!replaced.isEmpty()) tellRefused(field, replaced);
  return true;
}

// ---- the postal number ---------------------------------------------------------

void EntryFields::PostNum1Txt_KeyDown(int KeyCode) {
  if (KeyCode == 8) editing::backSpacePressed(*this, FieldPostNum);
  if (KeyCode == 13) editing::postalAsked(*this);
}

void EntryFields::PostNum1Txt_KeyUp(int KeyCode) {
  forms::TextBox* b = box(FieldPostNum);
  const QString typed = b->text();
  if (KeyCode == 8) {
    editing::backSpaceReleased(*this, FieldPostNum);
  } else if (KeyCode >= 45 && KeyCode <= 47) {
    // Insert, Delete, Help: a number left with three digits takes its "-" again
    // (digits typed take theirs as they come in, fieldChange).
    QString next = editing::isPostalNumberSoFar(typed) ? editing::withPostalHyphen(typed, true) : typed;
    if (next == typed || !writeField(FieldPostNum, next, int(next.size()))) {
      next = typed;
      b->setSelStart(int(typed.size()));
    }
    const int caret = int(next.size());
    RecordBeforeData(FieldPostNum, typed, next, caret);
    editing::postalAsked(*this);
  } else if (KeyCode == 27 || KeyCode == 37 || KeyCode == 39) {
    w_.lookUps().showGrid(Grid::postal, false);
  } else if (KeyCode == 32 || KeyCode == 40) {
    w_.lookUps().focusGrid(Grid::postal);
  }
}

void EntryFields::SetPostNum41_OutPostNum(const QString& PostNum) {
  const QString old = box(FieldPostNum)->text();
  if (!writeField(FieldPostNum, PostNum, 8)) return;
  box(FieldPostNum)->setFocus();
  RecordBeforeData(FieldPostNum, old, PostNum, int(old.size()));
}

void EntryFields::SetPostNum41_OutAdrData(const std::vector<lookupkit::Write>& writes) {
  editing::postalFound(*this, writes);
  box(FieldPostNum)->setFocus();
}

void EntryFields::postalGridFocus() { box(FieldPostNum)->setFocus(); }

// ---- the address lines -----------------------------------------------------------

void EntryFields::resetAddressTyping() { addressTyping.reset(TavimoBas.AdrSearchMethod); }

void EntryFields::leaveAddressWord() { editing::addressLineLeft(*this); }
void EntryFields::leaveReadingWord() { editing::readingLeft(*this); }

void EntryFields::Address1Txt_KeyDown(int KeyCode) {
  if (KeyCode == 8) editing::backSpacePressed(*this, FieldAddress1);
  if (KeyCode != 13) return;
  if (insertMode())
    offerKanjiBeforeCaret(FieldAddress1);
  else if (!kataKanaInput()) {
    const QString line = box(FieldAddress1)->text();
    addressTyping.searched(line);
    w_.lookUps().searchAddress(line);
  }
}

void EntryFields::Address1Txt_KeyUp(int KeyCode) {
  const bool escape = KeyCode == 27 || KeyCode == 37 || KeyCode == 39;
  // The address look-up follows a Backspace while it follows typing.
  if (KeyCode == 8) editing::backSpaceReleased(*this, FieldAddress1);
  if (!kanaKeysSearch()) {
    if (KeyCode == 8) hidePicker();
    if (escape) w_.lookUps().showGrid(Grid::address, false);
    return;
  }
  // Kana, romaji and digits go through the address typing as they come in
  // (fieldChange); the keys here are the ones that type nothing.
  if (escape) {
    hidePicker();
    w_.lookUps().showGrid(Grid::address, false);
  } else if (KeyCode == 40) {
    // Only Down goes into the list: a space is a character of an address
    // ("1234 Main St", "アオヤマ 1-2"), typed on while the list follows.
    w_.lookUps().focusGrid(Grid::address);
  }
}

void EntryFields::Address2Txt_KeyDown(int KeyCode) {
  if (KeyCode == 8) editing::backSpacePressed(*this, FieldAddress2);
  const bool insert = insertMode();
  if (!insert && kataKanaInput()) return;
  if (KeyCode == 40)
    w_.lookUps().focusGrid(Grid::picker);
  else if (insert && KeyCode == 13)
    offerKanjiBeforeCaret(FieldAddress2);
}

void EntryFields::Address2Txt_KeyUp(int KeyCode) {
  if (KeyCode != 8) return;
  editing::backSpaceReleased(*this, FieldAddress2);
  hidePicker();
}

void EntryFields::Address3Txt_KeyUp(int KeyCode) {
  if (KeyCode == 8) hidePicker();
}

// ---- the address look-up's results ----------------------------------------------

void EntryFields::addressPush(int outStep) { addressTyping.pushed(outStep); }

void EntryFields::addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {
  applyWrite({FieldAddress1, prefecture});
  box(FieldAddress1)->setFocus();
  addressTyping.confirm(prefecture, kanaPrefecture, 1);
}

void EntryFields::addressPrefectureCity(const QString& prefecture, const QString& city,
                                        const QString& kanaCity) {
  applyWrite({FieldAddress1, addressTyping.confirmedLine(prefecture + city, kanaCity)});
  box(FieldAddress1)->setFocus();
  addressTyping.confirm(prefecture + city, kanaCity, 2);
}

// A town, a building or a floor taken: the keys that go on spelling its
// reading are taken by it.
void EntryFields::addressTaken(int step, const std::vector<lookupkit::Write>& writes,
                               const QString& reading) {
  for (const auto& write : writes) applyWrite(write);
  box(FieldAddress1)->setFocus();
  addressTyping.took(step, box(FieldAddress1)->text(), reading);
}

void EntryFields::addressGridFocus() { box(FieldAddress1)->setFocus(); }
