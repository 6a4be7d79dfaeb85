// The postal number and the address lines: digits with their hyphen and the
// postal look-up, kana and romaji into line 1 step by step through the address
// look-up, and the look-ups' results written into the lines, the postal number
// and the home telephone.
#include <utility>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "editing/EditHistory.h"
#include "editing/Tables.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"
#include "platform/text/CharClass.h"

namespace {

using edithistory::fieldHistory;
using lookupkit::Grid;

}  // namespace

// ---- the look-ups' writes ----------------------------------------------------------

bool EntryFields::applyWrite(const lookupkit::Write& write) {
  const int field = write.target;
  forms::TextBox* b = box(field);
  if (!b) return false;
  const QString now = b->text();
  editing::ResultMemory& results = typingState.results;
  // What the user wrote there stays; the previous result's part may be replaced.
  const std::optional<QString> next = results.merged(write, now);
  if (!next) return false;
  const QString replaced = editing::replacedByPick(field, now, write, results);
  if (!writeField(field, *next, int(next->size()))) {
    tellRefused(field, editing::resultRefusedNotice(*next));
    return false;
  }
  results.wrote(write, now);
  RecordBeforeData(field, now, *next, int(now.size()));
  if (!replaced.isEmpty()) tellRefused(field, replaced);
  return true;
}

// ---- the postal number ---------------------------------------------------------

void EntryFields::PostNum1Txt_KeyDown(int KeyCode) {
  if (KeyCode == 8) editing::backSpacePressed(*this, FieldPostNum);
  if (KeyCode == 13) {
    const auto step = oneStep();
    editing::postalAsked(*this);
  }
}

void EntryFields::PostNum1Txt_KeyUp(int KeyCode) {
  const auto step = oneStep(keyUpGoesOn(FieldPostNum));
  if (KeyCode == 8) {
    editing::backSpaceReleased(*this, FieldPostNum);
  } else if (KeyCode >= 45 && KeyCode <= 47) {
    // Insert, Delete, Help (digits typed take their "-" as they come in,
    // fieldChange).
    editing::postalKeyReleased(*this);
  } else if (KeyCode == 27 || KeyCode == 37 || KeyCode == 39) {
    w_.lookUps().showGrid(Grid::postal, false);
  } else if (KeyCode == 32 || KeyCode == 40) {
    w_.lookUps().focusGrid(Grid::postal);
  }
}

// A number picked in the list: its address was written just before
// (postalAddress), and the number goes on that step.
void EntryFields::SetPostNum41_OutPostNum(const QString& PostNum) {
  const auto step = oneStep(std::exchange(pickStamp_, -1));
  const QString old = box(FieldPostNum)->text();
  if (!writeField(FieldPostNum, PostNum, 8)) return;
  box(FieldPostNum)->setFocus();
  RecordBeforeData(FieldPostNum, old, PostNum, int(old.size()));
}

void EntryFields::postalAddress(const QString& postNum, const std::vector<lookupkit::Write>& writes,
                                bool picked) {
  const int before = fieldHistory().stamp();
  {
    const auto step = oneStep();
    SetPostNum41_OutAdrData(postNum, writes);
  }
  pickStamp_ = picked && fieldHistory().stamp() != before ? fieldHistory().stamp() : -1;
}

void EntryFields::SetPostNum41_OutAdrData(const QString& PostNum,
                                          const std::vector<lookupkit::Write>& writes) {
  editing::postalFound(*this, PostNum, writes);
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
  const auto step = oneStep();
  if (insertMode())
    offerKanjiBeforeCaret(FieldAddress1);
  else if (!kataKanaInput())
    editing::addressEntered(*this);
}

void EntryFields::Address1Txt_KeyUp(int KeyCode) {
  const bool escape = KeyCode == 27 || KeyCode == 37 || KeyCode == 39;
  // The address look-up follows a Backspace while it follows typing.
  if (KeyCode == 8) {
    const auto step = oneStep(keyUpGoesOn(FieldAddress1));
    editing::backSpaceReleased(*this, FieldAddress1);
  }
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
  {
    const auto step = oneStep(keyUpGoesOn(FieldAddress2));
    editing::backSpaceReleased(*this, FieldAddress2);
  }
  hidePicker();
}

void EntryFields::Address3Txt_KeyUp(int KeyCode) {
  if (KeyCode == 8) hidePicker();
}

// ---- the address look-up's results ----------------------------------------------

void EntryFields::addressPush(int outStep) { addressTyping.pushed(outStep); }

void EntryFields::addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {
  const auto step = oneStep();
  // The part confirmed so far is no result beside which the user writes.
  applyWrite({FieldAddress1, prefecture, false, false, false});
  box(FieldAddress1)->setFocus();
  addressTyping.confirm(prefecture, kanaPrefecture, 1);
}

void EntryFields::addressPrefectureCity(const QString& prefecture, const QString& city,
                                        const QString& kanaCity) {
  const auto step = oneStep();
  applyWrite({FieldAddress1, addressTyping.confirmedLine(prefecture + city, kanaCity), false, false, false});
  box(FieldAddress1)->setFocus();
  addressTyping.confirm(prefecture + city, kanaCity, 2);
}

// A town, a building or a floor taken: the keys that go on spelling its
// reading are taken by it. A floor picked right after its building was picked
// goes on the building's step.
void EntryFields::addressTaken(int step, const std::vector<lookupkit::Write>& writes, const QString& reading,
                               bool picked) {
  const int goesOn = step == 5 && picked ? buildingStamp_ : -1;
  const int before = fieldHistory().stamp();
  {
    const auto oneAction = oneStep(goesOn);
    for (const auto& write : writes) applyWrite(write);
  }
  buildingStamp_ = step == 4 && picked && fieldHistory().stamp() != before ? fieldHistory().stamp() : -1;
  box(FieldAddress1)->setFocus();
  addressTyping.took(step, box(FieldAddress1)->text(), reading);
}

void EntryFields::addressGridFocus() { box(FieldAddress1)->setFocus(); }
