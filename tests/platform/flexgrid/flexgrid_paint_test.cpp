/*
 * Checks how often and what the grid draws. A PaintCounter filter on the viewport counts its paint
 * events, and PaintedGrid builds a large shown grid, lets its first paints run and then zeroes the
 * count, so each test counts only the passes its own calls cause. The repaint tests recolour every
 * cell, hide the grid or turn Redraw off, then process events and compare the count. The other
 * tests grab the grid into an image to read highlight colours, or ask shownText how a cut text is
 * displayed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Units.h"
#include "support/Twips.h"

using flexgrid::FlexGrid;

namespace {

// Counts the paint passes of the grid's drawing area.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    // Returning false lets every paint event still reach the viewport, so the filter only counts.
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct PaintedGrid {
  FlexGrid g;
  PaintCounter counter;
  PaintedGrid() {
    // 9999 × 24 = 239,976 colour changes in one pass, so anything above one paint per pass shows
    // in the count.
    g.setRows(10000);
    g.setCols(25);
    g.setWidth(9000);
    g.setHeight(6000);
    g.viewport()->installEventFilter(&counter);
    g.show();
    // The paints of the first show run here; zeroing the count just after leaves it at 0 until a
    // test's own changes.
    QApplication::processEvents();
    counter.paints = 0;
  }
  void paintEveryCell() {
    // Row 0 and column 0 are skipped: they are the fixed title row and number column, which a
    // default grid has.
    for (int r = 1; r < g.rows(); ++r) {
      g.setRow(r);
      for (int c = 1; c < g.cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(0xE0FFFF);
      }
    }
  }
};

TEST(FlexGridRepaint, APassOverEveryCellDrawsOnce) {
  PaintedGrid p;
  p.paintEveryCell();
  QApplication::processEvents();
  EXPECT_EQ(p.counter.paints, 1);
}

TEST(FlexGridRepaint, AHiddenGridDrawsNothingUntilShown) {
  PaintedGrid p;
  p.g.setVisible(false);
  p.paintEveryCell();
  // The grid also scrolls while hidden. This is still expected to draw nothing.
  p.g.setTopRow(5000);
  QApplication::processEvents();
  EXPECT_EQ(p.counter.paints, 0);
  p.g.setVisible(true);
  QApplication::processEvents();
  EXPECT_GE(p.counter.paints, 1);
  // Row 5002 is in view under top row 5000. The colour integer keeps red in its low byte, so
  // 0xE0FFFF reads back as red 255, green 255, blue 0xE0.
  EXPECT_EQ(p.g.grab().toImage().pixelColor(pixelsOf(p.g.colPos(2)) + 5, pixelsOf(p.g.rowPos(5002)) + 5),
            QColor(255, 255, 0xE0));
}

TEST(FlexGridRepaint, RedrawOffHoldsDrawing) {
  PaintedGrid p;
  p.g.setRedraw(false);
  p.paintEveryCell();
  QApplication::processEvents();
  EXPECT_EQ(p.counter.paints, 0);
  p.g.setRedraw(true);
  QApplication::processEvents();
  EXPECT_EQ(p.counter.paints, 1);
}

// The two selection-display states of the look-up lists.
TEST(FlexGridSelectionDisplay, ActiveHighlightsTheCurrentRowIdleShowsNone) {
  FlexGrid g;
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setRows(5);
  g.setCols(2);
  // 2 × 900 + 30 twips of width and 5 × 300 + 20 of height fit both columns and all five rows.
  g.setColWidth(-1, 900);
  g.setRowHeight(-1, 300);
  g.setWidth(1830);
  g.setHeight(1520);
  g.setSelectionMode(flexgrid::SelectionByRow);
  g.setRow(2);
  g.setCol(1);
  g.show();
  auto colourAt = [&](int r, int c) {
    // The grid is grabbed afresh on each call, so every check sees the settings made just before
    // it.
    QImage img = g.grab().toImage();
    return img.pixelColor(pixelsOf(g.colPos(c) + g.colWidth(c) / 2),
                          pixelsOf(g.rowPos(r) + g.rowHeight(r) / 2));
  };
  const QColor sel = forms::toQColor(g.backColorSel()), white(255, 255, 255);

  g.setHighLight(flexgrid::HighLightAlways);  // active
  g.setFocusRect(flexgrid::FocusRectNone);
  EXPECT_EQ(colourAt(2, 0), sel);
  EXPECT_EQ(colourAt(2, 1), sel);
  EXPECT_EQ(colourAt(1, 1), white);

  g.setHighLight(flexgrid::HighLightNever);  // idle
  g.setFocusRect(flexgrid::FocusRectLight);
  EXPECT_EQ(colourAt(2, 0), white);
  EXPECT_EQ(colourAt(2, 1), white);

  g.setSelectionMode(flexgrid::SelectionFree);  // one cell: highlighted only without a focus frame
  g.setHighLight(flexgrid::HighLightAlways);
  EXPECT_EQ(colourAt(2, 1), white);
  g.setFocusRect(flexgrid::FocusRectNone);
  EXPECT_EQ(colourAt(2, 1), sel);
  EXPECT_EQ(colourAt(2, 0), white);
}

// A text cut by its column shows that it is cut: a floor written after a
// long building's name is never hidden without a sign. The cell keeps its
// whole text; a column too narrow for text shows none.
TEST(FlexGridCells, ATextCutByItsColumnEndsInAnEllipsis) {
  FlexGrid g;
  g.setRows(2);
  g.setCols(4);
  g.setColWidth(1, 1200);
  g.setColWidth(2, 1200);
  // Column 3 is 10 twips wide, too narrow for any text, so it shows none.
  g.setColWidth(3, 10);
  g.setWidth(4000);
  g.setHeight(800);
  const QString building = QString::fromUtf16(u"六本木ヒルズ森タワー(20階)");
  for (int c = 1; c <= 3; ++c) g.setTextMatrix(1, c, building);
  g.setTextMatrix(1, 2, QString::fromUtf16(u"港区"));
  g.show();
  const QString cut = g.shownText(1, 1);
  EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
  // chopped(1) drops the ellipsis. What is left must be the start of the whole text.
  EXPECT_TRUE(building.startsWith(cut.chopped(1))) << cut.toStdString();
  EXPECT_LT(cut.size(), building.size());
  EXPECT_EQ(g.textMatrix(1, 1), building);
  EXPECT_EQ(g.shownText(1, 2), QString::fromUtf16(u"港区"));
  EXPECT_TRUE(g.shownText(1, 3).isEmpty());
  g.setColWidth(1, 6000);  // wide enough: whole
  EXPECT_EQ(g.shownText(1, 1), building);
}

}  // namespace
