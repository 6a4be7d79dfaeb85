// The list window's keyboard on the open cell editor: the number pad and its
// function buttons, the letter pad by its mode, each column's character rule,
// and dragging the keyboard to another place on the window.
#include "core/TavimoBas.h"
#include "editing/CharRule.h"
#include "editing/Tables.h"
#include "listediting/CellEditors.h"
#include "listediting/CellHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Controls.h"
#include "platform/text/KeyWords.h"

using editing::Command;
using editing::InputMode;
using editing::Route;

editing::Switches CellEditors::switches() const {
  return {CellHost::switchIs(TavimoBas.NameAutoInput, 1), TavimoBas.AddressAutoInput == 1};
}

// ---- Character routines ---------------------------------------------------------------------

// A key of the open column's character routine, as the keyboard's key is.
void CellEditors::addCellChr(int col, const QString& KeyChr) {
  if (isShown(col) && col == CurrentCol) editing::keyOnScreen(*this, col, Route::rule, KeyChr);
}

// ---- The number pad -------------------------------------------------------------------------

void CellEditors::KanaABCQuorinOCX1_mnOutputChr(const QString& KeyChr) {
  // Undo and redo act on the list; every other key on the open cell.
  using keywords::Command;
  const Command command = keywords::commandOf(KeyChr);
  if (!KeyChr.isEmpty() && command != Command::undo && command != Command::redo && !editorForKey()) return;
  if (!KeyChr.isEmpty()) {
    TavimoBas.CellEditActive = 1;
    editing::dispatchKey(
        editing::readKey(editing::listNumberPadMap(), InputMode::numberPad, CurrentCol, KeyChr, switches()),
        *this);
  }
  SetFocusActiveCell();
  TavimoBas.CellEditActive = 0;
}

void CellEditors::BackSpaceCellText() {
  if (isShown(CurrentCol)) editing::backSpaceOnScreen(*this, CurrentCol);
}

void CellEditors::DeleteCellText() {
  if (isShown(CurrentCol)) editing::deleteOnScreen(*this, CurrentCol);
}

// Only the editor the user sees is emptied: a hidden one would be committed
// empty into a cell out of sight. The cell's look-up then follows what is
// typed into it afresh, whatever was picked before.
void CellEditors::ClearCellText() {
  if (isShown(CurrentCol)) editing::clearOnScreen(*this, CurrentCol);
}

void CellEditors::RedoCellEdit() { w.AgainDataCmd_Click(); }
void CellEditors::UndoCellEdit() { w.ReturnDataCmd_Click(); }

void CellEditors::SetFocusActiveCell() {
  if (isShown(CurrentCol)) editor(CurrentCol)->setFocus();
}

// ---- The letter pad ---------------------------------------------------------------------------

void CellEditors::KanaABCQuorinOCX1_mkOutputChr(const QString& KeyChr) {
  if (KeyChr.isEmpty()) {
    SetFocusActiveCell();
    return;
  }
  if (!editorForKey()) return;
  TavimoBas.CellEditActive = 0;
  // The keyboard's three switches, read afresh at every key.
  const InputMode mode = editing::letterPadMode(w.padInsertMode(), w.padKeyType(), w.padKataKana());
  switch (mode) {
    case InputMode::insert: typeKey(mode, KeyChr); break;
    case InputMode::kana: RouteKanaToLookup(KeyChr); break;
    case InputMode::katakana: InputKatakanaCellChr(KeyChr); break;
    case InputMode::alphabet: InputABCCellChr(KeyChr); break;
    default: break;
  }
  SetFocusActiveCell();
}

void CellEditors::RouteKanaToLookup(const QString& KeyChr) { typeKey(InputMode::kana, KeyChr); }

void CellEditors::InputKatakanaCellChr(const QString& KeyChr) {
  typeKey(InputMode::katakana, KeyChr);
  SetFocusActiveCell();
}

void CellEditors::InputABCCellChr(const QString& KeyChr) {
  typeKey(InputMode::alphabet, KeyChr);
  SetFocusActiveCell();
}

void CellEditors::typeKey(InputMode mode, const QString& KeyChr) {
  const editing::KeyStep step =
      editing::readKey(editing::listLetterPadMap(), mode, CurrentCol, KeyChr, switches());
  // The letter pad sends no command words; a key reading as one types nothing.
  if (step.command == Command::none) editing::dispatchKey(step, *this);
}

void CellEditors::route(Route route, const QString& text) {
  if (!isShown(CurrentCol)) return;
  if (route == Route::insertKanji)
    InputKanaToCell(text);
  else
    editing::keyOnScreen(*this, CurrentCol, route, text);
}

// ---- Moving the keyboard ------------------------------------------------------------------------

void CellEditors::KanaABCQuorinOCX1_MouseMove() { TavimoBas.CellEditActive = 0; }

void CellEditors::KanaABCQuorinOCX1_PushIn() { w.setKeyboardDragMode(1); }

void CellEditors::KanaABCQuorinOCX1_PushOut() { w.setKeyboardDragMode(0); }

void CellEditors::KanaABCQuorinOCX1_DragOver(float X, float Y) {
  if (!KeyDragReady) return;
  KeyGrabX = X;
  KeyGrabY = Y;
  KeyDragKind = 1;
  KeyDragReady = false;
}

void CellEditors::KanaABCQuorinOCX1_DragDrop(float X, float Y) {
  const QPointF at = w.keyboardPos();
  w.moveKeyboard(at.x() - (KeyGrabX - X), at.y() - (KeyGrabY - Y));
  KeyDragReady = true;
}

void CellEditors::MemberGrid_DragDrop(float X, float Y) {
  if (KeyDragKind != 1) return;
  const QRectF g = w.gridRect();
  w.moveKeyboard(g.left() + X - KeyGrabX, g.top() + Y - KeyGrabY);
  KeyDragReady = true;
}
