// The list window's cell editing: one editor box per grid column, InpuTxt(1..22)
// (box n edits column n; only 1-19 are ever opened), laid over the member grid's
// cell the user pressed and shown 10 ms later by the one-shot Timer1. The open
// editor's text goes into its cell when it is committed (by the next press, by
// every command of the list window) or left for the next or previous column
// (Enter, Tab, Shift+Tab). The list window's keyboard types into the open
// editor by each column's character rule; the name, postal-number and address
// look-ups open their pick grids under the cell while the user types, and their
// results, the single-kanji picker's kanji and the calendars' dates are written
// into the editor and the other cells of its row.
//
// Every change of a grid cell that this editing makes puts the cell's previous
// text on the list's cell undo history and counts as an edit of the list; keys
// change only the editor, whose text reaches the cell when it is committed.
// No text longer than its column takes, no ",", and no character outside its
// column's class ever enters a cell.
//
// The list window owns one CellEditors and forwards its controls' events here;
// the look-up kit reports the look-ups' and calendars' events through Sink. The
// editing reaches the window only through CellHost.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "editing/KanjiRun.h"
#include "editing/KeyRoutes.h"
#include "editing/TypingState.h"
#include "editing/WaysIn.h"
#include "lookupkit/LookUpKit.h"

class CellHost;
class QObject;
class QWidget;
namespace forms {
class TextBox;
}

class CellEditors : public lookupkit::Sink, public editing::KeyTarget, public editing::EditSite {
 public:
  explicit CellEditors(CellHost& window);
  ~CellEditors() override;

  // ---- Cell-editing state ------------------------------------------------------
  int CurrentCol = 0;            // column of the open editor, 0 before the first
  int16_t CurrentRow = 0;        // its grid row
  bool CellEditorShown = false;  // shown by the timer; a scroll moves it only then
  QString LastEnteredNameText;   // the name editor's text at its last Enter

  // Single-kanji insertion (keyboard insert mode): the cell of the last key,
  // and KanaRunStart, LastKanaCaret, KanjiInsertHead, KanjiInsertRest with the
  // cell and text the picker was filled from.
  int KanjiInsertRow = 0;
  int16_t KanjiInsertCol = 0;
  editing::KanjiRun kanjiRun;

  // The typing kept between keys; of address line 1, AdrStep, AdrFixedText,
  // AdrFixedLen and AdrFixedKana with the reading spelt on.
  editing::Typing typingState;
  editing::AddressTyping& addressTyping = typingState.address;

  // Dragging the keyboard.
  bool KeyDragReady = true;
  float KeyGrabX = 0;
  float KeyGrabY = 0;
  int16_t KeyDragKind = 0;

  // The state of the window's load: no editor, nothing placed.
  void reset();
  // Another member file in the grid: no look-up's result stands in its rows.
  void forgetRowResults();
  // Members changed rows: what was kept for a row without a member number
  // (known by its place) is no longer its.
  void rowsMoved();
  // What the user was last told of an edit a cell editor did not take whole.
  const QString& lastNotice() const { return lastNotice_; }
  // Whether an editor belongs to a cell (placed, shown or scrolled away).
  bool editorOpen() const { return open_; }
  // The editor a key goes into, by any way in: the one on show; an open
  // editor whose cell was scrolled out of view comes back into view with it,
  // and the key goes into it; with no cell open, the user is told to tap the
  // cell to type into, and the key goes nowhere (null).
  forms::TextBox* editorForKey();

  // ---- Opening, showing, committing, hiding ------------------------------------
  void MemberGrid_MouseDown(int Button, int Shift, float X, float Y);
  void MemberGrid_Click();
  void Timer1_Timer();
  void MemberGrid_Scroll();
  // Stores the open editor's text in its cell, for a command of the list
  // window that goes on at once: a date the row cannot hold (1950/2/30, a
  // month 13, a birthday after today) is not stored, and the user is told which
  // cell and that it kept its text.
  void CommitCellEdit();
  // Stores the open editor's text for a move the user makes to another cell:
  // a date the row cannot hold keeps the editor open over its cell with the
  // notice of the part at fault (false), to be mended or taken back with Esc.
  bool commitOrStay();
  void HideCellEditors();
  void HideSearchGrids();
  void InpuTxt_Click(int Index);
  void InpuTxt_MouseUp(int Index);
  void EditorStyle(int col);
  void EditorRect(int row, int col);
  void SetActiveText();

  // ---- Moving between columns ----------------------------------------------------
  void InpuTxt_KeyDown(int Index, int KeyCode, int Shift);
  void InpuTxt_KeyUp(int Index, int KeyCode, int Shift);
  void InpuTxt_LostFocus(int Index);
  // A change of the editor's text by the user (a key typed, a paste, an input
  // method's commit) goes through the sequence of its way (editing::userChange):
  // of what it put in, the characters the column's rule holds go in, up to its
  // limit; a change of which the column holds nothing leaves the text as it was.
  void InpuTxt_Change(int Index);
  void MoveCellEditorNext(int Col);
  void MoveCellEditorPrev(int Col);

  // ---- Character routines of the columns ------------------------------------------
  void AddFuriganaCellChr(const QString& KeyChr) { addCellChr(1, KeyChr); }
  void AddKanjiNameCellChr(const QString& KeyChr) { addCellChr(2, KeyChr); }
  void AddAddress1CellChr(const QString& KeyChr) { addCellChr(4, KeyChr); }
  void AddAddress2CellChr(const QString& KeyChr) { addCellChr(5, KeyChr); }
  void AddAddress3CellChr(const QString& KeyChr) { addCellChr(6, KeyChr); }
  void AddMailAddressCellChr(const QString& KeyChr) { addCellChr(7, KeyChr); }
  void AddRegYearCellChr(const QString& KeyChr) { addCellChr(8, KeyChr); }
  void AddRegMonthCellChr(const QString& KeyChr) { addCellChr(9, KeyChr); }
  void AddRegDayCellChr(const QString& KeyChr) { addCellChr(10, KeyChr); }
  void AddHomeTelNumCellChr(const QString& KeyChr) { addCellChr(11, KeyChr); }
  void AddJobTelNumCellChr(const QString& KeyChr) { addCellChr(12, KeyChr); }
  void AddFAXNumCellChr(const QString& KeyChr) { addCellChr(13, KeyChr); }
  void AddDMCellChr(const QString& KeyChr) { addCellChr(14, KeyChr); }
  void AddGenerationCellChr(const QString& KeyChr) { addCellChr(15, KeyChr); }
  void AddFastLateCellChr(const QString& KeyChr) { addCellChr(16, KeyChr); }
  void AddBarthYearCellChr(const QString& KeyChr) { addCellChr(17, KeyChr); }
  void AddBarthMonthCellChr(const QString& KeyChr) { addCellChr(18, KeyChr); }
  void AddBarthDayCellChr(const QString& KeyChr) { addCellChr(19, KeyChr); }

  // ---- The keyboard: number pad, letter pad, dragging --------------------------------
  void KanaABCQuorinOCX1_mnOutputChr(const QString& KeyChr);
  void KanaABCQuorinOCX1_mkOutputChr(const QString& KeyChr);
  void KanaABCQuorinOCX1_MouseMove();
  void KanaABCQuorinOCX1_PushIn();
  void KanaABCQuorinOCX1_PushOut();
  void KanaABCQuorinOCX1_DragOver(float X, float Y);
  void KanaABCQuorinOCX1_DragDrop(float X, float Y);
  void MemberGrid_DragDrop(float X, float Y);
  void BackSpaceCellText();
  void DeleteCellText();
  void ClearCellText();
  void RedoCellEdit();
  void UndoCellEdit();
  void SetFocusActiveCell();
  void RouteKanaToLookup(const QString& KeyChr);
  void InputKatakanaCellChr(const QString& KeyChr);
  void InputABCCellChr(const QString& KeyChr);

  // ---- Kana entry with single-kanji insertion ---------------------------------------
  void InputKanaToCell(const QString& KeyChr);
  double CalcInsertKanjiGridPos(const QString& Text);
  void PlaceInsertKanjiGrid();

  // ---- Look-up typing and the pick grids under the cell -------------------------------
  // (Keys, kana and romaji, Backspace and Delete go through the sequences of
  // every way in, editing/WaysIn.)
  void KanjiNameEnterLookup();
  void ResetAddressTypingState();
  void PlaceKanjiNameGrid(int Which, const QString& Text);
  void PlacePostNumGrid();
  void PlaceAddressGrid();

  // ---- Calendars -----------------------------------------------------------------------
  void PlaceRegCalendar(double CellLeft, double CellTop, double GridTop, double CellHeight);
  void PlaceBarthCalendar(double CellLeft, double CellTop, double GridTop, double CellHeight);

  // ---- Look-up and calendar results (lookupkit::Sink) -----------------------------------
  void nameResult(int firstOrSecond, const QString& kana, const QString& kanji) override;
  void nameGridFocus() override;
  void namePull() override;
  void postalAddress(const QString& postNum, const std::vector<lookupkit::Write>& writes,
                     bool picked) override;
  void postalPush() override;
  void postalPull() override;
  void postalGridFocus() override;
  void addressPush(int outStep) override;
  void addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) override;
  void addressPrefectureCity(const QString& prefecture, const QString& city,
                             const QString& kanaCity) override;
  void addressTaken(int step, const std::vector<lookupkit::Write>& writes, const QString& reading,
                    bool picked = false) override;
  void addressGridFocus() override;
  void addressPull() override;
  void addressMouseMove() override;
  void kanjiPicked(const QString& kanji) override;
  void kanjiPush() override;
  void kanjiGridFocus() override;
  void joinDatePicked(const QString& date) override;
  void birthDatePicked(const QString& date) override;
  void calendarMouseMove() override;

  // ---- editing::KeyTarget: what a key of the number pad does ----------------------
  void hideGrids() override { HideSearchGrids(); }
  void backSpace() override { BackSpaceCellText(); }
  void deleteChr() override { DeleteCellText(); }
  void clear() override { ClearCellText(); }
  void redo() override { RedoCellEdit(); }
  void undo() override { UndoCellEdit(); }
  // A text key by its route, into the open editor while it shows.
  void route(editing::Route route, const QString& text) override;

  // ---- editing::EditSite: the editors and look-ups the sequences of every way in use
  editing::TextCaret boxText(int col) const override;
  editing::TextSpan selected(int col) const override;
  const editing::CharRule& rule(int col) const override;
  void put(int col, const editing::TextCaret& next) override { setEditor(col, next.text, next.caret); }
  void putBack(int col, const QString& text) override { putResult({col, text, false, false, false}); }
  bool writeResult(const editing::ResultWrite& write) override { return putResult(write); }
  // Keys change only the editor: the cell's history takes the edit when the
  // editor is committed.
  void recordEdit(int, const QString&, const QString&) override {}
  void tell(int col, const QString& notice) override { tellRefused(col, notice); }
  bool followsTyping(int col) const override;
  void searchName(bool family, const QString& half) override;
  void searchPostNum(const QString& number) override;
  std::optional<bool> knowsPostNum(const QString& number) const override;
  std::optional<editing::PostalLines> postalLines(const QString& number) const override;
  void searchAddress(const QString& text) override;
  editing::Typing& typing() override { return typingState; }
  void ask(editing::LookUp lookUp, const QString& key) override;
  void closeList(int col) override;
  bool kanaKeysSearch() const override;

 private:
  class InsertCell;
  enum class Placing { press, next, prev };
  forms::TextBox* editor(int col) const;
  // The editor of `col` open on its cell and shown.
  bool isShown(int col) const;
  // The text of column `col` of CurrentRow: the open editor's while it is on
  // that column, else the cell's.
  QString rowText(int col) const;
  // Lays the editor of column c over (r, c), loaded from the cell and hidden,
  // and starts the delayed show; every pick grid and calendar is hidden first
  // and a running kanji insertion ends.
  void placeEditor(int r, int c, Placing how);
  void scrollToShow(int c, Placing how);
  void startDelayedShow();
  // The one store routine: the editor's text into its cell of CurrentRow, the
  // cell's previous text on the undo history, the edit counted. Unchanged text
  // stores nothing, and a date the row cannot hold is not stored: the notice
  // of its fault is returned (empty when stored or nothing to store).
  QString storeEditor(int col);
  // Whether `now` may replace `before` in column col: no ",", within the
  // column's length, a postal number's shape; a text that was already outside
  // them may be edited as long as the edit adds no fault of its own.
  static bool storable(int col, const QString& before, const QString& now);
  // Writes the editor's text and caret without taking it for the user's edit.
  void setEditor(int col, const QString& text, int caret);
  void offerUndo();
  // A result for its column of CurrentRow: into the open editor of that cell
  // (caret at the end, focus), otherwise into the cell, which the history takes
  // with the edit of the row. A text the column cannot take is not written; a
  // write that keeps typing goes only into an empty place or over the previous
  // result's text (editing::ResultMemory).
  bool putResult(const editing::ResultWrite& write);
  bool putResult(int col, const QString& text) { return putResult({col, text}); }
  void addCellChr(int col, const QString& KeyChr);
  // A text key of a pad, routed by the keyboard's mode and the open column.
  void typeKey(editing::InputMode mode, const QString& KeyChr);
  editing::Switches switches() const;
  // Esc with no list shown: the edit is cancelled.
  void cancelEdit(int col);
  void confirmAddress(const QString& text, const QString& kana, int step);
  void placeUnderCell(lookupkit::Grid grid, double x);
  QRectF editedRow() const;
  void placeCalendar(lookupkit::Calendar cal, double CellLeft, double CellTop, double GridTop,
                     double CellHeight);
  void endKanjiInsertion();
  void leaveEditor(int Index, bool byTab);
  // The notice of the date the row would hold with `text` in date column
  // `col` (8-10 the join date, 17-19 the birthday), if it cannot be; empty
  // when it can, and for every other column.
  QString dateRefusal(int col, const QString& text) const;
  // The rest of a commit: the editor hidden and no longer its cell's.
  void closeCommitted();
  // The editor of `col` stays open and focused, its notice told under it.
  void stayWithRefusal(int col, const QString& notice);
  // Tells in a message that the editor's text of `col` was not stored and why.
  void tellLeftOut(int col, const QString& notice);
  // The row's age decade and half (columns 15, 16) from a birthday.
  void followBirthday(const QString& year, const QString& month, const QString& day);
  // Tells the user briefly, beside the editor, what it did not take (nothing for
  // an empty notice); no box to answer.
  void tellRefused(int col, const QString& notice);

  CellHost& w;
  bool tabbed_ = false;               // Tab took the focus from the editor
  std::unique_ptr<QObject> tabKeys_;  // Tab and Shift+Tab set the direction of the move
  bool open_ = false;                 // an editor belongs to (CurrentRow, CurrentCol)
  bool showPending_ = false;          // placed or refreshed, to be shown by Timer1
  int writing_ = 0;                   // the editing itself is writing an editor's text
  QString lastText_;                  // the open editor's last text that held to its column
  QString loadedText_;                // the open editor's text when it was laid over its cell
  // The texts that cells of CurrentRow held before the open editor's edit
  // changed them (a look-up's result, the editor's text stored), by column:
  // the history takes them as one step when the edit is stored.
  std::map<int, QString> editCells_;
  void recordEditCells();
  // What the look-ups wrote into a row's cells (editing::ResultMemory) and the
  // postal guess, kept for each row by rowKey while the row is left, as the
  // entry window keeps them for its boxes; the open row's are typingState's,
  // and as they stood when its editor was placed (for Esc).
  struct RowResults {
    editing::ResultMemory results;
    editing::PostalGuess postal;
  };
  std::map<QString, RowResults> rowResults_;
  RowResults editStart_;
  QString rowKey(int row) const;
  void keepRowResults();
  void takeRowResults(int row);
  QString lastNotice_;
  // What of the user's the pick under way replaced in the row (told together).
  std::vector<editing::PickReplaced> pickReplaced_;
  // The caret and selection of the open editor as it last lost the focus,
  // given back as a scroll brings it back into view or gives it the focus
  // back from the grid (a tap on a scroll bar), its cell and text as they
  // were.
  struct KeptSelection {
    int row = 0, col = 0;
    QString text;
    int caret = 0, start = -1, length = 0;
  };
  std::optional<KeptSelection> keptSelection_;
  void keepSelection(forms::TextBox& e);
  void restoreSelection(forms::TextBox& e);
};
