// What the cell editing uses of the window it edits in: the member grid, the
// editor boxes InpuTxt(1..22), the editors' delayed-show timer, the keyboard,
// the look-ups and calendars, the places it lays pick grids and calendars out
// by, and the window's cell undo history with its buttons. The list window
// implements it; the cell editing reaches the window through nothing else.
#pragma once

#include <QString>
#include <cstdint>

#include "lookupkit/LookUpKit.h"
#include "platform/forms/Control.h"

class Variant;
namespace flexgrid {
class FlexGrid;
}
namespace forms {
class TextBox;
class Timer;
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

  // ---- The controls ------------------------------------------------------------
  virtual flexgrid::FlexGrid* grid() const = 0;                 // MemberGrid
  virtual forms::ControlArray<forms::TextBox>& editors() = 0;   // InpuTxt(1..22)
  virtual forms::Timer* showTimer() const = 0;                  // Timer1
  virtual automation::ControlSite* keyboard() const = 0;        // KanaABCQuorinOCX1
  virtual const lookupkit::Sites& sites() const = 0;            // the look-ups and calendars
  virtual lookupkit::LookUpKit* kit() const = 0;                // the same, with their roles

  // ---- Places (twips) --------------------------------------------------------------
  virtual double gridLeft() const = 0;        // MemberGridLeft
  virtual double gridTop() const = 0;         // MemberGridTop
  virtual double rowHeight() const = 0;       // MemberRowHeight
  virtual double listFormHeight() const = 0;  // ListFormHeight
  virtual double windowWidth() const = 0;
  virtual double windowHeight() const = 0;

  // ---- The cell history and the list's edits ---------------------------------------
  // A cell's text before a change, on the cell undo history; the list is changed.
  virtual void RecordBeforeData2(int Row1, int Col1, const QString& Data) = 0;
  // One more edit of the list (EditCount, held at 32767).
  virtual void countEdit() = 0;
  virtual void ReturnDataCmd_Click() = 0;
  virtual void AgainDataCmd_Click() = 0;
  // The undo and redo buttons and the keyboard's keys on or off.
  virtual void setUndoEnabled(bool enabled) = 0;
  virtual void setRedoEnabled(bool enabled) = 0;
};
