// What the cell editing uses of the window it edits in, named for what the
// editing does with it: the member grid's cells, rows and places, the editor
// boxes InpuTxt(1..22), the editors' delayed show, the keyboard's switches and
// place, the look-ups and calendars (by what it asks of them), the places it
// lays pick grids and calendars out by, and the window's cell history with its
// undo and redo keys. The list window implements it; the cell editing reaches
// the window through nothing else, so that its tests may give it a small host.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "lookupkit/LookUpKit.h"
#include "platform/forms/Control.h"

class Variant;
namespace forms {
class TextBox;
}  // namespace forms

class CellHost {
 public:
  virtual ~CellHost() = default;

  // ---- Colours of the grid's cells and editors (0xBBGGRR) ----------------------
  static constexpr int64_t InputColumnColor = 13761022;  // columns a look-up or calendar fills
  static constexpr int64_t WhiteColor = 16777215;

  // Whether a switch or flag held in a dynamic value equals n: a text when it is
  // n written out ("1"), any other value by number (empty counts as 0).
  static bool switchIs(const Variant& v, int n);

  // ---- The member grid (MemberGrid) -------------------------------------------------
  // Its rows, the title row 0 among them.
  virtual int gridRows() const = 0;
  virtual QString cellText(int row, int col) const = 0;
  // A cell written by the editing (the open editor's text stored, a look-up's
  // result): the list counts one more edit (EditCount, held at 32767); the
  // history takes it with the edit it belongs to (recordCells).
  virtual void writeCell(int row, int col, const QString& text) = 0;
  // One edit of a row stored: the cells it changed, each with its text before
  // the edit, go on the cell history as one step that one undo takes back.
  virtual void recordCells(int row, const std::vector<std::pair<int, QString>>& before) = 0;
  // The cell under the pointer at the grid's last press.
  virtual int pressedRow() const = 0;
  virtual int pressedCol() const = 0;
  // Places (twips): the grid on the window; a column's or a row's place inside
  // the grid and its size; the first row and column shown, and a sideways scroll.
  virtual QRectF gridRect() const = 0;
  virtual double colPos(int col) const = 0;
  virtual double rowPos(int row) const = 0;
  virtual double colWidth(int col) const = 0;
  virtual double cellHeight(int row) const = 0;
  virtual int topRow() const = 0;
  virtual int leftCol() const = 0;
  virtual void setLeftCol(int col) = 0;
  virtual void setTopRow(int row) = 0;
  // The row of the open editor scrolled back into sight (clear of the keys).
  virtual void keepEditedRowInSight() = 0;
  // The focus: whether the grid holds it; the grid takes it.
  virtual bool focusInGrid() const = 0;
  virtual void focusGrid() = 0;

  // ---- The editors and their delayed show ---------------------------------------------
  virtual forms::ControlArray<forms::TextBox>& editors() = 0;  // InpuTxt(1..22)
  // Timer1: one tick after `ms` milliseconds, until stopped.
  virtual void startShowTimer(int ms) = 0;
  virtual void stopShowTimer() = 0;

  // ---- The keyboard (KanaABCQuorinOCX1) --------------------------------------------------
  // The letter pad's switches, read afresh at every key: insert mode, its keys
  // (1 kana, 2 alphabet), katakana input.
  virtual bool padInsertMode() const = 0;
  virtual int padKeyType() const = 0;
  virtual bool padKataKana() const = 0;
  // Dragging the keyboard: its drag mode (1 automatic), its place, a new place.
  virtual void setKeyboardDragMode(int mode) = 0;
  virtual QPointF keyboardPos() const = 0;
  virtual void moveKeyboard(double left, double top) = 0;
  // Whether the focus is in a look-up, a calendar or the keyboard.
  virtual bool focusInHostedControl() const = 0;
  // Tells the user briefly what to do where no cell editor shows to tell it:
  // beside the keyboard's pads while they show, else beside the grid.
  virtual void tellWithoutCell(const QString& notice) = 0;

  // ---- The look-ups and calendars ---------------------------------------------------------
  virtual lookupkit::LookUps& lookUps() = 0;

  // ---- Places (twips) --------------------------------------------------------------
  virtual double gridLeft() const = 0;   // MemberGridLeft
  virtual double gridTop() const = 0;    // MemberGridTop
  virtual double rowHeight() const = 0;  // MemberRowHeight

  // ---- The cell history ---------------------------------------------------------------
  virtual void ReturnDataCmd_Click() = 0;
  virtual void AgainDataCmd_Click() = 0;
  // The undo and redo buttons and the keyboard's keys: with an edit of the open
  // editor not yet stored, undo is on (it stores and takes it back) and redo
  // off; otherwise each as the cell history offers a step.
  virtual void showUndoKeys(bool pendingEdit) = 0;
};
