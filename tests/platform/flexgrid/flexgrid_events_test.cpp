#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <vector>

#include "platform/flexgrid/FlexGrid.h"
#include "support/Twips.h"

using flexgrid::FlexGrid;

namespace {

// A list-window-like grid on a real (offscreen) window: title row, number
// column, 300-twip rows and 600-twip columns, sized to show the title row and 9
// rows, the number column and 4 columns beside its scroll bars.
struct ShownGrid {
  FlexGrid g;
  explicit ShownGrid(int rows = 100, int cols = 10) {
    g.setRows(rows);
    g.setCols(cols);
    g.setRowHeight(-1, 300);
    g.setColWidth(-1, 600);
    int bar = forms::pixelsToTwips(g.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    g.setWidth(600 * 5 + 30 + bar);
    g.setHeight(300 * 10 + 30 + bar);
    g.show();
  }
  // The middle of cell (r, c) in viewport pixels, in the present scroll position.
  QPointF centre(int r, int c) const {
    double border = pixelsOf(g.rowPos(0));
    return {pixelsOf(g.colPos(c) + g.colWidth(c) / 2) - border,
            pixelsOf(g.rowPos(r) + g.rowHeight(r) / 2) - border};
  }
  void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (type == QEvent::MouseMove) held = Qt::NoButton;
    QMouseEvent e(type, at, g.viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, mods);
    QApplication::sendEvent(g.viewport(), &e);
  }
  void click(int r, int c, Qt::MouseButton button = Qt::LeftButton) {
    mouse(QEvent::MouseButtonPress, centre(r, c), button);
    mouse(QEvent::MouseButtonRelease, centre(r, c), button);
  }
  void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(&g, &e);
  }
};

TEST(FlexGridMouse, MouseRowAndColReportFixedRowAndColumnAsZeroWhileScrolled) {
  ShownGrid s;
  s.g.setTopRow(40);
  s.g.setLeftCol(4);
  struct Case {
    int r, c;
  } cases[] = {{0, 0}, {0, 5}, {41, 0}, {42, 6}, {40, 4}};
  for (Case k : cases) {
    s.mouse(QEvent::MouseMove, s.centre(k.r, k.c));
    EXPECT_EQ(s.g.mouseRow(), k.r) << k.r << "," << k.c;
    EXPECT_EQ(s.g.mouseCol(), k.c) << k.r << "," << k.c;
  }
}

TEST(FlexGridMouse, BeyondTheLastRowAndColumnReportsMinusOne) {
  ShownGrid s(3, 3);
  s.mouse(QEvent::MouseMove, s.centre(2, 2) + QPointF(0, 20 * 3));
  EXPECT_EQ(s.g.mouseRow(), -1);
  EXPECT_EQ(s.g.mouseCol(), 2);
  s.mouse(QEvent::MouseMove, s.centre(1, 2) + QPointF(40 * 3, 0));
  EXPECT_EQ(s.g.mouseRow(), 1);
  EXPECT_EQ(s.g.mouseCol(), -1);
}

TEST(FlexGridMouse, ClickFindsTheClickedRowAlreadyCurrent) {
  ShownGrid s;
  std::vector<std::string> seen;
  int rowAtClick = -1, colAtClick = -1;
  QObject::connect(&s.g, &FlexGrid::MouseDown,
                   [&](int b, int, float, float) { seen.push_back("down" + std::to_string(b)); });
  QObject::connect(&s.g, &FlexGrid::MouseUp,
                   [&](int b, int, float, float) { seen.push_back("up" + std::to_string(b)); });
  QObject::connect(&s.g, &FlexGrid::Click, [&] {
    seen.push_back("click");
    rowAtClick = s.g.row();
    colAtClick = s.g.col();
  });
  s.click(4, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"down1", "up1", "click"}));
  EXPECT_EQ(rowAtClick, 4);
  EXPECT_EQ(colAtClick, 2);
  EXPECT_EQ(s.g.rowSel(), 4);
}

TEST(FlexGridMouse, RightPressAndFixedCellsLeaveTheCurrentCell) {
  ShownGrid s;
  s.g.setRow(3);
  s.g.setCol(3);
  int button = 0;
  QObject::connect(&s.g, &FlexGrid::MouseDown, [&](int b, int, float, float) { button = b; });
  s.click(5, 2, Qt::RightButton);
  EXPECT_EQ(button, flexgrid::RightButton);
  EXPECT_EQ(s.g.mouseRow(), 5);
  EXPECT_EQ(s.g.mouseCol(), 2);
  s.click(0, 2);  // the title row
  s.click(6, 0);  // the number column
  EXPECT_EQ(s.g.row(), 3);
  EXPECT_EQ(s.g.col(), 3);
  EXPECT_EQ(s.g.mouseRow(), 6);
  EXPECT_EQ(s.g.mouseCol(), 0);
}

TEST(FlexGridMouse, PositionsAndShiftAreInTwipsFromTheGridsCorner) {
  ShownGrid s;
  float x = -1, y = -1;
  int shift = -1;
  QObject::connect(&s.g, &FlexGrid::MouseDown, [&](int, int sh, float px, float py) {
    x = px;
    y = py;
    shift = sh;
  });
  s.mouse(QEvent::MouseButtonPress, s.centre(2, 1), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(shift, flexgrid::ShiftMaskShift | flexgrid::ShiftMaskCtrl);
  EXPECT_NEAR(x, s.g.colPos(1) + 300, 15);
  EXPECT_NEAR(y, s.g.rowPos(2) + 150, 15);
}

TEST(FlexGridMouse, DoubleClickRaisesDblClickAndOneClick) {
  ShownGrid s;
  int clicks = 0, doubles = 0;
  QObject::connect(&s.g, &FlexGrid::Click, [&] { ++clicks; });
  QObject::connect(&s.g, &FlexGrid::DblClick, [&] { ++doubles; });
  s.click(2, 2);
  s.mouse(QEvent::MouseButtonDblClick, s.centre(2, 2));
  s.mouse(QEvent::MouseButtonRelease, s.centre(2, 2));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubles, 1);
}

TEST(FlexGridKeys, KeyDownRunsBeforeTheGridsOwnMovement) {
  ShownGrid s;
  s.g.setRow(5);
  s.g.setCol(2);
  int code = 0, shift = -1, rowSeen = -1;
  QObject::connect(&s.g, &FlexGrid::KeyDown, [&](int& k, int sh) {
    code = k;
    shift = sh;
    rowSeen = s.g.row();
  });
  s.key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(code, 40);
  EXPECT_EQ(shift, flexgrid::ShiftMaskShift);
  EXPECT_EQ(rowSeen, 5);  // the handler saw the row before the move
  EXPECT_EQ(s.g.row(), 6);
}

TEST(FlexGridKeys, MovementStartsFromTheCellTheHandlerLeft) {
  ShownGrid s;
  s.g.setRow(5);
  auto c = QObject::connect(&s.g, &FlexGrid::KeyDown, [&](int&, int) { s.g.setRow(1); });
  s.key(Qt::Key_Down);
  EXPECT_EQ(s.g.row(), 2);
  QObject::disconnect(c);
  QObject::connect(&s.g, &FlexGrid::KeyDown, [&](int& k, int) { k = 0; });  // a cancelled key
  s.key(Qt::Key_Down);
  EXPECT_EQ(s.g.row(), 2);
}

TEST(FlexGridKeys, ArrowMovesStopAtTheEdgesAndHonourFixedCells) {
  struct Case {
    int row, col, key;
    int wantRow, wantCol;
  } cases[] = {
      {1, 1, Qt::Key_Up, 1, 1},      {1, 1, Qt::Key_Left, 1, 1}, {99, 9, Qt::Key_Down, 99, 9},
      {99, 9, Qt::Key_Right, 99, 9}, {4, 4, Qt::Key_Up, 3, 4},   {4, 4, Qt::Key_Right, 4, 5},
  };
  for (const Case& k : cases) {
    ShownGrid s;
    s.g.setRow(k.row);
    s.g.setCol(k.col);
    s.key(k.key);
    EXPECT_EQ(s.g.row(), k.wantRow) << k.row << "," << k.col << " key " << k.key;
    EXPECT_EQ(s.g.col(), k.wantCol) << k.row << "," << k.col << " key " << k.key;
  }
  ShownGrid noFixed(5, 2);
  noFixed.g.setFixedRows(0);
  noFixed.g.setFixedCols(0);
  noFixed.g.setRow(1);
  noFixed.key(Qt::Key_Up);
  EXPECT_EQ(noFixed.g.row(), 0);  // row 0 is an ordinary row
}

TEST(FlexGridKeys, MovingBelowTheViewScrollsAndRaisesScroll) {
  ShownGrid s;
  int scrolls = 0;
  QObject::connect(&s.g, &FlexGrid::Scroll, [&] { ++scrolls; });
  s.g.setRow(8);
  s.key(Qt::Key_Down);  // to the last row in view
  EXPECT_EQ(scrolls, 0);
  s.key(Qt::Key_Down);
  EXPECT_EQ(s.g.row(), 10);
  EXPECT_EQ(s.g.topRow(), 2);
  EXPECT_EQ(scrolls, 1);
  s.key(Qt::Key_Up);
  s.key(Qt::Key_Up);
  s.key(Qt::Key_Up);  // above the view
  EXPECT_EQ(s.g.row(), 7);
  EXPECT_EQ(s.g.topRow(), 2);
  s.key(Qt::Key_PageUp);
  EXPECT_EQ(s.g.topRow(), 1);
  EXPECT_EQ(scrolls, 2);
}

TEST(FlexGridView, TopRowClampsToWhatCanScroll) {
  ShownGrid s;  // 9 scrollable rows in view
  s.g.setTopRow(99);
  EXPECT_EQ(s.g.topRow(), 91);
  s.g.setTopRow(0);  // the title row cannot scroll
  EXPECT_EQ(s.g.topRow(), 1);
  s.g.setTopRow(100);  // beyond the grid: ignored
  EXPECT_EQ(s.g.topRow(), 1);
  s.g.setLeftCol(9);
  EXPECT_EQ(s.g.leftCol(), 6);
  ShownGrid fits(5, 3);
  fits.g.setTopRow(3);
  EXPECT_EQ(fits.g.topRow(), 1);  // everything in view: nothing to scroll
}

TEST(FlexGridView, WithoutScrollBarsTheViewStillScrolls) {
  ShownGrid s;
  s.g.setScrollBars(flexgrid::ScrollBarsNone);
  EXPECT_FALSE(s.g.verticalScrollBar()->isVisible());
  s.g.setTopRow(50);
  EXPECT_EQ(s.g.topRow(), 50);
  s.g.setScrollBars(flexgrid::ScrollBarsVertical);
  EXPECT_TRUE(s.g.verticalScrollBar()->isVisible());
  EXPECT_FALSE(s.g.horizontalScrollBar()->isVisible());
}

// Rows that fill the grid's height exactly fit only while no horizontal bar
// takes its share of it: with columns wider than the grid, the vertical bar
// shows too, and scrolls the last row out from behind the horizontal one.
TEST(FlexGridView, RowsThatFillTheHeightMakeRoomForTheHorizontalBar) {
  ShownGrid s(10, 10);  // the columns overflow the width
  s.g.setHeight(300 * 10 + 30);
  EXPECT_TRUE(s.g.horizontalScrollBar()->isVisible());
  ASSERT_TRUE(s.g.verticalScrollBar()->isVisible());
  s.g.verticalScrollBar()->setValue(s.g.verticalScrollBar()->maximum());
  const double border = pixelsOf(s.g.rowPos(0));
  EXPECT_LE(pixelsOf(s.g.rowPos(9) + s.g.rowHeight(9)) - border, s.g.viewport()->height() + 1);
  // As wide as its columns, it needs no bar at all.
  s.g.setWidth(600 * 10 + 30);
  EXPECT_FALSE(s.g.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(s.g.verticalScrollBar()->isVisible());
}

TEST(FlexGridView, AGridSizedToNRowsShowsNWholeRows) {
  // The look-up lists size their grid to n rows x row height + 20 twips.
  FlexGrid g;
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setRows(30);
  g.setCols(1);
  g.setFontSize(11);
  g.setHeight(g.rowHeight(0) * 10 + 20);
  g.setTopRow(29);
  EXPECT_EQ(g.topRow(), 20);
  g.setTopRow(0);
  g.setRow(9);
  int scrolls = 0;
  QObject::connect(&g, &FlexGrid::Scroll, [&] { ++scrolls; });
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&g, &up);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&g, &down);
  EXPECT_EQ(scrolls, 0);
}

TEST(FlexGridView, ScrollIsRaisedForEveryChangeOfTheView) {
  ShownGrid s;
  std::vector<std::pair<int, int>> seen;  // top row and left column as the handler reads them
  QObject::connect(&s.g, &FlexGrid::Scroll, [&] { seen.emplace_back(s.g.topRow(), s.g.leftCol()); });
  s.g.setTopRow(20);
  s.g.setTopRow(20);  // no change, no event
  s.g.setLeftCol(3);
  s.g.verticalScrollBar()->setValue(49);  // the user drags the bar
  s.g.setRows(30);                        // the view has to move up
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{20, 1}, {20, 3}, {50, 3}, {21, 3}}));
}

TEST(FlexGridView, ResizingAShownGridKeepsItsViewAndScrollBarsInStep) {
  // A resize lays the grid out once; one back to a size laid out before, or to
  // the same size, must still leave the view and the bars right.
  ShownGrid s;
  const double shortH = s.g.height();
  s.g.setTopRow(95);
  const int lastTop = s.g.topRow();
  int scrolls = 0;
  QObject::connect(&s.g, &FlexGrid::Scroll, [&] { ++scrolls; });
  s.g.setHeight(300 * 101 + 200);  // every row in view: nothing to scroll
  EXPECT_EQ(s.g.topRow(), 1);
  EXPECT_EQ(scrolls, 1);
  EXPECT_FALSE(s.g.verticalScrollBar()->isVisible());
  s.g.setHeight(shortH);
  s.g.setHeight(shortH);
  EXPECT_EQ(scrolls, 1);
  EXPECT_TRUE(s.g.verticalScrollBar()->isVisible());
  EXPECT_EQ(s.g.verticalScrollBar()->maximum(), lastTop - 1);
  s.g.setColWidth(2, 600);  // the width it has: nothing moves
  s.g.setTopRow(95);
  EXPECT_EQ(s.g.topRow(), lastTop);
  EXPECT_EQ(s.g.verticalScrollBar()->value(), lastTop - 1);
}

TEST(FlexGridView, HeldScrollBarsCatchUpOnceReleased) {
  ShownGrid s(5, 3);  // everything in view: no bars
  int scrolls = 0;
  QObject::connect(&s.g, &FlexGrid::Scroll, [&] { ++scrolls; });
  s.g.holdScrollBars();
  s.g.setRows(100);
  s.g.setTopRow(95);  // the view moves and reads back at once
  const int lastTop = s.g.topRow();
  EXPECT_GT(lastTop, 1);
  EXPECT_EQ(scrolls, 1);
  EXPECT_FALSE(s.g.verticalScrollBar()->isVisible());
  s.g.releaseScrollBars();
  EXPECT_TRUE(s.g.verticalScrollBar()->isVisible());
  EXPECT_EQ(s.g.verticalScrollBar()->maximum(), lastTop - 1);
  EXPECT_EQ(s.g.verticalScrollBar()->value(), lastTop - 1);
  s.g.setRows(5);  // not held: the bar goes at once
  EXPECT_FALSE(s.g.verticalScrollBar()->isVisible());
}

TEST(FlexGridView, TheScrollHandlerMayGrowTheGrid) {
  // The list window keeps 50 rows below the top row by growing the grid from its
  // scroll handler.
  ShownGrid s(60);
  QObject::connect(&s.g, &FlexGrid::Scroll, [&] {
    int n = s.g.rows(), d = s.g.topRow() + 50 - n;
    if (d > 0) {
      s.g.setRows(n + d);
      for (int r = n; r < n + d; ++r) s.g.setTextMatrix(r, 0, QString::number(r));
    }
  });
  s.g.setTopRow(51);
  EXPECT_EQ(s.g.topRow(), 51);
  EXPECT_EQ(s.g.rows(), 101);
  EXPECT_EQ(s.g.textMatrix(100, 0), "100");
  s.g.setTopRow(91);
  EXPECT_EQ(s.g.rows(), 141);
}

TEST(FlexGridFocus, GotAndLostFocus) {
  QWidget window;
  FlexGrid* g = new FlexGrid(&window);
  std::vector<std::string> seen;
  QObject::connect(g, &FlexGrid::GotFocus, [&] { seen.push_back("got"); });
  QObject::connect(g, &FlexGrid::LostFocus, [&] { seen.push_back("lost"); });
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QApplication::sendEvent(g, &in);
  QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(g, &out);
  EXPECT_EQ(seen, (std::vector<std::string>{"got", "lost"}));
}

TEST(FlexGridFocus, SetFocusRaisesGotFocusAndHidingTheGridLostFocus) {
  QWidget window;
  FlexGrid* g = new FlexGrid(&window);
  window.show();
  std::vector<std::string> seen;
  QObject::connect(g, &FlexGrid::GotFocus, [&] { seen.push_back("got"); });
  QObject::connect(g, &FlexGrid::LostFocus, [&] { seen.push_back("lost"); });
  EXPECT_TRUE(g->setFocus());
  EXPECT_EQ(seen, (std::vector<std::string>{"got"}));
  g->setVisible(false);  // hidden for a painting pass
  EXPECT_EQ(seen, (std::vector<std::string>{"got", "lost"}));
  EXPECT_FALSE(g->setFocus());  // a hidden grid takes no focus
}

TEST(FlexGridDrop, DroppedControlArrivesWithItsPointInTwips) {
  FlexGrid g;
  QWidget keyboard;
  QWidget* source = nullptr;
  float x = 0, y = 0;
  QObject::connect(&g, &FlexGrid::DragDrop, [&](QWidget* s, float px, float py) {
    source = s;
    x = px;
    y = py;
  });
  g.dropControl(&keyboard, 1200, 450);
  EXPECT_EQ(source, &keyboard);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 450);
}

}  // namespace
