/*
 * Keeps a fixed-size undo and redo history in module arrays reached through Slots. record pushes
 * entries in at slot 0, and takeUndo and takeRedo move the read position up and down. undoStep and
 * redoStep repeat those moves across entries marked joined, so one user action comes back as one
 * step. Steps nest by a depth counter, and only the outermost one decides whether its first entry
 * joins the newest. FieldSlots and CellSlots map the same Entry onto each window's arrays, and
 * each history is built once on first use.
 */
#include "editing/EditHistory.h"

#include <algorithm>

#include "core/TavimoBas.h"

namespace edithistory {

History::Step::Step(History& history, bool goesOn) : h_(history) {
  // Only the outermost Step sets whether its first entry joins the newest one; nested Steps leave
  // the flag as it stands.
  if (h_.depth_++ == 0) h_.stepStored_ = goesOn;
}

History::Step::~Step() { --h_.depth_; }

bool History::record(const Entry& entry, const QString& textAfter) {
  // The newest entry still in the history: the ones before the position were undone.
  const int undone = std::min(position(), slots_.size());
  // sameText skips an edit that left the text as it was. sameAsNewest skips an entry matching the
  // newest one still to undo in row, column and text, and never counts as a repeat when every slot
  // was undone.
  const bool repeat = repeat_ == Repeat::sameText ? entry.text == textAfter : [&] {
    if (undone >= slots_.size()) return false;
    const Entry newest = slots_.undo(undone);
    return newest.row == entry.row && newest.col == entry.col && newest.text == entry.text;
  }();
  // The count grows before the repeat check, so skipped calls count too, and it stops at size - 1.
  slots_.setCount(std::min(slots_.count() + 1, slots_.size() - 1));
  if (repeat) return false;
  // A repeat has returned by now, so it drops no redo history.
  dropUndone(undone);
  // Moves every entry one slot on, working down from the last slot; what slot size - 1 held is
  // lost.
  for (int i = slots_.size() - 1; i >= 1; --i) slots_.setUndo(i, slots_.undo(i - 1));
  Entry stored = entry;
  // An entry after an undo begins a step of its own: what it would join was undone.
  stored.joined = depth_ > 0 && stepStored_ && undone == 0;
  slots_.setUndo(0, stored);
  slots_.setPosition(0);
  // From here on, each later entry of the open step joins the one recorded before it.
  if (depth_ > 0) stepStored_ = true;
  ++stamp_;
  return true;
}

// The undone entries are the redo history: a new edit ends it, so that undo
// never walks back into a text the user took back. The entries below them
// move up to slot 0 and the redo slots are emptied.
void History::dropUndone(int undone) {
  if (undone <= 0) return;
  const int n = slots_.size();
  for (int i = 0; i < n; ++i)
    slots_.setUndo(i, i + undone < n ? slots_.undo(i + undone) : slots_.emptyUndo());
  for (int i = 0; i < n; ++i) slots_.setRedo(i, slots_.emptyRedo());
  slots_.setPosition(0);
}

int History::position() const { return std::clamp(slots_.position(), 0, slots_.size()); }

bool History::canUndo() const {
  const int p = position();
  // At size every slot was undone; an emptied slot holds the empty marker and ends the history.
  return p < slots_.size() && slots_.undo(p).text != kEmptySlot;
}

bool History::canRedo() const { return position() > 0; }

bool History::takeUndo(Entry& out) {
  if (!canUndo()) return false;
  const int p = position();
  out = slots_.undo(p);
  // The position counts entries undone, so it rises by one per entry, not per step.
  slots_.setPosition(p + 1);
  ++stamp_;
  return true;
}

bool History::undoStep(const std::function<QString(const Entry&)>& put) {
  Entry e;
  if (!takeUndo(e)) return false;
  for (;;) {
    const QString replaced = put(e);
    // The position already stands past e, so storeRedo keeps the replaced text in redo slot
    // position - 1, the one takeRedo reads back; row, column and caret are e's.
    storeRedo({replaced, e.row, e.col, e.caret});
    // Goes on to the older entry only while the one just undone was joined to it, so a step is
    // undone newest first, down to its unjoined first entry.
    if (!e.joined || !takeUndo(e)) return true;
  }
}

bool History::redoStep(const std::function<void(const Entry&)>& put) {
  Entry e;
  if (!takeRedo(e)) return false;
  put(e);
  // The undo entries of the step stay in their slots: the one above the
  // position tells whether the step goes on.
  while (position() > 0 && slots_.undo(position() - 1).joined && takeRedo(e)) put(e);
  return true;
}

void History::storeRedo(const Entry& replaced) {
  const int p = position();
  // At position 0 no undo was taken, so nothing is kept.
  if (p > 0) slots_.setRedo(p - 1, replaced);
}

bool History::takeRedo(Entry& out) {
  if (!canRedo()) return false;
  const int p = position();
  out = slots_.redo(p - 1);
  slots_.setPosition(p - 1);
  ++stamp_;
  return true;
}

void History::clear() {
  for (int i = 0; i < slots_.size(); ++i) {
    slots_.setUndo(i, slots_.emptyUndo());
    slots_.setRedo(i, slots_.emptyRedo());
  }
  slots_.setPosition(0);
  ++stamp_;
}

namespace {

// UndoText, UndoCaret, UndoFieldNo and their redo twins; UndoPtr, UndoCount.
class FieldSlots final : public Slots {
 public:
  int size() const override { return TavimoBas.UndoText.size(); }
  Entry undo(int i) const override {
    const auto& b = TavimoBas;
    // Field entries always read row 0; the column carries the field number, and the caret comes
    // back with them.
    return {b.UndoText[i].toString(), 0, b.UndoFieldNo[i].toInt16(), b.UndoCaret[i].toInt16(),
            b.UndoJoined[i]};
  }
  void setUndo(int i, const Entry& e) override {
    auto& b = TavimoBas;
    b.UndoText[i] = Variant(e.text);
    b.UndoCaret[i] = Variant(e.caret);
    b.UndoFieldNo[i] = Variant(e.col);
    b.UndoJoined[i] = e.joined;
  }
  Entry redo(int i) const override {
    const auto& b = TavimoBas;
    return {b.RedoText[i], 0, b.RedoFieldNo[i], b.RedoCaret[i]};
  }
  void setRedo(int i, const Entry& e) override {
    auto& b = TavimoBas;
    b.RedoText[i] = e.text;
    b.RedoCaret[i] = e.caret;
    b.RedoFieldNo[i] = e.col;
  }
  int position() const override { return TavimoBas.UndoPtr.toInt32(); }
  void setPosition(int p) override { TavimoBas.UndoPtr = Variant(p); }
  int count() const override { return TavimoBas.UndoCount; }
  void setCount(int n) override { TavimoBas.UndoCount = int16_t(n); }
  Entry emptyUndo() const override { return {kEmptySlot}; }
  Entry emptyRedo() const override { return {kEmptySlot}; }
};

// ListUndoText, ListUndoRow, ListUndoCol and their redo twins; ListUndoPtr, ListUndoCount.
class CellSlots final : public Slots {
 public:
  int size() const override { return TavimoBas.ListUndoText.size(); }
  Entry undo(int i) const override {
    const auto& b = TavimoBas;
    return {b.ListUndoText[i].toString(), b.ListUndoRow[i].toInt32(), b.ListUndoCol[i], 0,
            b.ListUndoJoined[i]};
  }
  void setUndo(int i, const Entry& e) override {
    auto& b = TavimoBas;
    b.ListUndoText[i] = Variant(e.text);
    // A row that fits int16 is stored as int16, a larger one as long.
    b.ListUndoRow[i] = e.row <= INT16_MAX ? Variant(int16_t(e.row)) : Variant::fromLong(e.row);
    b.ListUndoCol[i] = e.col;
    b.ListUndoJoined[i] = e.joined;
  }
  Entry redo(int i) const override {
    const auto& b = TavimoBas;
    return {b.ListRedoText[i], b.ListRedoRow[i].toInt32(), b.ListRedoCol[i]};
  }
  void setRedo(int i, const Entry& e) override {
    auto& b = TavimoBas;
    b.ListRedoText[i] = e.text;
    b.ListRedoRow[i] = Variant::fromLong(e.row);
    b.ListRedoCol[i] = e.col;
  }
  int position() const override { return TavimoBas.ListUndoPtr.toInt32(); }
  void setPosition(int p) override { TavimoBas.ListUndoPtr = Variant(p); }
  int count() const override { return TavimoBas.ListUndoCount; }
  void setCount(int n) override { TavimoBas.ListUndoCount = int16_t(n); }
  Entry emptyUndo() const override { return {kEmptySlot}; }
  // An emptied cell redo slot is a default Entry with an empty text, unlike the field history's
  // marker.
  Entry emptyRedo() const override { return {}; }
};

}  // namespace

History& fieldHistory() {
  static FieldSlots store;
  // Built on first call; the field history skips edits that left the text unchanged, and the cell
  // history skips entries matching its newest.
  static History history(store, Repeat::sameText);
  return history;
}

History& cellHistory() {
  static CellSlots store;
  static History history(store, Repeat::sameAsNewest);
  return history;
}

}  // namespace edithistory

void ClearInputHistory() { edithistory::fieldHistory().clear(); }
