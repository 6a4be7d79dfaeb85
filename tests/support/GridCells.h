// What a grid shows in a cell, read without moving its current cell.
#pragma once

#include <cstdint>

#include "platform/flexgrid/FlexGrid.h"

// The text colour of cell (row, col).
inline int64_t cellForeColorAt(flexgrid::FlexGrid* grid, int row, int col) {
  const int current = grid->row(), currentCol = grid->col();
  grid->setRow(row);
  grid->setCol(col);
  const int64_t colour = grid->cellForeColor();
  grid->setRow(current);
  grid->setCol(currentCol);
  return colour;
}
