// The list window "一覧表示": its grid MemberGrid is the store of all members.
// Loaded once by the entry window's first activation, closed only by hiding,
// unloaded when the program quits. Reached by name: forms::window<ShowListFrm>().
//
// Grid rows: row 0 the column titles; a row is a member when its reading
// (column 1) is not empty. Columns 1-20 carry the member record (element k in
// column k + 1); the member number (番号, the input order) is kept in column 22
// and shown in the number column 0 (listmodel/MemberNumber.h).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QKeyEvent>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "listediting/CellHost.h"
#include "listmodel/MemberNumber.h"
#include "lookupkit/LookUpKit.h"
#include "platform/automation/ControlSite.h"
#include "platform/automation/Variant.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ThreeD.h"
#include "platform/forms/Timer.h"

class CellEditors;

class ShowListFrm : public forms::Form, public CellHost {
  Q_OBJECT

 public:
  ShowListFrm();
  ~ShowListFrm() override;

  // ---- Colours of the grid's cells (0xBBGGRR; InputColumnColor and WhiteColor
  // are CellHost's) ---------------------------------------------------------------
  static constexpr int64_t ClickedRowColor = 14928072;  // the row chosen in the number column
  static constexpr int64_t SearchHitColor = 15323601;   // the row of the last search hit
  static constexpr int64_t WindowColor = 0xFDAEE1;  // the window, its frame and switches, the method labels

  // ---- Operations the entry window calls -------------------------------------
  // Reads CurrentFileName into the grid (a missing file is created empty, an
  // unusable path falls back to "\BackUpDB\Sample1.csv"); row 0 is left empty
  // for SetGridHeader.
  void LoadMemberData();
  // Writes every member row to file_1 through a temporary file; false (after a
  // message box) when the file could not be written, the old file then untouched;
  // false, with nothing written, when rows without a reading hold something and
  // the user does not say to leave them out, and when members hold characters
  // the file cannot store and the user answers No to saving them as '?'.
  bool SaveMemberData(const QString& file_1);
  // The member file that SaveMemberData would write for the grid as it stands.
  QByteArray memberFileBytes() const;
  // Whether the list differs from the member file it read or last saved: it
  // would write another file, or its rows without a reading (which no save
  // writes) hold other texts than then. Read first from the grid's count of
  // text changes, so that a list nothing was done to is answered at once
  // however long it is; only a list whose texts were touched is compared with
  // that file.
  bool listChangedSinceSaved() const;
  // Members' cells holding characters a member file cannot store ("row field「text」").
  QStringList unsavableCells(int limit, int* total = nullptr) const;
  // Rows that hold something a member file keeps but have no reading, which a
  // save leaves out ("番号 N：field「text」、..."); empty rows are not among them.
  QStringList rowsWithoutReading(int limit, int* total = nullptr) const;
  // The save command with the save dialog.
  void SaveDataCmd_Click();
  // Asks "変更を保存しますか？" and saves on OK.
  void SaveData();
  // Titles and widths of the columns.
  void SetGridHeader();
  // Sets each flag to 1 when a member has the same reading, name, address lines
  // 1-2 or home telephone as MemberData, else 0.
  void CheckStoreData(int16_t& chk1, int16_t& chk2, int16_t& chk3, int16_t& chk4);
  // Writes MemberData elements 0-19 into row Index1 and appends a numbered spare
  // row. Never overwrites a member: false (after a message box) when row Index1
  // holds one or lies outside the counter's range; the caller then must not
  // count the registration.
  bool AddNewMember(const Variant& Index1);
  // Writes MemberData elements 0-19 back into row ModifyRowNum.
  void SetDataToGrid();
  // Applies address search method Index + 1 (0-3) without asking.
  void SettingAdrSearchMethod2(const Variant& Index);
  // The user's choice of method label Index, passed on to the entry window.
  void SettingAdrSearchMethod1(const Variant& Index);

  // ---- Painting (cell by cell through the current cell) ----------------------
  void PaintNewRow(int TargetRow);
  void PaintClickedRow(int NewRow, int PrevRow, int PaintMode, int RowCount);
  void PaintGridColor(int StartRow, int EndRow);
  // The normal colours of one row: white, then the input columns.
  void paintNormalRow(int row);
  // Whether grid column c is an input column under the switches as they are now.
  static bool isInputColumn(int c);

  // ---- The cell editors (listediting/CellEditors) -------------------------------
  // Stores the open editor's text in its cell (placed, shown or scrolled away).
  void CommitCellEdit();
  // Hides every editor, pick grid and calendar.
  void HideCellEditors();
  void HideSearchGrids();
  void SetActiveText();
  void MemberGrid_Click();
  void MemberGrid_DragDrop(QWidget* Source, float X, float Y);
  void Timer1_Timer();
  void InpuTxt_Click(int Index);
  void InpuTxt_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void InpuTxt_KeyDown(int Index, int& KeyCode, int Shift);
  void InpuTxt_KeyUp(int Index, int& KeyCode, int Shift);
  void InpuTxt_GotFocus(int Index);
  void InpuTxt_LostFocus(int Index);
  void InpuTxt_Change(int Index);
  void KanaABCQuorinOCX1_mnOutputChr(const QString& KeyChr);
  void KanaABCQuorinOCX1_mkOutputChr(const QString& KeyChr);
  void KanaABCQuorinOCX1_mkSwitch();
  void KanaABCQuorinOCX1_mkMouseMove();
  void KanaABCQuorinOCX1_mnMouseMove();
  void KanaABCQuorinOCX1_mkMousePushIn();
  void KanaABCQuorinOCX1_mnMousePushIn();
  void KanaABCQuorinOCX1_mkMousePushOut();
  void KanaABCQuorinOCX1_mnMousePushOut();
  void KanaABCQuorinOCX1_DragOver(const Variant& Source, float X, float Y, int State);
  void KanaABCQuorinOCX1_DragDrop(const Variant& Source, float X, float Y);
  // Puts (Row1, Col1, Data) on the cell undo history and enables the undo keys.
  void RecordBeforeData2(int Row1, int Col1, const QString& Data);

  // ---- Handlers ---------------------------------------------------------------
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Click() override;
  void HeaderPnl_Click();
  void MemberGrid_MouseDown(int Button, int Shift, float X, float Y);
  void MemberGrid_Scroll();
  void SetAutoInpChk_Click();
  void SetAutoInp2Chk_Click();
  void SetAutoInpChk_MouseMove();
  void SaveDataCmd_MouseMove();
  void AdrSearchMethodLbl_Click(int Index);
  void PaintNameInputColumns();
  void PaintAdrInputColumn();

  // Member numbers (番号: the input order, column 22, field 0 of the member
  // file, shown in the number column 0 and on the entry window): a new member's
  // is one above the highest in the list (the members and the rows opened among
  // them) and above every number the file has given, never one in use;
  // `exceptRow` is left out of the count. 0 when the highest that can be given
  // (membernumber::kHighest) has been given: no number is given then.
  int nextMemberNumber(int exceptRow = 0) const;
  int highestMemberNumber(int exceptRow = 0) const;
  // The digits of the widest member number the list shows or gives next (a
  // text kept as written counts up to 20 characters).
  int memberNumberDigits() const;
  // Whether row `row`'s number is one another row of the list has (or none).
  bool memberNumberInUse(int row) const;
  // Gives row `row` the next member number, shown in its number column; when
  // none can be given, the row is left without one and the user is told.
  void numberNewMember(int row);
  // Whether a number can be given; when none can, the user is told so and
  // `outcome` (what the command did not do).
  bool canGiveMemberNumber(const QString& outcome) const;
  void tellNoMemberNumberLeft(const QString& outcome) const;
  // Members of rows 1 to lastRow without a number (a file written elsewhere
  // may leave field 0 empty) get new numbers, in row order, in one pass; the
  // rows left without one, when no number can be given, are returned.
  QList<int> numberUnnumberedMembers(int lastRow);
  // The highest number the file read into rows 1 to lastRow has given (its
  // own and those the record of numbers given keeps); keeps the list's in the
  // record for a file it was saved to. What the user reads of the record's
  // lines for the file that are damaged (set aside); empty when none is.
  QString takeNumbersGiven(const QString& path, int lastRow);
  void keepNumbersGiven(const QString& path) const;
  // Row `row`'s member number as the list shows it (empty outside the rows).
  QString memberNumber(int row) const;
  // Each row's member number as read, kept from one walk to the next.
  const membernumber::RowNumbers& memberNumbers() const { return numbers_; }

  // Rows 1 and on with a reading counted up to the last one: the first row
  // after the last member, 1 for a list without members.
  int GetNextMemberNum() const;

  // ---- Row menu, cell undo and redo, sort, search, buttons, printing ----------
  // (ShowListFrm_Rows.cpp, _Modify.cpp, _Undo.cpp, _Find.cpp, _Buttons.cpp, _Print.cpp)
  void MemberGrid_MouseUp(int Button, int Shift, float X, float Y);
  void MemberGrid_MouseMove(int Button, int Shift, float X, float Y);
  void ModefyDataMenu_Click();
  void ReturnMenu_Click();
  void GoBackMenu_Click();
  void InsertOneLineMenu_Click();
  void DeleteOneLineMenu_Click();
  void DisplayKeyMenu_Click();
  void PrintMenu_Click();
  void SaveMenu_Click();
  // Undo and redo one step of the cell history ("戻す", "前へ").
  void ReturnDataCmd_Click() override;
  void AgainDataCmd_Click() override;
  // Members by reading up or down, and back to input order (the sort window).
  void SortPlusGrid();
  void SortMinusGrid();
  void ResetSortGrid();
  void SortCmd_Click();
  // One search step for the key (the find window); the highlight removed with
  // (ResetSearchSTS) or without (ResetSearchSTS2) scrolling back to row 1.
  void SearchMenbar(const QString& Name1);
  void ResetSearchSTS();
  void ResetSearchSTS2();
  void SearchCmd_Click();
  void DispTopOrBottomCmd_Click();
  void DispKeyCmd_Click();
  void HideFormCmd_Click();

  // The on-screen keyboard types into the find window's box: the box was the
  // place the user typed into last (no cell editor has had the focus since).
  bool KeysToFindBox = false;

  // Layout units per print-width unit of the last printed page.
  float PrintScale = 0;

  // ---- Controls ---------------------------------------------------------------
  forms::Panel3D* HeaderPnl;
  forms::Frame3D* SelectAdrFlm;
  forms::ControlArray<forms::Label> AdrSearchMethodLbl;
  flexgrid::FlexGrid* MemberGrid;
  forms::Command3D* SortCmd;
  forms::Command3D* SearchCmd;
  forms::Command3D* ReturnDataCmd;
  forms::Command3D* AgainDataCmd;
  forms::Command3D* DispTopOrBottomCmd;
  forms::Command3D* DispKeyCmd;
  forms::Command3D* SaveDataCmd;
  forms::Command3D* HideFormCmd;
  forms::CheckBox* SetAutoInpChk;
  forms::CheckBox* SetAutoInp2Chk;
  forms::CommandButton* Command1;
  forms::ControlArray<forms::TextBox> InpuTxt;  // cell editors 1-22
  forms::Timer* Timer1;                         // the editor's delayed show
  forms::CommonDialog* CommonDialog1;

  // Hosted controls (an empty site does nothing): the keyboard, and the
  // look-ups and calendars of the kit.
  std::unique_ptr<automation::ControlSite> KanaABCQuorinOCX1;
  std::unique_ptr<lookupkit::LookUpKit> kit;
  // The cell editing of InpuTxt over MemberGrid.
  std::unique_ptr<CellEditors> cells;

  // The grid's pop-up menu and its items.
  forms::Menu* MenusMenu;
  forms::Menu* ModefyDataMenu;
  forms::Menu* ReturnMenu;
  forms::Menu* GoBackMenu;
  forms::Menu* InsertOneLineMenu;
  forms::Menu* DeleteOneLineMenu;
  forms::Menu* DisplayKeyMenu;
  forms::Menu* PrintMenu;
  forms::Menu* SaveMenu;

  // ---- Window state -------------------------------------------------------------
  double MemberGridLeft = 0;
  float MemberGridTop = 0;
  double ListFormHeight = 0;
  float MemberRowHeight = 0;
  bool FirstActivateFlag = true;
  int16_t EditCount = 0;
  int16_t ClickedRow = 0;
  int ClickedCol = 0;
  int16_t DeletedRowCount = 0;
  // The newest rows of the deleted-row store that "戻す" puts back: the rows
  // deleted since the list last changed otherwise (0 once a cell changed, rows
  // moved or another member file was read).
  int16_t RowsToPutBack = 0;

  // ---- CellHost: what the cell editing uses of the window ----------------------
  int gridRows() const override { return MemberGrid->rows(); }
  QString cellText(int row, int col) const override { return MemberGrid->textMatrix(row, col); }
  void writeCell(int row, int col, const QString& text) override;
  // A cell written with its previous text on the cell history, one edit counted.
  void storeCell(int row, int col, const QString& text);
  void recordCells(int row, const std::vector<std::pair<int, QString>>& before) override;
  int pressedRow() const override { return MemberGrid->mouseRow(); }
  int pressedCol() const override { return MemberGrid->mouseCol(); }
  QRectF gridRect() const override;
  double colPos(int col) const override { return MemberGrid->colPos(col); }
  double rowPos(int row) const override { return MemberGrid->rowPos(row); }
  double colWidth(int col) const override { return MemberGrid->colWidth(col); }
  double cellHeight(int row) const override { return MemberGrid->rowHeight(row); }
  int topRow() const override { return MemberGrid->topRow(); }
  int leftCol() const override { return MemberGrid->leftCol(); }
  void setLeftCol(int col) override { MemberGrid->setLeftCol(col); }
  void setTopRow(int row) override { MemberGrid->setTopRow(row); }
  // The open cell editor's row, brought in sight with the keyboard.
  void keepEditedRowInSight() override;
  bool focusInGrid() const override { return MemberGrid->hasFocus(); }
  void focusGrid() override { MemberGrid->QWidget::setFocus(Qt::OtherFocusReason); }
  void tellWithoutCell(const QString& notice) override;
  forms::ControlArray<forms::TextBox>& editors() override { return InpuTxt; }
  void startShowTimer(int ms) override;
  void stopShowTimer() override;
  bool padInsertMode() const override;
  int padKeyType() const override;
  bool padKataKana() const override;
  void setKeyboardDragMode(int mode) override { KanaABCQuorinOCX1->setDragMode(mode); }
  QPointF keyboardPos() const override { return {KanaABCQuorinOCX1->left(), KanaABCQuorinOCX1->top()}; }
  // The keyboard to (left, top), its pads then kept off the grid's scroll bars.
  void moveKeyboard(double left, double top) override;
  // Moves an open find or sort window that lies over the keyboard's pads to
  // the nearest place beside them on the screen (above, below, right, left).
  void keepToolWindowsClear();
  // Moves the tool windows as the keyboard moves (it belongs to the keyboard,
  // and goes with the window).
  QPointer<QObject> toolWindowsWatch_;
  bool focusInHostedControl() const override;
  lookupkit::LookUps& lookUps() override { return *kit; }
  void showUndoKeys(bool pendingEdit) override;
  double gridLeft() const override { return MemberGridLeft; }
  double gridTop() const override { return MemberGridTop; }
  double rowHeight() const override { return MemberRowHeight; }
  // One more edit of the list (EditCount, held at 32767).
  void countEdit() {
    if (EditCount < 32767) ++EditCount;
  }
  // The list that was edited is gone (another member file): its cell history,
  // removed rows and the undo and redo keys are forgotten.
  void forgetListEdits();

 private:
  void ReadMemberCsv(const QString& path);
  void createMemberCsv(const QString& path);
  bool confirmUnsavableCharacters();
  // Rows without a reading that hold something: the user answers whether the
  // save leaves them out (No, the default, saves nothing).
  bool confirmRowsWithoutReading();
  // The colour and progress pass after a load, over rows 1 to lastRow.
  void colourLoadedRows(int lastRow);
  // Rows from..to, spare rows, show no number: neither in the number column
  // (column 0) nor in column 22, where a member keeps it.
  void clearRowNumbers(int from, int to);
  // Widens the number column when the numbers need more than four digits.
  void fitNumberColumn();
  void paintCell(int row, int col, int64_t colour);
  // A file that exists but could not be read (errno `error`): the user reads
  // why, and which file opens `instead` (when one does); a save over it asks first.
  void reportUnreadable(const QString& path, int error, const QString& instead);
  // A loaded file that is not of the member file's own shape (UTF-8 text, lines
  // a save would not write back whole, damaged or cut lines, postal fields that
  // are not numbers, no text at all): the user is told what was found when it
  // is opened, and a save over it asks first.
  void warnAboutLoadedFile(const QString& path, const QStringList& reasons, bool loaded);
  // `lookAtFile` false: a file the list was not told about is taken as it was
  // found when it was read (knownFile_.read), not read again.
  bool confirmOverwriteOfWarnedFile(const QString& path, bool lookAtFile = true);
  // A loaded file a spreadsheet wrote, its fields enclosed in quotes: the user
  // is told once.
  void tellQuotedFields(const QString& path);
  // The save dialog chose another member file that exists: the user answers
  // whether the list replaces its members (No the default).
  bool confirmOverwriteOfOtherFile(const QString& path);
  // The files the user was told about since the last load, and why.
  struct WarnedFile {
    QString path;
    QStringList reasons;
    bool unread = false;  // it could not be read: what it holds is not known
  };
  std::vector<WarnedFile> warnedFiles_;
  // The highest member number the member file has given, in this run and before.
  int highestNumberGiven_ = 0;
  void rememberWarnedFile(const QString& path, const QStringList& reasons, bool unread);
  void forgetWarnedFile(const QString& path);
  // The member file as the list last read it or wrote it: its size, its time of
  // change and a digest of its bytes. A save over that file when another
  // program has changed it since asks first, naming the file.
  struct KnownFile {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    QByteArray digest;
    // The list read these bytes (it did not write them): what it found in
    // them stands (warnedFiles_), without reading them again.
    bool read = false;
  };
  KnownFile knownFile_;
  // The grid's count of text changes when the list was read or last saved,
  // and what its rows without a reading held then (rowsWithoutReadingDigest).
  mutable uint64_t savedTextChanges_ = 0;
  QByteArray savedRowsWithoutReading_;
  QByteArray rowsWithoutReadingDigest() const;
  // Row r has no reading but holds something a member file keeps.
  bool holdsWithoutReading(int r) const;
  // The list as it stands is the one read or saved.
  void rememberListAsSaved();
  void rememberFileAsKnown(const QString& path, qint64 size, const QByteArray& digest, bool read);
  // 1: the file changed on the disk and the user answered Yes; 0: No; 2: it
  // is the file the list knows, unchanged; -1: it holds what the save would
  // write, or is not the file the list knows: nothing to ask. `digest` is
  // that of the bytes the save would write.
  int confirmOverwriteOfChangedFile(const QString& path, const QByteArray& digest);
  // Row menu, undo, sort, search, buttons and printing.
  void wireListOperations();
  void wireCellEditing();
  void openBlankRow(int OpenRow);
  void restoreDeletedRow(int RestoreRow, int StoreSlot);
  void writeBackCell(int row, int col, const QString& text);
  void setUndoEnabled(bool enabled);
  // Whether "戻す" has a step to take: a cell's text or a deleted row.
  bool canUndoList() const;
  // The newest deleted row back at its row number.
  void putBackDeletedRow();
  void setRedoEnabled(bool enabled);
  void markListChanged();
  // Before rows move: false during another command's wait; otherwise the open
  // cell editor is committed and closed.
  bool readyToMoveRows();
  // Members changed rows: the list is changed and the cell history emptied.
  void rowsMoved();
  void sortMembers(int keyCol, int setting);
  void SearchByFurigana(int KeyLength, const QString& Name1);
  void SearchByKanjiName(int KeyLength, const QString& Name1);
  void searchStep(int col, const QString& key);
  void unpaintSearchRow(int Row);
  // Visits each row whose number is in use but `exceptRow`.
  template <class Visit>
  void forEachMemberNumber(int exceptRow, Visit visit) const;
  // Each row's member number as read (numbers_), and its text.
  const membernumber::Number& numberOf(int row) const;
  QStringView numberTextOf(int row) const;
  // One walk over the numbers in use but `exceptRow`'s: the highest, with the
  // highest given (highestNumberGiven_), and the widest kept as written.
  // A number kept as written widens the number column up to this many
  // characters.
  static constexpr qsizetype kWidestKept = 20;
  struct NumbersInUse {
    int highest = 0;
    qsizetype widestKept = 0;
  };
  NumbersInUse numbersInUse(int exceptRow) const;
  mutable membernumber::RowNumbers numbers_;
  void showKeyboardPads(bool shown);
  bool keysToFindBox(const QString& KeyChr);
  // A key typed on the physical keyboard while the grid or a switch holds the
  // focus: into the open cell (brought back into view), else the user is told
  // to tap one. And where the pads were pressed.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Sends a key to the open cell: a key that types (or, with `everyKey`, any
  // key); true when the key is the cell's (sent, or told where to go).
  bool keyToCell(QKeyEvent* key, bool everyKey);
  // The notice of a key with no cell open stands beside the keys typed
  // (window pixels): beside the pads at the key tapped, the switch typed in,
  // or the grid's current cell; over none of the window's buttons, switches,
  // frame, scroll bars or pads.
  struct NoticeAnchor {
    QRect box;
    std::optional<int> left;  // where it begins over or under the box
  };
  NoticeAnchor keysTyped() const;
  QPoint noticePlace(QSize size) const;
  // The window's buttons, switches and the frame of the address methods:
  // the lists, calendars and notices keep clear of them.
  std::vector<QWidget*> buttonsAndSwitches() const;
  std::unique_ptr<forms::BriefNotice> cellNotice_;
  NoticeAnchor noticeAt_;
  QPoint keyPressed_{-1, -1};  // the last press on the keyboard (window pixels)
  bool padKey_ = false;        // a key of the pads is being handled
  // The part of the window the keyboard's pads cover (window pixels); empty
  // while they are hidden.
  QRegion keyboardArea() const;
  // Shows row `row` whole in the grid and clear of the keyboard's pads: a row
  // already so stays where it is; else the grid scrolls, the row as high as it
  // can stand; where no scroll can (the first rows under pads at the grid's
  // top, the last under pads at its bottom), the keyboard goes to the grid's
  // other edge.
  void keepRowInSight(int row);
  // Whether row `row` stands whole in the grid's view and clear of the pads.
  bool rowInSight(int row) const;
  // The pads stand off the grid's scroll bars wherever the keyboard is put: a
  // touch user pages either way. Pads over a bar step the shorter way past it
  // that keeps them in the window (up or down past the horizontal bar, left
  // or right past the vertical one).
  void keepKeysOffScrollBars();
  // Scrolls the grid to the highest place where row `row` is in sight; false
  // when there is none.
  bool scrollRowInSight(int row);
  void PrintMemberList();
};
