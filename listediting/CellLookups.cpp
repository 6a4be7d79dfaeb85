// Look-up typing in the cell editors: the editors and look-ups the sequences of
// every way in use (romaji, kana and digits searched as they come, whatever
// way they come), Enter in the name editor listing
// spellings by their first kanji, and the pick grids placed at the cell: under
// its row, or over it where there is no room below.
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

// ---- The sequences of every way in -------------------------------------------------------------

editing::TextCaret CellEditors::boxText(int col) const {
  if (col != CurrentCol) {
    const QString cell =
        CurrentRow >= 1 && CurrentRow < w.gridRows() ? w.cellText(CurrentRow, col) : QString();
    return {cell, int(cell.size())};
  }
  forms::TextBox* e = editor(col);
  return e ? editing::TextCaret{e->text(), e->selStart()} : editing::TextCaret{};
}

editing::TextSpan CellEditors::selected(int col) const {
  forms::TextBox* e = col == CurrentCol ? editor(col) : nullptr;
  return e ? editing::TextSpan{e->selStart(), e->selLength()} : editing::TextSpan{boxText(col).caret, 0};
}

const editing::CharRule& CellEditors::rule(int col) const { return editing::columnRule(col); }

// The name look-up follows the reading while 名前自動入力 is on; the address
// look-up follows line 1 while 住所自動入力 is on and the keyboard's kanji
// insertion and 「カナ入力」 are off (with 「カナ入力」 on, what is typed stays
// as it is).
bool CellEditors::followsTyping(int col) const {
  const auto& B = TavimoBas;
  if (col == 1) return CellHost::switchIs(B.NameAutoInput, 1);
  if (col == 4) return B.AddressAutoInput == 1 && kanaKeysSearch();
  return true;
}

// The family names stand under the cell, the given names beside the family part.
void CellEditors::searchName(bool family, const QString& half) {
  TavimoBas.CellEditActive = 0;
  w.lookUps().searchName(family, half);
  if (family) {
    PlaceKanjiNameGrid(0, QString());
  } else {
    SplitToFields(editor(1)->text(), QStringLiteral(" "));
    PlaceKanjiNameGrid(1, field(0));
  }
}

void CellEditors::searchPostNum(const QString& number) {
  w.lookUps().setPostNum(number);
  PlacePostNumGrid();
}

std::optional<bool> CellEditors::knowsPostNum(const QString& number) const {
  return w.lookUps().knowsPostNum(number);
}

std::optional<editing::PostalLines> CellEditors::postalLines(const QString& number) const {
  return w.lookUps().postalLines(number);
}

void CellEditors::ask(editing::LookUp lookUp, const QString& key) {
  w.lookUps().ask(lookUp, key);
  if (lookUp == editing::LookUp::postal)
    PlacePostNumGrid();
  else if (lookUp != editing::LookUp::none)
    PlaceAddressGrid();
}

void CellEditors::closeList(int col) { w.lookUps().showGrid(lookupkit::gridOfBox(col), false); }

bool CellEditors::kanaKeysSearch() const { return !w.padInsertMode() && !w.padKataKana(); }

void CellEditors::searchAddress(const QString& text) {
  w.lookUps().searchAddress(text);
  PlaceAddressGrid();
}

// ---- The reading --------------------------------------------------------------------------------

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

// ---- The postal number and address line 1 -------------------------------------------------------

void CellEditors::ResetAddressTypingState() { addressTyping.reset(TavimoBas.AdrSearchMethod); }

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
