#include "controls/keyboard/engine/DragOutGrids.h"

#include <QHash>
#include <cmath>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/PictureBox.h"

namespace keyboard {

namespace {

constexpr int64_t kCellBack = 0xC00000;
constexpr int64_t kCellText = 0xFFC0C0;
const QString kPlaceholder = QStringLiteral("-");

flexgrid::FlexGrid* makeGrid(forms::PictureBox* pad, const char* name, int cols, double fontSize) {
  auto* g = new flexgrid::FlexGrid(pad);
  g->setObjectName(QString::fromLatin1(name));
  g->setFixedRows(0);
  g->setFixedCols(0);
  g->setRows(4);
  g->setCols(cols);
  g->setBackColor(kCellBack);
  g->setForeColor(kCellText);
  // What the grid's size leaves beyond its rows and columns looks like the
  // grid, not like a gap in it.
  g->setBackColorBkg(kCellBack);
  g->setFont(QString::fromUtf8(forms::kDefaultFace), fontSize, false);
  // Nothing is highlighted while the pointer is over a grid: the cell is chosen
  // at the release only.
  g->setHighLight(flexgrid::HighLightNever);
  g->setFocusRect(flexgrid::FocusRectNone);
  g->setScrollBars(flexgrid::ScrollBarsNone);
  g->setFocusPolicy(Qt::NoFocus);
  // No border: the grid's height holds its rows and nothing else.
  g->setFrameShape(QFrame::NoFrame);
  g->setVisible(false);
  return g;
}

void setCells(flexgrid::FlexGrid* g, int col, std::initializer_list<const char*> texts) {
  int row = 0;
  for (const char* t : texts) g->setTextMatrix(row++, col, QString::fromUtf8(t));
}

// The word a key offers in the side grid's last cell.
QString sideWord(const QString& label) {
  static const QHash<QString, QString> words{{QStringLiteral("キ"), QStringLiteral("キタ")},
                                             {QStringLiteral("シ"), QStringLiteral("シモ")},
                                             {QStringLiteral("ニ"), QStringLiteral("ニシ")},
                                             {QStringLiteral("ヒ"), QStringLiteral("ヒガシ")},
                                             {QStringLiteral("ミ"), QStringLiteral("ミナミ")}};
  return words.value(label);
}

}  // namespace

DragOutGrids::DragOutGrids(forms::PictureBox* pad, const DragOutGeometry& geometry)
    : pad_(pad),
      g_(geometry),
      side_(makeGrid(pad, "mkExtendKanaGrid", 2, geometry.fontSize)),
      column_(makeGrid(pad, "mkExtendKana2Grid", 1, geometry.fontSize)),
      left_(makeGrid(pad, "mkExtendKana3Grid", 2, geometry.fontSize)) {}

flexgrid::FlexGrid* DragOutGrids::grid(DragGrid which) const {
  switch (which) {
    case DragGrid::Side: return side_;
    case DragGrid::Column: return column_;
    case DragGrid::Left: return left_;
    case DragGrid::None: break;
  }
  return nullptr;
}

void DragOutGrids::sizeSide(flexgrid::FlexGrid* grid) {
  grid->setColWidth(0, g_.sideCol0);
  grid->setColWidth(1, g_.sideCol1);
  grid->setHeight(g_.sideHeight);
  grid->setWidth(g_.sideWidth);
}

void DragOutGrids::fill(bool katakana) {
  sizeSide(side_);
  setCells(side_, 0, {"-ャ", "-ュ", "-ョ", "-ッ"});
  if (katakana) {
    setCells(side_, 1, {"-ャー", "-ュー", "-ョー", ""});
    sizeSide(left_);
    setCells(left_, 0, {"-ァ", "-ィ", "-ェ", "-ォ"});
    setCells(left_, 1, {"-ァー", "-ィー", "-ェー", "-ォー"});
  } else {
    setCells(side_, 1, {"-ャア", "-ュウ", "-ョウ", ""});
  }
  column_->setColWidth(0, g_.columnCol0);
  column_->setHeight(g_.columnHeightFilled);
  column_->setWidth(g_.columnWidth);
  if (katakana) {
    setCells(column_, 0, {"", "-ー", "-ッ", ""});
  } else {
    setCells(column_, 0, {"-ア", "-ウ", "-オ", "-ッ"});
  }
  column_->setRows(5);
  for (flexgrid::FlexGrid* g : {side_, column_, left_}) fitRows(g);
  hideAll();
}

// Rows of the designed pitch in whole pixels, never taller: a release level
// with the press point, 92 units (two rows) below the grid's top, then falls
// in the third row as the pitch puts it. Lower still when the grid's height
// would not hold every row whole.
void DragOutGrids::fitRows(flexgrid::FlexGrid* grid) {
  const int rows = grid->rows();
  if (rows <= 0) return;
  const double pitch = std::abs(pad_->unitsToPixelSize(QSizeF(0, g_.rowHeight)).height());
  const int fits = grid->contentsRect().height() / rows;
  const int pixels = std::max(1, std::min(int(std::floor(pitch + 1e-9)), fits));
  grid->setRowHeight(-1, int(forms::pixelsToTwips(pixels)));
}

void DragOutGrids::fillReading() { fill(false); }
void DragOutGrids::fillKatakana() { fill(true); }

void DragOutGrids::rewrite(flexgrid::FlexGrid* grid, int rows, int cols, const QString& label) {
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const QString text = grid->textMatrix(r, c);
      if (!text.isEmpty()) grid->setTextMatrix(r, c, label + text.mid(1));
    }
  }
}

void DragOutGrids::place(flexgrid::FlexGrid* grid, QPointF press, double leftShift) {
  double top = press.y() - kGridAbovePress;
  if (top < 0) top = -20;
  grid->setTop(top);
  grid->setLeft(press.x() - leftShift);
  grid->setVisible(true);
  grid->raise();
  grid->setTopRow(0);
  grid->setLeftCol(0);
}

DragGrid DragOutGrids::openRight(int rowClass, const QString& keyLabel, QPointF press) {
  if (rowClass == 1) {
    rewrite(side_, 4, 2, keyLabel);
    side_->setTextMatrix(3, 1, sideWord(keyLabel));
    place(side_, press, 0);
    open_ = DragGrid::Side;
  } else if (rowClass == 2) {
    const bool ka = keyLabel == QStringLiteral("カ");
    column_->setRows(ka ? 5 : 4);
    rewrite(column_, 4, 1, keyLabel);
    if (ka) column_->setTextMatrix(4, 0, QStringLiteral("カミ"));
    column_->setColWidth(0, g_.columnCol0);
    column_->setHeight(ka ? g_.columnHeightFive : g_.columnHeightFour);
    column_->setWidth(g_.columnWidth);
    fitRows(column_);
    place(column_, press, 0);
    open_ = DragGrid::Column;
  }
  return rowClass == 1 || rowClass == 2 ? open_ : DragGrid::None;
}

DragGrid DragOutGrids::openLeft(int rowClass, const QString& keyLabel, bool katakana, QPointF press) {
  if (keyLabel != QStringLiteral("フ") || !katakana || rowClass != 2) return DragGrid::None;
  rewrite(left_, 4, 2, keyLabel);
  place(left_, press, 200);
  open_ = DragGrid::Left;
  return open_;
}

std::optional<QString> DragOutGrids::cellAt(QPointF point) const {
  const flexgrid::FlexGrid* g = grid(open_);
  if (!g || g->isHidden()) return std::nullopt;
  // The point in the grid's own pixels, then in twips as the grid measures cells.
  const QPointF px = pad_->unitsToPixels(point) - QPointF(g->geometry().topLeft());
  const QRect drawn = g->viewport()->geometry();
  // Beside the grid: nothing.
  if (px.x() < drawn.left() || px.x() >= drawn.left() + drawn.width()) return std::nullopt;
  const bool level = px.y() >= drawn.top() && px.y() < drawn.top() + drawn.height();
  // Past the grid's top or bottom: the column and left grids take their first
  // or last row, the side grid nothing.
  const bool clamps = open_ == DragGrid::Column || open_ == DragGrid::Left;
  if (!level && !clamps) return std::nullopt;
  const double tx = forms::pixelsToTwips(px.x()), ty = forms::pixelsToTwips(px.y());
  int row = -1, col = -1;
  for (int r = g->topRow(); r < g->rows(); ++r) {
    if (ty >= g->rowPos(r) && ty < g->rowPos(r) + g->rowHeight(r)) row = r;
  }
  for (int c = g->leftCol(); c < g->cols(); ++c) {
    if (tx >= g->colPos(c) && tx < g->colPos(c) + g->colWidth(c)) col = c;
  }
  // Within the grid beyond its last row or column (what its size leaves), or
  // past its top or bottom for the column and left grids: the nearest cell.
  if (row < 0 && g->rows() > 0) row = ty < g->rowPos(g->topRow()) ? g->topRow() : g->rows() - 1;
  if (col < 0 && g->cols() > 0 && tx >= g->colPos(g->leftCol())) col = g->cols() - 1;
  if (row < 0 || col < 0) return std::nullopt;
  const QString text = g->textMatrix(row, col);
  if (text.startsWith(kPlaceholder)) return std::nullopt;
  return text;
}

void DragOutGrids::hideAll() {
  side_->setVisible(false);
  column_->setVisible(false);
  left_->setVisible(false);
  open_ = DragGrid::None;
}

}  // namespace keyboard
