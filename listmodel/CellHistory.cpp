/*
 * Keeps the list's cell history in TavimoBas: record pushes a new entry into slot 0 unless it
 * repeats slot 0, and clear resets every slot and counter.
 */
#include "listmodel/CellHistory.h"

#include "core/TavimoBas.h"

namespace cellhistory {

namespace {
constexpr int kLastUndoSlot = 12;
constexpr int16_t kMaxCount = 12;
}  // namespace

bool record(int row, int col, const QString& data) {
  auto& b = TavimoBas;
  const bool repeat =
      row == b.ListUndoRow[0].toInt32() && col == b.ListUndoCol[0] && data == b.ListUndoText[0].toString();
  if (!repeat) {
    // Walks down from slot 12 so each slot is copied before it is overwritten; walking up would
    // copy slot 0 into every slot.
    for (int i = kLastUndoSlot; i >= 1; --i) {
      b.ListUndoText[i] = b.ListUndoText[i - 1];
      b.ListUndoRow[i] = b.ListUndoRow[i - 1];
      b.ListUndoCol[i] = b.ListUndoCol[i - 1];
    }
    b.ListUndoText[0] = Variant(data);
    // A row above 32767 is stored as a long Variant, so row 40000 keeps its value.
    b.ListUndoRow[0] = row <= INT16_MAX ? Variant(static_cast<int16_t>(row)) : Variant::fromLong(row);
    b.ListUndoCol[0] = static_cast<int16_t>(col);
    b.ListUndoPtr = Variant(int16_t(0));
  }
  if (b.ListUndoCount < kMaxCount) ++b.ListUndoCount;
  return !repeat;
}

void clear() {
  auto& b = TavimoBas;
  b.ListUndoText.fill(Variant(kEmptySlot));
  b.ListUndoRow.clear();
  b.ListUndoCol.clear();
  b.ListRedoText.clear();
  b.ListRedoRow.clear();
  b.ListRedoCol.clear();
  b.ListUndoPtr = Variant(int16_t(0));
  b.ListUndoCount = 0;
}

}  // namespace cellhistory
