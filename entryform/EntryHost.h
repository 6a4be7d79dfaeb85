// What the field editing uses of the entry window: the sixteen boxes, the
// look-ups and calendars (by what it asks of them), the large-key keyboard's
// switches and both keyboards' undo and redo keys, the window's inner size the
// calendars are kept within, and the member's choices it sets from a birthday
// (the age decade and its half) and from a click into the mail (the alphabet
// keys). The entry window implements it; the field editing reaches the window
// through nothing else, so that its tests may give it a small host of their own.
#pragma once

#include <array>

#include "lookupkit/LookUpKit.h"

namespace forms {
class TextBox;
}

class EntryHost {
 public:
  virtual ~EntryHost() = default;

  // The boxes of fields 1-16, in field order.
  virtual const std::array<forms::TextBox*, 16>& entryBoxes() const = 0;
  // The look-ups and calendars.
  virtual lookupkit::LookUps& lookUps() = 0;

  // The large-key keyboard's switches, read afresh at every key: insert mode
  // ("漢字挿入"), katakana input, and its keys (1 kana, 2 alphabet).
  virtual bool insertMode() const = 0;
  virtual bool kataKanaInput() const = 0;
  virtual int displayKeyType() const = 0;
  // The undo (戻す) and redo (前へ) keys of both keyboards on or off.
  virtual void setUndoKeys(bool undo, bool redo) = 0;

  // The age decade's list index (GenerationCmb) and its half's labels; the
  // list index shown, and the half whose label is lit (0 when neither is).
  virtual void showAgeDecade(int listIndex) = 0;
  virtual int shownAgeDecade() const = 0;
  virtual int shownAgeHalf() const = 0;
  // Lights the label of half 1 or 2 (as a click on it does); 0 lights neither,
  // FastLateSts back at 1 as a cleared screen has it.
  virtual void showAgeHalf(int half) = 0;
  virtual void FastRbn_Click() = 0;
  virtual void LateRbn_Click() = 0;
  // The keyboard's alphabet keys and their label.
  virtual void ABCKeyLbl_Click() = 0;
};
