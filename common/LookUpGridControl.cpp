#include "common/LookUpGridControl.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"
#include "platform/text/Cp932.h"

namespace {

constexpr int kEnter = 13, kEsc = 27, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kHiddenColumn = 10;

}  // namespace

LookUpGridControl::LookUpGridControl(QWidget* parent) : Control(parent) {}

LookUpGridControl::~LookUpGridControl() = default;

flexgrid::FlexGrid* LookUpGridControl::makePickGrid(const char* name) {
  Grid = new flexgrid::FlexGrid(this);
  Grid->setObjectName(QString::fromLatin1(name));
  Grid->setFixedRows(0);
  Grid->setFixedCols(0);
  // Rows a finger can pick: 24 pixels at the least, whatever the font.
  Grid->setRowHeightMin(int(forms::pixelsToTwips(forms::kFingerPixels)));
  Grid->setVisible(false);
  connect(Grid, &flexgrid::FlexGrid::Click, this, [this] { gridClick(); });
  connect(Grid, &flexgrid::FlexGrid::KeyDown, this,
          [this](int& keyCode, int shift) { gridKeyDown(keyCode, shift); });
  connect(Grid, &flexgrid::FlexGrid::MouseMove, this,
          [this](int, int, float, float) { raiseEvent(QStringLiteral("MouseMove")); });
  Grid->installEventFilter(this);
  return Grid;
}

// ---- Areas kept clear ------------------------------------------------------------

QList<automation::Param> LookUpGridControl::gridClearAreaParams() {
  using automation::Param;
  using automation::ValueType;
  return {Param{QStringLiteral("Index"), ValueType::Int16}, Param{QStringLiteral("Left"), ValueType::Single},
          Param{QStringLiteral("Top"), ValueType::Single}, Param{QStringLiteral("Width"), ValueType::Single},
          Param{QStringLiteral("Height"), ValueType::Single}};
}

Variant LookUpGridControl::callSetGridClearArea(LookUpGridControl& control, automation::Args& args) {
  if (args.size() >= 5)
    control.SetGridClearArea(args[0].toInt16(), args[1].toSingle(), args[2].toSingle(), args[3].toSingle(),
                             args[4].toSingle());
  return Variant();
}

void LookUpGridControl::SetGridClearArea(int index, float left, float top, float width, float height) {
  if (index < 0 || index >= kClearAreas) return;
  const QRectF area = width > 0 && height > 0 ? QRectF(left, top, width, height) : QRectF();
  if (area == ClearAreas[index]) return;
  ClearAreas[index] = area;
  keepGridClear();
}

QList<automation::Param> LookUpGridControl::gridPlaceParams() {
  using automation::Param;
  using automation::ValueType;
  QList<Param> params;
  for (const char* name : {"Left", "Top", "Width", "Height", "RowHeight"})
    params << Param{QString::fromLatin1(name), ValueType::Any, true};
  return params;
}

Variant LookUpGridControl::callGetGridPlace(LookUpGridControl& control, automation::Args& args) {
  float place[5] = {};
  control.GetGridPlace(place[0], place[1], place[2], place[3], place[4]);
  for (int i = 0; i < 5 && i < int(args.size()); ++i) args[i] = Variant(place[i]);
  return Variant();
}

void LookUpGridControl::GetGridPlace(float& left, float& top, float& width, float& height,
                                     float& rowHeight) const {
  left = top = width = height = rowHeight = 0;
  if (!Grid) return;
  left = float(Grid->left());
  top = float(Grid->top());
  width = float(Grid->width());
  height = float(wholeListHeight());
  rowHeight = float(Grid->rows() > 0 ? Grid->rowHeight(0) : GridRowHeight);
}

double LookUpGridControl::wholeListHeight() const { return ListHeight > 0 ? ListHeight : Grid->height(); }

bool LookUpGridControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Grid) {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize: keepGridClear(); break;
      default: break;
    }
  }
  return Control::eventFilter(watched, event);
}

void LookUpGridControl::moveEvent(QMoveEvent* event) {
  Control::moveEvent(event);
  keepGridClear();
}

void LookUpGridControl::widenForColumns() {
  if (!Grid || !Grid->colsBeyondView()) return;
  // As wide as its columns, beside the vertical bar where rows lie beyond the
  // view; no wider than the host's window.
  int pixels = 2 * Grid->frameWidth() + (Grid->rowsBeyondView() ? Grid->scrollBarExtent() : 0);
  for (int c = 0; c < Grid->cols(); ++c) pixels += forms::twipsToPixels(Grid->colWidth(c));
  if (const QWidget* host = parentWidget()) pixels = std::min(pixels, host->width());
  if (pixels <= Grid->QWidget::width()) return;
  Grid->setWidth(forms::pixelsToTwips(pixels));
  coverGridWidth();
}

void LookUpGridControl::keepGridClear() {
  if (!Grid || Clearing) return;
  if (!Grid->isHidden() && !HideHeld) widenForColumns();
  QWidget* host = parentWidget();
  std::vector<QRect> areas;
  for (const QRectF& a : ClearAreas)
    if (!a.isEmpty())
      areas.emplace_back(forms::twipsToPixels(a.left()), forms::twipsToPixels(a.top()),
                         forms::twipsToPixels(a.width()), forms::twipsToPixels(a.height()));
  const bool shown = !Grid->isHidden() && !HideHeld;
  Clearing = true;
  QRegion covered;
  if (host && shown) {
    // The grid in the host's window, its list whole: one cut where it stood
    // before grows back where it now has the room.
    const double whole = wholeListHeight();
    QRect g(mapTo(host, Grid->pos()), QSize(Grid->QWidget::width(), forms::twipsToPixels(whole)));
    int bottom = g.bottom() + 1;
    for (const QRect& a : areas)
      if (a.intersects(g) && a.top() > g.top()) bottom = std::min(bottom, a.top());
    double height = whole;
    const double rowTwips = Grid->rowHeight(0);
    if (bottom <= g.bottom() && rowTwips > 0) {
      constexpr double kMargin = 20;  // what the grid takes beside its rows
      // The rows whose grid, in whole pixels as it shows, ends above the area.
      const int room = bottom - g.top();
      int rows = std::max(0, int((forms::pixelsToTwips(room) - kMargin) / rowTwips));
      while (forms::twipsToPixels((rows + 1) * rowTwips + kMargin) <= room) ++rows;
      rows = std::max(forms::leastPagingRows(rowTwips, kMargin), rows);
      height = std::min(whole, rows * rowTwips + kMargin);
    }
    if (forms::twipsToPixels(height) != Grid->QWidget::height()) {
      Grid->setHeight(height);
      setHeightTwips(float(Grid->top() + height));
      widenForColumns();
    }
    g = QRect(mapTo(host, Grid->pos()), Grid->size());
    // Keys beside the list, on its right from its top down, take its right
    // edge and its scroll bar: the list steps left of them, as far as the
    // control's own left edge.
    int right = g.right() + 1;
    for (const QRect& a : areas)
      if (a.intersects(g) && a.top() <= g.top() && a.left() > g.left()) right = std::min(right, a.left());
    if (right <= g.right()) {
      const int step = std::min(g.right() + 1 - right, Grid->x());
      if (step > 0) {
        Grid->QWidget::move(Grid->x() - step, Grid->y());
        g = QRect(mapTo(host, Grid->pos()), Grid->size());
      }
    }
    // What still lies over an area is cut away.
    for (const QRect& a : areas)
      if (a.intersects(g)) covered += a.translated(-pos());
  }
  // Only the grid and the own boxes while they show take presses, less what
  // lies over an area kept clear: the room left of a list that stands right in
  // the control lets a press through to what lies under it.
  forms::takePressesOnShownParts(*this, covered);
  Clearing = false;
}

void LookUpGridControl::addOwnBox(forms::TextBox* box) { OwnBoxes.append(box); }

bool LookUpGridControl::HostMode() const {
  forms::TextBox* box = ownBox();
  return !box || !box->visible();
}

// ---- Properties --------------------------------------------------------------

float LookUpGridControl::GridFont() {
  if (Grid) GridFontSize = float(Grid->fontSize());
  return GridFontSize;
}

void LookUpGridControl::LetGridFont(float size) {
  if (Grid && size > 0) {
    Grid->setFontSize(size);
    GridFontSize = size;
    // Rows follow the font: the height rule must use the rows as they now are.
    readGridRowHeight();
    // The face is made ready here, as the host sets the font at load, not by
    // the first list that measures a text in it.
    QFontMetricsF(Grid->font()).horizontalAdvance(QStringLiteral(u"アあ亜Ａ1"));
  }
  propertyChanged(QStringLiteral("GridFont"));
}

void LookUpGridControl::LetGridTopOffset(float twips) {
  GridTopOffset = twips;
  if (Grid) Grid->setTop(twips);
  propertyChanged(QStringLiteral("GridTopOffset"));
}

void LookUpGridControl::LetGridLeftOffset(float twips) {
  GridLeftOffset = twips;
  if (Grid) Grid->setLeft(twips);
  propertyChanged(QStringLiteral("GridLeftOffset"));
}

bool LookUpGridControl::GridVisible() const { return Grid && Grid->visible() && !HideHeld; }

void LookUpGridControl::LetGridVisible(bool visible) {
  if (Grid) {
    if (visible) {
      showGrid(true);
    } else {
      setGridSelectionMode(GridSelection::Idle);
      showGrid(false);
    }
  }
  propertyChanged(QStringLiteral("GridVisible"));
}

void LookUpGridControl::LetVisibleText(bool visible) {
  VisibleTextValue = visible;
  if (!visible) GridTopOffset = 0;
  if (Grid) Grid->setTop(GridTopOffset);
  for (forms::TextBox* box : OwnBoxes) box->setVisible(visible);
  keepGridClear();  // the boxes take presses again, or no longer
  propertyChanged(QStringLiteral("VisibleText"));
}

void LookUpGridControl::InGridFocus() {
  if (!Grid) return;
  setGridSelectionMode(GridSelection::Active);
  Grid->setRow(0);
  Grid->setCol(NameColumn);
  Grid->setFocus();
}

// ---- Grid helpers -------------------------------------------------------------

void LookUpGridControl::readGridRowHeight() {
  if (!Grid) return;
  GridRowHeight = Grid->rows() > 0 ? Grid->rowHeight(0) : Grid->defaultRowHeight();
}

void LookUpGridControl::setGridSelectionMode(GridSelection mode) {
  if (!Grid) return;
  const bool active = mode == GridSelection::Active;
  Grid->setHighLight(active ? flexgrid::HighLightAlways : flexgrid::HighLightNever);
  Grid->setFocusRect(active ? flexgrid::FocusRectNone : flexgrid::FocusRectLight);
}

void LookUpGridControl::showGrid(bool shown) {
  HideHeld = false;
  if (!Grid) return;
  if (shown) coverGridWidth();
  Grid->setVisible(shown);
  Grid->releaseScrollBars();
  keepGridClear();
}

void LookUpGridControl::openAtFirstRow() {
  if (!Grid) return;
  Grid->setTopRow(0);
  Grid->setLeftCol(0);
  Grid->setRow(0);
  Grid->setCol(0);
}

void LookUpGridControl::coverGridWidth() {
  if (!Grid) return;
  // A width this did not set (the design's, or one the host gave) is the one to
  // come back to.
  if (DesignWidth < 0 || widthTwips() != CoveredWidth) DesignWidth = widthTwips();
  CoveredWidth = std::max(DesignWidth, float(Grid->left() + Grid->width()));
  if (CoveredWidth != widthTwips()) setSizeTwips(CoveredWidth, heightTwips());
}

void LookUpGridControl::settleGrid() {
  if (Grid) Grid->releaseScrollBars();
  if (!HideHeld) return;
  HideHeld = false;
  if (Grid) Grid->setVisible(false);
  keepGridClear();
}

void LookUpGridControl::raiseEvent(const QString& name, automation::Args& args) {
  settleGrid();
  Control::raiseEvent(name, args);
}

void LookUpGridControl::raiseEvent(const QString& name, const automation::Args& args) {
  settleGrid();
  Control::raiseEvent(name, args);
}

void LookUpGridControl::layoutGrid(double left, double width, std::initializer_list<int> colWidths) {
  if (!Grid) return;
  // Hidden, unless the list it is laid out for shows it again before anyone can
  // see (see settleGrid): a keystroke that refills the list on show does not
  // hide and show the grid.
  if (Grid->visible()) HideHeld = true;
  // The scroll bars follow the list once it is filled and sized (showGrid,
  // settleGrid), not each step of its layout.
  Grid->holdScrollBars();
  Grid->setTop(GridTopOffset);
  Grid->setLeft(left);
  Grid->setWidth(width);
  int c = 0;
  for (int w : colWidths) Grid->setColWidth(c++, w);
  Grid->setTopRow(0);
}

int LookUpGridControl::shownRowsFor(int entries, RowSteps steps) {
  if (entries < 6) return 5;
  if (steps == RowSteps::FiveTenFifteen && entries < 11) return 10;
  return 15;
}

void LookUpGridControl::sizeGridForRows(int rows, int margin) {
  if (!Grid) return;
  ListHeight = double(rows) * GridRowHeight + margin;
  Grid->setHeight(ListHeight);
  widenForColumns();
  // Columns wider than the host's window leave a horizontal bar: the grid is
  // higher by it, so that it hides none of the rows.
  if (Grid->colsBeyondView()) {
    ListHeight += forms::pixelsToTwips(Grid->scrollBarExtent());
    Grid->setHeight(ListHeight);
  }
  setHeightTwips(float(GridTopOffset + ListHeight));
  coverGridWidth();
}

int LookUpGridControl::wholeTextsWidth(const QStringList& texts, int least) const {
  if (!Grid) return least;
  // A cell draws its text inside a padding of 2 pixels and its grid line; one
  // pixel more keeps the last glyph clear of the line.
  constexpr int kCellPixels = 4;
  const QFont font = Grid->font();
  const QFontMetricsF metrics(font);
  // No character of code page 932 (all a data file holds) is wider than the
  // em: a text whose characters fit at an em each fits without being laid out.
  // Laying out every name of a list of hundreds would cost more than the list.
  const qreal em = std::max<qreal>(metrics.maxWidth(), font.pixelSize());
  const qreal room = forms::twipsToPixels(least) - kCellPixels;
  qreal widest = 0;
  for (const QString& t : texts)
    if (t.size() * em > room) widest = std::max(widest, metrics.horizontalAdvance(t));
  if (widest == 0) return least;
  return std::max(least, int(forms::pixelsToTwips(std::ceil(widest) + kCellPixels)));
}

void LookUpGridControl::widenColumnFor(int col, const QStringList& texts) {
  if (!Grid) return;
  const int now = Grid->colWidth(col);
  // A column 10 twips wide is a hidden one: it keeps its texts out of sight.
  if (now <= kHiddenColumn) return;
  const int need = wholeTextsWidth(texts, now);
  if (need <= now) return;
  Grid->setColWidth(col, need);
  Grid->setWidth(Grid->width() + need - now);
  coverGridWidth();
}

int LookUpGridControl::FitGridColumnWidth(QStringView text, float fontSize) {
  int wide = 0, narrow = 0;
  for (QChar ch : text) (cp932::asc(ch) < 0 ? wide : narrow)++;
  if (fontSize == 12.0f) return std::max(600, 240 * wide + 120 * narrow + 130);
  if (fontSize == 11.0f) return std::max(500, 210 * wide + 105 * narrow + 100);
  return 600;
}

// ---- Events ---------------------------------------------------------------------

void LookUpGridControl::raisePush(int16_t outStep) { raiseEvent(QStringLiteral("Push"), {Variant(outStep)}); }
void LookUpGridControl::raisePush() { raiseEvent(QStringLiteral("Push")); }
void LookUpGridControl::raisePull() { raiseEvent(QStringLiteral("Pull")); }
void LookUpGridControl::raiseOutGridFocus() { raiseEvent(QStringLiteral("OutGridFocus")); }

void LookUpGridControl::handFocusBack() {
  if (!HostMode())
    ownBox()->setFocus();
  else
    raiseOutGridFocus();
}

// ---- Grid clicks and keys ----------------------------------------------------------

void LookUpGridControl::gridClick() {
  // The grey part under the rows (or right of the columns) is no row: a tap
  // there, meant for what the list covers or missing the rows, writes nothing.
  if (!Grid || Grid->mouseRow() < 0 || Grid->mouseCol() < 0) return;
  pickCurrentRow(PickBy::Click);
}

void LookUpGridControl::leaveGridUpwards() {
  setGridSelectionMode(GridSelection::Idle);
  handFocusBack();
}

void LookUpGridControl::stepRowUp() {
  const int r = Grid->row() - 1;
  if (Grid->topRow() > 0 && r < Grid->topRow()) Grid->setTopRow(r);
  if (r >= 0) Grid->setRow(r);
  LastRow = int16_t(Grid->row());
}

void LookUpGridControl::stepRowDown() {
  const int n = Grid->rows();
  int r = Grid->row() + 1;
  if (r > n - 1) r = n - 1;
  if (r < 0 || r >= n) return;
  // The row below the view scrolls in by one.
  if (Grid->rowPos(r) > Grid->height() - Grid->rowHeight(0)) Grid->setTopRow(Grid->topRow() + 1);
  Grid->setRow(r);
  LastRow = int16_t(r);
}

void LookUpGridControl::gridKeyDown(int& keyCode, int shift) {
  if (!Grid) return;
  // Focus leaves upwards only from the row that was current before the key.
  const bool onTopRow = Grid->row() == 0;
  switch (keyCode) {
    case kEnter: pickCurrentRow(PickBy::Enter); return;
    case kUp:
      if (onTopRow) leaveGridUpwards();
      LastRow = int16_t(Grid->row());
      return;
    case kDown: LastRow = int16_t(Grid->row()); return;
    case kSpace:
      if (!Keys.spaceSteps) return;
      if (shift == forms::vbShiftMask) {
        if (onTopRow)
          leaveGridUpwards();
        else
          stepRowUp();
      } else if (shift == 0) {
        stepRowDown();
      }
      return;
    case kEsc:
    case kLeft:
    case kRight:
      Grid->setVisible(false);
      raisePull();
      return;
    default: return;
  }
}
