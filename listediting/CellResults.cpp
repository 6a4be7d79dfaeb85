// What the look-ups, the single-kanji picker and the calendars give back into
// the open cell editor and the other cells of its row: picked names, postal
// numbers and addresses, kanji for a typed reading, and dates (the birthday
// with the member's age decade and its half).
#include <QDate>

#include "core/DateTime.h"
#include "core/Romaji.h"
#include "core/TavimoBas.h"
#include "core/TextRoutines.h"
#include "editing/CharRule.h"
#include "editing/Tables.h"
#include "listediting/CellEditors.h"
#include "listediting/CellFields.h"
#include "listediting/CellHost.h"
#include "lookupkit/LookUpKit.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/text/CharClass.h"
#include "platform/text/Cp932.h"

namespace {

constexpr double kCellWideWidth = 210, kCellNarrowWidth = 120;
constexpr int kCalendarOffset = 300;

using cellfields::field;
using cellfields::fits;
using lookupkit::Grid;

bool servesKana(int col) { return editing::columnRule(col).kanjiInsert; }

// The cell the picker was filled for, as one number.
int cellKey(int row, int col) { return row * 32 + col; }

}  // namespace

bool CellEditors::putResult(const editing::ResultWrite& write) {
  const int col = write.target;
  if (CurrentRow < 1 || CurrentRow >= w.gridRows() || col < 1 || col > 22) return false;
  const bool inEditor = open_ && CurrentCol == col;
  const QString now = rowText(col);
  editing::ResultMemory& results = typingState.results;
  // What the user wrote there stays, and is not told of; the previous result's
  // part may be replaced, where the new text fits (as in the entry window).
  const std::optional<QString> next = results.merged(write, now);
  if (!next) return false;
  if (!fits(col, *next)) {
    tellRefused(CurrentCol, editing::resultRefusedNotice(*next));
    return false;
  }
  // Every text of the user's that one pick replaced in the row is told under
  // the one editor.
  const bool replaced = editing::replacesByPick(col, now, write, results);
  results.wrote(write, now);
  if (replaced) {
    pickReplaced_.push_back({col, now});
    tellRefused(CurrentCol, editing::pickReplacedNotice(pickReplaced_));
  }
  if (inEditor) {
    setEditor(col, *next, int(next->size()));
    if (isShown(col)) editor(col)->setFocus();
    return true;
  }
  if (now == *next) return true;
  // The cell is written now; the history takes it with the edit of the row
  // (Esc gives back the cell's text from before it).
  editCells_.try_emplace(col, now);
  w.writeCell(CurrentRow, col, *next);
  if (!open_) recordEditCells();
  offerUndo();
  return true;
}

// ---- Kana entry with single-kanji insertion ------------------------------------------------------

// The open cell editor as the kanji insertion types into it; from the reading
// the name's cell of the row takes the separator and the kanji.
class CellEditors::InsertCell : public editing::InsertBox {
 public:
  InsertCell(CellEditors& c, int col) : c_(c), col_(col) {}
  editing::TextCaret text() const override {
    forms::TextBox* e = c_.editor(col_);
    return {e->text(), e->selStart()};
  }
  bool fits(const QString& text) const override { return cellfields::fits(col_, text); }
  void put(const editing::TextCaret& next) override { c_.setEditor(col_, next.text, next.caret); }
  void separateName() override { addToName(QString(cp932::kIdeographicSpace)); }
  void addToName(const QString& text) override { c_.putResult(2, c_.w.cellText(c_.CurrentRow, 2) + text); }
  void offerKanji(const QString& run, const QString& typed) override {
    lookupkit::LookUps& lookUps = c_.w.lookUps();
    lookUps.offerKanji(run);
    // At the cell's row, behind the text typed.
    lookUps.placeGrid(Grid::picker, {c_.editedRow(), c_.CalcInsertKanjiGridPos(typed)});
  }
  void hidePicker() override { c_.w.lookUps().showGrid(Grid::picker, false); }
  // The reading's and address line 1's keys go to their look-ups while their
  // switches are on.
  void sayInsertMode() override {
    const bool names = col_ == 1 && CellHost::switchIs(TavimoBas.NameAutoInput, 1);
    if (names || (col_ == 4 && TavimoBas.AddressAutoInput == 1))
      c_.w.lookUps().standBeside(Grid::picker, editing::insertModeNotice(names));
  }

 private:
  CellEditors& c_;
  int col_;
};

void CellEditors::InputKanaToCell(const QString& KeyChr) {
  const int col = CurrentCol;
  if (servesKana(col) && isShown(col) && !KeyChr.isEmpty()) {
    InsertCell cell(*this, col);
    kanjiRun.type(cell, cellKey(CurrentRow, col), KanjiInsertRow == CurrentRow && KanjiInsertCol == col,
                  col == 1, KeyChr);
  }
  KanjiInsertRow = CurrentRow;
  KanjiInsertCol = int16_t(CurrentCol);
}

double CellEditors::CalcInsertKanjiGridPos(const QString& Text) {
  forms::TextBox* e = servesKana(CurrentCol) ? editor(CurrentCol) : nullptr;
  return e ? editing::pickerLeft(e->left(), Text, kCellWideWidth, kCellNarrowWidth) : 0;
}

void CellEditors::PlaceInsertKanjiGrid() {
  if (!servesKana(CurrentCol)) return;
  w.lookUps().placeGrid(Grid::picker, {editedRow(), editor(CurrentCol)->left()});
}

void CellEditors::kanjiPush() {
  PlaceInsertKanjiGrid();
  TavimoBas.CellEditActive = 0;
}

void CellEditors::kanjiGridFocus() { SetFocusActiveCell(); }

// A pick applies only to the editor the picker was filled from, while it still
// reads what it read then: a moved editor or a text changed since takes nothing.
void CellEditors::kanjiPicked(const QString& kanji) {
  const int col = CurrentCol;
  if (!open_ || !servesKana(col)) {
    kanjiRun.withdraw();
    return;
  }
  InsertCell cell(*this, col);
  if (kanjiRun.pick(cell, cellKey(CurrentRow, col), col == 1, kanji) == editing::KanjiRun::Pick::stale)
    return;
  SetFocusActiveCell();
  KanjiInsertRow = 0;
  KanjiInsertCol = 0;
  TavimoBas.ShiftKeySts = Variant(int16_t(1));
}

// ---- Name look-up ---------------------------------------------------------------------------------

// A reading and a name are the family part, U+3000 and the given part: a family
// pick replaces both whole, a given-name pick keeps the family parts. The open
// editor (reading or name) and the other of the two cells are written.
void CellEditors::nameResult(int firstOrSecond, const QString& kana, const QString& kanji) {
  const int col = CurrentCol;
  if ((col != 1 && col != 2) || !open_ || (firstOrSecond != 1 && firstOrSecond != 2)) return;
  const int other = col == 1 ? 2 : 1;
  const QString mine = col == 1 ? kana : kanji, theirs = col == 1 ? kanji : kana;
  QString editorText = mine + cp932::kIdeographicSpace, cellText = theirs + cp932::kIdeographicSpace;
  if (firstOrSecond == 2) {
    SplitToFields(editor(col)->text(), QStringLiteral(" "));
    editorText = field(0) + cp932::kIdeographicSpace + mine;
    SplitToFields(w.cellText(CurrentRow, other), QStringLiteral(" "));
    cellText = field(0) + cp932::kIdeographicSpace + theirs;
  }
  putResult(col, editorText);
  putResult(other, cellText);
  // The name picked is the one the user meant: the next Enter moves on.
  if (col == 2) LastEnteredNameText = editor(2)->text();
  TavimoBas.CellEditActive = 1;
}

void CellEditors::nameGridFocus() { SetFocusActiveCell(); }
void CellEditors::namePull() { SetFocusActiveCell(); }

// ---- Postal-number look-up ------------------------------------------------------------------------

void CellEditors::postalAddress(const QString& postNum, const std::vector<lookupkit::Write>& writes, bool) {
  pickReplaced_.clear();
  editing::postalFound(*this, postNum, writes);
  putResult(3, postNum);
  TavimoBas.CellEditActive = 1;
}

void CellEditors::postalPush() {
  TavimoBas.CellEditActive = 0;
  if (CurrentCol == 3) SetFocusActiveCell();
}

void CellEditors::postalPull() { TavimoBas.CellEditActive = 1; }
void CellEditors::postalGridFocus() {
  if (CurrentCol == 3) SetFocusActiveCell();
}

// ---- Address look-up --------------------------------------------------------------------------------

void CellEditors::addressPush(int outStep) { addressTyping.pushed(outStep); }

// A prefecture or a city picked: the address so far goes into the address
// editor and is the confirmed part, read as `kana`, that typing goes on from
// (the kana typed past its reading stay behind it).
void CellEditors::confirmAddress(const QString& text, const QString& kana, int step) {
  // The part confirmed so far is no result beside which the user writes.
  putResult({4, addressTyping.confirmedLine(text, kana), false, false, false});
  addressTyping.confirm(text, kana, step);
  TavimoBas.CellEditActive = 0;
  startDelayedShow();
}

void CellEditors::addressPrefecture(const QString& prefecture, const QString& kanaPrefecture) {
  confirmAddress(prefecture, kanaPrefecture, 1);
}

void CellEditors::addressPrefectureCity(const QString& prefecture, const QString& city,
                                        const QString& kanaCity) {
  confirmAddress(prefecture + city, kanaCity, 2);
}

// A town, a building or a floor taken: the keys that go on spelling its
// reading are taken by it.
void CellEditors::addressTaken(int step, const std::vector<lookupkit::Write>& writes, const QString& reading,
                               bool) {
  pickReplaced_.clear();
  for (const lookupkit::Write& wr : writes) writeResult(wr);
  addressTyping.took(step, rowText(4), reading);
  TavimoBas.CellEditActive = 0;
  startDelayedShow();
}

void CellEditors::addressGridFocus() {
  if (CurrentCol == 4) SetFocusActiveCell();
  TavimoBas.CellEditActive = 0;
}

void CellEditors::addressPull() { TavimoBas.CellEditActive = 0; }
void CellEditors::addressMouseMove() { TavimoBas.CellEditActive = 0; }

// ---- Calendars ------------------------------------------------------------------------------------------

// The calendar opens under the cell's row (over it where there is no room
// below), a little left of the cell, inside the window and clear of the keys
// and buttons, on the month of the date the row holds.
void CellEditors::placeCalendar(lookupkit::Calendar cal, double CellLeft, double CellTop, double GridTop,
                                double CellHeight) {
  const QRectF row(w.gridLeft(), GridTop + CellTop, w.gridRect().width(), CellHeight);
  // On the date the row holds: the year as its editor holds it.
  const int yearCol = cal == lookupkit::Calendar::join ? 8 : 17;
  w.lookUps().turnCalendarTo(cal, rowText(yearCol), w.cellText(CurrentRow, yearCol + 1),
                             w.cellText(CurrentRow, yearCol + 2));
  w.lookUps().showCalendar(cal, {row, w.gridLeft() + CellLeft - kCalendarOffset});
}

void CellEditors::PlaceRegCalendar(double CellLeft, double CellTop, double GridTop, double CellHeight) {
  placeCalendar(lookupkit::Calendar::join, CellLeft, CellTop, GridTop, CellHeight);
}

void CellEditors::PlaceBarthCalendar(double CellLeft, double CellTop, double GridTop, double CellHeight) {
  placeCalendar(lookupkit::Calendar::birth, CellLeft, CellTop, GridTop, CellHeight);
}

void CellEditors::calendarMouseMove() { TavimoBas.CellEditActive = 0; }

void CellEditors::joinDatePicked(const QString& date) {
  TavimoBas.CellEditActive = 0;
  SplitToFields(date, QStringLiteral("/"));
  // Month and day as typing writes them ("5", not "05").
  const QString y = field(0), m = plainDatePart(field(1)), d = plainDatePart(field(2));
  putResult(8, y);
  putResult(9, m);
  putResult(10, d);
  w.lookUps().hideCalendar(lookupkit::Calendar::join);
  TavimoBas.ShiftKeySts = Variant(int16_t(1));
  startDelayedShow();
}

void CellEditors::birthDatePicked(const QString& date) {
  SplitToFields(date, QStringLiteral("/"));
  const QString y = field(0), m = plainDatePart(field(1)), d = plainDatePart(field(2));
  // A day after today is no birthday: the calendar stays open for another.
  if (const auto fault = dateFaultOf(DateKind::birth, forms::clock::today(), y, m, d))
    return tellRefused(17, dateFaultNotice(DateKind::birth, *fault));
  followBirthday(y, m, d);
  putResult(17, y);
  putResult(18, m);
  putResult(19, d);
  w.lookUps().hideCalendar(lookupkit::Calendar::birth);
  startDelayedShow();
}

// The age decade and its half are written only for a whole birth date that is
// not after today, picked or typed.
void CellEditors::followBirthday(const QString& year, const QString& month, const QString& day) {
  const auto age = ageDecadeOf(forms::clock::today(), year, month, day);
  if (!age) return;
  const DecadeTexts texts = decadeTexts(age->decade, age->half);
  putResult(15, texts.decade);
  putResult(16, texts.half);
}
