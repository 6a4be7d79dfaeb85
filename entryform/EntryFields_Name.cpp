// The reading and the name: kana into the half that holds the caret with the
// name look-up's candidates, romaji and input-method kana typed into the
// reading, and the look-up's picks written into both halves.
#include <algorithm>
#include <optional>
#include <utility>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/Tables.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"

namespace {

using lookupkit::Grid;

const QString kSeparator(QChar(u'\u3000'));

}  // namespace

// A space typed into the reading parts the family half from the given one, as
// the keyboard's space key does: only Down (or a tap) goes into the name list,
// so a reading typed in one go keeps every kana while the list shows and
// follows it. In insert mode the space goes to the single-kanji picker.
void EntryFields::FuriganaNameTxt_KeyDown(int KeyCode) {
  if (KeyCode == 8) {
    editing::backSpacePressed(*this, FieldReading);
  } else if (KeyCode == 13) {
    const auto step = oneStep();
    editing::readingEntered(*this);
  } else if (KeyCode == 40 || (KeyCode == 32 && insertMode())) {
    w_.lookUps().focusGrid(insertMode() ? Grid::picker : Grid::name);
  }
}

// Romaji and kana the box took are read as they come in (fieldChange, the
// sequence of every way in).
void EntryFields::FuriganaNameTxt_KeyUp(int KeyCode) {
  if (KeyCode == 8) {
    const auto step = oneStep(keyUpGoesOn(FieldReading));
    editing::backSpaceReleased(*this, FieldReading);
  } else if (KeyCode == 27 || KeyCode == 37 || KeyCode == 39) {
    hideNameGrids();
  }
}

void EntryFields::KanjiNameTxt_KeyDown(int KeyCode) {
  if (KeyCode != 13) return;
  auto& B = TavimoBas;
  const int n = SplitToFields(box(FieldName)->text(), QStringLiteral(" "));
  const QString family = B.FieldItems[0].toString(), given = B.FieldItems[1].toString();
  if (n == 0) {
    w_.lookUps().searchHeadKanji(1, family);
    writeField(FieldName, family, int(family.size()));
  } else if (n == 1) {
    w_.lookUps().searchHeadKanji(2, given);
    const QString name = family + kSeparator + given;
    writeField(FieldName, name, int(name.size()));
  }
}

void EntryFields::KanjiNameTxt_KeyUp(int KeyCode) {
  if (KeyCode == 8 && box(FieldName)->text().isEmpty()) {
    HideSearchGrids();
  } else if (KeyCode == 32) {
    hideNameGrids();
  } else if (KeyCode == 40) {
    w_.lookUps().focusGrid(insertMode() ? Grid::picker : Grid::name);
  }
}

// A reading prefix (a step down the look-up's lists, Kanji empty) or a picked
// name: both texts are rebuilt around the half it names.
void EntryFields::SetKanjiName1_OutKanaKanjiName(int FirstOrSecond, const QString& Kana,
                                                 const QString& Kanji) {
  if (FirstOrSecond != 1 && FirstOrSecond != 2) return;
  auto& B = TavimoBas;
  const auto step = oneStep();
  const QString reading = box(FieldReading)->text(), name = box(FieldName)->text();
  SplitToFields(reading, kSeparator);
  const QString r0 = B.FieldItems[0].toString(), r1 = B.FieldItems[1].toString();
  SplitToFields(name, kSeparator);
  const QString k0 = B.FieldItems[0].toString(), k1 = B.FieldItems[1].toString();
  const bool family = FirstOrSecond == 1;
  const QString newReading = family ? Kana + kSeparator + r1 : r0 + kSeparator + Kana;
  const QString newName = family ? Kanji + kSeparator + k1 : k0 + kSeparator + Kanji;
  // After a family half the caret stands behind the separator, for the given half.
  if (writeField(FieldReading, newReading, family ? int(Kana.size()) + 1 : int(newReading.size())))
    RecordBeforeData(FieldReading, reading, newReading, int(reading.size()));
  if (writeField(FieldName, newName, int(newName.size())))
    RecordBeforeData(FieldName, name, newName, int(name.size()));
  SetKanjiName1_OutGridFocus();
}

void EntryFields::SetKanjiName1_OutGridFocus() {
  const int n = TavimoBas.ActiveTextNo;
  if (n == FieldReading || n == FieldName) focusBox(n);
}
