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
  // The name list, in the window.
  QRect listRect() const {
    flexgrid::FlexGrid* grid = nameGrid();
    return QRect(grid->mapTo(list, QPoint(0, 0)), grid->size());
  }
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

// A list shown again for its box in its size stands where it stood, unless
// what it keeps free moved: the keyboard dragged to where the name list stood
// under its row, the list, and the same list shown again, stand anew clear of
// the keys, at the row.
TEST_F(CellListsClearOfKeys, TheSameListAfterTheKeysWereDraggedStandsClearOfThem) {
  open();
  showKeyboard();
  // A row clear of the pads, with room under it for the list.
  int row = list->MemberGrid->topRow();
  while (rowRect(row).top() <= pads().bottom()) ++row;
  openCell(row, 1);
  type(1, "yamada");
  ASSERT_TRUE(listShown());
  const QRect first = listRect();
  ASSERT_GE(first.top(), rowRect(row).bottom()) << "the list opens under its row";
  // The keyboard dragged by its top-left corner and dropped on the grid, its
  // pads then right under the row, over the list.
  QWidget* keys = keyboard().control();
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  const QPoint to = QPoint(first.left(), rowRect(row).bottom() + 1) - keys->childrenRect().topLeft() -
                    g.mapTo(list, QPoint(0, 0));
  list->KanaABCQuorinOCX1_DragOver(Variant(), 0, 0, 0);
  list->MemberGrid_DragDrop(keys, float(forms::pixelsToTwips(to.x())), float(forms::pixelsToTwips(to.y())));
  settle();
  ASSERT_TRUE(pads().intersects(first));
  if (listShown()) {
    EXPECT_FALSE(listRect().intersects(pads())) << "the list stays under the keys";
  }
  // The same list again: a Backspace and its kana typed again.
  key(1, Qt::Key_Backspace);
  type(1, "da");
  ASSERT_TRUE(listShown());
  EXPECT_EQ(nameGrid()->textMatrix(0, 0), U(u"ヤマダ"));
  EXPECT_FALSE(listRect().intersects(pads())) << "the list stands where it stood, under the keys";
  EXPECT_FALSE(listRect().intersects(rowRect(row)));
}

// The keys moved to where the join calendar stood under its row: opened
// again, the calendar stands clear of them, at its row (over it, where the
// keys now take the room under it), and a key of them takes its tap.
TEST_F(CellListsClearOfKeys, ACalendarStandsClearOfTheKeysWhereverTheyStand) {
  open();
  // A row with room over it for the calendar.
  const int row = list->MemberGrid->topRow() + 9;
  forms::TextBox& year = openCell(row, 8);
  showKeyboard();
  settle();
  automation::ControlSite& calendar = *list->kit->Calender41OCX1;
  auto calendarRect = [&] {
    QWidget* c = calendar.control();
    return QRect(c->mapTo(list, QPoint(0, 0)), c->size());
  };
  auto openCalendar = [&] {
    list->HideSearchGrids();
    clickAt(&year, QPoint(5, 5));
    settle();
    EXPECT_TRUE(calendar.control()->isVisible());
  };
  openCalendar();
  const QRect under = calendarRect();
  ASSERT_GE(under.top(), rowRect(row).bottom()) << "the calendar opens under its row";
  ASSERT_FALSE(under.intersects(pads()));
  // The keyboard moved so that its pads begin right under the row, over the
  // calendar's place.
  QWidget* keys = keyboard().control();
  const QPoint padsAt = keys->childrenRect().topLeft();
  const QPoint to(under.left() - padsAt.x(), rowRect(row).bottom() + 1 - padsAt.y());
  keyboard().move(float(forms::pixelsToTwips(to.x())), float(forms::pixelsToTwips(to.y())));
  settle();
  ASSERT_TRUE(pads().intersects(under));
  ASSERT_FALSE(pads().intersects(rowRect(row)));
  openCalendar();
  const QRect at = calendarRect();
  EXPECT_FALSE(at.intersects(pads())) << "the calendar lies over the keys";
  EXPECT_FALSE(at.intersects(rowRect(row)));
  EXPECT_LE(std::abs(at.bottom() + 1 - rowRect(row).top()), 2) << "the calendar stands away from its row";
  // A key of the pads takes the tap: 2 goes into the year, the calendar stays.
  tapPad(numberPad(), numberKeyCentre(QStringLiteral("2")));
  settle();
  EXPECT_TRUE(year.text().endsWith(u'2'));
}

}  // namespace
