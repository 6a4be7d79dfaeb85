#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Units.h"
#include "support/Twips.h"

using flexgrid::FlexGrid;

namespace {

// A grid of the list window's shape, small enough to read: a title row and a
// number column, texts "r,c" in every cell.
struct NumberedGrid {
  FlexGrid g;
  explicit NumberedGrid(int rows = 6, int cols = 4) {
    g.setRows(rows);
    g.setCols(cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
  }
};

TEST(FlexGridShape, GrowingKeepsTextsAndColoursShrinkingDropsTheCut) {
  NumberedGrid n(3, 3);
  FlexGrid& g = n.g;
  g.setRow(2);
  g.setCol(2);
  g.setCellBackColor(0x00FF00);
  g.setRows(10);
  g.setCols(5);
  EXPECT_EQ(g.textMatrix(2, 2), "2,2");
  EXPECT_EQ(g.textMatrix(1, 0), "1,0");
  EXPECT_EQ(g.textMatrix(9, 4), "");
  EXPECT_EQ(g.cellBackColor(), 0x00FF00);

  g.setRows(2);
  g.setCols(2);
  EXPECT_EQ(g.rows(), 2);
  EXPECT_EQ(g.textMatrix(1, 1), "1,1");
  EXPECT_EQ(g.textMatrix(2, 2), "");  // gone, and reading it is harmless
  EXPECT_LE(g.row(), 1);              // the current cell follows into the grid
  g.setRows(4);
  EXPECT_EQ(g.textMatrix(2, 2), "");  // a regrown row starts empty
}

TEST(FlexGridShape, ZeroRowsAndFixedBounds) {
  FlexGrid g;
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setRows(0);
  EXPECT_EQ(g.rows(), 0);
  EXPECT_EQ(g.text(), "");
  g.setText("lost");  // no cell: dropped
  g.setRows(3);
  EXPECT_EQ(g.textMatrix(0, 0), "");

  g.setFixedRows(1);
  g.setRows(0);  // fewer rows than fixed rows: ignored
  EXPECT_EQ(g.rows(), 3);
  g.setFixedRows(5);  // more fixed rows than rows: ignored
  EXPECT_EQ(g.fixedRows(), 1);
}

TEST(FlexGridCells, OutOfRangeReadsEmptyAndWritesAreDropped) {
  NumberedGrid n(3, 3);
  FlexGrid& g = n.g;
  for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {100000, 1}}) {
    g.setTextMatrix(r, c, "x");
    EXPECT_EQ(g.textMatrix(r, c), "") << r << "," << c;
  }
  EXPECT_EQ(g.textMatrix(2, 2), "2,2");
}

TEST(FlexGridCells, TextAndColoursGoThroughTheCurrentCell) {
  FlexGrid g;
  g.setRows(4);
  g.setCols(3);
  g.setRow(3);
  g.setCol(2);
  g.setText(QString::fromUtf16(u"東京都"));
  EXPECT_EQ(g.textMatrix(3, 2), QString::fromUtf16(u"東京都"));
  EXPECT_EQ(g.cellBackColor(), 0xFFFFFF);  // white until painted
  EXPECT_EQ(g.cellForeColor(), 0x000000);
  g.setCellBackColor(0xC0FFFF);
  g.setCellForeColor(0xFF0000);
  g.setRow(1);
  EXPECT_EQ(g.cellBackColor(), 0xFFFFFF);  // another cell keeps its own
  g.setRow(3);
  EXPECT_EQ(g.cellBackColor(), 0xC0FFFF);
  EXPECT_EQ(g.cellForeColor(), 0xFF0000);
  g.setCellBackColor(0);  // back to the default
  EXPECT_EQ(g.cellBackColor(), 0xFFFFFF);
}

TEST(FlexGridCells, ClearEmptiesEveryCellAndKeepsTheShape) {
  NumberedGrid n(5, 3);
  FlexGrid& g = n.g;
  g.setColWidth(1, 10);
  g.setRow(2);
  g.setCol(1);
  g.setCellForeColor(0xFF0000);
  g.clear();
  EXPECT_EQ(g.rows(), 5);
  EXPECT_EQ(g.cols(), 3);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.textMatrix(r, c), "");
  EXPECT_EQ(g.colWidth(1), 10);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.cellForeColor(), 0x000000);  // a new list does not inherit the old one's colours
}

// The count of text changes moves with every change of a scrollable cell's
// text and with nothing else: a host compares two readings instead of the cells.
TEST(FlexGridCells, TextChangesCountWhatChangesTheScrollableTexts) {
  NumberedGrid n(5, 3);
  FlexGrid& g = n.g;
  // Row 3 written in one step, with this number in its number column.
  auto writeRow = [&](const char16_t* number) {
    const QStringView row[] = {number, u"w", u"y"};
    g.setRowTexts(3, row);
  };
  const struct {
    const char* what;
    std::function<void()> change;
    bool counts;
  } cases[] = {
      {"rows sorted into their own order",
       [&] {
         g.setRow(1), g.setRowSel(1), g.setCol(1), g.setColSel(1), g.sort(flexgrid::SortGenericAscending);
       },
       false},
      {"another text", [&] { g.setTextMatrix(2, 1, "x"); }, true},
      {"the same text", [&] { g.setTextMatrix(2, 1, "x"); }, false},
      {"a text emptied", [&] { g.setTextMatrix(2, 1, ""); }, true},
      {"an empty cell emptied", [&] { g.setTextMatrix(2, 1, ""); }, false},
      {"through the current cell", [&] { g.setRow(3), g.setCol(2), g.setText("y"); }, true},
      {"a title", [&] { g.setTextMatrix(0, 1, "title"); }, false},
      {"a row number", [&] { g.setTextMatrix(3, 0, "9"); }, false},
      {"outside the grid", [&] { g.setTextMatrix(9, 1, "z"); }, false},
      {"a colour", [&] { g.setCellBackColor(0xFF); }, false},
      {"a row written whole", [&] { writeRow(u"3"); }, true},
      {"the same row written whole", [&] { writeRow(u"3"); }, false},
      {"a row whose number alone is new", [&] { writeRow(u"8"); }, false},
      {"rows sorted into another order",
       [&] { g.setCol(1), g.setColSel(1), g.sort(flexgrid::SortStringNoCaseDescending); }, true},
      {"a row dropped", [&] { g.setRows(4); }, true},
      {"emptied", [&] { g.clear(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = g.textChanges();
    c.change();
    EXPECT_EQ(g.textChanges() != before, c.counts);
  }
}

TEST(FlexGridCells, NarrowColumnKeepsItsTexts) {
  NumberedGrid n(3, 3);
  FlexGrid& g = n.g;
  g.setColWidth(2, 10);
  EXPECT_EQ(g.colWidth(2), 10);
  EXPECT_EQ(g.textMatrix(1, 2), "1,2");
}

TEST(FlexGridCurrentCell, RowAndColSetTheSelectionEnd) {
  FlexGrid g;
  g.setRows(10);
  g.setCols(4);
  g.setRow(2);
  g.setRowSel(7);
  EXPECT_EQ(g.rowSel(), 7);
  g.setRow(4);
  EXPECT_EQ(g.rowSel(), 4);
  g.setRow(10);  // out of range: ignored
  g.setCol(-1);
  EXPECT_EQ(g.row(), 4);
  EXPECT_EQ(g.col(), 1);
  g.setRow(0);  // a fixed row can be current, to write titles through Text
  g.setText("title");
  EXPECT_EQ(g.textMatrix(0, 1), "title");
}

TEST(FlexGridGeometry, TwipsPlaceAndSize) {
  FlexGrid g;
  g.setLeft(300);
  g.setTop(420);
  g.setWidth(1575);
  g.setHeight(1005);
  EXPECT_EQ(g.left(), 300);
  EXPECT_EQ(g.top(), 420);
  EXPECT_EQ(g.width(), 1575);
  EXPECT_EQ(g.height(), 1005);
  EXPECT_EQ(g.QWidget::width(), 105);
  EXPECT_EQ(g.x(), 20);
}

TEST(FlexGridGeometry, RowAndColumnPositionsFollowSizesAndScroll) {
  FlexGrid g;
  g.setRows(100);
  g.setCols(10);
  g.setWidth(3000);
  g.setHeight(3000);
  g.setRowHeight(-1, 300);
  g.setColWidth(-1, 600);
  const int border = g.rowPos(0);
  EXPECT_EQ(border, g.colPos(0));
  EXPECT_EQ(g.rowPos(1), border + 300);
  EXPECT_EQ(g.rowPos(3), border + 900);
  EXPECT_EQ(g.colPos(2), border + 1200);
  g.setRowHeight(1, 600);  // moves every row below it
  EXPECT_EQ(g.rowPos(3), border + 1200);
  g.setRowHeight(1, 300);
  g.setTopRow(11);
  EXPECT_EQ(g.rowPos(11), border + 300);  // right under the fixed row
  EXPECT_EQ(g.rowPos(12), border + 600);
  EXPECT_EQ(g.rowPos(0), border);  // the fixed row stays
  g.setLeftCol(3);
  EXPECT_EQ(g.colPos(3), border + 600);
  EXPECT_EQ(g.colPos(4), border + 1200);
  g.setRows(200);  // grown rows (of the default height) line up after the old ones
  g.setTopRow(150);
  EXPECT_EQ(g.rowPos(151), border + 300 + g.defaultRowHeight());
}

TEST(FlexGridGeometry, DefaultRowHeightFollowsTheFontUntilSet) {
  FlexGrid g;
  g.setRows(3);
  g.setFontSize(9);
  int small = g.rowHeight(0);
  g.setFontSize(12);
  EXPECT_GT(g.rowHeight(0), small);
  EXPECT_EQ(g.rowHeight(0), g.defaultRowHeight());
  g.setRowHeight(1, 500);
  g.setFontSize(9);
  EXPECT_EQ(g.rowHeight(1), 500);
  EXPECT_EQ(g.rowHeight(0), small);
}

// Painting: the grid draws what it holds, headless, into an image.
TEST(FlexGridPainting, CellColoursReachTheScreen) {
  FlexGrid g;
  g.setRows(4);
  g.setCols(3);
  g.setWidth(3000);
  g.setHeight(1500);
  g.setColWidth(-1, 900);
  g.setRowHeight(-1, 300);
  g.setRow(2);
  g.setCol(1);
  g.setCellBackColor(forms::rgb(255, 0, 0));
  g.setRow(1);  // the frame and highlight move off the painted cell
  g.setFocusRect(flexgrid::FocusRectNone);
  g.show();
  QImage img = g.grab().toImage();
  auto at = [&](int r, int c) {
    int x = pixelsOf(g.colPos(c) + g.colWidth(c) / 2), y = pixelsOf(g.rowPos(r) + g.rowHeight(r) / 2);
    return img.pixelColor(x, y);
  };
  EXPECT_EQ(at(2, 1), QColor(255, 0, 0));
  EXPECT_EQ(at(2, 2), QColor(255, 255, 255));
  EXPECT_EQ(at(0, 1), forms::toQColor(g.backColorFixed()));
  EXPECT_EQ(at(2, 0), forms::toQColor(g.backColorFixed()));
}

}  // namespace
