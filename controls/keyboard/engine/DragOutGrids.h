// The drag-out candidate grids of a letter pad. A kana key pressed and dragged
// sideways opens a small grid beside it; the release over a cell sends that
// cell's text instead of the single kana.
//
// Three grids, children of the pad and placed in its user units:
//   side   (mkExtendKanaGrid, 4 x 2): contracted sounds, their long forms, small ッ
//          and a word cell; opened to the right of keys in the second-row band;
//   column (mkExtendKana2Grid, 1 column of 4 rows, 5 for カ): a long vowel and ッ;
//          opened to the right of keys in the other row bands;
//   left   (mkExtendKana3Grid, 4 x 2): フ with katakana input, opened to the left.
//
// A template cell holds a placeholder "-" and the continuation; opening a grid
// for a key puts the key's label in place of every non-empty cell's first
// character ("-ャ" becomes "キャ" under キ) and writes the word cell (キタ, シモ,
// ニシ, ヒガシ, ミナミ; カミ in the column grid's fifth row).
//
// Every row of a grid is as high as the pitch the release counts rows at (46
// pad units), to the whole pixel below, and every row shows whole within the
// grid's height.
//
// A release reads only the grid that is open, and only a cell drawn under the
// release point, with two exceptions: on the grid below its last row (the room
// its height leaves) it takes the last row; and below the last row (or above
// the first) of the column grid or the left grid, within a column they draw, it
// takes that row, so a drag down past the grid picks its last candidate.
// Beside a grid nothing is read, and a text that still begins with the
// placeholder is never handed out.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>

namespace flexgrid {
class FlexGrid;
}
namespace forms {
class PictureBox;
}

namespace keyboard {

// Sizes of one keyboard's grids: widths and heights in the pad's user units,
// column widths in twips (the grid's own unit), the cell font in points.
struct DragOutGeometry {
  double sideWidth;  // side and left grids
  double sideHeight;
  int sideCol0;               // twips
  int sideCol1;               // twips
  double columnWidth;         // column grid
  double columnHeightFilled;  // as the fillers size it
  double columnHeightFive;    // opened for カ (five rows)
  double columnHeightFour;    // opened for any other key
  int columnCol0;             // twips
  double fontSize;            // points
  double rowHeight = 46;      // every grid's rows
};

enum class DragGrid { None, Side, Column, Left };

class DragOutGrids {
 public:
  // Makes the three grids on `pad` (hidden, 4 rows, no fixed rows or columns,
  // light-blue text on dark blue).
  DragOutGrids(forms::PictureBox* pad, const DragOutGeometry& geometry);

  flexgrid::FlexGrid* side() const { return side_; }
  flexgrid::FlexGrid* column() const { return column_; }
  flexgrid::FlexGrid* left() const { return left_; }
  flexgrid::FlexGrid* grid(DragGrid which) const;

  // The templates in reading spelling (long vowels with ア ウ オ) or katakana
  // spelling (with "ー"; also fills the left grid). Both size the grids, give
  // the column grid five rows and hide all three. The pad's user scale must be
  // in force, since the sizes are in its units.
  void fillReading();
  void fillKatakana();

  // The decision of a sideways drag of more than 20 units. To the right: row
  // class 1 opens the side grid, 2 the column grid, 0 none. To the left: only フ
  // with katakana input, row class 2, opens the left grid, 200 units left of the
  // press. A grid opens at the press's X and 92 units above it (at -20 when that
  // would be above 0). Returns the grid opened.
  DragGrid openRight(int rowClass, const QString& keyLabel, QPointF press);
  DragGrid openLeft(int rowClass, const QString& keyLabel, bool katakana, QPointF press);

  DragGrid openGrid() const { return open_; }
  // The text of the open grid's cell drawn under `point` (pad units); on the
  // grid below its rows, its last row; below or above the column and left
  // grids, within a drawn column, their last or first row. Nothing when no grid
  // is open, the point lies beside the grid or outside the side grid, or the
  // cell still holds a template. An empty cell gives the empty text.
  std::optional<QString> cellAt(QPointF point) const;
  // Hides all three grids; none is open afterwards.
  void hideAll();

  static constexpr double kGridAbovePress = 92;

 private:
  void fill(bool katakana);
  void rewrite(flexgrid::FlexGrid* grid, int rows, int cols, const QString& label);
  void place(flexgrid::FlexGrid* grid, QPointF press, double leftShift);
  void sizeSide(flexgrid::FlexGrid* grid);
  void fitRows(flexgrid::FlexGrid* grid);

  forms::PictureBox* pad_;
  DragOutGeometry g_;
  flexgrid::FlexGrid* side_;
  flexgrid::FlexGrid* column_;
  flexgrid::FlexGrid* left_;
  DragGrid open_ = DragGrid::None;
};

}  // namespace keyboard
