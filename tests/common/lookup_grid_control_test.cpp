// The shared look-up grid design on a minimal control: properties, host mode,
// the height rule, column widths and the grid keys, driven by real key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "common/LookUpGridControl.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"
#include "support/GridMouse.h"
#include "support/PageArea.h"

using namespace automation;

namespace {

class TinyLookUp : public LookUpGridControl {
 public:
  explicit TinyLookUp(QWidget* parent) : LookUpGridControl(parent) {
    Box = new forms::TextBox(this);
    Box->setBounds(0, 0, 3000, 375);
    addOwnBox(Box);
    makePickGrid("PickGrid");
    Grid->setCols(3);
    Grid->setFontSize(11);
    readGridRowHeight();
  }
  void pickCurrentRow(PickBy by) override {
    picks << QStringLiteral("%1:%2").arg(by == PickBy::Enter ? "Enter" : "Click").arg(Grid->row());
  }

  // A list of n rows on show, as a control's list routine leaves it.
  void showList(int n, int nameWidth = 1500, double left = 0) {
    layoutGrid(left, 2000, {10, nameWidth, 10});
    Grid->setRows(n);
    for (int r = 0; r < n; ++r) Grid->setTextMatrix(r, 1, QString::number(r));
    sizeGridForRows(shownRowsFor(n));
    setGridSelectionMode(GridSelection::Idle);
    showGrid(true);
  }
  using LookUpGridControl::GridRowHeight;
  using LookUpGridControl::LastRow;
  using LookUpGridControl::RowSteps;
  using LookUpGridControl::shownRowsFor;
  forms::TextBox* Box;
  QStringList picks;
};

struct Recorder : Container {
  QStringList events, changed;
  void controlEvent(const MemberInfo& event, Args& args) override {
    QStringList a;
    for (const Variant& v : args) a << v.toString();
    events << QStringLiteral("%1(%2)").arg(event.name, a.join(","));
  }
  void controlPropertyChanged(const QString& name) override { changed << name; }
};

const ControlClass& tinyClass() {
  static const ControlClass cls = ClassBuilder<TinyLookUp>("Test.TinyLookUp", "{1}", "{2}", "{3}")
                                      .event("Push", 1, {Param{"OutStep", ValueType::Int16}})
                                      .event("Pull", 2)
                                      .event("MouseMove", 3)
                                      .event("OutGridFocus", 4)
                                      .build();
  return cls;
}

class LookUpGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(600, 600);
    window.show();
    c = static_cast<TinyLookUp*>(tinyClass().create(&window));
    c->setContainer(&rec);
    c->show();
    grid = c->pickGrid();
  }
  void TearDown() override { c->setContainer(nullptr); }

  void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(grid, &e);
  }
  bool selectionActive() const { return grid->highLight() == 1 && grid->focusRect() == 0; }
  // Nothing of the list is cut away: every point of it takes presses.
  bool takesPressesOnWholeList() const {
    return c->mask().isEmpty() || (c->mask() & grid->geometry()) == QRegion(grid->geometry());
  }

  QWidget window;
  Recorder rec;
  TinyLookUp* c = nullptr;
  flexgrid::FlexGrid* grid = nullptr;
};

TEST_F(LookUpGridTest, HostModeMovesTheGridToTheTopForGood) {
  EXPECT_FALSE(c->HostMode());
  c->LetGridTopOffset(400);
  EXPECT_NEAR(grid->top(), 400, 15);  // places snap to whole pixels
  c->LetVisibleText(false);
  EXPECT_TRUE(c->HostMode());
  EXPECT_FALSE(c->Box->visible());
  EXPECT_EQ(c->gridTopOffsetValue(), 0);
  EXPECT_EQ(grid->top(), 0);
  c->LetVisibleText(true);  // the box shows again, the grid stays at the top
  EXPECT_TRUE(c->Box->visible());
  EXPECT_FALSE(c->HostMode());
  EXPECT_EQ(grid->top(), 0);
  c->LetGridLeftOffset(540);
  EXPECT_NEAR(grid->left(), 540, 15);
  EXPECT_EQ(rec.changed, (QStringList{"GridTopOffset", "VisibleText", "VisibleText", "GridLeftOffset"}));
}

TEST_F(LookUpGridTest, GridVisibleAndFocusSetTheSelectionDisplayEvenWhileHidden) {
  c->InGridFocus();  // hidden grid: the display and the cell are still set
  EXPECT_TRUE(selectionActive());
  EXPECT_EQ(grid->row(), 0);
  EXPECT_EQ(grid->col(), 1);
  c->LetGridVisible(false);
  EXPECT_FALSE(selectionActive());
  EXPECT_FALSE(c->GridVisible());
  c->LetGridVisible(true);
  EXPECT_TRUE(c->GridVisible());
}

TEST_F(LookUpGridTest, AFontChangeKeepsTheHeightRuleInRows) {
  const int at11 = c->GridRowHeight;
  c->LetGridFont(20);  // rows taller than a finger's floor
  EXPECT_EQ(c->GridFont(), 20);
  EXPECT_GT(c->GridRowHeight, at11);
  c->LetVisibleText(false);
  c->showList(40);  // 15 rows of the new height fill the grid exactly
  EXPECT_NEAR(grid->height(), 15 * grid->rowHeight(0) + 20, 15);
  EXPECT_EQ(c->heightTwips(), 15 * grid->rowHeight(0) + 20);
  c->showList(5);
  EXPECT_NEAR(grid->height(), 5 * grid->rowHeight(0) + 20, 15);
}

// A finger picks a row and moves the list by its scroll bar: rows and bar are
// 24 pixels at the least, and the bar takes no room from the names.
TEST_F(LookUpGridTest, RowsAndScrollBarAreAFingersSize) {
  c->LetVisibleText(false);
  EXPECT_GE(forms::twipsToPixels(c->GridRowHeight), forms::kFingerPixels);
  c->showList(40, 1800);  // names that fill the grid but for a finger's bar
  QApplication::processEvents();
  ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
  EXPECT_GE(grid->verticalScrollBar()->width(), forms::kFingerPixels);
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
}

// A list is as wide as its names; where the host's window is narrower, it
// stands as wide as the window, and is higher by its horizontal bar, which
// hides none of the rows it makes room for.
TEST_F(LookUpGridTest, NamesWiderThanTheWindowLeaveEveryRowAboveTheBar) {
  c->LetVisibleText(false);
  c->showList(5, 3000);
  EXPECT_GE(grid->QWidget::width(), forms::twipsToPixels(3020) + 2);
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  c->showList(5, 12000);  // 800 pixels of names on a window of 600
  QApplication::processEvents();
  EXPECT_EQ(grid->QWidget::width(), window.width());
  ASSERT_TRUE(grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
  const int rowPixels = forms::twipsToPixels(grid->rowHeight(0));
  EXPECT_GE(grid->viewport()->height() + 1, 5 * rowPixels);
}

// The host names where its keys stand (SetGridClearArea, window twips): the
// list ends above them in whole rows, keeps at the least the rows that leave
// its scroll bar a page area, and what then still lies over the keys is cut
// away, so that a press there is the keys'. Cut for keys that then go, the
// list grows back whole, and the host is told its whole height meanwhile.
TEST_F(LookUpGridTest, TheListKeepsClearOfTheKeysTheHostNames) {
  c->LetVisibleText(false);
  c->move(30, 20);
  QWidget keys(&window);
  keys.show();
  c->raise();  // the list in front of the keys, as a host shows it
  const int row = forms::twipsToPixels(c->GridRowHeight);
  auto placeKeys = [&](int rowsBelowTop) {
    keys.setGeometry(10, 20 + rowsBelowTop * row + 2, 400, 200);
    c->SetGridClearArea(1, float(forms::pixelsToTwips(keys.x())), float(forms::pixelsToTwips(keys.y())),
                        float(forms::pixelsToTwips(keys.width())),
                        float(forms::pixelsToTwips(keys.height())));
  };
  auto listRect = [&] { return QRect(grid->mapTo(&window, QPoint(0, 0)), grid->size()); };

  placeKeys(6);
  c->showList(40);
  EXPECT_NEAR(grid->height(), 6 * grid->rowHeight(0) + 20, 15);
  EXPECT_FALSE(listRect().intersects(keys.geometry()));
  EXPECT_NEAR(c->heightTwips(), grid->top() + grid->height(), 15);  // the control ends with its list
  EXPECT_TRUE(takesPressesOnWholeList());

  // Room for one row: the rows of a page area stay, the part over the keys is cut away.
  placeKeys(1);
  c->showList(40);
  const int least = forms::leastPagingRows(grid->rowHeight(0), 20);
  EXPECT_GT(least, 3);
  EXPECT_NEAR(grid->height(), least * grid->rowHeight(0) + 20, 15);
  QApplication::processEvents();
  EXPECT_GE(pageArea(*grid->verticalScrollBar()), forms::kFingerPixels);
  const QPoint overKeys(listRect().left() + 20, keys.y() + 10);
  ASSERT_TRUE(listRect().contains(overKeys));
  EXPECT_EQ(window.childAt(overKeys), &keys);
  const QPoint aboveKeys(listRect().left() + 20, listRect().top() + 5);
  EXPECT_TRUE(grid->isAncestorOf(window.childAt(aboveKeys)) || window.childAt(aboveKeys) == grid);
  float left = 0, top = 0, width = 0, height = 0, rowHeight = 0;
  c->GetGridPlace(left, top, width, height, rowHeight);
  EXPECT_NEAR(height, 15 * grid->rowHeight(0) + 20, 15) << "the host is told the cut height";

  // The keys gone (width 0), the list is whole again; keys beside it change nothing.
  c->SetGridClearArea(1, 0, 0, 0, 0);
  EXPECT_NEAR(grid->height(), 15 * grid->rowHeight(0) + 20, 15) << "cut for keys that are gone";
  EXPECT_TRUE(takesPressesOnWholeList());
  c->showList(40);
  EXPECT_NEAR(grid->height(), 15 * grid->rowHeight(0) + 20, 15);
  EXPECT_TRUE(takesPressesOnWholeList());
  c->SetGridClearArea(0, float(forms::pixelsToTwips(listRect().right() + 10)), 0, 1500, 9000);
  c->showList(40);
  EXPECT_NEAR(grid->height(), 15 * grid->rowHeight(0) + 20, 15);
  EXPECT_TRUE(takesPressesOnWholeList());
}

// Keys standing on the list's right from its top down (a number pad beside the
// fields) would take its scroll bar: the list steps left of them, as far as
// the control's left edge, and shows whole.
TEST_F(LookUpGridTest, KeysOnTheListsRightMoveItLeftOfThem) {
  c->LetVisibleText(false);
  c->move(30, 100);
  QWidget keys(&window);
  keys.show();
  c->raise();
  const int gridLeft = 30 + forms::twipsToPixels(900);
  // The pad begins 30 pixels left of the list's right edge and above its top.
  const int padLeft = gridLeft + forms::twipsToPixels(2000) - 30;
  keys.setGeometry(padLeft, 50, 300, 400);
  c->SetGridClearArea(0, float(forms::pixelsToTwips(padLeft)), float(forms::pixelsToTwips(50)),
                      float(forms::pixelsToTwips(300)), float(forms::pixelsToTwips(400)));
  c->showList(40, 1500, 900);
  const QRect list(grid->mapTo(&window, QPoint(0, 0)), grid->size());
  EXPECT_LE(list.right(), padLeft - 1);
  EXPECT_GE(list.left(), 30);
  EXPECT_NEAR(grid->width(), 2000 + 0, 200);  // its width kept (and a bar's room)
  EXPECT_TRUE(takesPressesOnWholeList());
  EXPECT_NEAR(grid->height(), 15 * grid->rowHeight(0) + 20, 15);
}

TEST(LookUpGridRules, ShownRowsAndColumnWidths) {
  EXPECT_EQ(TinyLookUp::shownRowsFor(0), 5);
  EXPECT_EQ(TinyLookUp::shownRowsFor(5), 5);
  EXPECT_EQ(TinyLookUp::shownRowsFor(6), 15);
  EXPECT_EQ(TinyLookUp::shownRowsFor(10, TinyLookUp::RowSteps::FiveTenFifteen), 10);
  EXPECT_EQ(TinyLookUp::shownRowsFor(11, TinyLookUp::RowSteps::FiveTenFifteen), 15);
  struct Case {
    const char* text;
    float size;
    int width;
  } cases[] = {
      {"", 12, 600},
      {"", 11, 500},
      {"東京都港区", 9, 600},
      {"赤坂赤坂赤坂赤坂赤坂", 12, 2530},
      {"赤坂(1丁目)", 12, 240 * 4 + 120 * 3 + 130},
      {"赤坂(1丁目)", 11, 210 * 4 + 105 * 3 + 100},
      {"ｱｲ", 11, 500},
  };
  for (const Case& k : cases)
    EXPECT_EQ(TinyLookUp::FitGridColumnWidth(QString::fromUtf8(k.text), k.size), k.width)
        << k.text << " " << k.size;
}

TEST_F(LookUpGridTest, UpLeavesTheGridOnlyFromTheTopRow) {
  c->LetVisibleText(false);
  c->showList(8);
  c->InGridFocus();
  grid->setRow(5);  // a row the user clicked: Up moves, it does not leave
  key(Qt::Key_Up);
  EXPECT_EQ(grid->row(), 4);
  EXPECT_FALSE(rec.events.contains("OutGridFocus()"));
  grid->setRow(1);
  key(Qt::Key_Up);  // reaches row 0
  EXPECT_EQ(grid->row(), 0);
  EXPECT_TRUE(rec.events.isEmpty());
  key(Qt::Key_Up);  // from row 0: back to the host
  EXPECT_EQ(rec.events, QStringList{"OutGridFocus()"});
  EXPECT_FALSE(selectionActive());
}

TEST_F(LookUpGridTest, UpFromTheTopRowFocusesTheOwnBoxWhenItShows) {
  c->showList(3);
  c->InGridFocus();
  key(Qt::Key_Up);
  EXPECT_TRUE(c->Box->hasFocus());
  EXPECT_TRUE(rec.events.isEmpty());
}

TEST_F(LookUpGridTest, SpaceStepsAndScrollsShiftSpaceStepsBackAndLeaves) {
  c->LetVisibleText(false);
  c->showList(20);  // 15 rows in view
  c->InGridFocus();
  for (int i = 0; i < 14; ++i) key(Qt::Key_Space);
  EXPECT_EQ(grid->row(), 14);
  EXPECT_EQ(grid->topRow(), 0);
  key(Qt::Key_Space);  // row 15 lies below the view
  EXPECT_EQ(grid->row(), 15);
  EXPECT_EQ(grid->topRow(), 1);
  EXPECT_EQ(c->LastRow, 15);
  for (int i = 0; i < 10; ++i) key(Qt::Key_Space);
  EXPECT_EQ(grid->row(), 19);  // the last row stays
  key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(grid->row(), 18);
  grid->setTopRow(5);
  grid->setRow(5);
  key(Qt::Key_Space, Qt::ShiftModifier);  // above the view: it scrolls back
  EXPECT_EQ(grid->row(), 4);
  EXPECT_EQ(grid->topRow(), 4);
  grid->setRow(0);
  key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(rec.events, QStringList{"OutGridFocus()"});
  key(Qt::Key_Space, Qt::ControlModifier);  // Ctrl+Space and Alt+Space do nothing
  key(Qt::Key_Space, Qt::AltModifier);
  EXPECT_EQ(grid->row(), 0);
  EXPECT_EQ(rec.events.size(), 1);
}

TEST_F(LookUpGridTest, EnterPicksEscLeftRightCloseWithPull) {
  c->LetVisibleText(false);
  c->showList(4);
  c->InGridFocus();
  key(Qt::Key_Down);
  EXPECT_EQ(c->LastRow, 0);  // the row before the grid moved
  key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(c->picks, QStringList{"Enter:1"});
  for (int k : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right}) {
    grid->setVisible(true);
    key(k);
    EXPECT_FALSE(c->GridVisible());
  }
  EXPECT_EQ(rec.events, (QStringList{"Pull()", "Pull()", "Pull()"}));
}

// Fault: a tap on the grey part under a short list's rows (meant for what the
// list lay over, or missing the rows) took the first row. A click on a row
// picks it; one under the last row picks nothing.
TEST_F(LookUpGridTest, AClickOnTheEmptyPartUnderTheRowsPicksNothing) {
  c->LetVisibleText(false);
  c->showList(2);  // two rows in a grid of five
  const QWidget* view = grid->viewport();
  const int rowsEnd = forms::twipsToPixels(grid->rowPos(1) + grid->rowHeight(1));
  ASSERT_LT(rowsEnd + 10, view->height());
  for (int y : {rowsEnd + 4, (rowsEnd + view->height()) / 2, view->height() - 3})
    clickGridViewport(grid, QPointF(view->width() / 3, y));
  EXPECT_TRUE(c->picks.isEmpty());
  clickGridCell(grid, 1, 1);
  EXPECT_EQ(c->picks, QStringList{"Click:1"});
}

// Where the grid stands in the control, for the host to place the grid itself.
TEST_F(LookUpGridTest, GetGridPlaceTellsWhereTheGridStandsInTheControl) {
  c->LetVisibleText(false);
  c->showList(8, 1500, 900);  // a list laid out 900 twips right in the control
  float left = 0, top = 0, width = 0, height = 0, row = 0;
  c->GetGridPlace(left, top, width, height, row);
  EXPECT_NEAR(left, 900, 15);
  EXPECT_EQ(top, 0);
  EXPECT_NEAR(width, grid->width(), 1);
  EXPECT_NEAR(height, 15 * grid->rowHeight(0) + 20, 15);
  EXPECT_EQ(row, grid->rowHeight(0));
  // Only the grid takes presses: left of it the control lets them through.
  EXPECT_EQ(window.childAt(c->mapTo(&window, QPoint(5, 5))), nullptr);
}

TEST_F(LookUpGridTest, SpaceOnAnEmptyGridChangesNothing) {
  c->showList(0);
  c->InGridFocus();
  key(Qt::Key_Space);
  EXPECT_EQ(grid->rows(), 0);
  EXPECT_TRUE(rec.events.isEmpty());
}

}  // namespace
