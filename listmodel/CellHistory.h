// The list window's cell history (TavimoBas.ListUndo*, ListRedo*): recording a
// cell's text, and emptying the history when the rows move under it.
#pragma once

#include <QString>

namespace cellhistory {

// Records (Data, Row, Col) as the newest undo entry, moving the older entries one
// slot up (the entry in slot 12 is lost) and setting the read position to 0. A
// repeat of the newest entry is not stored again. The recording count rises on
// every call, to at most 12. Returns true when an entry was stored.
bool record(int row, int col, const QString& data);

// Empties the cell history: every undo slot holds the empty mark, the redo slots
// are blank, the read position and the recording count are 0, as at start-up.
// The entries record grid positions, so the list empties them whenever members
// change rows (sort, insert, delete, put back).
void clear();

}  // namespace cellhistory
