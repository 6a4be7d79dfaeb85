// The grid control: a table of text cells with optional fixed (title) row and
// column, per-cell colours, a current cell, scrolling by whole rows and columns,
// sorting of whole rows, and the mouse and key events of the program's other
// controls.
//
// The grid is a control of the windowing layer (forms::Control): its place and
// size (left(), top(), width(), height()) are in its container's units (twips,
// or a picture box's own scale), its font and BackColor/ForeColor are the
// control's, and GotFocus/LostFocus follow the layer's focus rules.
//
// Units: column widths, row heights, cell positions and mouse positions are in
// twips (15 to a pixel at 96 dpi); every colour is a 0xBBGGRR value. Rows and
// columns are numbered from 0; the fixed row and column (if any) are row 0 and
// column 0.
//
// Out-of-range cell access never fails: reading gives "" (or the default colour),
// writing is dropped. Setting a position out of range is ignored.
//
// Painting: every change only marks the grid for one repaint, so a pass that sets
// thousands of cells costs no drawing until the event loop runs; while the grid is
// hidden (setVisible(false)) or redraw is off, nothing is drawn at all.
//
// Events are Qt signals named as the program's handlers expect them; they are
// raised synchronously, and a handler may change the grid (rows, current cell,
// top row) from inside them.
#pragma once

#include <QAbstractScrollArea>

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <span>
#include "platform/forms/Control.h"

namespace flexgrid {

// Values of sort().
enum SortSetting {
  SortNone = 0,
  SortGenericAscending = 1,        // numbers as numbers, other texts as text
  SortStringNoCaseAscending = 5,   // text, letter case ignored
  SortStringNoCaseDescending = 6,  // text, letter case ignored, descending
};

// Values of colAlignment().
enum Alignment {
  AlignLeftTop = 0,
  AlignLeftCenter = 1,
  AlignLeftBottom = 2,
  AlignCenterTop = 3,
  AlignCenterCenter = 4,
  AlignCenterBottom = 5,
  AlignRightTop = 6,
  AlignRightCenter = 7,
  AlignRightBottom = 8,
  AlignGeneral = 9,  // default: texts left, numbers right, vertically centred
};

// Values of highLight(): when the selected cells are drawn in the selection colours.
enum HighLightSetting { HighLightNever = 0, HighLightAlways = 1, HighLightWithFocus = 2 };
// Values of focusRect(): the frame around the current cell.
enum FocusRectSetting { FocusRectNone = 0, FocusRectLight = 1, FocusRectHeavy = 2 };
// Values of selectionMode(): what the selection covers.
enum SelectionModeSetting { SelectionFree = 0, SelectionByRow = 1 };

// Values of scrollBars(): which scroll bars the grid shows when its contents
// do not fit (the view scrolls by keys and from code either way).
enum ScrollBarsSetting {
  ScrollBarsNone = 0,
  ScrollBarsHorizontal = 1,
  ScrollBarsVertical = 2,
  ScrollBarsBoth = 3
};

// Mouse buttons and shift mask of the mouse and key events (the windowing
// layer's values).
enum MouseButton {
  LeftButton = forms::vbLeftButton,
  RightButton = forms::vbRightButton,
  MiddleButton = forms::vbMiddleButton
};
enum ShiftMask {
  ShiftMaskShift = forms::vbShiftMask,
  ShiftMaskCtrl = forms::vbCtrlMask,
  ShiftMaskAlt = forms::vbAltMask
};

class FlexGrid : public QAbstractScrollArea, public forms::Control {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;
  FORMS_CONTROL_NAMES;

  // ---- Shape --------------------------------------------------------------
  // Growing keeps every cell's text and colours; shrinking drops the cut rows or
  // columns. rows() is at least fixedRows(), cols() at least fixedCols().
  int rows() const;
  void setRows(int n);
  int cols() const;
  void setCols(int n);
  // Fixed rows and columns (the program uses 0 or 1) stay in place while the rest
  // scrolls. A setting above rows() (cols()) is ignored.
  int fixedRows() const;
  void setFixedRows(int n);
  int fixedCols() const;
  void setFixedCols(int n);

  // Column width and row height in twips. A width of 0 to ~7 twips shows nothing,
  // a narrow column (10 twips) only its grid line; the texts stay either way.
  // Rows whose height was never set follow the font (see defaultRowHeight()),
  // columns whose width was never set (or was set to -1) are 960 twips wide.
  // Column or row -1 sets every column or row.
  int colWidth(int c) const;
  void setColWidth(int c, int twips);
  int rowHeight(int r) const;
  void setRowHeight(int r, int twips);
  int defaultRowHeight() const;
  // The height (twips) no row goes below, whatever its font or its own height
  // says; 0 (as created) sets no floor.
  int rowHeightMin() const;
  void setRowHeightMin(int twips);
  int colAlignment(int c) const;  // Alignment
  void setColAlignment(int c, int alignment);

  // ---- Font and colours ---------------------------------------------------
  // The control's font (fontName(), fontSize(), fontBold(), default "ＭＳ Ｐゴシック"
  // 9 pt) is every cell's. The control's backColor() (default white) and
  // foreColor() (default black) are those of the scrollable cells.
  int64_t backColorFixed() const;  // fixed row and column, default button face
  void setBackColorFixed(int64_t bgr);
  int64_t foreColorFixed() const;
  void setForeColorFixed(int64_t bgr);
  int64_t backColorSel() const;  // highlighted cells
  void setBackColorSel(int64_t bgr);
  int64_t foreColorSel() const;
  void setForeColorSel(int64_t bgr);
  int64_t backColorBkg() const;  // the area beyond the last row and column
  void setBackColorBkg(int64_t bgr);
  int64_t gridColor() const;  // lines between scrollable cells
  void setGridColor(int64_t bgr);
  int64_t gridColorFixed() const;  // lines between fixed cells
  void setGridColorFixed(int64_t bgr);
  int gridLines() const;  // 0 no lines between scrollable cells, 1 lines (default)
  void setGridLines(int setting);
  int gridLinesFixed() const;  // fixed cells: 0 none, 1 flat lines, 2 in relief (default)
  void setGridLinesFixed(int setting);

  // ---- Cells --------------------------------------------------------------
  QString textMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const QString& text);
  // The text of a cell as the grid draws it: whole where its column holds it,
  // else cut at its end with an ellipsis ("…"); nothing in a column too
  // narrow for text.
  QString shownText(int r, int c) const;
  // The text of a cell read in place, without a copy: valid until the grid
  // next changes. A walk over every row of a long list reads it so.
  QStringView textAt(int r, int c) const;
  // Sets the cells of row r from column 0 on, one text each, and empties the
  // row's other cells: a row filled in one step, as a list is read.
  void setRowTexts(int r, std::span<const QStringView> texts);
  QString text() const;  // of the current cell
  void setText(const QString& text);
  // A count of the changes of the scrollable cells' texts: a cell set to another
  // text, the grid emptied or reshaped, rows sorted into another order. A host
  // that reads it twice knows that no text of those cells changed in between
  // when the two agree, without reading the cells (a list of 100,000 rows).
  uint64_t textChanges() const;
  // Empties every cell (fixed ones too): texts, and each cell's own colours go
  // back to the grid's. Keeps rows, columns, sizes, the grid's colours and the
  // current cell.
  void clear();

  // Colours of the current cell. Reading a cell never coloured gives the colour
  // it is drawn in (backColor(), white by default; backColorFixed() for fixed
  // cells). Setting 0 puts the cell back to the default colour.
  int64_t cellBackColor() const;
  void setCellBackColor(int64_t bgr);
  int64_t cellForeColor() const;
  void setCellForeColor(int64_t bgr);

  // ---- Current cell and view --------------------------------------------
  // Setting row() also sets rowSel(); setting col() also sets colSel(). Setting
  // them from code does not scroll the view.
  int row() const;
  void setRow(int r);
  int col() const;
  void setCol(int c);
  int rowSel() const;
  void setRowSel(int r);
  int colSel() const;
  void setColSel(int c);

  // The first scrollable row and column in view. Setting them scrolls as far as
  // the grid can (the last rows or columns stay filling the view) and reads back
  // the value reached. A change of either, from the user or from code (including
  // a setRows() that shortens the grid under the view), raises Scroll()
  // synchronously, after the new position is in place.
  int topRow() const;
  void setTopRow(int r);
  int leftCol() const;
  void setLeftCol(int c);

  // Top of row r and left of column c in twips from the grid's own top-left
  // corner (its border included), in the present scroll position (rows above the top row, or columns
  // left of the left column, give the position they would have if drawn there,
  // i.e. smaller than the first scrollable row's).
  int rowPos(int r) const;
  int colPos(int c) const;

  // The row and column under the pointer at the last mouse event: the fixed row
  // reports 0, the fixed column 0; -1 beyond the last row or column.
  int mouseRow() const;
  int mouseCol() const;

  // Sorts whole rows min(row(), rowSel()) to max(row(), rowSel()) (all scrollable
  // rows when the two are equal), keyed on columns col() to colSel(). Rows with
  // equal keys keep their order. Texts compare in code page 932 order
  // (cp932::orderKey: kana before kanji, the common kanji of JIS level 1 by
  // reading before the rare ones of level 2), letter case ignored by the string
  // settings. Other settings are ignored.
  void sort(int setting);

  // ---- Selection display -------------------------------------------------
  // The selection is rows row()..rowSel() and columns col()..colSel() (every
  // scrollable column in SelectionByRow). It is drawn in the selection colours as
  // highLight() says; the current cell is left out of it while a focus frame
  // (focusRect()) marks it. The look-up lists switch the pair together: while the
  // user moves in a list highLight 1 and focusRect 0, while the list only shows a
  // proposal highLight 0 and focusRect 1 (these are the grid's members 0x18 and
  // 0x17 by dispatch id).
  int highLight() const;  // HighLightSetting, default HighLightAlways
  void setHighLight(int setting);
  int focusRect() const;  // FocusRectSetting, default FocusRectLight
  void setFocusRect(int setting);
  int selectionMode() const;  // SelectionModeSetting, default SelectionFree
  void setSelectionMode(int setting);

  // ScrollBarsSetting, default ScrollBarsBoth. The grid manages its scroll bar
  // policies itself: use this, not QAbstractScrollArea's policies.
  int scrollBars() const;
  void setScrollBars(int setting);

  // Whether rows (columns) lie beyond the view at the grid's present size, so
  // that its vertical (horizontal) scroll bar shows (where scrollBars() lets
  // it); and how wide a scroll bar is (pixels).
  bool rowsBeyondView() const;
  bool colsBeyondView() const;
  int scrollBarExtent() const;

  // While false nothing is drawn; setting it true draws once.
  bool redraw() const;
  void setRedraw(bool on);

  // While held, changes of rows, sizes and view lay the grid out and move its
  // view at once (Scroll, topRow() and the rest read as ever) but leave the
  // scroll bars as they stand; releasing brings them in step, once. A list that
  // is laid out, filled and sized in several steps holds them, so that the bars
  // do not pass through the steps between.
  void holdScrollBars();
  void releaseScrollBars();

  // A hosted control dropped on the grid (also reached through Qt drag and drop
  // from a widget of this program): raises DragDrop with the drop point in twips
  // from the grid's top-left corner.
  void dropControl(QWidget* source, float xTwips, float yTwips);

 signals:
  void Click();
  void DblClick();
  // button: MouseButton; shift: ShiftMask; x, y: twips from the grid's top-left.
  void MouseDown(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  // keyCode: the key's virtual-key code (13 Enter, 27 Esc, 32 Space, 37-40 Left,
  // Up, Right, Down, 8 Backspace, 65-90 letters ...). The grid's own movement for
  // arrow, page and Home/End keys runs after the handler, from the current cell
  // the handler left, for the key code the handler left (0 moves nothing).
  void KeyDown(int& keyCode, int shift);
  void Scroll();
  void GotFocus();
  void LostFocus();
  void DragDrop(QWidget* source, float x, float y);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void onGotFocus() override { emit GotFocus(); }
  void onLostFocus() override { emit LostFocus(); }
  void applyFont() override;
  void applyColors() override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
  friend struct Impl;
};

}  // namespace flexgrid
