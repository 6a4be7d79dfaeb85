// The undo and redo histories of the program, kept in the shared module
// TavimoBas: the entry window's one history of its sixteen fields (UndoText ...,
// 41 slots) and the list window's history of its grid cells (ListUndoText ...,
// 14 slots). One history class serves both over their own module arrays.
//
// An entry is a text and where it belongs: a grid cell (row, column), or an entry
// field (row 0, the field number as column) with the caret the field gets back.
// Undo slot 0 holds the newest entry; recording moves the others one slot on and
// the oldest drops out of the last slot. The read position (UndoPtr,
// ListUndoPtr) is the number of steps undone since the last entry was recorded:
// an undo takes the entry at the position and moves it on, keeping the text it
// replaced in the redo slot of that step; a redo takes that text back and moves
// the position back. A new entry first drops the entries that were undone (the
// redo history) and sets the position to 0, so what was undone before it can
// neither be redone nor come back by undo; the position never goes below 0.
//
// One user action may change several fields or cells (a postal number and the
// address its look-up wrote, a pick with everything it wrote): its entries
// are one step, each joined to the one recorded before it, and one undo (one
// redo) takes the whole step.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace edithistory {

struct Entry {
  QString text;
  int32_t row = 0;
  int16_t col = 0;
  int16_t caret = 0;
  bool joined = false;  // one step with the entry recorded before it
};

// When a record stores nothing.
enum class Repeat {
  sameText,      // the field history: the text did not change (before = after)
  sameAsNewest,  // the cell history: the entry repeats the newest one
};

// The module arrays one history lives in.
class Slots {
 public:
  virtual ~Slots() = default;
  virtual int size() const = 0;  // undo slots, and as many redo slots
  virtual Entry undo(int i) const = 0;
  virtual void setUndo(int i, const Entry& e) = 0;
  virtual Entry redo(int i) const = 0;
  virtual void setRedo(int i, const Entry& e) = 0;
  virtual int position() const = 0;
  virtual void setPosition(int p) = 0;
  // Calls of record since the program started, held at size() - 1.
  virtual int count() const = 0;
  virtual void setCount(int n) = 0;
  // What an emptied undo slot holds.
  virtual Entry emptyUndo() const = 0;
  virtual Entry emptyRedo() const = 0;
};

class History {
 public:
  History(Slots& store, Repeat repeat) : slots_(store), repeat_(repeat) {}

  // One user action: what the history records while a Step lasts is one step
  // (a Step opened inside another belongs to it). `goesOn`: the step goes on
  // the newest entry's (the second half of one action, as a pick's number
  // after its address); the caller knows the newest entry is that action's
  // (stamp()).
  class Step {
   public:
    explicit Step(History& history, bool goesOn = false);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    History& h_;
  };
  // Where the history stands: it changes with each entry stored, each undo and
  // redo and each clearing.
  int stamp() const { return stamp_; }

  // Records `entry` unless the repeat rule says it repeats (`textAfter` is the
  // field's text after the edit, for the field history). Every call counts.
  // True when an entry was stored.
  bool record(const Entry& entry, const QString& textAfter = {});
  // The next entry to undo: false when there is none (the position stays).
  bool takeUndo(Entry& out);
  // Keeps what the undo just taken replaced, for its redo.
  void storeRedo(const Entry& replaced);
  // The next entry to redo: false when there is none.
  bool takeRedo(Entry& out);
  // One step undone: each of its entries, the newest first, goes to `put`,
  // which writes it back and gives the text it replaced (kept for the redo).
  // False when there is nothing to undo.
  bool undoStep(const std::function<QString(const Entry&)>& put);
  // One step redone: each of its redo entries goes to `put`. False when there
  // is nothing to redo.
  bool redoStep(const std::function<void(const Entry&)>& put);
  bool canUndo() const;
  bool canRedo() const;
  // Every slot emptied and the position back to 0; the count stays.
  void clear();

 private:
  int position() const;
  void dropUndone(int undone);
  Slots& slots_;
  Repeat repeat_;
  int depth_ = 0;            // Steps open
  bool stepStored_ = false;  // the open step holds an entry: the next joins it
  int stamp_ = 0;
};

// The entry window's field history and the list window's cell history, over
// their TavimoBas arrays.
History& fieldHistory();
History& cellHistory();

}  // namespace edithistory

// Empties the entry window's field history (every text "////", carets and field
// numbers 0).
void ClearInputHistory();
