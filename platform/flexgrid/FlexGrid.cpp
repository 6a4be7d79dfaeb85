#include "platform/flexgrid/FlexGrid.h"

#include "platform/flexgrid/CellStore.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"
#include "platform/text/Cp932.h"

namespace flexgrid {

namespace {

constexpr int kDefaultColWidth = 960;
constexpr int kCellPaddingPx = 2;
// A row or column counts as in view when all but its last pixel (its grid line,
// which the border stands in for) is: a grid sized to n rows plus a little shows
// n whole rows.
constexpr int kFitSlackPx = 1;
// Bounds a grid will grow to; a larger request is ignored.
constexpr int64_t kMaxCells = 20'000'000;

// Colours are stored as 32-bit values; 0 in a cell's slot means "the default".
constexpr uint32_t kUseDefault = 0;

bool asNumber(QStringView s, double* value) {
  if (s.isEmpty()) return false;
  bool ok = false;
  double v = s.trimmed().toDouble(&ok);
  if (ok && value) *value = v;
  return ok;
}

// One axis of the grid (rows or columns), as pixel prefix sums: starts[i] is the
// offset of line i from the first, starts[n] the total. The first `fixed` lines
// stay in place; the rest are drawn from line `first` on.
struct Axis {
  const std::vector<int>& starts;
  int count, fixed, first;

  int fixedSize() const { return starts[size_t(std::min(fixed, count))]; }
  // Offset of line i in the view.
  int offset(int i) const {
    if (i < fixed) return starts[size_t(i)];
    return fixedSize() + starts[size_t(i)] - starts[size_t(std::clamp(first, 0, count))];
  }
  // The line at a view offset; -1 beyond the last.
  int at(int pos) const {
    if (pos < 0) return -1;
    if (pos < fixedSize()) {
      auto it = std::upper_bound(starts.begin(), starts.begin() + std::min(fixed, count) + 1, pos);
      return int(it - starts.begin()) - 1;
    }
    if (first >= count) return -1;
    int abs = pos - fixedSize() + starts[size_t(first)];
    if (abs >= starts.back()) return -1;
    auto it = std::upper_bound(starts.begin() + first, starts.end(), abs);
    return int(it - starts.begin()) - 1;
  }
  // The last first line that still fills a view of `room` pixels.
  int lastFirst(int room) const {
    if (count <= fixed) return fixed;
    room -= fixedSize();
    int i = count - 1;
    while (i > fixed && starts[size_t(count)] - starts[size_t(i) - 1] <= room + kFitSlackPx) --i;
    return i;
  }
  // The first line that shows line i whole (or as much of it as fits).
  int firstShowing(int i, int room) const {
    if (i < fixed || i >= count) return first;
    if (i < first) return i;
    int f = first;
    while (f < i && fixedSize() + starts[size_t(i) + 1] - starts[size_t(f)] > room + kFitSlackPx) ++f;
    return f;
  }
};

}  // namespace

struct FlexGrid::Impl {
  FlexGrid* q;

  int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;
  CellTexts texts;
  uint64_t textChanges = 0;  // see FlexGrid::textChanges()
  CellColours back;          // per cell (index()), kUseDefault when never coloured
  CellColours fore;
  std::vector<int> rowHeightTw;  // -1: follows the font
  int rowHeightMin = 0;          // twips; no row is lower
  std::vector<int> colWidthTw;   // -1: default width
  std::vector<int> colAlign;

  int64_t backColorFixed = 0x8000000F, foreColorFixed = 0x80000012;
  int64_t backColorSel = 0x8000000D, foreColorSel = 0x8000000E;
  int64_t backColorBkg = 0x808080;
  int64_t gridColor = 0xC0C0C0, gridColorFixed = 0x808080;
  int gridLines = 1, gridLinesFixed = 2;

  int row = 1, col = 1, rowSel = 1, colSel = 1;
  int topRow = 1, leftCol = 1;
  int mouseRow = 0, mouseCol = 0;
  int scrollBars = ScrollBarsBoth;
  int highLight = HighLightAlways, focusRect = FocusRectLight, selectionMode = SelectionFree;
  bool redraw = true;
  bool repaintPending = false;
  bool syncingBars = false;
  bool barsHeld = false, barsStale = false;
  bool pressedInGrid = false;
  bool doubleClicked = false;

  // Pixel layout, rebuilt when sizes change.
  mutable bool layoutValid = false;
  mutable std::vector<int> rowTop;   // rows + 1 prefix sums in pixels
  mutable int rowTopValid = 0;       // rowTop[0..rowTopValid] are up to date
  mutable std::vector<int> colLeft;  // cols + 1
  mutable int maxTopRow = 1, maxLeftCol = 1;
  mutable int viewW = 0, viewH = 0;
  mutable QSize laidOutFor;  // the widget size the layout was made for
  mutable bool needV = false, needH = false;

  explicit Impl(FlexGrid* owner) : q(owner) { reshape(rows, cols); }

  // ---- store --------------------------------------------------------------
  size_t index(int r, int c) const { return size_t(r) * size_t(cols) + size_t(c); }
  bool validCell(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }

  void reshape(int newRows, int newCols) {
    ++textChanges;
    texts.reshape(newRows, newCols);
    back.reshape(newRows, newCols);
    fore.reshape(newRows, newCols);
    rowTopValid = std::min(rowTopValid, newRows);
    rows = newRows;
    cols = newCols;
    rowHeightTw.resize(size_t(rows), -1);
    colWidthTw.resize(size_t(cols), -1);
    colAlign.resize(size_t(cols), AlignGeneral);
  }

  // ---- font and sizes ---------------------------------------------------------
  // The height of a row never set: the font's size in pixels and a margin.
  int defaultRowHeight() const {
    int textPx = int(std::ceil(q->fontSize() * 96.0 / 72.0 - 1e-9));
    return std::max((textPx + 5) * int(forms::kTwipsPerPixel), rowHeightMin);
  }
  int rowHeight(int r) const {
    int h = rowHeightTw[size_t(r)];
    return h < 0 ? defaultRowHeight() : std::max(h, rowHeightMin);
  }
  int colWidth(int c) const {
    int w = colWidthTw[size_t(c)];
    return w < 0 ? kDefaultColWidth : w;
  }

  // ---- layout -------------------------------------------------------------
  int frame() const { return q->frameWidth(); }

  void ensureLayout() const {
    // The widget may have been resized while hidden, before its resize event.
    if (layoutValid && laidOutFor == q->QWidget::size()) return;
    laidOutFor = q->QWidget::size();
    layOutLines();
    const View view = viewFor(laidOutFor);
    needV = view.v;
    needH = view.h;
    viewW = view.width;
    viewH = view.height;

    maxTopRow = rowAxis().lastFirst(viewH);
    maxLeftCol = colAxis().lastFirst(viewW);
    layoutValid = true;
  }

  // The offsets of the rows and columns, whatever the grid's size.
  void layOutLines() const {
    // Row offsets are kept from one layout to the next up to the first row whose
    // height changed, so that growing the grid one row at a time stays cheap.
    rowTop.resize(size_t(rows) + 1);
    rowTop[0] = 0;
    int def = forms::twipsToPixels(defaultRowHeight());
    for (int r = std::min(rowTopValid, rows); r < rows; ++r) {
      int h = rowHeightTw[size_t(r)];
      rowTop[size_t(r) + 1] =
          rowTop[size_t(r)] + (h < 0 ? def : forms::twipsToPixels(std::max(h, rowHeightMin)));
    }
    rowTopValid = rows;
    colLeft.assign(size_t(cols) + 1, 0);
    for (int c = 0; c < cols; ++c)
      colLeft[size_t(c) + 1] = colLeft[size_t(c)] + forms::twipsToPixels(colWidth(c));
  }

  // What a grid of `size` shows of the rows and columns laid out: the scroll
  // bars they need (vertical, horizontal) and the view, the area inside the
  // border less the bars. A bar shows only where it scrolls: where every row
  // (column) is in view by the rule of lastFirst, all but its last pixel,
  // none shows.
  struct View {
    bool v = false, h = false;
    int width = 0, height = 0;
  };
  View viewFor(QSize size) const {
    const int availW = std::max(0, size.width() - 2 * frame());
    const int availH = std::max(0, size.height() - 2 * frame());
    const int sb = q->scrollBarExtent();
    const int totalW = colLeft.back(), totalH = rowTop.back();
    bool v = false, h = false;
    for (int pass = 0; pass < 2; ++pass) {
      v = (scrollBars & ScrollBarsVertical) && totalH > availH - (h ? sb : 0) + kFitSlackPx;
      h = (scrollBars & ScrollBarsHorizontal) && totalW > availW - (v ? sb : 0) + kFitSlackPx;
    }
    return {v, h, std::max(0, availW - (v ? sb : 0)), std::max(0, availH - (h ? sb : 0))};
  }

  // The bars the grid needs at its present size, its layout left as it is
  // (the scroll bars follow the layout it makes when the grid resizes).
  std::pair<bool, bool> barsNow() const {
    if (layoutValid && laidOutFor == q->QWidget::size()) return {needV, needH};
    layOutLines();
    const View view = viewFor(q->QWidget::size());
    return {view.v, view.h};
  }

  Axis rowAxis() const { return Axis{rowTop, rows, fixedRows, topRow}; }
  Axis colAxis() const { return Axis{colLeft, cols, fixedCols, leftCol}; }

  // Pixel top of row r (left of column c) in viewport coordinates, in the present
  // scroll position.
  int rowY(int r) const {
    ensureLayout();
    return rowAxis().offset(r);
  }
  int colX(int c) const {
    ensureLayout();
    return colAxis().offset(c);
  }
  int rowPx(int r) const {
    ensureLayout();
    return rowTop[size_t(r) + 1] - rowTop[size_t(r)];
  }
  int colPx(int c) const {
    ensureLayout();
    return colLeft[size_t(c) + 1] - colLeft[size_t(c)];
  }
  // Row and column at a viewport point; -1 beyond the last.
  int rowAt(int y) const {
    ensureLayout();
    return rowAxis().at(y);
  }
  int colAt(int x) const {
    ensureLayout();
    return colAxis().at(x);
  }

  int clampTop(int r) const {
    ensureLayout();
    return std::clamp(r, fixedRows, std::max(fixedRows, maxTopRow));
  }
  int clampLeft(int c) const {
    ensureLayout();
    return std::clamp(c, fixedCols, std::max(fixedCols, maxLeftCol));
  }

  void syncScrollBars() {
    if (barsHeld) {
      barsStale = true;
      return;
    }
    ensureLayout();
    syncingBars = true;
    auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    if (q->verticalScrollBarPolicy() != policy(needV)) q->setVerticalScrollBarPolicy(policy(needV));
    if (q->horizontalScrollBarPolicy() != policy(needH)) q->setHorizontalScrollBarPolicy(policy(needH));
    QScrollBar* v = q->verticalScrollBar();
    v->setRange(0, std::max(0, maxTopRow - fixedRows));
    v->setPageStep(std::max(1, visibleScrollRows()));
    v->setSingleStep(1);
    v->setValue(topRow - fixedRows);
    QScrollBar* h = q->horizontalScrollBar();
    h->setRange(0, std::max(0, maxLeftCol - fixedCols));
    h->setPageStep(std::max(1, visibleScrollCols()));
    h->setSingleStep(1);
    h->setValue(leftCol - fixedCols);
    syncingBars = false;
  }

  int visibleScrollRows() const {
    ensureLayout();
    int n = 0;
    for (int r = topRow; r < rows && rowY(r) + rowPx(r) <= viewH + kFitSlackPx; ++r) ++n;
    return n;
  }
  int visibleScrollCols() const {
    ensureLayout();
    int n = 0;
    for (int c = leftCol; c < cols && colX(c) + colPx(c) <= viewW + kFitSlackPx; ++c) ++n;
    return n;
  }

  // Moves the view (clamped); raises Scroll when the first row or column changed.
  void setView(int newTop, int newLeft) {
    newTop = clampTop(newTop);
    newLeft = clampLeft(newLeft);
    bool changed = newTop != topRow || newLeft != leftCol;
    topRow = newTop;
    leftCol = newLeft;
    syncScrollBars();
    if (changed) {
      requestRepaint();
      emit q->Scroll();
    }
  }

  // The height of row r (and so the offset of every row below it) changed.
  void rowsChangedFrom(int r) { rowTopValid = std::clamp(r, 0, rowTopValid); }

  // Sizes changed: rebuild the layout and keep the view within reach.
  void relayout() {
    layoutValid = false;
    setView(topRow, leftCol);
    requestRepaint();
  }

  void clampCurrent() {
    auto clampRow = [&](int r) { return rows == 0 ? 0 : std::clamp(r, 0, rows - 1); };
    auto clampCol = [&](int c) { return cols == 0 ? 0 : std::clamp(c, 0, cols - 1); };
    row = clampRow(row);
    rowSel = clampRow(rowSel);
    col = clampCol(col);
    colSel = clampCol(colSel);
  }

  // Scrolls the least needed so that the cell is in view.
  void showCell(int r, int c) {
    ensureLayout();
    setView(rowAxis().firstShowing(r, viewH), colAxis().firstShowing(c, viewW));
  }

  void requestRepaint() {
    if (!redraw || q->isHidden() || repaintPending) return;
    repaintPending = true;
    q->viewport()->update();
  }

  // ---- colours ------------------------------------------------------------
  bool isFixed(int r, int c) const { return r < fixedRows || c < fixedCols; }
  int64_t cellBack(int r, int c) const {
    uint32_t v = back.at(index(r, c));
    if (v != kUseDefault) return v;
    return isFixed(r, c) ? backColorFixed : q->backColor();
  }
  int64_t cellFore(int r, int c) const {
    uint32_t v = fore.at(index(r, c));
    if (v != kUseDefault) return v;
    return isFixed(r, c) ? foreColorFixed : q->foreColor();
  }
  bool selected(int r, int c) const {
    if (isFixed(r, c)) return false;
    if (highLight == HighLightNever) return false;
    if (highLight == HighLightWithFocus && !q->QWidget::hasFocus()) return false;
    int r0 = std::min(row, rowSel), r1 = std::max(row, rowSel);
    if (r < r0 || r > r1) return false;
    if (selectionMode == SelectionByRow) return true;
    int c0 = std::min(col, colSel), c1 = std::max(col, colSel);
    if (c < c0 || c > c1) return false;
    // The current cell shows its focus frame instead, when there is one.
    return focusRect == FocusRectNone || !(r == row && c == col);
  }

  // ---- painting -----------------------------------------------------------
  bool hasLines(int r, int c) const { return isFixed(r, c) ? gridLinesFixed != 0 : gridLines != 0; }
  // The area a cell of `rect` draws its text in, its line left out.
  QRect innerOf(int r, int c, const QRect& rect) const {
    return hasLines(r, c) ? rect.adjusted(0, 0, -1, -1) : rect;
  }
  // The text of cell (r, c) as it shows in its area: whole where it fits, else
  // cut at its end with an ellipsis, so that a text cut by its column is never
  // taken for a whole one; nothing where the column is too narrow for text.
  QString shownText(int r, int c, const QRect& inner, const QFontMetrics& metrics) const {
    const QStringView s = texts.at(r, c);
    if (s.isEmpty() || inner.width() <= 2 * kCellPaddingPx) return {};
    const int room = inner.width() - 2 * kCellPaddingPx;
    const QString whole = s.toString();
    return metrics.horizontalAdvance(whole) <= room ? whole : metrics.elidedText(whole, Qt::ElideRight, room);
  }

  void paintCell(QPainter& p, int r, int c, const QRect& rect) {
    bool fixed = isFixed(r, c);
    bool sel = selected(r, c);
    QColor bg = forms::toQColor(sel ? backColorSel : cellBack(r, c));
    QColor fg = forms::toQColor(sel ? foreColorSel : cellFore(r, c));
    p.fillRect(rect, bg);
    bool lines = hasLines(r, c);
    const QRect inner = innerOf(r, c, rect);
    const QString s = shownText(r, c, inner, p.fontMetrics());
    if (!s.isEmpty()) {
      int align = colAlign[size_t(c)];
      Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
      switch (align) {
        case AlignLeftTop:
          h = Qt::AlignLeft;
          v = Qt::AlignTop;
          break;
        case AlignLeftCenter: h = Qt::AlignLeft; break;
        case AlignLeftBottom:
          h = Qt::AlignLeft;
          v = Qt::AlignBottom;
          break;
        case AlignCenterTop:
          h = Qt::AlignHCenter;
          v = Qt::AlignTop;
          break;
        case AlignCenterCenter: h = Qt::AlignHCenter; break;
        case AlignCenterBottom:
          h = Qt::AlignHCenter;
          v = Qt::AlignBottom;
          break;
        case AlignRightTop:
          h = Qt::AlignRight;
          v = Qt::AlignTop;
          break;
        case AlignRightCenter: h = Qt::AlignRight; break;
        case AlignRightBottom:
          h = Qt::AlignRight;
          v = Qt::AlignBottom;
          break;
        default: h = asNumber(texts.at(r, c), nullptr) ? Qt::AlignRight : Qt::AlignLeft; break;
      }
      QRect textRect = inner.adjusted(kCellPaddingPx, 1, -kCellPaddingPx, -1);
      p.save();
      p.setClipRect(inner, Qt::IntersectClip);
      p.setPen(fg);
      p.drawText(textRect, int(h | v) | Qt::TextSingleLine, s);
      p.restore();
    }
    if (lines) {
      p.setPen(forms::toQColor(fixed ? gridColorFixed : gridColor));
      p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
      p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
      if (fixed && gridLinesFixed >= 2 && inner.width() > 1 && inner.height() > 1) {
        // A header cell in relief: a light edge at its top and left.
        p.setPen(QColor(255, 255, 255));
        p.drawLine(rect.left(), rect.top(), inner.right() - 1, rect.top());
        p.drawLine(rect.left(), rect.top(), rect.left(), inner.bottom() - 1);
      }
    }
  }

  void paint(QPainter& p, const QRect& area) {
    ensureLayout();
    p.fillRect(area, forms::toQColor(backColorBkg));
    p.setFont(q->QWidget::font());
    int fixedH = rowTop[size_t(std::min(fixedRows, rows))];
    int fixedW = colLeft[size_t(std::min(fixedCols, cols))];

    auto rowsInView = [&](auto&& fn) {
      for (int r = 0; r < std::min(fixedRows, rows); ++r) fn(r);
      for (int r = topRow; r < rows; ++r) {
        if (rowY(r) >= viewH) break;
        fn(r);
      }
    };
    auto colsInView = [&](auto&& fn) {
      for (int c = 0; c < std::min(fixedCols, cols); ++c) fn(c);
      for (int c = leftCol; c < cols; ++c) {
        if (colX(c) >= viewW) break;
        fn(c);
      }
    };
    // Scrollable cells first, fixed ones clipped to their band over them.
    p.save();
    p.setClipRect(QRect(fixedW, fixedH, std::max(0, viewW - fixedW), std::max(0, viewH - fixedH)));
    rowsInView([&](int r) {
      if (r < fixedRows) return;
      colsInView([&](int c) {
        if (c < fixedCols) return;
        QRect rc(colX(c), rowY(r), colPx(c), rowPx(r));
        if (rc.width() > 0 && rc.height() > 0 && rc.intersects(area)) paintCell(p, r, c, rc);
      });
    });
    p.restore();
    rowsInView([&](int r) {
      colsInView([&](int c) {
        if (!isFixed(r, c)) return;
        QRect rc(colX(c), rowY(r), colPx(c), rowPx(r));
        if (rc.width() > 0 && rc.height() > 0 && rc.intersects(area)) {
          p.save();
          QRect band =
              r < fixedRows && c >= fixedCols
                  ? QRect(fixedW, 0, std::max(0, viewW - fixedW), fixedH)
                  : (c < fixedCols && r >= fixedRows ? QRect(0, fixedH, fixedW, std::max(0, viewH - fixedH))
                                                     : QRect(0, 0, fixedW, fixedH));
          p.setClipRect(band);
          paintCell(p, r, c, rc);
          p.restore();
        }
      });
    });
    // The frame around the current cell.
    if (focusRect != FocusRectNone && validCell(row, col) && !isFixed(row, col) && row >= topRow &&
        col >= leftCol) {
      QRect rc(colX(col), rowY(row), colPx(col), rowPx(row));
      rc.adjust(0, 0, -2, -2);
      if (rc.width() > 0 && rc.height() > 0) {
        p.save();
        p.setClipRect(QRect(fixedW, fixedH, std::max(0, viewW - fixedW), std::max(0, viewH - fixedH)));
        p.setBrush(Qt::NoBrush);
        if (focusRect == FocusRectHeavy) {
          p.setPen(QPen(Qt::black, 2));
          p.drawRect(rc.adjusted(1, 1, 0, 0));
        } else {
          p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
          p.drawRect(rc);
        }
        p.restore();
      }
    }
  }

  // ---- events helpers --------------------------------------------------------
  // Viewport pixels to twips from the grid's own corner.
  float xTwips(double px) const { return float(forms::pixelsToTwips(px + frame())); }
  float yTwips(double px) const { return float(forms::pixelsToTwips(px + frame())); }

  void trackMouse(const QPointF& pos) {
    mouseRow = rowAt(int(std::floor(pos.y())));
    mouseCol = colAt(int(std::floor(pos.x())));
  }

  // The grid's own key movement.
  void moveByKey(int key, int shift) {
    if (rows == 0 || cols == 0) return;
    int r = row, c = col;
    int firstRow = std::min(fixedRows, rows - 1), firstCol = std::min(fixedCols, cols - 1);
    switch (key) {
      case 38: /* Up */ r = std::max(firstRow, r - 1); break;
      case 40: /* Down */ r = std::min(rows - 1, r + 1); break;
      case 37: /* Left */ c = std::max(firstCol, c - 1); break;
      case 39: /* Right */ c = std::min(cols - 1, c + 1); break;
      case 33: /* Page Up */ r = std::max(firstRow, r - std::max(1, visibleScrollRows())); break;
      case 34: /* Page Down */ r = std::min(rows - 1, r + std::max(1, visibleScrollRows())); break;
      case 36: /* Home */
        c = firstCol;
        if (shift & ShiftMaskCtrl) r = firstRow;
        break;
      case 35: /* End */
        c = cols - 1;
        if (shift & ShiftMaskCtrl) r = rows - 1;
        break;
      default: return;
    }
    bool changed = r != row || c != col || rowSel != r || colSel != c;
    row = rowSel = r;
    col = colSel = c;
    showCell(r, c);
    if (changed) requestRepaint();
  }

  // ---- sort ---------------------------------------------------------------
  void sortRows(int setting) {
    if (setting != SortGenericAscending && setting != SortStringNoCaseAscending &&
        setting != SortStringNoCaseDescending)
      return;
    if (rows == 0 || cols == 0) return;
    int r0 = std::min(row, rowSel), r1 = std::max(row, rowSel);
    if (r0 == r1) {
      r0 = fixedRows;
      r1 = rows - 1;
    }
    int c0 = std::min(col, colSel), c1 = std::max(col, colSel);
    if (r0 < 0 || r1 >= rows || r1 - r0 < 1 || c0 < 0 || c1 >= cols) return;
    int n = r1 - r0 + 1, k = c1 - c0 + 1;

    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), r0);
    if (setting == SortGenericAscending) {
      struct Key {
        bool number;
        double value;
        std::u32string text;
      };
      std::vector<Key> keys(size_t(n) * size_t(k));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j) {
          const QStringView s = texts.at(r0 + i, c0 + j);
          Key& key = keys[size_t(i) * size_t(k) + size_t(j)];
          key.number = asNumber(s, &key.value);
          if (!key.number) key.text = cp932::orderKey(s, false);
        }
      auto cmp = [&](int a, int b) {
        for (int j = 0; j < k; ++j) {
          const Key& x = keys[size_t(a - r0) * size_t(k) + size_t(j)];
          const Key& y = keys[size_t(b - r0) * size_t(k) + size_t(j)];
          if (x.number != y.number) return x.number;  // numbers before texts
          if (x.number) {
            if (x.value != y.value) return x.value < y.value;
          } else {
            if (int t = x.text.compare(y.text); t != 0) return t < 0;
          }
        }
        return false;
      };
      std::stable_sort(order.begin(), order.end(), cmp);
    } else {
      std::vector<std::u32string> keys(size_t(n) * size_t(k));
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j)
          keys[size_t(i) * size_t(k) + size_t(j)] = cp932::orderKey(texts.at(r0 + i, c0 + j), true);
      bool descending = setting == SortStringNoCaseDescending;
      auto cmp = [&](int a, int b) {
        for (int j = 0; j < k; ++j) {
          int t = keys[size_t(a - r0) * size_t(k) + size_t(j)].compare(
              keys[size_t(b - r0) * size_t(k) + size_t(j)]);
          if (t != 0) return descending ? t > 0 : t < 0;
        }
        return false;
      };
      std::stable_sort(order.begin(), order.end(), cmp);
    }

    if (std::is_sorted(order.begin(), order.end())) return;
    ++textChanges;
    // Move whole rows: texts, colours and heights.
    texts.reorderRows(r0, order);
    back.reorderRows(r0, order);
    fore.reorderRows(r0, order);
    std::vector<int> h(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) h[size_t(i)] = rowHeightTw[size_t(order[size_t(i)])];
    bool heightsMoved = !std::equal(h.begin(), h.end(), rowHeightTw.begin() + r0);
    std::copy(h.begin(), h.end(), rowHeightTw.begin() + r0);
    if (heightsMoved) {
      rowsChangedFrom(r0);
      relayout();
    }
    requestRepaint();
  }
};

// ============================================================================

FlexGrid::FlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent), forms::Control(this), d(std::make_unique<Impl>(this)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Scroll bars a finger's width: the grid reckons its view with their width.
  setStyle(forms::fingerStyle());
  verticalScrollBar()->setStyle(forms::fingerStyle());
  horizontalScrollBar()->setStyle(forms::fingerStyle());
  d->relayout();
}

FlexGrid::~FlexGrid() = default;

// ---- shape -----------------------------------------------------------------
int FlexGrid::rows() const { return d->rows; }
void FlexGrid::setRows(int n) {
  if (n < d->fixedRows || int64_t(n) * std::max(1, d->cols) > kMaxCells || n == d->rows) return;
  d->reshape(n, d->cols);
  d->clampCurrent();
  d->relayout();
}
int FlexGrid::cols() const { return d->cols; }
void FlexGrid::setCols(int n) {
  if (n < d->fixedCols || int64_t(n) * std::max(1, d->rows) > kMaxCells || n == d->cols) return;
  d->reshape(d->rows, n);
  d->clampCurrent();
  d->relayout();
}
int FlexGrid::fixedRows() const { return d->fixedRows; }
void FlexGrid::setFixedRows(int n) {
  if (n < 0 || n > d->rows) return;
  d->fixedRows = n;
  if (d->row < n && n < d->rows) d->row = d->rowSel = n;
  d->relayout();
}
int FlexGrid::fixedCols() const { return d->fixedCols; }
void FlexGrid::setFixedCols(int n) {
  if (n < 0 || n > d->cols) return;
  d->fixedCols = n;
  if (d->col < n && n < d->cols) d->col = d->colSel = n;
  d->relayout();
}

int FlexGrid::colWidth(int c) const { return c >= 0 && c < d->cols ? d->colWidth(c) : 0; }
void FlexGrid::setColWidth(int c, int twips) {
  if (twips < -1) return;
  // A width a column already has lays nothing out: the look-up lists set their
  // column widths again at each keystroke.
  if (c == -1) {
    if (std::all_of(d->colWidthTw.begin(), d->colWidthTw.end(), [twips](int w) { return w == twips; }))
      return;
    std::fill(d->colWidthTw.begin(), d->colWidthTw.end(), twips);
  } else if (c >= 0 && c < d->cols) {
    if (d->colWidthTw[size_t(c)] == twips) return;
    d->colWidthTw[size_t(c)] = twips;
  } else {
    return;
  }
  d->relayout();
}
int FlexGrid::rowHeight(int r) const { return r >= 0 && r < d->rows ? d->rowHeight(r) : 0; }
void FlexGrid::setRowHeight(int r, int twips) {
  if (twips < -1) return;
  if (r == -1) {
    if (std::all_of(d->rowHeightTw.begin(), d->rowHeightTw.end(), [twips](int h) { return h == twips; }))
      return;
    std::fill(d->rowHeightTw.begin(), d->rowHeightTw.end(), twips);
  } else if (r >= 0 && r < d->rows) {
    if (d->rowHeightTw[size_t(r)] == twips) return;
    d->rowHeightTw[size_t(r)] = twips;
  } else {
    return;
  }
  d->rowsChangedFrom(std::max(r, 0));
  d->relayout();
}
int FlexGrid::defaultRowHeight() const { return d->defaultRowHeight(); }
int FlexGrid::rowHeightMin() const { return d->rowHeightMin; }
void FlexGrid::setRowHeightMin(int twips) {
  twips = std::max(0, twips);
  if (twips == d->rowHeightMin) return;
  d->rowHeightMin = twips;
  d->rowsChangedFrom(0);
  d->relayout();
}
int FlexGrid::colAlignment(int c) const { return c >= 0 && c < d->cols ? d->colAlign[size_t(c)] : 0; }
void FlexGrid::setColAlignment(int c, int alignment) {
  if (alignment < AlignLeftTop || alignment > AlignGeneral) return;
  if (c == -1) {
    std::fill(d->colAlign.begin(), d->colAlign.end(), alignment);
  } else if (c >= 0 && c < d->cols) {
    d->colAlign[size_t(c)] = alignment;
  } else {
    return;
  }
  d->requestRepaint();
}

// ---- font and colours ---------------------------------------------------------
void FlexGrid::applyFont() {
  forms::Control::applyFont();
  d->rowsChangedFrom(0);
  d->relayout();
}

void FlexGrid::applyColors() { d->requestRepaint(); }

// ---- colours ---------------------------------------------------------------
#define FLEXGRID_COLOUR(getter, setter, member)          \
  int64_t FlexGrid::getter() const { return d->member; } \
  void FlexGrid::setter(int64_t bgr) {                   \
    d->member = bgr;                                     \
    d->requestRepaint();                                 \
  }
FLEXGRID_COLOUR(backColorFixed, setBackColorFixed, backColorFixed)
FLEXGRID_COLOUR(foreColorFixed, setForeColorFixed, foreColorFixed)
FLEXGRID_COLOUR(backColorSel, setBackColorSel, backColorSel)
FLEXGRID_COLOUR(foreColorSel, setForeColorSel, foreColorSel)
FLEXGRID_COLOUR(backColorBkg, setBackColorBkg, backColorBkg)
FLEXGRID_COLOUR(gridColor, setGridColor, gridColor)
FLEXGRID_COLOUR(gridColorFixed, setGridColorFixed, gridColorFixed)
#undef FLEXGRID_COLOUR

int FlexGrid::gridLines() const { return d->gridLines; }
void FlexGrid::setGridLines(int setting) {
  d->gridLines = setting ? 1 : 0;
  d->requestRepaint();
}
int FlexGrid::gridLinesFixed() const { return d->gridLinesFixed; }
void FlexGrid::setGridLinesFixed(int setting) {
  d->gridLinesFixed = std::clamp(setting, 0, 2);
  d->requestRepaint();
}

// ---- cells -----------------------------------------------------------------
QString FlexGrid::textMatrix(int r, int c) const { return textAt(r, c).toString(); }
QStringView FlexGrid::textAt(int r, int c) const {
  return d->validCell(r, c) ? d->texts.at(r, c) : QStringView();
}
QString FlexGrid::shownText(int r, int c) const {
  if (!d->validCell(r, c)) return {};
  const QRect cell(0, 0, d->colPx(c), d->rowPx(r));
  return d->shownText(r, c, d->innerOf(r, c, cell), QFontMetrics(QWidget::font()));
}
void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
  if (!d->validCell(r, c)) return;
  if (d->texts.set(r, c, text) && r >= d->fixedRows && c >= d->fixedCols) ++d->textChanges;
  d->requestRepaint();
}
void FlexGrid::setRowTexts(int r, std::span<const QStringView> texts) {
  if (r < 0 || r >= d->rows) return;
  if (d->texts.setRow(r, texts) >= d->fixedCols && r >= d->fixedRows) ++d->textChanges;
  d->requestRepaint();
}
QString FlexGrid::text() const { return textMatrix(d->row, d->col); }
void FlexGrid::setText(const QString& text) { setTextMatrix(d->row, d->col, text); }
uint64_t FlexGrid::textChanges() const { return d->textChanges; }
void FlexGrid::clear() {
  ++d->textChanges;
  d->texts.clear();
  d->back.clear();
  d->fore.clear();
  d->requestRepaint();
}

int64_t FlexGrid::cellBackColor() const {
  return d->validCell(d->row, d->col) ? d->cellBack(d->row, d->col) : backColor();
}
void FlexGrid::setCellBackColor(int64_t bgr) {
  if (!d->validCell(d->row, d->col)) return;
  d->back.set(d->index(d->row, d->col), uint32_t(bgr));
  d->requestRepaint();
}
int64_t FlexGrid::cellForeColor() const {
  return d->validCell(d->row, d->col) ? d->cellFore(d->row, d->col) : foreColor();
}
void FlexGrid::setCellForeColor(int64_t bgr) {
  if (!d->validCell(d->row, d->col)) return;
  d->fore.set(d->index(d->row, d->col), uint32_t(bgr));
  d->requestRepaint();
}

// ---- current cell and view ----------------------------------------------------
int FlexGrid::row() const { return d->row; }
void FlexGrid::setRow(int r) {
  if (r < 0 || r >= d->rows) return;
  d->row = d->rowSel = r;
  d->requestRepaint();
}
int FlexGrid::col() const { return d->col; }
void FlexGrid::setCol(int c) {
  if (c < 0 || c >= d->cols) return;
  d->col = d->colSel = c;
  d->requestRepaint();
}
int FlexGrid::rowSel() const { return d->rowSel; }
void FlexGrid::setRowSel(int r) {
  if (r < 0 || r >= d->rows) return;
  d->rowSel = r;
  d->requestRepaint();
}
int FlexGrid::colSel() const { return d->colSel; }
void FlexGrid::setColSel(int c) {
  if (c < 0 || c >= d->cols) return;
  d->colSel = c;
  d->requestRepaint();
}

int FlexGrid::topRow() const { return d->topRow; }
void FlexGrid::setTopRow(int r) {
  if (r < 0 || r >= d->rows) return;
  d->setView(r, d->leftCol);
}
int FlexGrid::leftCol() const { return d->leftCol; }
void FlexGrid::setLeftCol(int c) {
  if (c < 0 || c >= d->cols) return;
  d->setView(d->topRow, c);
}

int FlexGrid::rowPos(int r) const {
  if (r < 0 || r >= d->rows) return 0;
  return int(forms::pixelsToTwips(d->rowY(r) + d->frame()));
}
int FlexGrid::colPos(int c) const {
  if (c < 0 || c >= d->cols) return 0;
  return int(forms::pixelsToTwips(d->colX(c) + d->frame()));
}
int FlexGrid::mouseRow() const { return d->mouseRow; }
int FlexGrid::mouseCol() const { return d->mouseCol; }

void FlexGrid::sort(int setting) { d->sortRows(setting); }

// ---- selection display ------------------------------------------------------
int FlexGrid::highLight() const { return d->highLight; }
void FlexGrid::setHighLight(int setting) {
  if (setting < HighLightNever || setting > HighLightWithFocus) return;
  d->highLight = setting;
  d->requestRepaint();
}
int FlexGrid::focusRect() const { return d->focusRect; }
void FlexGrid::setFocusRect(int setting) {
  if (setting < FocusRectNone || setting > FocusRectHeavy) return;
  d->focusRect = setting;
  d->requestRepaint();
}
int FlexGrid::selectionMode() const { return d->selectionMode; }
void FlexGrid::setSelectionMode(int setting) {
  if (setting != SelectionFree && setting != SelectionByRow) return;
  d->selectionMode = setting;
  d->requestRepaint();
}
int FlexGrid::scrollBars() const { return d->scrollBars; }
void FlexGrid::setScrollBars(int setting) {
  if (setting < ScrollBarsNone || setting > ScrollBarsBoth) return;
  d->scrollBars = setting;
  d->relayout();
}

bool FlexGrid::redraw() const { return d->redraw; }
void FlexGrid::setRedraw(bool on) {
  d->redraw = on;
  if (on) {
    d->repaintPending = false;
    d->requestRepaint();
  }
}

bool FlexGrid::rowsBeyondView() const { return d->barsNow().first; }
bool FlexGrid::colsBeyondView() const { return d->barsNow().second; }
int FlexGrid::scrollBarExtent() const {
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void FlexGrid::holdScrollBars() { d->barsHeld = true; }
void FlexGrid::releaseScrollBars() {
  d->barsHeld = false;
  if (!d->barsStale) return;
  d->barsStale = false;
  d->syncScrollBars();
}

void FlexGrid::dropControl(QWidget* source, float xTwips, float yTwips) {
  emit DragDrop(source, xTwips, yTwips);
}

// ---- Qt events -------------------------------------------------------------------
void FlexGrid::paintEvent(QPaintEvent* event) {
  d->repaintPending = false;
  if (!d->redraw) return;
  QPainter p(viewport());
  d->paint(p, event->rect());
}

bool FlexGrid::event(QEvent* event) {
  const bool handled = QAbstractScrollArea::event(event);
  // The grid's own resize reaches the scroll area alone, which lays its bars
  // out for it; the grid is laid out after that, and the bars it then needs
  // are laid out in turn. (Never in the viewport's resize, which the scroll
  // area forwards to resizeEvent from inside that layout of its bars: bars
  // switched there would be put back as the layout goes on.) A resize back to
  // the size laid out for changes nothing.
  if (event->type() == QEvent::Resize && !(d->layoutValid && d->laidOutFor == QWidget::size())) d->relayout();
  return handled;
}

void FlexGrid::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  d->repaintPending = false;
  d->relayout();
  // The scroll area lays its bars out only while it shows: bars switched on or
  // off while the grid was hidden take their place now, or the place they had
  // before would stay.
  setVerticalScrollBarPolicy(verticalScrollBarPolicy());
  setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
}

void FlexGrid::scrollContentsBy(int, int) {
  if (d->syncingBars) return;
  d->setView(verticalScrollBar()->value() + d->fixedRows, horizontalScrollBar()->value() + d->fixedCols);
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  QPointer<FlexGrid> self(this);
  d->trackMouse(event->position());
  d->pressedInGrid = true;
  d->doubleClicked = false;
  int button = forms::buttonOf(event->button());
  int r = d->mouseRow, c = d->mouseCol;
  if (button == LeftButton && r >= d->fixedRows && c >= d->fixedCols && d->validCell(r, c)) {
    d->row = d->rowSel = r;
    d->col = d->colSel = c;
    d->showCell(r, c);
    if (!self) return;
    d->requestRepaint();
  }
  emit MouseDown(button, forms::shiftOf(event->modifiers()), d->xTwips(event->position().x()),
                 d->yTwips(event->position().y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  QPointer<FlexGrid> self(this);
  d->trackMouse(event->position());
  emit MouseUp(forms::buttonOf(event->button()), forms::shiftOf(event->modifiers()),
               d->xTwips(event->position().x()), d->yTwips(event->position().y()));
  if (!self) return;
  bool click = d->pressedInGrid && !d->doubleClicked;
  d->pressedInGrid = false;
  d->doubleClicked = false;
  if (click) emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  d->trackMouse(event->position());
  d->pressedInGrid = true;
  d->doubleClicked = true;
  emit DblClick();
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  d->trackMouse(event->position());
  int r = d->mouseRow, c = d->mouseCol;
  if ((event->buttons() & Qt::LeftButton) && d->pressedInGrid && r >= d->fixedRows && c >= d->fixedCols &&
      d->validCell(r, c) && (r != d->rowSel || c != d->colSel)) {
    d->rowSel = r;
    d->colSel = c;
    d->requestRepaint();
  }
  emit MouseMove(forms::buttonsOf(event->buttons()), forms::shiftOf(event->modifiers()),
                 d->xTwips(event->position().x()), d->yTwips(event->position().y()));
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  QPointer<FlexGrid> self(this);
  int code = forms::keyCodeOf(event);
  int shift = forms::shiftOf(event->modifiers());
  if (code != 0) emit KeyDown(code, shift);
  if (!self) return;
  d->moveByKey(code, shift);
  event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  d->requestRepaint();
  focusInHook();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  d->requestRepaint();
  focusOutHook(event->reason());
}

void FlexGrid::hideEvent(QHideEvent* event) {
  QAbstractScrollArea::hideEvent(event);
  hiddenOrDisabledHook();
}

void FlexGrid::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) hiddenOrDisabledHook();
}

void FlexGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (qobject_cast<QWidget*>(event->source())) event->acceptProposedAction();
}

void FlexGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (qobject_cast<QWidget*>(event->source())) event->acceptProposedAction();
}

void FlexGrid::dropEvent(QDropEvent* event) {
  auto* source = qobject_cast<QWidget*>(event->source());
  if (!source) return;
  event->acceptProposedAction();
  dropControl(source, d->xTwips(event->position().x()), d->yTwips(event->position().y()));
}

}  // namespace flexgrid
