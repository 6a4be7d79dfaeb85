// The list window's jump, keyboard and close buttons, the keyboard item of the
// row menu, and the wiring of the operations' buttons and menu items.
#include "core/TavimoBas.h"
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
    DispTopOrBottomCmd->setCaption(kToTop);
    setMousePointer(forms::vbDefault);
  } else if (caption == kToTop) {
    MemberGrid->setTopRow(1);
    DispTopOrBottomCmd->setCaption(kToBottom);
  }
}

void ShowListFrm::showKeyboardPads(bool shown) {
  KanaABCQuorinOCX1->setProperty(QStringLiteral("mnVisibleKey"), Variant(shown));
  KanaABCQuorinOCX1->setProperty(QStringLiteral("mkVisibleKey"), Variant(shown));
  // The keyboard stands taller and wider than its pads: what it does not draw
  // takes no tap, which goes to the cells under it.
  if (QWidget* keys = KanaABCQuorinOCX1->control()) keys->setMask(keys->childrenRegion());
}

QRegion ShowListFrm::keyboardArea() const {
  QWidget* keys = KanaABCQuorinOCX1 ? KanaABCQuorinOCX1->control() : nullptr;
  if (!keys || keys->isHidden()) return {};
  return keys->childrenRegion().translated(keys->mapTo(this, QPoint(0, 0)));
}

void ShowListFrm::keepRowInSight(int row) {
  const QRegion keys = keyboardArea();
  if (keys.isEmpty() || row < 1 || row >= MemberGrid->rows()) return;
  auto covered = [&] {
    const QRect inGrid(0, forms::twipsToPixels(MemberGrid->rowPos(row)), MemberGrid->QWidget::width(),
                       forms::twipsToPixels(MemberGrid->rowHeight(row)));
    return keys.intersects(inGrid.translated(MemberGrid->mapTo(this, QPoint(0, 0))));
  };
  // The grid scrolls back row by row until the row stands clear of the pads,
  // or as far as it scrolls.
  for (int top = MemberGrid->topRow(); covered() && top > 1;) MemberGrid->setTopRow(--top);
}

void ShowListFrm::DispKeyCmd_Click() {
  CommitCellEdit();
  HideCellEditors();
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
}

void ShowListFrm::HideFormCmd_Click() {
  if (EditCount > 0) TavimoBas.ChangeDataFlag = kTrue;
  setMousePointer(forms::vbHourglass);
  CommitCellEdit();
  HideCellEditors();
  TavimoBas.InputNum = Variant(GetNextMemberNum());
  entrylink::ShowInputNum();
  entrylink::EnableRegisterMode();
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
    connect(button, &forms::Command3D::MouseEnter, this, [] { TavimoBas.CellEditActive = 0; });
    connect(button, &forms::Command3D::MouseMove, this, [] { TavimoBas.CellEditActive = 0; });
  }
}
