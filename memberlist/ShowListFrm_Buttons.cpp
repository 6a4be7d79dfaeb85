// The list window's jump, keyboard and close buttons, the keyboard item of the
// row menu, and the wiring of the operations' buttons and menu items.
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "core/TavimoBas.h"
#include "listediting/CellEditors.h"
#include "listmodel/ListScan.h"
#include "memberlist/EntryLink.h"
#include "memberlist/SearchNameFrm.h"
#include "memberlist/ShowListFrm.h"
#include "memberlist/SortFrm.h"
#include "platform/forms/Units.h"

namespace {
const QString kToBottom = QStringLiteral("最下位データ");
const QString kToTop = QStringLiteral("最上位データ");
const QString kShowKeys = QStringLiteral("キー表示");
const QString kHideKeys = QStringLiteral("キー非表示");
}  // namespace

void ShowListFrm::DispTopOrBottomCmd_Click() {
  const QString caption = DispTopOrBottomCmd->caption();
  if (caption == kToBottom) {
    setMousePointer(forms::vbHourglass);
    const int last = listscan::lastReadingRow(*MemberGrid);
    if (last > 20) MemberGrid->setTopRow(last - 2);
    // With the keyboard shown, the row stands clear of its pads.
    if (!keyboardArea().isEmpty()) keepRowInSight(last);
    DispTopOrBottomCmd->setCaption(kToTop);
    setMousePointer(forms::vbDefault);
  } else if (caption == kToTop) {
    MemberGrid->setTopRow(1);
    if (!keyboardArea().isEmpty()) keepRowInSight(1);
    DispTopOrBottomCmd->setCaption(kToBottom);
  }
}

void ShowListFrm::showKeyboardPads(bool shown) {
  KanaABCQuorinOCX1->setProperty(QStringLiteral("mnVisibleKey"), Variant(shown));
  KanaABCQuorinOCX1->setProperty(QStringLiteral("mkVisibleKey"), Variant(shown));
  // The keyboard stands taller and wider than its pads: what it does not draw
  // takes no tap, which goes to the cells under it; with its pads hidden it
  // takes none.
  if (QWidget* keys = KanaABCQuorinOCX1->control()) forms::takePressesOnShownParts(*keys);
}

QRegion ShowListFrm::keyboardArea() const {
  QWidget* keys = KanaABCQuorinOCX1 ? KanaABCQuorinOCX1->control() : nullptr;
  if (!keys || keys->isHidden()) return {};
  return keys->childrenRegion().translated(keys->mapTo(this, QPoint(0, 0)));
}

bool ShowListFrm::rowInSight(int row) const {
  const flexgrid::FlexGrid& g = *MemberGrid;
  if (row < g.topRow() || row >= g.rows()) return false;
  const QRect inGrid(0, forms::twipsToPixels(g.rowPos(row)), g.QWidget::width(),
                     forms::twipsToPixels(g.rowHeight(row)));
  // Whole inside the grid's view (a pixel of rounding allowed).
  if (inGrid.bottom() > g.viewport()->geometry().bottom() + 1) return false;
  const QRegion keys = keyboardArea();
  return keys.isEmpty() || !keys.intersects(inGrid.translated(g.mapTo(this, QPoint(0, 0))));
}

bool ShowListFrm::scrollRowInSight(int row) {
  const int was = MemberGrid->topRow();
  // The row can stand in view only with a top row at most one screen above it.
  const int screen = std::max(1, forms::twipsToPixels(MemberGrid->height()) /
                                     std::max(1, forms::twipsToPixels(MemberGrid->rowHeight(row))));
  for (int top = row; top >= std::max(1, row - screen); --top) {
    MemberGrid->setTopRow(top);
    if (rowInSight(row)) return true;
  }
  MemberGrid->setTopRow(was);
  return false;
}

void ShowListFrm::keepRowInSight(int row) {
  if (row < 1 || row >= MemberGrid->rows() || rowInSight(row) || scrollRowInSight(row)) return;
  QWidget* keys = KanaABCQuorinOCX1 ? KanaABCQuorinOCX1->control() : nullptr;
  if (!keys || keyboardArea().isEmpty()) return;
  // No scroll brings the row clear of the pads: they go to the grid's other
  // edge, the foot of its rows (above its horizontal bar) when they stand in
  // the grid's upper half, else its top.
  const QRect pads = keyboardArea().boundingRect();
  const QRect grid(MemberGrid->mapTo(this, QPoint(0, 0)), MemberGrid->QWidget::size());
  const double padTop = forms::pixelsToTwips(keys->childrenRect().top());
  const double viewBottom = forms::pixelsToTwips(MemberGrid->viewport()->geometry().bottom() + 1);
  double top;
  if (pads.center().y() < grid.center().y())
    top = MemberGrid->top() + viewBottom - forms::pixelsToTwips(keys->childrenRect().bottom() + 1);
  else
    top = MemberGrid->top() - padTop;
  moveKeyboard(KanaABCQuorinOCX1->left(), std::max(0.0, top));
  if (!rowInSight(row)) scrollRowInSight(row);
}

void ShowListFrm::moveKeyboard(double left, double top) {
  KanaABCQuorinOCX1->move(float(left), float(top));
  keepKeysOffScrollBars();
}

namespace {

// How far `pads` (one side, from `low` to `high`) step past a bar from `barLow`
// to `barHigh` the shorter way that keeps them between 0 and `room`; towards
// 0 when neither does.
int stepPast(int low, int high, int barLow, int barHigh, int room) {
  const int back = barLow - 1 - high, on = barHigh + 1 - low;
  const bool backFits = low + back >= 0, onFits = high + on < room;
  return backFits && (-back <= on || !onFits) ? back : onFits ? on : back;
}

}  // namespace

void ShowListFrm::keepKeysOffScrollBars() {
  const QRegion area = keyboardArea();
  if (area.isEmpty()) return;
  QRect pads = area.boundingRect();
  QPoint step;
  for (const QScrollBar* bar : {MemberGrid->horizontalScrollBar(), MemberGrid->verticalScrollBar()}) {
    if (!bar->isVisible()) continue;
    const QRect b(bar->mapTo(this, QPoint(0, 0)), bar->size());
    if (!pads.intersects(b)) continue;
    const QPoint by = bar->orientation() == Qt::Horizontal
                          ? QPoint(0, stepPast(pads.top(), pads.bottom(), b.top(), b.bottom(), height()))
                          : QPoint(stepPast(pads.left(), pads.right(), b.left(), b.right(), width()), 0);
    pads.translate(by);
    step += by;
  }
  if (step.isNull()) return;
  KanaABCQuorinOCX1->move(float(KanaABCQuorinOCX1->left() + forms::pixelsToTwips(step.x())),
                          float(KanaABCQuorinOCX1->top() + forms::pixelsToTwips(step.y())));
}

void ShowListFrm::keepEditedRowInSight() {
  if (!cells->editorOpen()) return;
  const int top = MemberGrid->topRow();
  const QPointF keys = keyboardPos();
  keepRowInSight(cells->CurrentRow);
  // The pick grids stood under the cell where it was: they close only when the
  // cell or the keyboard moved. A list the user is choosing from stays open
  // while the keys show or hide around it.
  if (MemberGrid->topRow() != top || keyboardPos() != keys) HideSearchGrids();
  cells->SetFocusActiveCell();
}

namespace {

// A window's place on the screen with its frame; a window the window system
// has not framed yet is reckoned with a title bar and borders.
QRect framed(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  if (frame != window.geometry()) return frame;
  constexpr int kBorder = 4, kTitle = 28;
  return frame.adjusted(-kBorder, -kTitle, kBorder, kBorder);
}

void moveClearOf(QWidget& window, const QRect& pads) {
  const QRect frame = framed(window);
  if (!frame.intersects(pads)) return;
  const QScreen* screen = window.screen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  QRect above = frame, below = frame, right = frame, left = frame;
  above.moveBottom(pads.top() - 1);
  below.moveTop(pads.bottom() + 1);
  right.moveLeft(pads.right() + 1);
  left.moveRight(pads.left() - 1);
  QRect chosen = above;
  for (const QRect& place : {above, below, right, left}) {
    if (room.isEmpty() || room.contains(place)) {
      chosen = place;
      break;
    }
  }
  // No place beside the pads on the screen: above them, as far as the screen goes.
  if (!room.isEmpty() && !room.contains(chosen))
    chosen.moveTopLeft(
        QPoint(std::clamp(chosen.left(), room.left(), std::max(room.left(), room.right() - chosen.width())),
               std::max(room.top(), chosen.top())));
  window.move(window.pos() + (chosen.topLeft() - frame.topLeft()));
}

}  // namespace

void ShowListFrm::keepToolWindowsClear() {
  const QRegion keys = keyboardArea();
  if (keys.isEmpty()) return;
  const QRect pads = keys.boundingRect().translated(mapToGlobal(QPoint(0, 0)));
  if (forms::isWindowLoaded<SearchNameFrm>()) moveClearOf(forms::window<SearchNameFrm>(), pads);
  if (forms::isWindowLoaded<SortFrm>()) moveClearOf(forms::window<SortFrm>(), pads);
}

void ShowListFrm::DispKeyCmd_Click() {
  // The open editor stays open: the keys shown type into it, its row in sight.
  const QString caption = DispKeyCmd->caption();
  if (caption == kShowKeys) {
    showKeyboardPads(true);
    DispKeyCmd->setCaption(kHideKeys);
    DisplayKeyMenu->setCaption(kHideKeys);
  } else if (caption == kHideKeys) {
    showKeyboardPads(false);
    DispKeyCmd->setCaption(kShowKeys);
    DisplayKeyMenu->setCaption(kShowKeys);
  }
  keepEditedRowInSight();
}

void ShowListFrm::DisplayKeyMenu_Click() {
  const QString caption = DispKeyCmd->caption();
  if (caption == kShowKeys) {
    showKeyboardPads(true);
    DispKeyCmd->setCaption(kHideKeys);
    DisplayKeyMenu->setCaption(QStringLiteral("キー非表示(&N)"));
  } else if (caption == kHideKeys) {
    showKeyboardPads(false);
    DispKeyCmd->setCaption(kShowKeys);
    DisplayKeyMenu->setCaption(QStringLiteral("キー表示(&K)"));
  }
  keepEditedRowInSight();
}

void ShowListFrm::HideFormCmd_Click() {
  if (EditCount > 0) TavimoBas.ChangeDataFlag = kTrue;
  setMousePointer(forms::vbHourglass);
  CommitCellEdit();
  HideCellEditors();
  TavimoBas.InputNum = Variant(GetNextMemberNum());
  entrylink::showInputNum();
  entrylink::enableRegisterMode();
  forms::unloadWindow<SearchNameFrm>();
  forms::unloadWindow<SortFrm>();
  setMousePointer(forms::vbDefault);
  TavimoBas.CellEditActive = 0;
  hide();
}

// ---- Wiring ------------------------------------------------------------------------

void ShowListFrm::wireListOperations() {
  connect(MemberGrid, &flexgrid::FlexGrid::MouseUp, this, &ShowListFrm::MemberGrid_MouseUp);
  connect(MemberGrid, &flexgrid::FlexGrid::MouseMove, this, &ShowListFrm::MemberGrid_MouseMove);

  connect(ModefyDataMenu, &forms::Menu::Click, this, &ShowListFrm::ModefyDataMenu_Click);
  connect(ReturnMenu, &forms::Menu::Click, this, &ShowListFrm::ReturnMenu_Click);
  connect(GoBackMenu, &forms::Menu::Click, this, &ShowListFrm::GoBackMenu_Click);
  connect(InsertOneLineMenu, &forms::Menu::Click, this, &ShowListFrm::InsertOneLineMenu_Click);
  connect(DeleteOneLineMenu, &forms::Menu::Click, this, &ShowListFrm::DeleteOneLineMenu_Click);
  connect(DisplayKeyMenu, &forms::Menu::Click, this, &ShowListFrm::DisplayKeyMenu_Click);
  connect(PrintMenu, &forms::Menu::Click, this, &ShowListFrm::PrintMenu_Click);
  connect(SaveMenu, &forms::Menu::Click, this, &ShowListFrm::SaveMenu_Click);

  connect(SortCmd, &forms::Command3D::Click, this, &ShowListFrm::SortCmd_Click);
  connect(SearchCmd, &forms::Command3D::Click, this, &ShowListFrm::SearchCmd_Click);
  connect(ReturnDataCmd, &forms::Command3D::Click, this, &ShowListFrm::ReturnDataCmd_Click);
  connect(AgainDataCmd, &forms::Command3D::Click, this, &ShowListFrm::AgainDataCmd_Click);
  connect(DispTopOrBottomCmd, &forms::Command3D::Click, this, &ShowListFrm::DispTopOrBottomCmd_Click);
  connect(DispKeyCmd, &forms::Command3D::Click, this, &ShowListFrm::DispKeyCmd_Click);
  connect(HideFormCmd, &forms::Command3D::Click, this, &ShowListFrm::HideFormCmd_Click);

  // The pointer coming onto or moving over a button leaves an open cell editor
  // where it is when the press takes the focus from it.
  for (forms::Command3D* button :
       {SortCmd, SearchCmd, ReturnDataCmd, AgainDataCmd, DispTopOrBottomCmd, DispKeyCmd, HideFormCmd}) {
    connect(button, &forms::Command3D::mouseEnter, this, [] { TavimoBas.CellEditActive = 0; });
    connect(button, &forms::Command3D::MouseMove, this, [] { TavimoBas.CellEditActive = 0; });
  }
}
