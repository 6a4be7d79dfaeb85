// The list window's cell editors, their timer and the keyboard: the events of
// these controls are wired here and handed to the cell editing
// (listediting/CellEditors), which does the work.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <limits>

#include "core/TavimoBas.h"
#include "editing/Tables.h"
#include "listediting/CellEditors.h"
#include "lookupkit/PlaceBeside.h"
#include "memberlist/SearchNameFrm.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Control.h"
#include "platform/forms/PlaceWatch.h"

using automation::Args;

namespace {
// Gives the event's first argument as text, or an empty string when the pad control raised the
// event without arguments.
QString textArg(const Args& a) { return a.empty() ? QString() : a[0].toString(); }
// Gives argument i as a float, or 0 when the event carried fewer than i+1 arguments. For example,
// a DragDrop that sends only a source and X yields Y = 0.
float twipsArg(const Args& a, int i) { return i < int(a.size()) ? a[i].toSingle() : 0; }

}  // namespace

// The grid and both switches are filtered so that eventFilter can route typed keys to the open
// cell. The pad's parts are filtered so that mouse presses on them record keyPressed_. Grid, timer
// and editor signals are forwarded to the handlers below, which pass them on to cells.
void ShowListFrm::wireCellEditing() {
  using forms::TextBox;
  MemberGrid->installEventFilter(this);
  SetAutoInpChk->installEventFilter(this);
  SetAutoInp2Chk->installEventFilter(this);
  // Only the child widgets the pad control has at this moment get the filter. A part it creates
  // later reports no presses to eventFilter.
  for (QWidget* part : KanaABCQuorinOCX1->control()->findChildren<QWidget*>()) part->installEventFilter(this);
  connect(MemberGrid, &flexgrid::FlexGrid::Click, this, [this] { MemberGrid_Click(); });
  connect(MemberGrid, &flexgrid::FlexGrid::DragDrop, this, &ShowListFrm::MemberGrid_DragDrop);
  connect(Timer1, &forms::Timer::Tick, this, [this] { Timer1_Timer(); });
  // InpuTxt is indexed by column, and every handler receives that index so cells knows which
  // editor raised the event.
  InpuTxt.connect(&TextBox::Click, this, [this](int i) { InpuTxt_Click(i); });
  InpuTxt.connect(&TextBox::MouseUp, this,
                  [this](int i, int b, int s, float x, float y) { InpuTxt_MouseUp(i, b, s, x, y); });
  // KeyCode is passed by reference so that cells can change or swallow the key before the editor
  // acts on it.
  InpuTxt.connect(&TextBox::KeyDown, this, [this](int i, int& k, int s) { InpuTxt_KeyDown(i, k, s); });
  InpuTxt.connect(&TextBox::KeyUp, this, [this](int i, int& k, int s) { InpuTxt_KeyUp(i, k, s); });
  InpuTxt.connect(&TextBox::GotFocus, this, [this](int i) { InpuTxt_GotFocus(i); });
  InpuTxt.connect(&TextBox::LostFocus, this, [this](int i) { InpuTxt_LostFocus(i); });
  InpuTxt.connect(&TextBox::Change, this, [this](int i) { InpuTxt_Change(i); });
  // Each editor takes its double-click behaviour from its column's rule.
  for (auto& [col, editor] : InpuTxt)
    editor->setWholeOnDoubleClick(editing::columnRule(col).wholeOnDoubleClick);

  // The find and sort windows keep clear of the keys wherever they go.
  toolWindowsWatch_ = forms::watchPlace(KanaABCQuorinOCX1->control(), [this] { keepToolWindowsClear(); });

  // The pad control raises its events by name with a list of arguments. Each binding unpacks that
  // list and calls the matching handler.
  automation::ControlSite& kb = *KanaABCQuorinOCX1;
  kb.bindEvent("mnOutputChr", [this](Args& a) { KanaABCQuorinOCX1_mnOutputChr(textArg(a)); });
  kb.bindEvent("mkOutputChr", [this](Args& a) { KanaABCQuorinOCX1_mkOutputChr(textArg(a)); });
  kb.bindEvent("mkSwitch", [this](Args&) { KanaABCQuorinOCX1_mkSwitch(); });
  kb.bindEvent("mkMouseMove", [this](Args&) { KanaABCQuorinOCX1_mkMouseMove(); });
  kb.bindEvent("mnMouseMove", [this](Args&) { KanaABCQuorinOCX1_mnMouseMove(); });
  kb.bindEvent("mkMousePushIn", [this](Args&) { KanaABCQuorinOCX1_mkMousePushIn(); });
  kb.bindEvent("mnMousePushIn", [this](Args&) { KanaABCQuorinOCX1_mnMousePushIn(); });
  kb.bindEvent("mkMousePushOut", [this](Args&) { KanaABCQuorinOCX1_mkMousePushOut(); });
  kb.bindEvent("mnMousePushOut", [this](Args&) { KanaABCQuorinOCX1_mnMousePushOut(); });
  // DragOver arguments are source, X, Y and state. Any that are missing become an empty Variant, 0
  // or 0.
  kb.bindEvent("DragOver", [this](Args& a) {
    KanaABCQuorinOCX1_DragOver(a.empty() ? Variant() : a[0], twipsArg(a, 1), twipsArg(a, 2),
                               a.size() > 3 ? a[3].toInt16() : 0);
  });
  kb.bindEvent("DragDrop", [this](Args& a) {
    KanaABCQuorinOCX1_DragDrop(a.empty() ? Variant() : a[0], twipsArg(a, 1), twipsArg(a, 2));
  });
}

// ---- CellHost ------------------------------------------------------------------------

QRectF ShowListFrm::gridRect() const {
  // Built from the grid's own left, top, width and height, in the units those accessors return.
  return {MemberGrid->left(), MemberGrid->top(), MemberGrid->width(), MemberGrid->height()};
}

// Enabling the timer starts the Tick that drives Timer1_Timer in cells.
void ShowListFrm::startShowTimer(int ms) {
  Timer1->setInterval(ms);
  Timer1->setEnabled(true);
}

void ShowListFrm::stopShowTimer() {
  // The interval is set back to 0 as well as the timer being disabled.
  Timer1->setInterval(0);
  Timer1->setEnabled(false);
}

// Each of these three reads the property from the pad control on every call, so the answer follows
// the pad's current mode.
bool ShowListFrm::padInsertMode() const {
  return KanaABCQuorinOCX1->getProperty(QStringLiteral("mkInsertMode")).toBool();
}
int ShowListFrm::padKeyType() const {
  return KanaABCQuorinOCX1->getProperty(QStringLiteral("mkDisplayKeyType")).toInt16();
}
bool ShowListFrm::padKataKana() const {
  return KanaABCQuorinOCX1->getProperty(QStringLiteral("mkKataKanaInput")).toBool();
}

// Returns true when the focused widget is one of the listed controls or lies inside one. A site
// that is null is skipped, and with no focus at all the answer is false.
bool ShowListFrm::focusInHostedControl() const {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  for (automation::ControlSite* site :
       {kit->SetKanjiName1, kit->SetPostNum41, kit->SetAddress61, kit->InsertKanjiCtl1, kit->Calender41OCX1,
        kit->Calender41OCX2, KanaABCQuorinOCX1.get()}) {
    const QWidget* control = site ? site->control() : nullptr;
    if (control && (control == focus || control->isAncestorOf(focus))) return true;
  }
  return false;
}

// The notice is created on first use, as a child of the grid, and placed through noticePlace. The
// anchor is taken from keysTyped before tell, so its placement reflects where the key came from at
// that moment.
void ShowListFrm::tellWithoutCell(const QString& notice) {
  if (!cellNotice_) {
    cellNotice_ = std::make_unique<forms::BriefNotice>(MemberGrid);
    cellNotice_->placeBy([this](QSize size) { return noticePlace(size); });
    kit->noticeFollows(*cellNotice_);
  }
  noticeAt_ = keysTyped();
  cellNotice_->tell(notice);
}

// noticePlace keeps the notice off these controls.
std::vector<QWidget*> ShowListFrm::buttonsAndSwitches() const {
  return {SortCmd,     SearchCmd,   ReturnDataCmd, AgainDataCmd,   DispTopOrBottomCmd, DispKeyCmd,
          SaveDataCmd, HideFormCmd, SetAutoInpChk, SetAutoInp2Chk, SelectAdrFlm};
}

// Returns the box the notice should stand by and, optionally, the x where its left edge should
// start.
ShowListFrm::NoticeAnchor ShowListFrm::keysTyped() const {
  const auto onWindow = [this](const QWidget* w) { return QRect(w->mapTo(this, QPoint(0, 0)), w->size()); };
  // A key of the pads: the pads, the notice at the key where they were pressed.
  const QRegion pads = keyboardArea();
  if (padKey_ && !pads.isEmpty()) {
    // When the last press lies inside the pads, the left edge sits kFingerPixels to the left of
    // the press. For example, a press at x = 300 gives a left of 300 - kFingerPixels.
    if (pads.contains(keyPressed_)) return {pads.boundingRect(), keyPressed_.x() - forms::kFingerPixels};
    return {pads.boundingRect(), std::nullopt};
  }
  // A key of the physical keyboard: the box it was typed in (a switch), or on
  // the grid its current cell, its first row in view when that cell is not.
  QWidget* focus = QApplication::focusWidget();
  // When the focus is inside this window but neither on the grid nor within it, the focused
  // widget's own rectangle is the anchor.
  if (focus && focus != MemberGrid && isAncestorOf(focus) && !MemberGrid->isAncestorOf(focus))
    return {onWindow(focus), std::nullopt};
  const flexgrid::FlexGrid& g = *MemberGrid;
  const auto cellAt = [&](int r, int c) {
    // Grid positions and sizes are in twips. They are converted to pixels and then mapped from the
    // grid into window coordinates.
    const QPoint at(forms::twipsToPixels(g.colPos(c)), forms::twipsToPixels(g.rowPos(r)));
    return QRect(g.mapTo(this, at),
                 QSize(forms::twipsToPixels(g.colWidth(c)), forms::twipsToPixels(g.rowHeight(r))));
  };
  const QRect view(g.viewport()->mapTo(this, QPoint(0, 0)), g.viewport()->size());
  const QRect current = cellAt(g.row(), g.col());
  // When the current cell's top-left corner is scrolled out of the viewport, the first row and
  // column in view are used instead.
  return {view.contains(current.topLeft()) ? current : cellAt(g.topRow(), g.leftCol()), std::nullopt};
}

// Collects the window-relative rectangles of the visible controls and the pads, all in twips.
// placeClearOf then picks a spot, and the result is converted back to pixels.
QPoint ShowListFrm::noticePlace(QSize size) const {
  const auto twips = [](const QRect& r) {
    return QRectF(forms::pixelsToTwips(r.x()), forms::pixelsToTwips(r.y()), forms::pixelsToTwips(r.width()),
                  forms::pixelsToTwips(r.height()));
  };
  std::vector<QWidget*> controls = buttonsAndSwitches();
  for (QWidget* w : std::initializer_list<QWidget*>{HeaderPnl, Command1, MemberGrid->horizontalScrollBar(),
                                                    MemberGrid->verticalScrollBar()})
    controls.push_back(w);
  std::vector<QRectF> kept;
  for (const QWidget* w : controls)
    if (w->isVisible()) kept.push_back(twips(QRect(w->mapTo(this, QPoint(0, 0)), w->size())));
  std::vector<QRectF> pads;
  for (const QRect& pad : keyboardArea()) pads.push_back(twips(pad));
  kept.insert(kept.end(), pads.begin(), pads.end());
  // The left edge is passed only when keysTyped supplied one. Otherwise placeClearOf is free to
  // choose it.
  const std::optional<double> left =
      noticeAt_.left ? std::optional<double>(forms::pixelsToTwips(*noticeAt_.left)) : std::nullopt;
  // Over no list or calendar on show, wherever the place clear of the rest is.
  const QRectF at = lookupkit::placeClearOf(twips(noticeAt_.box), left, twips(QRect(QPoint(), size)).size(),
                                            {twips(rect()), kept, 0}, kit->listsOnShow(), pads,
                                            std::numeric_limits<double>::infinity());
  return {forms::twipsToPixels(at.x()), forms::twipsToPixels(at.y())};
}

// A printable character, Backspace, Delete or Paste counts as typing. With everyKey set, any key
// is offered to the editor. A typing key returns true, and so is consumed, even when editorForKey
// gives no editor. Any other key is consumed only when an editor took it.
bool ShowListFrm::keyToCell(QKeyEvent* key, bool everyKey) {
  const QString text = key->text();
  const bool types = (!text.isEmpty() && forms::typesCharacter(text.at(0))) ||
                     key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                     key->matches(QKeySequence::Paste);
  forms::TextBox* e = types || everyKey ? cells->editorForKey() : nullptr;
  if (e) QApplication::sendEvent(e, key);
  return types || e;
}

bool ShowListFrm::eventFilter(QObject* watched, QEvent* event) {
  // Keys are routed only once cells exists.
  if (event->type() == QEvent::KeyPress && cells) {
    auto* key = static_cast<QKeyEvent*>(event);
    // With a cell open every key is the cell's, whatever scroll left the focus
    // here (the grid takes it while the cell is out of view): Ctrl+A selects
    // the cell's text, the caret keys move in it, as before the scroll.
    if (watched == MemberGrid && keyToCell(key, cells->editorOpen())) return true;
    // A switch keeps its Space; a character typed there goes to the open cell,
    // or is told where to go.
    if ((watched == SetAutoInpChk || watched == SetAutoInp2Chk) && key->key() != Qt::Key_Space &&
        keyToCell(key, false))
      return true;
  }
  // Where the pads were last pressed: the key a notice stands beside.
  if (event->type() == QEvent::MouseButtonPress) {
    // keys is null when there is no pad control, and then no press is recorded.
    QWidget* keys = KanaABCQuorinOCX1 ? KanaABCQuorinOCX1->control() : nullptr;
    auto* w = qobject_cast<QWidget*>(watched);
    if (keys && w && (w == keys || keys->isAncestorOf(w)))
      keyPressed_ = w->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  // Every event, including keys that were not consumed above, still goes through the base form's
  // filter.
  return forms::Form::eventFilter(watched, event);
}

// ---- The cell editing's commands ---------------------------------------------------------

void ShowListFrm::CommitCellEdit() { cells->CommitCellEdit(); }
// These commands and events are passed straight to cells, which holds the editing state.
void ShowListFrm::HideCellEditors() { cells->HideCellEditors(); }
void ShowListFrm::HideSearchGrids() { cells->HideSearchGrids(); }
void ShowListFrm::SetActiveText() { cells->SetActiveText(); }
void ShowListFrm::MemberGrid_Click() { cells->MemberGrid_Click(); }
void ShowListFrm::MemberGrid_DragDrop(QWidget*, float X, float Y) { cells->MemberGrid_DragDrop(X, Y); }
void ShowListFrm::Timer1_Timer() { cells->Timer1_Timer(); }

void ShowListFrm::InpuTxt_Click(int Index) { cells->InpuTxt_Click(Index); }
// The mouse button, shift state and position are dropped, because cells only needs the index.
void ShowListFrm::InpuTxt_MouseUp(int Index, int, int, float, float) { cells->InpuTxt_MouseUp(Index); }
void ShowListFrm::InpuTxt_KeyDown(int Index, int& KeyCode, int Shift) {
  cells->InpuTxt_KeyDown(Index, KeyCode, Shift);
}
void ShowListFrm::InpuTxt_KeyUp(int Index, int& KeyCode, int Shift) {
  cells->InpuTxt_KeyUp(Index, KeyCode, Shift);
}
// Focusing a cell editor sends pad characters back to the cell editing instead of the find box.
void ShowListFrm::InpuTxt_GotFocus(int) { KeysToFindBox = false; }
void ShowListFrm::InpuTxt_LostFocus(int Index) { cells->InpuTxt_LostFocus(Index); }
void ShowListFrm::InpuTxt_Change(int Index) { cells->InpuTxt_Change(Index); }

// The keys go to the find window's box while the user types there, else to
// the cell editing.
bool ShowListFrm::keysToFindBox(const QString& KeyChr) {
  // Returns false when the flag is off or the find window is not loaded, and the caller then hands
  // the character to cells.
  if (!KeysToFindBox || !forms::isWindowLoaded<SearchNameFrm>()) return false;
  forms::window<SearchNameFrm>().typeKey(KeyChr);
  return true;
}
void ShowListFrm::KanaABCQuorinOCX1_mnOutputChr(const QString& KeyChr) {
  // padKey_ is true only for the length of this call, and the rollback restores it on return.
  // keysTyped therefore anchors any notice raised meanwhile to the pads.
  const QScopedValueRollback fromPads(padKey_, true);
  if (!keysToFindBox(KeyChr)) cells->KanaABCQuorinOCX1_mnOutputChr(KeyChr);
}
void ShowListFrm::KanaABCQuorinOCX1_mkOutputChr(const QString& KeyChr) {
  const QScopedValueRollback fromPads(padKey_, true);
  if (!keysToFindBox(KeyChr)) cells->KanaABCQuorinOCX1_mkOutputChr(KeyChr);
}
// The picker stays as it was; the notice that stands with it in 漢字挿入 goes
// once the mode is off.
void ShowListFrm::KanaABCQuorinOCX1_mkSwitch() {
  // Leaving insert mode clears the picker's notice by standing an empty text beside it.
  if (!padInsertMode()) kit->standBeside(lookupkit::Grid::picker, QString());
}
// Both pad layouts route their mouse move, push-in and push-out events to the same cells handler.
void ShowListFrm::KanaABCQuorinOCX1_mkMouseMove() { cells->KanaABCQuorinOCX1_MouseMove(); }
void ShowListFrm::KanaABCQuorinOCX1_mnMouseMove() { cells->KanaABCQuorinOCX1_MouseMove(); }
void ShowListFrm::KanaABCQuorinOCX1_mkMousePushIn() { cells->KanaABCQuorinOCX1_PushIn(); }
void ShowListFrm::KanaABCQuorinOCX1_mnMousePushIn() { cells->KanaABCQuorinOCX1_PushIn(); }
void ShowListFrm::KanaABCQuorinOCX1_mkMousePushOut() { cells->KanaABCQuorinOCX1_PushOut(); }
void ShowListFrm::KanaABCQuorinOCX1_mnMousePushOut() { cells->KanaABCQuorinOCX1_PushOut(); }
// The source and the state are dropped, and only the position is passed on.
void ShowListFrm::KanaABCQuorinOCX1_DragOver(const Variant&, float X, float Y, int) {
  cells->KanaABCQuorinOCX1_DragOver(X, Y);
}
void ShowListFrm::KanaABCQuorinOCX1_DragDrop(const Variant&, float X, float Y) {
  cells->KanaABCQuorinOCX1_DragDrop(X, Y);
}
