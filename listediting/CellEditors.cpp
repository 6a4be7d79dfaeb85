// The cell editor over the member grid: opening it by a press, its delayed show,
// committing and hiding it, keeping it over its cell while the grid scrolls, and
// moving it between the columns of its row.
#include "listediting/CellEditors.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <algorithm>
#include <functional>
#include <utility>

#include "core/DateTime.h"
#include "core/TavimoBas.h"
#include "editing/CharRule.h"
#include "editing/Tables.h"
#include "listediting/CellFields.h"
#include "listediting/CellHost.h"
#include "listmodel/MemberNumber.h"
#include "lookupkit/LookUpKit.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MsgBox.h"

namespace {

using lookupkit::Grid;

constexpr int kEnter = 13, kShift = 16, kEsc = 27, kSpace = 32, kLeft = 37, kRight = 39, kDown = 40,
              kBackSpace = 8, kDelete = 46;
constexpr int kLastEditedCol = 19;  // editors 20-22 are never opened
constexpr int kRightMargin = 300;   // a new editor ends this far left of the grid's right edge
constexpr int kBottomMargin = 250;  // a scrolled editor ends this far above the grid's bottom
constexpr int kShowDelayMs = 10;

// Tab and Shift+Tab never reach an editor's key handlers (they move the focus
// on): they set the direction of the move on leaving, as Shift's own key-down
// and key-up do.
// `tabbed` tells the editor's focus loss that follows that Tab took the focus.
// `leaving` is told of an editor losing the focus before it drops its
// selection.
class TabKeys : public QObject {
 public:
  TabKeys(bool& tabbed, std::function<void(forms::TextBox&)> leaving)
      : tabbed_(tabbed), leaving_(std::move(leaving)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* e = static_cast<QKeyEvent*>(event);
      const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
      if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        TavimoBas.ShiftKeySts = Variant(int16_t(back ? 2 : 1));
        // The focus leaves inside the key's own handling, or not at all.
        tabbed_ = true;
        QMetaObject::invokeMethod(
            this, [this] { tabbed_ = false; }, Qt::QueuedConnection);
      }
    } else if (event->type() == QEvent::FocusOut) {
      if (auto* box = qobject_cast<forms::TextBox*>(watched)) leaving_(*box);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool& tabbed_;
  std::function<void(forms::TextBox&)> leaving_;
};

}  // namespace

CellEditors::CellEditors(CellHost& window)
    : w(window),
      tabKeys_(std::make_unique<TabKeys>(tabbed_, [this](forms::TextBox& e) { keepSelection(e); })) {
  for (auto& [index, e] : w.editors()) e->installEventFilter(tabKeys_.get());
}

CellEditors::~CellEditors() = default;

forms::TextBox* CellEditors::editor(int col) const { return w.editors().at(col); }

bool CellEditors::isShown(int col) const {
  forms::TextBox* e = editor(col);
  return open_ && col == CurrentCol && e && e->visible();
}

QString CellEditors::rowText(int col) const {
  return open_ && CurrentCol == col ? editor(col)->text() : w.cellText(CurrentRow, col);
}

void CellEditors::reset() {
  for (auto& [index, e] : w.editors()) e->hide();
  CurrentCol = 0;
  CurrentRow = 0;
  CellEditorShown = false;
  KanjiInsertRow = 0;
  KanjiInsertCol = 0;
  KeyDragReady = true;
  LastEnteredNameText.clear();
  open_ = false;
  showPending_ = false;
  kanjiRun.withdraw();
  forgetRowResults();
}

// ---- Opening and the delayed show ------------------------------------------------------

void CellEditors::MemberGrid_MouseDown(int Button, int, float, float) {
  TavimoBas.CellEditActive = 0;
  if (Button != flexgrid::LeftButton) return;
  const int c = w.pressedCol();
  const int r = w.pressedRow();
  // A date the row cannot hold keeps its editor open for the user to mend.
  if (!commitOrStay()) return;
  // Member rows only: the title row and the room beyond the last row open nothing.
  if (c > 0 && c <= kLastEditedCol && r > 0 && r < w.gridRows()) placeEditor(r, c, Placing::press);
}

void CellEditors::MemberGrid_Click() {
  TavimoBas.CellEditActive = 0;
  HideSearchGrids();
  // The show waits until the click is handled; only an editor just placed is
  // shown, never one committed or hidden since (the rows may have moved).
  if (showPending_) startDelayedShow();
}

void CellEditors::startDelayedShow() {
  if (!open_) return;
  showPending_ = true;
  w.startShowTimer(kShowDelayMs);
}

void CellEditors::Timer1_Timer() {
  w.stopShowTimer();
  if (!showPending_ || !open_) return;
  showPending_ = false;
  forms::TextBox* e = editor(CurrentCol);
  if (!e) return;
  e->show();
  e->setSelStart(int(e->text().size()));
  e->setFocus();
  TavimoBas.CellEditActive = 1;
  CellEditorShown = true;
}

void CellEditors::EditorStyle(int col) {
  forms::TextBox* e = editor(col);
  if (!e || col > kLastEditedCol) return;
  const auto& B = TavimoBas;
  auto style = [e](int64_t back, int ime) {
    e->setBackColor(back);
    e->setIMEMode(ime);
  };
  const bool nameOn = CellHost::switchIs(B.NameAutoInput, 1);
  const bool nameOff = CellHost::switchIs(B.NameAutoInput, 0);
  switch (col) {
    case 1:
      if (nameOff) style(CellHost::WhiteColor, 5);
      if (nameOn) style(CellHost::InputColumnColor, 0);
      break;
    case 2:
      if (nameOff) style(CellHost::WhiteColor, 5);
      if (nameOn) style(CellHost::InputColumnColor, 5);
      break;
    case 4:
      if (B.AddressAutoInput == 0) style(CellHost::WhiteColor, 5);
      if (B.AddressAutoInput == 1) style(CellHost::InputColumnColor, 0);
      break;
    case 3:
    case 8:
    case 17: style(CellHost::InputColumnColor, 0); break;
    case 6: style(CellHost::WhiteColor, 5); break;
    default: style(CellHost::WhiteColor, 0); break;
  }
}

void CellEditors::EditorRect(int row, int col) {
  forms::TextBox* e = editor(col);
  if (!e) return;
  const QRectF g = w.gridRect();
  e->setLeft(g.left() + w.colPos(col));
  e->setTop(g.top() + w.rowPos(row));
  e->setHeight(w.cellHeight(row));
  e->setWidth(w.colWidth(col) + 60);
}

void CellEditors::placeEditor(int r, int c, Placing how) {
  HideSearchGrids();
  endKanjiInsertion();
  LastEnteredNameText.clear();
  // The row's look-ups' results, kept with the row while it is left.
  if (open_) keepRowResults();
  editCells_.clear();
  keptSelection_.reset();
  typingState.backSpaceFrom.reset();
  // Nothing may show or move the editor until the timer shows it placed.
  CellEditorShown = false;
  TavimoBas.CellEditActive = 0;
  if (forms::TextBox* previous = editor(CurrentCol); previous && CurrentCol != c) previous->hide();
  CurrentCol = c;
  CurrentRow = int16_t(r);
  takeRowResults(r);
  // Address line 1's typing starts as its editor is placed on a cell; the
  // focus coming back to the open editor (from the keyboard a tap took it
  // into, or from a look-up's list) goes on with the same typing.
  if (c == 4) ResetAddressTypingState();
  forms::TextBox* e = editor(c);
  e->hide();
  EditorStyle(c);
  scrollToShow(c, how);
  EditorRect(r, c);
  open_ = true;
  loadedText_ = w.cellText(r, c);
  setEditor(c, loadedText_, 0);
  startDelayedShow();
}

// The grid scrolls sideways by whole columns so that the new editor shows: to
// the right until it ends clear of the grid's right edge (at most until its own
// column is the first one shown), to the left until its column stands right of
// the number column.
void CellEditors::scrollToShow(int c, Placing how) {
  const QRectF g = w.gridRect();
  if (how == Placing::next && c == 1) {
    w.setLeftCol(1);
  } else if (how == Placing::next) {
    const double limit = g.left() + g.width() - kRightMargin;
    double right = g.left() + w.colPos(c) + w.colWidth(c) + 60;
    if (right <= limit) return;
    int lc = w.leftCol();
    while (lc < c) {
      right -= w.colWidth(lc);
      ++lc;
      if (right < limit) break;
    }
    w.setLeftCol(lc);
  } else if (how == Placing::prev) {
    if (w.colPos(c) < w.colWidth(0)) w.setLeftCol(std::max(1, c));
  }
}

// ---- Committing and hiding ---------------------------------------------------------------

void CellEditors::CommitCellEdit() {
  if (!open_) return;
  // The command goes on: a date the row cannot hold is left out, and told.
  if (const QString refusal = storeEditor(CurrentCol); !refusal.isEmpty()) tellLeftOut(CurrentCol, refusal);
  closeCommitted();
}

bool CellEditors::commitOrStay() {
  if (!open_) return true;
  if (!isShown(CurrentCol)) {
    // An editor scrolled out of sight cannot show its notice.
    CommitCellEdit();
    return true;
  }
  if (const QString refusal = storeEditor(CurrentCol); !refusal.isEmpty()) {
    stayWithRefusal(CurrentCol, refusal);
    return false;
  }
  closeCommitted();
  return true;
}

void CellEditors::closeCommitted() {
  if (open_) keepRowResults();
  editCells_.clear();
  if (forms::TextBox* e = editor(CurrentCol)) e->hide();
  open_ = false;
  showPending_ = false;
  // A committed editor never comes back by scrolling: its text is in the cell.
  CellEditorShown = false;
}

QString CellEditors::storeEditor(int col) {
  forms::TextBox* e = editor(col);
  if (!e || CurrentRow < 1 || CurrentRow >= w.gridRows()) return {};
  // Line 1 left with a word whose letters never all became kana: the word as typed.
  if (col == 4) editing::addressLineLeft(*this);
  // The reading's last romaji word ends: a lone "n" is ン.
  if (col == 1) editing::readingLeft(*this);
  const QString old = w.cellText(CurrentRow, col);
  const QString now = e->text();
  // An editor holding no edit of its own stores nothing: the cell may have been
  // written since it was laid over it (a member registered from the entry window).
  if (now != loadedText_ && now != old && storable(col, old, now)) {
    if (QString refusal = dateRefusal(col, now); !refusal.isEmpty()) return refusal;
    editCells_.try_emplace(col, old);
    w.writeCell(CurrentRow, col, now);
    // A birthday typed into the row: its age decade and half follow.
    if (col >= 17 && col <= 19)
      followBirthday(w.cellText(CurrentRow, 17), w.cellText(CurrentRow, 18), w.cellText(CurrentRow, 19));
  }
  recordEditCells();
  return {};
}

void CellEditors::recordEditCells() {
  std::vector<std::pair<int, QString>> before;
  for (const auto& [c, text] : std::exchange(editCells_, {}))
    if (w.cellText(CurrentRow, c) != text) before.emplace_back(c, text);
  if (!before.empty()) w.recordCells(CurrentRow, before);
}

// ---- What the row's look-ups wrote ---------------------------------------------------------

// A member's row is known by its number, whatever place sorting, inserting and
// deleting give it; a row without one by its place.
QString CellEditors::rowKey(int row) const {
  const QString number = w.cellText(row, membernumber::kKeptCol);
  return number.isEmpty() ? QStringLiteral("@%1").arg(row) : number;
}

void CellEditors::keepRowResults() {
  if (CurrentRow < 1 || CurrentRow >= w.gridRows()) return;
  const QString key = rowKey(CurrentRow);
  if (typingState.results.empty() && typingState.postal.wrote.empty() &&
      typingState.postal.heldBefore.isEmpty())
    rowResults_.erase(key);
  else
    rowResults_[key] = {typingState.results, typingState.postal};
}

void CellEditors::takeRowResults(int row) {
  typingState.forgetResults();
  const auto kept = rowResults_.find(rowKey(row));
  if (kept != rowResults_.end()) {
    // Only what the row's cells still hold, and the postal guess while the
    // row holds its number.
    typingState.results = kept->second.results;
    typingState.results.keepWhatStands(
        [&](int col) { return col >= 1 && col <= 22 ? w.cellText(row, col) : QString(); });
    if (w.cellText(row, editing::kPostalBox) == kept->second.postal.number)
      typingState.postal = kept->second.postal;
    // The number the row's address may belong to stays while the user goes on
    // changing the postal number.
    typingState.postal.heldBefore = kept->second.postal.heldBefore;
  }
  editStart_ = {typingState.results, typingState.postal};
}

void CellEditors::rowsMoved() {
  std::erase_if(rowResults_, [](const auto& kept) { return kept.first.startsWith(u'@'); });
}

void CellEditors::forgetRowResults() {
  rowResults_.clear();
  typingState.forgetResults();
  editStart_ = {};
}

QString CellEditors::dateRefusal(int col, const QString& text) const {
  const bool join = col >= 8 && col <= 10, birth = col >= 17 && col <= 19;
  if (!join && !birth) return {};
  const int year = join ? 8 : 17;
  QString parts[3];
  for (int i = 0; i < 3; ++i) parts[i] = year + i == col ? text : w.cellText(CurrentRow, year + i);
  const DateKind kind = join ? DateKind::join : DateKind::birth;
  const auto fault = dateFaultOf(kind, forms::clock::today(), parts[0], parts[1], parts[2]);
  return fault ? dateFaultNotice(kind, *fault) : QString();
}

void CellEditors::stayWithRefusal(int col, const QString& notice) {
  CurrentCol = col;
  forms::TextBox* e = editor(col);
  e->show();
  e->setFocus();
  TavimoBas.CellEditActive = 1;
  tellRefused(col, notice);
}

void CellEditors::tellLeftOut(int col, const QString& notice) {
  lastNotice_ = notice;
  const QString typed = editor(col)->text();
  forms::msgBox(notice + QString::fromUtf16(u"\n入力された「") + typed +
                    QString::fromUtf16(u"」は書き込まず、元のままにしました。"),
                forms::vbOKOnly | forms::vbExclamation, QString::fromUtf16(u"一覧データ"));
}

bool CellEditors::storable(int col, const QString& before, const QString& now) {
  if (now.contains(u',') && !before.contains(u',')) return false;
  const editing::CharRule& rule = editing::columnRule(col);
  const int length = editing::ruleLength(now, rule);
  if (rule.limit > 0 && length > rule.limit && length > editing::ruleLength(before, rule)) return false;
  if (rule.postalShape && !editing::isPostalNumberSoFar(now) && editing::isPostalNumberSoFar(before))
    return false;
  return true;
}

void CellEditors::setEditor(int col, const QString& text, int caret) {
  forms::TextBox* e = editor(col);
  if (!e) return;
  ++writing_;
  e->setText(text);
  e->setSelStart(caret);
  --writing_;
  if (col != CurrentCol) return;
  lastText_ = text;
  offerUndo();
}

// An edit in the open editor not yet stored is a step that the undo key takes
// back (committing it first, then undoing it); nothing is left to redo then.
void CellEditors::offerUndo() {
  if (!open_) return;
  forms::TextBox* e = editor(CurrentCol);
  w.showUndoKeys(!editCells_.empty() || (e && e->text() != w.cellText(CurrentRow, CurrentCol)));
}

void CellEditors::HideCellEditors() {
  if (open_) keepRowResults();
  for (auto& [index, e] : w.editors()) e->hide();
  HideSearchGrids();
  KanjiInsertRow = 0;
  KanjiInsertCol = 0;
  kanjiRun.withdraw();
  CellEditorShown = false;
  open_ = false;
  showPending_ = false;
}

void CellEditors::HideSearchGrids() { w.lookUps().hideAll(); }

void CellEditors::endKanjiInsertion() {
  KanjiInsertRow = 0;
  KanjiInsertCol = 0;
  kanjiRun.withdraw();
}

void CellEditors::SetActiveText() {
  for (int i = 1; i <= 20; ++i)
    if (forms::TextBox* e = editor(i)) e->setBackColor(CellHost::WhiteColor);
  if (forms::TextBox* e = editor(CurrentCol)) {
    e->setBackColor(0x97FFFF);
    e->setFocus();
  }
  HideSearchGrids();
}

// ---- Scrolling ---------------------------------------------------------------------------------

void CellEditors::MemberGrid_Scroll() {
  if (!CellEditorShown || !open_) return;
  forms::TextBox* e = editor(CurrentCol);
  if (!e) return;
  const QRectF g = w.gridRect();
  const double x = g.left() + w.colPos(CurrentCol);
  const double y = g.top() + w.rowPos(CurrentRow);
  const double right = g.left() + g.width();
  const double bottom = g.top() + g.height() - kBottomMargin;
  if (CurrentRow >= w.topRow() && CurrentCol >= w.leftCol() && x + e->width() < right &&
      y + e->height() < bottom) {
    e->setLeft(x);
    e->setTop(y);
    e->show();
    e->setFocus();
    restoreSelection(*e);
    TavimoBas.CellEditActive = 1;
  } else {
    TavimoBas.CellEditActive = 0;
    // The keys typed meanwhile go to the grid, which brings the cell back for
    // them with the caret and selection it had, never on to another box or
    // button.
    if (e->hasFocus()) w.focusGrid();
    e->hide();
  }
}

void CellEditors::keepSelection(forms::TextBox& e) {
  if (!open_ || &e != editor(CurrentCol)) return;
  keptSelection_ = {CurrentRow,         CurrentCol,         e.text(),
                    e.cursorPosition(), e.selectionStart(), int(e.selectedText().size())};
}

void CellEditors::restoreSelection(forms::TextBox& e) {
  const std::optional<KeptSelection> kept = std::exchange(keptSelection_, std::nullopt);
  // Only on the cell it was taken from, its text as it was.
  if (!kept || kept->row != CurrentRow || kept->col != CurrentCol || kept->text != e.text()) return;
  if (kept->length <= 0)
    e.setCursorPosition(kept->caret);
  else if (kept->caret == kept->start)  // selected leftwards: the caret at its start
    e.setSelection(kept->start + kept->length, -kept->length);
  else
    e.setSelection(kept->start, kept->length);
}

forms::TextBox* CellEditors::editorForKey() {
  if (isShown(CurrentCol)) return editor(CurrentCol);
  if (open_ && CellEditorShown) {
    // Scrolled out of view: the view goes back to the cell, the editor with it.
    if (CurrentCol < w.leftCol()) w.setLeftCol(CurrentCol);
    scrollToShow(CurrentCol, Placing::next);
    w.keepEditedRowInSight();
    MemberGrid_Scroll();
    if (!isShown(CurrentCol)) {
      w.setTopRow(CurrentRow);
      MemberGrid_Scroll();
    }
    return isShown(CurrentCol) ? editor(CurrentCol) : nullptr;
  }
  // Placed, its show a moment away: the key finds it shown or not at all.
  if (open_) return nullptr;
  lastNotice_ = QStringLiteral("入力するセルをタップしてから打って下さい");
  w.tellWithoutCell(lastNotice_);
  return nullptr;
}

// ---- Editor events -------------------------------------------------------------------------

void CellEditors::InpuTxt_Click(int Index) {
  if (isShown(Index) && (Index == 8 || Index == 17)) {
    const double cp = w.colPos(CurrentCol), rp = w.rowPos(CurrentRow), gt = w.gridRect().top(),
                 rh = w.cellHeight(CurrentRow);
    if (Index == 8)
      PlaceRegCalendar(cp, rp, gt, rh);
    else
      PlaceBarthCalendar(cp, rp, gt, rh);
  }
  InpuTxt_MouseUp(Index);
}

void CellEditors::InpuTxt_MouseUp(int) {
  TavimoBas.ShiftKeySts = Variant(int16_t(1));
  TavimoBas.CellEditActive = 1;
}

void CellEditors::InpuTxt_Change(int Index) {
  if (writing_ || !open_ || Index != CurrentCol) return;
  forms::TextBox* e = editor(Index);
  const forms::TextBox::Span replaced = e->replaced();
  editing::userChange(*this, Index, lastText_, e->text(), e->typingKey(), {replaced.start, replaced.length});
}

void CellEditors::tellRefused(int col, const QString& notice) {
  lastNotice_ = notice;
  if (forms::TextBox* e = editor(col)) e->tellBriefly(notice);
}

// ---- Keys ------------------------------------------------------------------------------------

void CellEditors::InpuTxt_KeyDown(int Index, int KeyCode, int) {
  const auto& B = TavimoBas;
  if (KeyCode == kEnter) {
    if (Index == 2) {
      // Enter moves on, as in every column, unless it lists the spellings
      // that begin with the kanji typed: the list shows, and the pick or a
      // second Enter moves on, as the editor tells.
      CurrentCol = 2;
      const QString t = editor(2)->text();
      bool listed = false;
      if (t != LastEnteredNameText && CellHost::switchIs(B.NameAutoInput, 1)) {
        KanjiNameEnterLookup();
        listed = w.lookUps().gridShown(Grid::name);
      }
      if (listed)
        editor(2)->tellBriefly(QStringLiteral("候補から選ぶか、もう一度 Enter で次の列へ進みます"));
      else
        MoveCellEditorNext(2);
      LastEnteredNameText = t;
    } else {
      MoveCellEditorNext(Index);
      LastEnteredNameText.clear();
    }
    return;
  }
  if (KeyCode == kShift) {
    TavimoBas.ShiftKeySts = Variant(int16_t(2));
    return;
  }
  // The box takes what is selected, else the character before the caret; the
  // look-up follows what it left, at the key's release.
  if (KeyCode == kBackSpace) editing::backSpacePressed(*this, Index);
}

void CellEditors::InpuTxt_KeyUp(int Index, int KeyCode, int) {
  const auto& B = TavimoBas;
  switch (KeyCode) {
    case kShift: TavimoBas.ShiftKeySts = Variant(int16_t(1)); return;
    case kBackSpace:
      // Only the editor the user sees drives its look-up.
      if (isShown(Index))
        editing::backSpaceReleased(*this, Index);
      else
        typingState.backSpaceFrom.reset();
      return;
    case kDelete:
      // A Delete in the postal number puts back the "-" of a number left with
      // three digits and asks its look-up again, as a digit does: what it
      // wrote for a number the digits no longer lead to goes back.
      if (Index == 3 && isShown(Index)) editing::postalKeyReleased(*this);
      return;
    case kEsc:
    case kLeft:
    case kRight: {
      bool listShown = false;
      for (Grid g : {Grid::name, Grid::postal, Grid::address, Grid::picker}) {
        listShown = listShown || w.lookUps().gridShown(g);
        w.lookUps().showGrid(g, false);
      }
      // Esc with no list to close cancels the edit.
      if (KeyCode == kEsc && !listShown) cancelEdit(Index);
      return;
    }
    case kSpace:
    case kDown: {
      // A space typed into the reading parts its halves, one typed into an
      // address is a character of it ("1234 Main St"): both go on into the
      // box, the list following; only Down (or a tap) goes into the list.
      if ((Index == 1 || Index == 4) && KeyCode == kSpace) return;
      lookupkit::LookUps& l = w.lookUps();
      if ((Index == 1 || Index == 2) && l.gridShown(Grid::name)) l.focusGrid(Grid::name);
      if (Index == 3 && l.gridShown(Grid::postal)) l.focusGrid(Grid::postal);
      if (Index == 4 && B.AddressAutoInput == 1 && l.gridShown(Grid::address)) l.focusGrid(Grid::address);
      TavimoBas.CellEditActive = 0;
      return;
    }
    default: break;
  }
}

// The open editor takes back the cell's text from before the edit, and each
// other cell of the row that a look-up result changed during the edit its text
// from before it: the row stands as it was before the editor was opened, with
// what its look-ups had written then; nothing of the edit is left to undo.
void CellEditors::cancelEdit(int col) {
  if (!isShown(col)) return;
  for (const auto& [c, text] : std::exchange(editCells_, {}))
    if (w.cellText(CurrentRow, c) != text) w.writeCell(CurrentRow, c, text);
  typingState.results = editStart_.results;
  typingState.postal = editStart_.postal;
  setEditor(col, loadedText_, int(loadedText_.size()));
  if (col == 4) ResetAddressTypingState();
}

// Leaving the editor (Tab, or a press elsewhere) moves it on only while the user
// works in it: when it loses the focus and still after the event that took the
// focus is done. A press on another control takes the focus before that
// control's own press handler runs, and the grid's and the keyboard's handlers
// decide that the editor stays; a pick in a look-up's grid (which re-arms the
// move on its release) never counts as leaving an editor that was not armed,
// and an editor that has the focus again by then was not left.
void CellEditors::InpuTxt_LostFocus(int Index) {
  const bool byTab = std::exchange(tabbed_, false);
  if (TavimoBas.CellEditActive != 1) return;
  QMetaObject::invokeMethod(
      tabKeys_.get(), [this, Index, byTab] { leaveEditor(Index, byTab); }, Qt::QueuedConnection);
}

void CellEditors::leaveEditor(int Index, bool byTab) {
  if (TavimoBas.CellEditActive != 1 || !open_ || Index != CurrentCol) return;
  if (editor(Index)->hasFocus()) return;  // the focus came back: the editor was not left
  // A tap on the grid's scroll bars gives the grid the focus without a press on
  // a cell (which stops the move first): scrolling moves the view, never the
  // open cell, and the editor takes the focus back while it shows.
  if (!byTab && w.focusInGrid()) {
    SetFocusActiveCell();
    if (isShown(Index)) restoreSelection(*editor(Index));
    return;
  }
  // The focus taken by the keyboard, a look-up, the picker or a calendar (a
  // touch on them brings no pointer movement first) is not a move; Tab is.
  if (!byTab && w.focusInHostedControl()) return;
  const int direction = TavimoBas.ShiftKeySts.toInt16();
  if (direction == 1) MoveCellEditorNext(Index);
  if (direction == 2) MoveCellEditorPrev(Index);
}

// ---- Moving between columns -------------------------------------------------------------------

void CellEditors::MoveCellEditorNext(int Col) {
  if (!open_ || Col < 1 || Col > kLastEditedCol) return;
  // Cleared first: the editor losing the focus inside the move does not move it again.
  TavimoBas.CellEditActive = 0;
  CurrentCol = Col;
  if (const QString refusal = storeEditor(Col); !refusal.isEmpty()) return stayWithRefusal(Col, refusal);
  editor(Col)->hide();
  placeEditor(CurrentRow, Col == kLastEditedCol ? 1 : Col + 1, Placing::next);
}

void CellEditors::MoveCellEditorPrev(int Col) {
  if (!open_ || Col < 1 || Col > kLastEditedCol) return;
  if (Col == 1) {
    // Column 1 has no previous column: the editor takes the focus back.
    CurrentCol = 1;
    editor(1)->show();
    editor(1)->setFocus();
    return;
  }
  TavimoBas.CellEditActive = 0;
  CurrentCol = Col;
  if (const QString refusal = storeEditor(Col); !refusal.isEmpty()) return stayWithRefusal(Col, refusal);
  editor(Col)->hide();
  placeEditor(CurrentRow, Col - 1, Placing::prev);
}
