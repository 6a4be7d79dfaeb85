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
  QString gridFontText();
  // A text that is no number fails with a type mismatch and changes nothing.
  void letGridFontText(const Variant& value);
  QString OneKanjiKanaDB() const { return DictionaryPath; }
  void LetOneKanjiKanaDB(const QString& path);
  void letStoredGridTopOffset(float twips);
  void letStoredGridLeftOffset(float twips);
  // The flags take True (-1) and False (0); any other value changes nothing
  // (VisibleText still keeps the value for its get).
  Variant visibleTextFlag() const { return VisibleTextSet; }
  void letVisibleTextFlag(const Variant& value);
  void letGridVisibleFlag(const Variant& value);
  // Fails (the grid cannot take the focus) while the grid is hidden, after the
  // selection display and the current cell have been set.
  void inGridFocusChecked();
  void SetInsertKanji(const QString& KeyChr);

  // This instance's dictionary (the load the last OneKanjiKanaDB started).
  const lookupdata::KanaKanjiTable& dictionary();

 protected:
  void pickCurrentRow(PickBy by) override;
  void handFocusBack() override;

 private:
  void InputTxt_KeyDown(int& keyCode, int shift);
  void InputTxt_KeyUp(int& keyCode, int shift);
  void clearAndHideGrid();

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
