// A left click on a cell of a grid, as the user makes it: press and release on
// the cell's viewport, at `xTwips` from the cell's left edge (its middle when
// negative) and half-way down the row.
#pragma once

#include <QApplication>
#include <QMouseEvent>

#include "platform/flexgrid/FlexGrid.h"

inline void clickGridCell(flexgrid::FlexGrid* grid, int row, int col, int xTwips = -1) {
  QWidget* vp = grid->viewport();
  const int x = xTwips < 0 ? grid->colWidth(col) / 2 : xTwips;
  const QPoint inGrid((grid->colPos(col) + x) / 15, (grid->rowPos(row) + grid->rowHeight(row) / 2) / 15);
  const QPointF at = vp->mapFrom(grid, inGrid);
  QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(vp, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(vp, &release);
}
