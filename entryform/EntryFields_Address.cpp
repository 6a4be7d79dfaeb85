// The postal number and the address lines: digits with their hyphen and the
// postal look-up, kana and romaji into line 1 step by step through the address
// look-up, and the look-ups' results written into the lines, the postal number
// and the home telephone.
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "editing/Tables.h"
#include "entryform/EntryFields.h"
#include "entryform/TavimoMainFrm.h"
#include "platform/text/CharClass.h"

namespace {

bool isDigitText(const QString& text) { return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9'; }

}  // namespace

// ---- the look-ups' writes ----------------------------------------------------------

void EntryFields::applyWrite(const lookupkit::Write& write) {
  const int field = write.element + 1;
  forms::TextBox* b = box(field);
  if (!b) return;
  const QString now = b->text();
  // What the user typed there stays; the previous result may be replaced.
  if (write.keepsTyping && !now.isEmpty() && now != lookupWrote_[size_t(field)]) return;
  if (!writeField(field, write.text, int(write.text.size()))) return;
  lookupWrote_[size_t(field)] = write.text;
  RecordBeforeData(field, now, write.text, int(now.size()));
}

// ---- the postal number ---------------------------------------------------------

void EntryFields::AddPostNumChr(const QString& KeyChr) {
  forms::TextBox* b = w_.PostNum1Txt;
  const QString old = b->text();
  QString next;
  int caret = 0;
  if (cp932::startsIn(KeyChr, cp932::kDigits)) {
    next = old + KeyChr;
    if (next.size() == 3) next += u'-';
    caret = int(next.size());
  } else if (KeyChr.startsWith(u'-')) {
    next = old + u'-';
    caret = int(next.size());
  } else {
    return;
  }
  // Only what can still become a postal number ("123-4567") is taken.
  if (!editing::isPostalNumberSoFar(next) || !writeField(FieldPostNum, next, caret)) return;
  RecordBeforeData(FieldPostNum, old, next, int(old.size()));
  if (!KeyChr.startsWith(u'-'))
    w_.SetPostNum41->call(QStringLiteral("SetPostNum"), automation::Args{Variant(next)});
}

void EntryFields::PostNum1Txt_KeyDown(int KeyCode) {
  if (KeyCode == 13)
    w_.SetPostNum41->call(QStringLiteral("SetPostNum"), automation::Args{Variant(w_.PostNum1Txt->text())});
}

void EntryFields::PostNum1Txt_KeyUp(int KeyCode) {
  forms::TextBox* b = w_.PostNum1Txt;
  const QString typed = b->text();
  auto* postal = w_.SetPostNum41;
  if (KeyCode == 8) {
    if (typed.isEmpty())
      HideSearchGrids();
    else
      postal->call(QStringLiteral("SetPostNum"), automation::Args{Variant(typed)});
  } else if ((KeyCode >= 45 && KeyCode <= 57) || isDigitText(b->keyText())) {
    // A digit, from the main block or the number pad: the hyphen follows the third character.
    QString next = typed;
    int caret = int(typed.size());
    if (typed.size() == 3 && writeField(FieldPostNum, typed + u'-', 4)) {
      next = typed + u'-';
      caret = 4;
    } else {
      b->setSelStart(caret);
    }
    RecordBeforeData(FieldPostNum, typed, next, caret);
    postal->call(QStringLiteral("SetPostNum"), automation::Args{Variant(typed)});
  } else if (KeyCode == 27 || KeyCode == 37 || KeyCode == 39) {
    postal->setProperty(QStringLiteral("GridVisible"), false);
  } else if (KeyCode == 32 || KeyCode == 40) {
    postal->call(QStringLiteral("InGridFocus"));
  }
}

void EntryFields::SetPostNum41_OutPostNum(const QString& PostNum) {
  const QString old = w_.PostNum1Txt->text();
  if (!writeField(FieldPostNum, PostNum, 8)) return;
  w_.PostNum1Txt->setFocus();
  RecordBeforeData(FieldPostNum, old, PostNum, int(old.size()));
}

void EntryFields::SetPostNum41_OutAdrData(const std::vector<lookupkit::Write>& writes) {
  for (const auto& write : writes) applyWrite(write);
  w_.PostNum1Txt->setFocus();
}

void EntryFields::postalGridFocus() { w_.PostNum1Txt->setFocus(); }

// ---- the address lines -----------------------------------------------------------

void EntryFields::resetAddressTyping() {
  switch (TavimoBas.AdrSearchMethod) {
    case 1: AdrSearchStep = 0; break;
    case 2:
    case 3: AdrSearchStep = 1; break;
    case 4: AdrSearchStep = 2; break;
    default: break;
  }
  AdrKanaSoFar.clear();
  AdrFixedKana.clear();
  AdrFixedText.clear();
  AdrFixedLen = 0;
}

void EntryFields::InputAddressKanaChr(const QString& KeyChr) {
  const int n = TavimoBas.ActiveTextNo;
  if (n < FieldAddress1 || n > FieldAddress3) return;
  const QString old = box(n)->text();
  const QString next = old + KeyChr;
  // Written and recorded before the search, whose results may follow at once.
  if (!writeField(n, next, int(next.size()))) return;
  RecordBeforeData(n, old, next, int(old.size()));
  if (n == FieldAddress1)
    w_.SetAddress61->call(QStringLiteral("SearchAddress"), automation::Args{Variant(next)});
}

// Single kanji for the katakana run in front of the caret (Enter in insert mode).
void EntryFields::offerKanjiBeforeCaret(int field) {
  forms::TextBox* b = box(field);
  const QString text = b->text();
  const int c = b->selStart();
  QString head, run;
  int32_t headLen = 0, runLen = 0;
  SplitTrailingKatakana(Variant(text.left(c)), head, headLen, run, runLen);
  w_.InsertKanjiCtl1->call(QStringLiteral("SetInsertKanji"), automation::Args{Variant(run)});
  float left = 0, top = 0;
  SetInsertKanjiGridPos(text.left(c), left, top);
  KanjiInsertHead = head;
  KanjiInsertRest = text.mid(c);
  w_.InsertKanjiCtl1->move(left, top);
  pickerField_ = field;
  pickerText_ = text;
}

void EntryFields::Address1Txt_KeyDown(int KeyCode) {
  if (KeyCode != 13) return;
  if (insertMode())
    offerKanjiBeforeCaret(FieldAddress1);
  else if (!kataKanaInput())
    w_.SetAddress61->call(QStringLiteral("SearchAddress"), automation::Args{Variant(w_.Address1Txt->text())});
}

void EntryFields::Address1Txt_KeyUp(int KeyCode) {
  auto* address = w_.SetAddress61;
  const bool escape = KeyCode == 27 || KeyCode == 37 || KeyCode == 39;
  if (insertMode() || kataKanaInput()) {
    if (KeyCode == 8) hidePicker();
    if (escape) address->setProperty(QStringLiteral("GridVisible"), false);
    return;
  }
  forms::TextBox* line = w_.Address1Txt;
  const QString text = line->text();
  if (KeyCode == 13) return;
  if (KeyCode == 8) {
    if (!text.isEmpty()) {
      address->call(QStringLiteral("CheckAddress"), automation::Args{Variant(text)});
      AdrCheckPending = -1;
    } else if (AdrCheckPending == -1) {
      // Every prefecture under method 1: "All" read as a reading.
      address->call(QStringLiteral("CheckAddress"), automation::Args{Variant(QStringLiteral("All"))});
      AdrCheckPending = 0;
      resetAddressTyping();
    } else {
      HideSearchGrids();
      resetAddressTyping();
    }
  } else if (escape) {
    hidePicker();
    address->setProperty(QStringLiteral("GridVisible"), false);
  } else if (KeyCode == 32 || KeyCode == 40) {
    address->call(QStringLiteral("InCityGridFocus"));
  } else if (!line->keyText().isEmpty()) {
    // Romaji, completed against the reading of the part the look-up took.
    int32_t newLen = 0;
    QString newText;
    if (RomajiToKana(Variant(text), newLen, newText) != 1) return;
    if (AdrSearchStep == 0) {
      AdrKanaSoFar = newText;
    } else if (AdrSearchStep >= 1 && AdrSearchStep <= 4) {
      const QString typed = newText.mid(AdrFixedLen);
      AdrKanaSoFar += typed;
      // The next kana of the reading just taken is no new key.
      const qsizetype at = AdrKanaSoFar.size() - 1;
      if (at >= 0 && at < AdrFixedKana.size() && AdrFixedKana.mid(at, 1) == typed) {
        writeField(FieldAddress1, AdrFixedText, AdrFixedLen);
        return;
      }
      if (AdrSearchStep == 1) AdrCityKana = typed;
    } else {
      return;
    }
    if (!writeField(FieldAddress1, newText, newLen)) return;
    address->call(QStringLiteral("SearchAddress"), automation::Args{Variant(newText)});
  }
}

void EntryFields::Address2Txt_KeyDown(int KeyCode) {
  const bool insert = insertMode();
  if (!insert && kataKanaInput()) return;
  if (KeyCode == 40)
    w_.InsertKanjiCtl1->call(QStringLiteral("InGridFocus"));
  else if (insert && KeyCode == 13)
    offerKanjiBeforeCaret(FieldAddress2);
}

void EntryFields::Address2Txt_KeyUp(int KeyCode) {
  if (KeyCode == 8) hidePicker();
}

void EntryFields::Address3Txt_KeyUp(int KeyCode) {
  if (KeyCode == 8) hidePicker();
}

// ---- the address look-up's results ----------------------------------------------

void EntryFields::addressPush(int outStep) { AdrSearchStep = int16_t(outStep - 1); }

void EntryFields::addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {
  applyWrite({FieldAddress1 - 1, prefecture});
  w_.Address1Txt->setFocus();
  AdrFixedKana = kanaPrefecture;
  AdrFixedText = prefecture;
  AdrFixedLen = int16_t(prefecture.size());
  AdrSearchStep = 1;
}

void EntryFields::addressPrefectureCity(const QString& prefecture, const QString& city,
                                        const QString& kanaCity) {
  applyWrite({FieldAddress1 - 1, prefecture + city});
  w_.Address1Txt->setFocus();
  AdrFixedKana = kanaCity;
  AdrFixedText = prefecture + city;
  AdrFixedLen = int16_t(AdrFixedText.size());
  AdrSearchStep = 2;
  AdrKanaSoFar = AdrCityKana;
}

void EntryFields::addressTaken(int step, const std::vector<lookupkit::Write>& writes) {
  for (const auto& write : writes) applyWrite(write);
  w_.Address1Txt->setFocus();
  AdrSearchStep = int16_t(step);
}

void EntryFields::addressGridFocus() { w_.Address1Txt->setFocus(); }
