// A left click on a cell of a grid, as the user makes it: press and release on
// the cell's viewport, at `xTwips` from the cell's left edge (its middle when
// negative) and half-way down the row.
#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "platform/flexgrid/FlexGrid.h"
#include "support/Twips.h"

// The middle of cell (row, col) in the grid's own pixels.
inline QPointF gridCellMiddle(const flexgrid::FlexGrid& grid, int row, int col) {
  return QPointF(pixelsOf(grid.colPos(col) + grid.colWidth(col) / 2.0),
                 pixelsOf(grid.rowPos(row) + grid.rowHeight(row) / 2.0));
}

// A left click at a point of the grid's viewport.
inline void clickGridViewport(flexgrid::FlexGrid* grid, QPointF at) {
  QWidget* vp = grid->viewport();
  QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(vp, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(vp, &release);
}

inline void clickGridCell(flexgrid::FlexGrid* grid, int row, int col, int xTwips = -1) {
  const int x = xTwips < 0 ? grid->colWidth(col) / 2 : xTwips;
  const QPoint inGrid(pixelsOf(grid->colPos(col) + x),
                      pixelsOf(grid->rowPos(row) + grid->rowHeight(row) / 2));
  clickGridViewport(grid, grid->viewport()->mapFrom(grid, inGrid));
}
