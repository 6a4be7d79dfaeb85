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
#include "platform/automation/ControlSite.h"
#include "platform/forms/Controls.h"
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
  if (!results_.mayWrite(field, now, write.keepsTyping)) return;
  if (!writeField(field, write.text, int(write.text.size()))) return;
  results_.wrote(field, write.text);
  RecordBeforeData(field, now, write.text, int(now.size()));
}

// ---- the postal number ---------------------------------------------------------

void EntryFields::AddPostNumChr(const QString& KeyChr) {
  forms::TextBox* b = box(FieldPostNum);
  const QString old = b->text();
  // Only what can still become a postal number ("123-4567") is taken.
  const auto step = editing::postalKey(old, KeyChr);
  if (!step || !writeField(FieldPostNum, step->text.text, step->text.caret)) return;
  RecordBeforeData(FieldPostNum, old, step->text.text, int(old.size()));
  if (step->search)
    w_.sites().SetPostNum41->call(QStringLiteral("SetPostNum"), automation::Args{Variant(step->text.text)});
}

void EntryFields::PostNum1Txt_KeyDown(int KeyCode) {
  if (KeyCode == 13)
    w_.sites().SetPostNum41->call(QStringLiteral("SetPostNum"), automation::Args{Variant(box(FieldPostNum)->text())});
}

void EntryFields::PostNum1Txt_KeyUp(int KeyCode) {
  forms::TextBox* b = box(FieldPostNum);
  const QString typed = b->text();
  auto* postal = w_.sites().SetPostNum41;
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
  const QString old = box(FieldPostNum)->text();
  if (!writeField(FieldPostNum, PostNum, 8)) return;
  box(FieldPostNum)->setFocus();
  RecordBeforeData(FieldPostNum, old, PostNum, int(old.size()));
}

void EntryFields::SetPostNum41_OutAdrData(const std::vector<lookupkit::Write>& writes) {
  for (const auto& write : writes) applyWrite(write);
  box(FieldPostNum)->setFocus();
}

void EntryFields::postalGridFocus() { box(FieldPostNum)->setFocus(); }

// ---- the address lines -----------------------------------------------------------

void EntryFields::resetAddressTyping() { addressTyping.reset(TavimoBas.AdrSearchMethod); }

void EntryFields::InputAddressKanaChr(const QString& KeyChr) {
  const int n = TavimoBas.ActiveTextNo;
  if (n < FieldAddress1 || n > FieldAddress3) return;
  const QString old = box(n)->text();
  const QString next = old + KeyChr;
  // Written and recorded before the search, whose results may follow at once.
  if (!writeField(n, next, int(next.size()))) return;
  RecordBeforeData(n, old, next, int(old.size()));
  if (n == FieldAddress1)
    w_.sites().SetAddress61->call(QStringLiteral("SearchAddress"), automation::Args{Variant(next)});
}

// Single kanji for the katakana run in front of the caret (Enter in insert mode).
void EntryFields::offerKanjiBeforeCaret(int field) {
  forms::TextBox* b = box(field);
  const QString text = b->text();
  const int c = b->selStart();
  QString head, run;
  int32_t headLen = 0, runLen = 0;
  SplitTrailingKatakana(Variant(text.left(c)), head, headLen, run, runLen);
  w_.sites().InsertKanjiCtl1->call(QStringLiteral("SetInsertKanji"), automation::Args{Variant(run)});
  float left = 0, top = 0;
  SetInsertKanjiGridPos(text.left(c), left, top);
  kanjiRun.head = head;
  kanjiRun.rest = text.mid(c);
  w_.sites().InsertKanjiCtl1->move(left, top);
  kanjiRun.offered(field, text);
}

void EntryFields::Address1Txt_KeyDown(int KeyCode) {
  if (KeyCode != 13) return;
  if (insertMode())
    offerKanjiBeforeCaret(FieldAddress1);
  else if (!kataKanaInput())
    w_.sites().SetAddress61->call(QStringLiteral("SearchAddress"), automation::Args{Variant(box(FieldAddress1)->text())});
}

void EntryFields::Address1Txt_KeyUp(int KeyCode) {
  auto* address = w_.sites().SetAddress61;
  const bool escape = KeyCode == 27 || KeyCode == 37 || KeyCode == 39;
  if (insertMode() || kataKanaInput()) {
    if (KeyCode == 8) hidePicker();
    if (escape) address->setProperty(QStringLiteral("GridVisible"), false);
    return;
  }
  forms::TextBox* line = box(FieldAddress1);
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
    switch (addressTyping.typed(newText)) {
      case editing::AddressTyping::Typed::none: return;
      case editing::AddressTyping::Typed::swallow:
        writeField(FieldAddress1, addressTyping.fixedText, addressTyping.fixedLen);
        return;
      case editing::AddressTyping::Typed::search: break;
    }
    if (!writeField(FieldAddress1, newText, newLen)) return;
    address->call(QStringLiteral("SearchAddress"), automation::Args{Variant(newText)});
  }
}

void EntryFields::Address2Txt_KeyDown(int KeyCode) {
  const bool insert = insertMode();
  if (!insert && kataKanaInput()) return;
  if (KeyCode == 40)
    w_.sites().InsertKanjiCtl1->call(QStringLiteral("InGridFocus"));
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

void EntryFields::addressPush(int outStep) { addressTyping.step = outStep - 1; }

void EntryFields::addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {
  applyWrite({FieldAddress1 - 1, prefecture});
  box(FieldAddress1)->setFocus();
  addressTyping.confirm(prefecture, kanaPrefecture, 1);
}

void EntryFields::addressPrefectureCity(const QString& prefecture, const QString& city,
                                        const QString& kanaCity) {
  applyWrite({FieldAddress1 - 1, prefecture + city});
  box(FieldAddress1)->setFocus();
  addressTyping.confirm(prefecture + city, kanaCity, 2);
}

void EntryFields::addressTaken(int step, const std::vector<lookupkit::Write>& writes) {
  for (const auto& write : writes) applyWrite(write);
  box(FieldAddress1)->setFocus();
  addressTyping.step = step;
}

void EntryFields::addressGridFocus() { box(FieldAddress1)->setFocus(); }
