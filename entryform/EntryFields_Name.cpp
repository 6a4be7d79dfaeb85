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

// Kana (hiragana, katakana with "ー", half-width katakana with their marks)
// and the spaces between the halves: what an input method commits as a reading.
bool isKana(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC ||
         (u >= 0xFF66 && u <= 0xFF9F) || u == 0x3000 || u == u' ';
}

}  // namespace

void EntryFields::InputFuriganaChr(const QString& KeyChr) {
  forms::TextBox* r = box(FieldReading);
  const QString old = r->text();
  const auto k = editing::readingKey({old, r->selStart()}, KeyChr);
  if (!k) return;
  // The kana is written and recorded first, so that an undo takes back exactly it.
  if (!writeField(FieldReading, k->text.text, k->text.caret)) return;
  RecordBeforeData(FieldReading, old, k->text.text, int(old.size()));
  w_.lookUps().searchName(k->family, k->half);
}

void EntryFields::SearchKanjiName() {
  auto& B = TavimoBas;
  forms::TextBox* r = box(FieldReading);
  const int n = SplitToFields(r->text(), kSeparator);
  const QString f = B.FieldItems[0].toString(), g = B.FieldItems[1].toString();
  if (n == 0 || (n == 1 && r->selStart() == f.size()))
    w_.lookUps().searchName(true, f);
  else if (n == 1)
    w_.lookUps().searchName(false, g);
}

// A space typed into the reading parts the family half from the given one, as
// the keyboard's space key does: only Down (or a tap) goes into the name list,
// so a reading typed in one go keeps every kana while the list shows and
// follows it. In insert mode the space goes to the single-kanji picker.
void EntryFields::FuriganaNameTxt_KeyDown(int KeyCode) {
  if (KeyCode == 13) {
    InputFuriganaChr(QString());
  } else if (KeyCode == 40 || (KeyCode == 32 && insertMode())) {
    w_.lookUps().focusGrid(insertMode() ? Grid::picker : Grid::name);
  }
}

// Romaji and kana the box took are read as they come in (FieldChange).
void EntryFields::FuriganaNameTxt_KeyUp(int KeyCode) {
  if (KeyCode == 8) {
    InputFuriganaChr(QString());
  } else if (KeyCode == 27 || KeyCode == 37 || KeyCode == 39) {
    hideNameGrids();
  }
}

// Kana an input method commits into the reading are typed kana: the reading
// keeps them as katakana (hiragana and half-width katakana alike), a space
// among them parts the halves, as many of them as it has room for, and the
// name look-up searches the half the last of them went into.
void EntryFields::FuriganaNameTxt_InputMethodCommit(QString& text) {
  if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isKana)) return;
  const QString kana = ReadingKana(text);
  forms::TextBox* r = box(FieldReading);
  const editing::TextCaret now{r->text(), r->selStart()};
  // Key by key, as the kana keys and the space key type them.
  std::optional<editing::ReadingKey> typed;
  editing::TextCaret at = now;
  bool cut = false;
  for (QChar c : kana) {
    const auto k = editing::readingKey(at, QString(c));
    if (!k || !fieldAccepts(FieldReading, k->text.text)) {
      cut = true;
      break;
    }
    typed = k;
    at = k->text;
  }
  // What was refused is named as it was committed (hiragana stay hiragana).
  const QString committed = std::exchange(text, QString());
  if (cut)
    tellRefused(FieldReading, editing::refusalNotice(now.text, now.text + committed, at.text,
                                                     editing::fieldRule(FieldReading)));
  if (!typed || !writeField(FieldReading, at.text, at.caret)) return;
  RecordBeforeData(FieldReading, now.text, at.text, int(now.text.size()));
  w_.lookUps().searchName(typed->family, typed->half);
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
