// The pick grids under a cell and the list keyboard: wherever the keyboard
// stands, a list the user chooses from stays clear of its keys and in reach.
// The name look-up reads a dictionary made by the project's builder from
// tests/data/names.
#include <QTemporaryDir>

#include "support/CellEditingFixture.h"

namespace {

class CellListsClearOfKeys : public NamedCellEditingTest<false> {
 protected:
  // The keyboard's pads and row r, in the window.
  QRect pads() const {
    QWidget* keys = keyboard().control();
    return keys->childrenRect().translated(keys->mapTo(list, QPoint(0, 0)));
  }
  QRect rowRect(int r) const {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    return QRect(g.mapTo(list, QPoint(0, forms::twipsToPixels(g.rowPos(r)))),
                 QSize(g.QWidget::width(), forms::twipsToPixels(g.rowHeight(r))));
  }
  automation::ControlSite& names_() const { return *list->kit->SetKanjiName1; }
  flexgrid::FlexGrid* nameGrid() const {
    return names_().control()->findChild<flexgrid::FlexGrid*>(QStringLiteral("NameGrid"));
  }
  bool listShown() const { return names_().getProperty(QStringLiteral("GridVisible")).toBool(); }
};

// Fault mended: with the keyboard gone to the grid's bottom, the name list of
// a new row just above the keys opened under the row, behind the keys (the
// name out of reach), and hiding the keys closed the list. The list opens
// above the row, clear of the keys, stays open while the keys hide and show,
// and its name is picked into the row.
TEST_F(CellListsClearOfKeys, ANewRowsNameListAboveTheKeysStaysInReach) {
  open();
  showKeyboard();
  // "最下位データ", then "最上位データ": row 1 lies under the pads, which go to the grid's bottom.
  list->DispTopOrBottomCmd->click();
  list->DispTopOrBottomCmd->click();
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  ASSERT_GT(pads().center().y(), QRect(g.mapTo(list, QPoint(0, 0)), g.QWidget::size()).center().y());
  // The last row that stands whole above the pads: a new member's.
  int row = g.topRow();
  while (rowRect(row + 1).bottom() < pads().top()) ++row;
  ASSERT_GT(row, 3);
  openCell(row, 1);
  ASSERT_EQ(shownEditor(), 1);
  type(1, "yamada");
  ASSERT_TRUE(listShown());
  auto listRect = [&] {
    flexgrid::FlexGrid* grid = nameGrid();
    return QRect(grid->mapTo(list, QPoint(0, 0)), grid->size());
  };
  EXPECT_FALSE(listRect().intersects(pads()));
  EXPECT_LE(listRect().bottom(), rowRect(row).top());  // above the row
  // The keys hidden and shown again: the list stays, clear of them.
  showKeyboard();
  EXPECT_TRUE(listShown());
  showKeyboard();
  EXPECT_TRUE(listShown());
  EXPECT_FALSE(listRect().intersects(pads()));
  // 山田 is in the list's view and taken by a tap.
  flexgrid::FlexGrid* grid = nameGrid();
  int yamada = -1;
  for (int r = 0; r < grid->rows(); ++r)
    if (grid->textMatrix(r, 0) == U(u"山田")) yamada = r;
  ASSERT_GE(yamada, 0);
  grid->setTopRow(yamada);
  clickGridCell(grid, yamada, 0);
  settle();
  EXPECT_EQ(cell(row, 2), U(u"山田　"));
}

}  // namespace
