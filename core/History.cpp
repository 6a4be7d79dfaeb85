/*
 * Carries out the list-cell undo and redo steps and empties the entry-field history, all on arrays
 * held in TavimoBas. Each list step first reads ListUndoPtr through readPosition. Undo reads at
 * that position and advances it, storing a redo leaves it in place, and taking a redo reads at it
 * and steps it back.
 */
#include "core/History.h"

#include "core/TavimoBas.h"

namespace {

// The cell history's read position; a position below 0 is brought back to 0 and
// reported as none.
bool readPosition(int32_t& p) {
  p = TavimoBas.ListUndoPtr.toInt32();
  if (p >= 0) return true;
  // A negative position is reset, but this call still reports none, so the caller does nothing
  // this time.
  TavimoBas.ListUndoPtr = Variant(0);
  return false;
}

}  // namespace

void ClearInputHistory() {
  auto& tb = TavimoBas;
  for (int i = 0; i < tb.UndoText.size(); ++i) {
    tb.UndoText[i] = Variant(kEmptySlot);
    tb.UndoCaret[i] = Variant(0);
    tb.UndoFieldNo[i] = Variant(0);
    tb.RedoText[i] = kEmptySlot;
    tb.RedoCaret[i] = 0;
    tb.RedoFieldNo[i] = 0;
  }
}

int32_t TakeListUndo(int32_t& Row, int16_t& Col, QString& Text) {
  auto& tb = TavimoBas;
  int32_t p = 0;
  if (!readPosition(p)) return 0;
  // Past the last slot: e.g. p = 13 sets the position to 12 and nothing is taken.
  if (p >= 13) {
    tb.ListUndoPtr = Variant(12);
    return 0;
  }
  Row = tb.ListUndoRow[p].toInt32();
  Col = tb.ListUndoCol[p];
  Text = tb.ListUndoText[p].toString();
  // The outputs already hold the empty slot's values.
  if (Text == kEmptySlot) return 0;  // the position stays where it was
  tb.ListUndoPtr = Variant(p + 1);
  return p + 1;
}

int32_t StoreListRedo(const Variant& Row, const Variant& Col, const Variant& Text) {
  auto& tb = TavimoBas;
  int32_t p = 0;
  if (!readPosition(p)) return 0;
  tb.ListRedoText[p] = Text.toString();
  tb.ListRedoRow[p] = Row;
  tb.ListRedoCol[p] = Col.toInt16();
  return 1;
}

int32_t TakeListRedo(int32_t& Row, int16_t& Col, QString& Text) {
  auto& tb = TavimoBas;
  int32_t p = 0;
  if (!readPosition(p)) return 0;
  Row = tb.ListRedoRow[p].toInt32();
  Col = tb.ListRedoCol[p];
  Text = tb.ListRedoText[p];
  // E.g. p = 1 takes slot 1 and leaves the position at 0; from p = 0 it drops to −1, which the
  // next read resets.
  tb.ListUndoPtr = Variant(p - 1);
  return p;
}
