// The reading and the name: kana into the half that holds the caret with the
// name look-up's candidates, romaji and input-method kana typed into the
// reading, and the look-up's picks written into both halves.
#include <algorithm>

#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "entryform/EntryFields.h"
#include "entryform/EntryHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"

namespace {

using lookupkit::Grid;

const QString kSeparator(QChar(u'\u3000'));

// Hiragana and katakana (with "ー"): what an input method commits as a reading.
bool isKana(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC;
}

QString toKatakana(QString text) {
  for (QChar& c : text)
    if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096) c = QChar(char16_t(c.unicode() + 0x60));
  return text;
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

void EntryFields::FuriganaNameTxt_KeyDown(int KeyCode) {
  if (KeyCode == 13) {
    InputFuriganaChr(QString());
  } else if (KeyCode == 32 || KeyCode == 40) {
    w_.lookUps().focusGrid(insertMode() ? Grid::picker : Grid::name);
  }
}

void EntryFields::FuriganaNameTxt_KeyUp(int KeyCode) {
  forms::TextBox* r = box(FieldReading);
  if (KeyCode == 8) {
    InputFuriganaChr(QString());
  } else if (KeyCode == 27 || KeyCode == 37 || KeyCode == 39) {
    hideNameGrids();
  } else if (!r->keyText().isEmpty()) {
    // Romaji: the letters the box took become katakana once they spell a syllable.
    int32_t newLen = 0;
    QString newText;
    if (RomajiToKana(Variant(r->text()), newLen, newText) != 1) return;
    if (!writeField(FieldReading, newText, newLen)) return;
    r->setFocus();
    SearchKanjiName();
  }
}

// Kana an input method commits into the reading are typed kana: the reading
// keeps them as katakana, as many of them as it has room for, and the name
// look-up searches.
void EntryFields::FuriganaNameTxt_InputMethodCommit(QString& text) {
  if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isKana)) return;
  QString kana = toKatakana(text);
  text.clear();
  forms::TextBox* r = box(FieldReading);
  const editing::TextCaret now{r->text(), r->selStart()};
  auto fits = [&] {
    const auto k = editing::readingKey(now, kana);
    return k && fieldAccepts(FieldReading, k->text.text);
  };
  while (!kana.isEmpty() && !fits()) kana.chop(1);
  if (!kana.isEmpty()) InputFuriganaChr(kana);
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
