// Look-up typing in the cell editors: romaji typed in the reading and address
// editors turned into katakana and searched at once, postal digits searched
// digit by digit, Enter in the name editor listing spellings by their first
// kanji, the keyboard's kana for the reading and address cells, and the pick
// grids placed at the cell: under its row, or over it where there is no room
// below.
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/CharRule.h"
#include "editing/Tables.h"
#include "listediting/CellEditors.h"
#include "listediting/CellFields.h"
#include "listediting/CellHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"
#include "platform/text/CharClass.h"

namespace {

using cellfields::field;
using cellfields::fits;

using lookupkit::Grid;

}  // namespace

// Backspace in an empty editor: the look-up's pick grid closes, nothing is
// prepared, and the editor is shown again.
bool CellEditors::emptyOnBackSpace(Grid grid, const QString& text) {
  if (!text.isEmpty()) return false;
  w.lookUps().showGrid(grid, false);
  AdrEditReady = 0;
  startDelayedShow();
  return true;
}

void CellEditors::prepareText(const QString& text) {
  AdrEditText = text;
  AdrEditLen = int(text.size());
  AdrEditReady = 1;
}

// ---- The reading --------------------------------------------------------------------------------

void CellEditors::nameSearch() {
  const int n = SplitToFields(AdrEditText, QStringLiteral(" "));
  TavimoBas.CellEditActive = 0;
  if (n == 0) {
    w.lookUps().searchName(true, field(0));
    PlaceKanjiNameGrid(0, QString());
  } else if (n == 1) {
    w.lookUps().searchName(false, field(1));
    PlaceKanjiNameGrid(1, field(0));
  }
}

// The character the box received (never a key code turned into a letter): a
// letter completing a romaji syllable gives katakana, anything else is typed
// as it is.
void CellEditors::FuriganaKeyLookup(QChar typed) {
  if (prepareRomaji(1, typed)) nameSearch();
}

// The reading's text with the typed letter, read as romaji, is the prepared
// text: a completed syllable as kana (true), letters waiting for one; a kana
// without room is refused whole with its letters, and the user is told.
bool CellEditors::prepareRomaji(int col, QChar typed) {
  AdrEditReady = 0;
  const QString text = editor(col)->text();
  const auto romaji = editing::romajiTyped(text, text + typed, editing::columnRule(col), romajiAside_);
  romajiAside_ = romaji ? romaji->refusedLetters : QString();
  if (!romaji) return false;
  AdrEditText = romaji->text.text;
  AdrEditLen = romaji->text.caret;
  AdrEditReady = 1;
  tellRefused(col, romaji->notice);
  return romaji->kana;
}

void CellEditors::FuriganaBackSpaceLookup(const QString& before) {
  if (emptyOnBackSpace(Grid::name, before)) return;
  const QString left = editor(1)->text();
  if (left == before) return;  // nothing before the caret: nothing taken
  int32_t len = 0;
  AdrEditText.clear();
  RomajiToKana(left, len, AdrEditText);
  AdrEditReady = 0;  // the box's own text stands
  nameSearch();
}

void CellEditors::KanjiNameEnterLookup() {
  const int n = SplitToFields(editor(2)->text(), QStringLiteral(" "));
  TavimoBas.CellEditActive = 0;
  if (n == 0 && !field(0).isEmpty()) {
    w.lookUps().searchHeadKanji(1, field(0));
    PlaceKanjiNameGrid(1, field(0));
  } else if (n == 1 && !field(1).isEmpty()) {
    const QString family = field(0);
    w.lookUps().searchHeadKanji(2, field(1));
    PlaceKanjiNameGrid(1, family);
  }
}

// ---- The postal number ------------------------------------------------------------------------

// A digit (of the main keyboard or the keypad) goes at the end, with the "-"
// after the third digit as the number pad puts it, and the look-up lists the
// numbers beginning so; a digit that would spoil the number's shape is refused.
void CellEditors::PostNumDigitLookup(QChar typed) {
  AdrEditReady = 0;
  forms::TextBox* e = editor(3);
  const QString text = e->text();
  const int start = e->selStart(), end = start + e->selLength();
  if (end < text.size() || start < end) {
    // Typed over a selection or in front of other characters: the digit takes
    // the selection's place, and the number keeps its shape.
    if (!cp932::startsIn(QString(typed), cp932::kDigits)) return;
    const auto shaped = editing::asPostalNumber({text.left(start) + typed + text.mid(end), start + 1});
    if (!shaped) return;
    prepareText(shaped->text);
    AdrEditLen = shaped->caret;
    w.lookUps().setPostNum(shaped->text);
    PlacePostNumGrid();
    return;
  }
  const auto step = editing::postalKey(text, QString(typed));
  if (!step || !step->search) return;  // a digit only: the "-" types itself
  prepareText(step->text.text);
  w.lookUps().setPostNum(step->text.text);
  PlacePostNumGrid();
}

void CellEditors::PostNumBackSpaceLookup(const QString& before) {
  typedBackSpace(3, editing::LookUp::postal, before);
}

// ---- Address line 1 ---------------------------------------------------------------------------

void CellEditors::AddressKeyLookup(QChar typed) {
  AdrEditReady = 0;
  forms::TextBox* e = editor(4);
  const int c = std::clamp(e->selStart(), 0, int(e->text().size()));
  const QString text = e->text().left(c) + typed + e->text().mid(c);
  const bool letter = typed.unicode() < 128 && typed.isLetter();
  if (!letter) {
    // A character other than a letter ends the word typed before it: letters
    // of it that never became kana leave the whole word as it was typed.
    if (const auto typedBack = addressTyping.wordEnded(text, c + 1); typedBack && fits(4, typedBack->text)) {
      // Written at once (the key-up of a space applies nothing) and again at
      // the key-up of any other key.
      prepareText(typedBack->text);
      AdrEditLen = typedBack->caret;
      setEditor(4, AdrEditText, AdrEditLen);
      w.lookUps().showGrid(Grid::address, false);
    }
    return;
  }
  // Romaji, a word at a time: a word that is no romaji stays as typed.
  const editing::AddressTyping::Romaji romaji = addressTyping.letterTyped(text, c + 1);
  if (!fits(4, romaji.text.text)) return;
  AdrEditText = romaji.text.text;
  AdrEditLen = romaji.text.caret;
  AdrEditReady = 1;
  if (!romaji.kana) {
    if (romaji.text.text != text) w.lookUps().showGrid(Grid::address, false);
    return;
  }
  const QString t = AdrEditText;
  const int step = addressTyping.step;
  switch (addressTyping.typed(t)) {
    case editing::AddressTyping::Typed::none: return;  // after a floor: applied at key-up, no search
    case editing::AddressTyping::Typed::swallow:
      // The kana only repeats the reading of the confirmed part: it is swallowed.
      AdrEditText = addressTyping.fixedText;
      AdrEditLen = addressTyping.fixedLen;
      return;
    case editing::AddressTyping::Typed::search: break;
  }
  // After a prefecture the city's kana wait for the key-up's prepared text.
  if (step != 1) setEditor(4, t, AdrEditLen);
  w.lookUps().searchAddress(t);
  PlaceAddressGrid();
}

void CellEditors::AddressBackSpaceLookup(const QString& before) {
  typedBackSpace(4, editing::LookUp::addressCheck, before);
}

// A Backspace typed in the postal or the address editor, read at the key's
// release: the box took what was selected, else the character before the
// caret, and the look-up follows what it left; in an empty editor the
// look-up's grid closes.
void CellEditors::typedBackSpace(int col, editing::LookUp lookUp, const QString& before) {
  const bool postal = lookUp == editing::LookUp::postal;
  const QString t = before;
  const QString left = editor(col)->text();
  if (!t.isEmpty() && left == t) return;  // nothing before the caret: nothing taken
  using editing::BackSpaced;
  const BackSpaced what = t.isEmpty()      ? BackSpaced::wasEmpty
                          : left.isEmpty() ? BackSpaced::emptied
                                           : BackSpaced::left;
  const editing::TypedBackSpaceRow& row = editing::kCellTypedBackSpace;
  const editing::TypedBackSpace step = editing::typedBackSpace(row, lookUp, what, left);
  if (step.resetAddress) ResetAddressTypingState();
  if (step.hideGrid) {
    if (row.hidesAllGrids) HideSearchGrids();
    emptyOnBackSpace(lookupkit::gridOf(lookUp), t);
    return;
  }
  AdrEditReady = 0;  // the box's own text stands
  if (step.ask == editing::LookUp::none) return;
  w.lookUps().ask(step.ask, step.key);
  if (postal)
    PlacePostNumGrid();
  else
    PlaceAddressGrid();
}

void CellEditors::ResetAddressTypingState() { addressTyping.reset(TavimoBas.AdrSearchMethod); }

// ---- The keyboard's kana -------------------------------------------------------------------------

// The kana joins the end of the family part while the caret stands right after
// it (or the reading has no given part yet), else the end of the given part.
void CellEditors::SearchKanjiNameForCell(const QString& KeyChr) {
  forms::TextBox* e = editor(1);
  // Three parts or more: the key is dropped.
  const auto k = editing::readingKey({e->text(), e->selStart()}, KeyChr);
  if (!k || !fits(1, k->text.text)) return;
  w.lookUps().searchName(k->family, k->half);
  PlaceKanjiNameGrid(k->family ? 0 : 1, k->half);
  setEditor(1, k->text.text, k->text.caret);
}

void CellEditors::AddKanaToAddressCell(const QString& KeyChr) {
  const int c = CurrentCol;
  if (c < 4 || c > 6 || !isShown(c)) return;
  const QString s = editor(c)->text() + KeyChr;
  if (!fits(c, s)) return;
  setEditor(c, s, int(s.size()));
  if (c == 4) {
    w.lookUps().searchAddress(s);
    PlaceAddressGrid();
  }
}

// ---- The pick grids under the cell --------------------------------------------------------------

void CellEditors::placeUnderCell(Grid grid, double x) { w.lookUps().placeGrid(grid, {editedRow(), x}); }

// The open cell's row on the window: a list or calendar stands under it, or
// over it where there is no room below, and never lies over one of its cells.
QRectF CellEditors::editedRow() const {
  return {w.gridLeft(), w.gridTop() + w.rowPos(CurrentRow), w.gridRect().width(), w.rowHeight()};
}

void CellEditors::PlaceKanjiNameGrid(int Which, const QString& Text) {
  if (Which != 0 && Which != 1) return;
  double x = w.gridLeft() + w.colPos(CurrentCol);
  if (Which == 1) x += 100.0 * Text.size();
  placeUnderCell(Grid::name, x);
}

void CellEditors::PlacePostNumGrid() { placeUnderCell(Grid::postal, w.gridLeft() + w.colPos(CurrentCol)); }

void CellEditors::PlaceAddressGrid() { placeUnderCell(Grid::address, w.gridLeft() + w.colPos(CurrentCol)); }
