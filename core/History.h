// The undo and redo stores of the entry fields and of the list cells, kept in
// TavimoBas. A slot whose text is "////" (kEmptySlot) holds no entry; slot 0 is the
// newest. The list-cell stores share one read position, ListUndoPtr: after k undo
// steps since the last recording it is k, and redo slot k holds the text the cell
// had before the k-th undo.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/automation/Variant.h"

// Empties the entry-field history: every undo and redo text "////", carets and
// field numbers 0. UndoPtr and UndoCount keep their values.
void ClearInputHistory();

// Takes the cell-undo entry at the read position and advances it. Returns the new
// read position (1-13), or 0 when there is nothing to undo (the position is then
// brought back into range and the outputs are set only if an empty slot was read).
int32_t TakeListUndo(int32_t& Row, int16_t& Col, QString& Text);

// Stores the redo entry at the read position; 1 when stored, 0 when the position
// was below 0 (it becomes 0).
int32_t StoreListRedo(const Variant& Row, const Variant& Col, const Variant& Text);

// Takes the redo entry at the read position and steps it back. Returns the
// position the entry was taken from (1-13), 0 when there is nothing to redo.
int32_t TakeListRedo(int32_t& Row, int16_t& Col, QString& Text);
