// The single-kanji picker: given a reading in katakana it pops up a one-column
// grid of the kanji read so, and the kanji the user picks either replaces the
// text of its own entry box or, in host mode (VisibleText False), leaves as the
// event OutOneKanji for the host to insert into its own text.
//
// Built on the look-up grid design (common/LookUpGridControl.h); what differs:
// GridFont travels as text; setting OneKanjiKanaDB loads the whole dictionary
// into this instance (read on a worker thread while the host's window comes up,
// taken by the first search); GridTopOffset and GridLeftOffset are only stored (the grid
// moves to GridTopOffset at the next VisibleText True; GridLeftOffset is used by
// nothing); InGridFocus selects column 0; Space does not step rows; a list shows
// as many rows as it has kanji, at most 15.
//
// A search that finds nothing empties and hides the grid, so the kanji of an
// earlier reading are never left on offer, and an empty row is never picked.
#pragma once

#include "common/LookUpGridControl.h"
#include "controls/lookupdata/DataImage.h"
#include "controls/lookupdata/KanaKanjiTable.h"
#include "platform/automation/Variant.h"

class InsertKanjiCtl : public LookUpGridControl {
  Q_OBJECT
 public:
  explicit InsertKanjiCtl(QWidget* parent);

  // Published members.
  QString GridFontText();
  // A text that is no number fails with a type mismatch and changes nothing.
  void LetGridFontText(const Variant& value);
  QString OneKanjiKanaDB() const { return DictionaryPath; }
  void LetOneKanjiKanaDB(const QString& path);
  void LetStoredGridTopOffset(float twips);
  void LetStoredGridLeftOffset(float twips);
  // The flags take True (-1) and False (0); any other value changes nothing
  // (VisibleText still keeps the value for its get).
  Variant VisibleTextFlag() const { return VisibleTextSet; }
  void LetVisibleTextFlag(const Variant& value);
  void LetGridVisibleFlag(const Variant& value);
  // Fails (the grid cannot take the focus) while the grid is hidden, after the
  // selection display and the current cell have been set.
  void InGridFocusChecked();
  void SetInsertKanji(const QString& KeyChr);

  // This instance's dictionary (the load the last OneKanjiKanaDB started).
  const lookupdata::KanaKanjiTable& Dictionary();

 protected:
  void pickCurrentRow(PickBy by) override;
  void handFocusBack() override;

 private:
  void InputTxt_KeyDown(int& keyCode, int shift);
  void InputTxt_KeyUp(int& keyCode, int shift);
  void ClearAndHideGrid();

  forms::TextBox* InputTxt;
  flexgrid::FlexGrid* InsertNameGrid;
  flexgrid::FlexGrid* TempGrid;

  QString DictionaryPath;
  std::shared_ptr<const lookupdata::KanaKanjiTable> Table =
      std::make_shared<const lookupdata::KanaKanjiTable>();
  // The load a set of OneKanjiKanaDB starts on a worker thread; the first search
  // takes it (waiting only for what is not read yet).
  lookupdata::Ahead<std::shared_ptr<const lookupdata::KanaKanjiTable>> Loading;
  Variant VisibleTextSet = Variant(true);
};
