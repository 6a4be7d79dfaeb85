// The cell editor over the member grid: opened by a press, shown after its
// delay, committed with an undo step, moved between columns by Enter, Tab and
// Shift+Tab with the grid scrolling sideways, and kept over its cell while the
// grid scrolls.
#include "support/CellEditingFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "editing/EditHistory.h"
#include "support/InputMethod.h"
#include "support/PageArea.h"

#include <functional>
#include <map>
#include <optional>

namespace {

using CellEditor = CellEditingTest;

TEST_F(CellEditor, APressPlacesTheEditorAndTheDelayShowsIt) {
  open();
  press(2, 5);
  EXPECT_FALSE(shown(5));  // placed, not yet shown
  EXPECT_EQ(ed(5).text(), "4-5");
  forms::clock::advance(9);
  EXPECT_FALSE(shown(5));
  forms::clock::advance(1);
  ASSERT_TRUE(shown(5));
  EXPECT_EQ(ed(5).selStart(), 3);
  EXPECT_TRUE(ed(5).hasFocus());
  EXPECT_EQ(TavimoBas.CellEditActive, 1);
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  EXPECT_NEAR(ed(5).left(), g.left() + g.colPos(5), 15);
  EXPECT_NEAR(ed(5).top(), g.top() + g.rowPos(2), 15);
  EXPECT_NEAR(ed(5).width(), g.colWidth(5) + 60, 15);
}

TEST_F(CellEditor, TheStyleFollowsTheColumnAndTheSwitches) {
  struct Case {
    int col, name, address;
    int64_t back;
    int ime;
  };
  const int64_t look = ShowListFrm::InputColumnColor, white = ShowListFrm::WhiteColor;
  const Case cases[] = {{1, 0, 0, white, 5}, {1, 1, 0, look, 0},  {2, 0, 0, white, 5}, {2, 1, 0, look, 5},
                        {3, 0, 0, look, 0},  {4, 0, 0, white, 5}, {4, 0, 1, look, 0},  {4, 1, 0, white, 5},
                        {6, 1, 1, white, 5}, {8, 0, 0, look, 0},  {17, 0, 0, look, 0}, {12, 1, 1, white, 0}};
  open();
  for (const Case& c : cases) {
    TavimoBas.NameAutoInput = Variant(int16_t(c.name));
    TavimoBas.AddressAutoInput = int16_t(c.address);
    openCell(1, c.col);
    EXPECT_EQ(ed(c.col).backColor(), c.back) << c.col;
    EXPECT_EQ(ed(c.col).imeMode(), c.ime) << c.col;
  }
}

// One edit in each class of column, typed on the physical keyboard, committed
// by a press elsewhere, then undone and redone with the list's buttons.
TEST_F(CellEditor, EachColumnClassTypesCommitsUndoesAndRedoes) {
  struct Case {
    int col;
    const char16_t* typed;
    const char16_t* before;
    const char16_t* after;
  };
  const Case cases[] = {
      {2, u"x", u"阿部　花子", u"阿部　花子x"},              // name: any key
      {3, u"", u"160-0023", u"160-0023"},                    // postal: see its own test
      {5, u"-6", u"4-5", u"4-5-6"},                          // address line 2
      {7, u".uk", u"abe@example.jp", u"abe@example.jp.uk"},  // mail
      {8, u"", u"2010", u"2010"},                            // year: a full year takes nothing more
      {9, u"", u"10", u"10"},                                // month
      {11, u"9", u"03-3333-4444", u"03-3333-44449"},         // telephone
      {14, u"", u"2", u"2"},                                 // DM flag
  };
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  open();
  for (const Case& c : cases) {
    if (QString::fromUtf16(c.typed).isEmpty()) continue;
    SCOPED_TRACE(c.col);
    forms::TextBox& e = openCell(2, c.col);
    ASSERT_TRUE(e.visible());
    type(c.col, QString::fromUtf16(c.typed));
    EXPECT_EQ(cell(2, c.col), QString::fromUtf16(c.before));  // the cell waits for the commit
    openCell(3, 1);                                           // a press elsewhere commits
    EXPECT_EQ(cell(2, c.col), QString::fromUtf16(c.after));
    list->ReturnDataCmd->click();
    EXPECT_EQ(cell(2, c.col), QString::fromUtf16(c.before));
    EXPECT_EQ(shownEditor(), 0);  // the undo closed the editor first
    list->AgainDataCmd->click();
    EXPECT_EQ(cell(2, c.col), QString::fromUtf16(c.after));
  }
}

TEST_F(CellEditor, AStoreRecordsAndCountsOnlyAChange) {
  open();
  openCell(2, 5);
  openCell(2, 6);  // 4-5 stored unchanged: nothing to undo, no edit counted
  EXPECT_EQ(list->EditCount, 0);
  EXPECT_FALSE(list->ReturnDataCmd->isEnabled());
  type(6, "A");
  key(6, Qt::Key_Return);  // a move stores like a commit
  EXPECT_EQ(cell(2, 6), "A");
  EXPECT_EQ(list->EditCount, 1);
  EXPECT_EQ(TavimoBas.ListUndoText[0].toString(), "");
  EXPECT_TRUE(list->ReturnDataCmd->isEnabled());
  // Closing the list window with an edit counted marks the list changed.
  TavimoBas.ChangeDataFlag = kFalse;
  list->HideFormCmd->click();
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
}

TEST_F(CellEditor, NoEditorOpensOnTheTitleRowTheNumberColumnOrBeyondColumn19) {
  open();
  openCell(2, 5);
  type(5, "9");
  press(0, 3);
  settle();
  EXPECT_EQ(cell(2, 5), "4-59");  // the open editor was committed
  EXPECT_EQ(shownEditor(), 0);
  EXPECT_EQ(cell(0, 3), U(u"郵便番号"));
  for (int c : {0, 20, 22}) {
    press(1, c);
    settle();
    EXPECT_EQ(shownEditor(), 0) << c;
  }
}

// After a sort the rows hold other members: a click that opens no editor must
// not bring back the editor of before the sort, whose text a later press would
// have stored over another member.
TEST_F(CellEditor, AStaleEditorIsNeverShownAgain) {
  open();
  openCell(1, 2);
  type(2, "x");
  list->SortCmd_Click();  // commits and hides first
  EXPECT_EQ(cell(1, 2), U(u"上田　次郎x"));
  list->SortPlusGrid();  // 阿部 comes first
  forms::unloadWindow<SortFrm>();
  ASSERT_EQ(cell(1, 2), U(u"阿部　花子"));
  press(1, 0);  // a click on the number column
  settle();
  EXPECT_EQ(shownEditor(), 0);
  openCell(2, 5);
  EXPECT_EQ(cell(1, 2), U(u"阿部　花子"));
  // The same after an undo.
  type(5, "x");
  list->ReturnDataCmd->click();
  press(2, 0);
  settle();
  EXPECT_EQ(shownEditor(), 0);
  // And a scroll never shows a committed editor.
  openCell(3, 5);
  press(3, 0);
  settle();
  list->MemberGrid->setTopRow(2);
  list->MemberGrid->setTopRow(1);
  EXPECT_EQ(shownEditor(), 0);
}

// An editor open while rows move (the sort window stays open beside the list;
// the row menu acts on the row marked before) stores its text in its own
// member's cell and closes first: the member who comes to stand in its row
// keeps what was there.
TEST_F(CellEditor, EveryCommandThatMovesRowsFirstStoresTheOpenEditor) {
  struct Case {
    const char* command;
    std::function<void(ShowListFrm&)> run;
    int editedRow;  // where 上田's or 遠藤's edited row stands afterwards
    int otherRow;   // a row that holds another member afterwards
    const char16_t* otherText;
  };
  auto marked = [](ShowListFrm& l, int row) {
    l.ClickedRow = int16_t(row);
    l.ClickedCol = 0;
  };
  const Case cases[] = {
      {"sort up", [](ShowListFrm&) { forms::window<SortFrm>().Sort1Cmd->click(); }, 2, 1, u"4-5"},
      {"sort down", [](ShowListFrm&) { forms::window<SortFrm>().Sort2Cmd->click(); }, 2, 3, u"4-5"},
      {"delete row 1",
       [&](ShowListFrm& l) {
         marked(l, 1);
         l.DeleteOneLineMenu_Click();
       },
       0, 1, u"4-5"},
      {"insert at row 1",
       [&](ShowListFrm& l) {
         marked(l, 1);
         l.InsertOneLineMenu_Click();
       },
       2, 1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    open();
    list->SortCmd_Click();
    forms::TextBox& e = openCell(1, 5);
    type(5, "x");
    msg().answer(forms::vbOK);  // the delete's question
    c.run(*list);
    EXPECT_FALSE(e.visible());
    if (c.editedRow > 0) {
      EXPECT_EQ(cell(c.editedRow, 2), U(u"上田　次郎"));
      EXPECT_EQ(cell(c.editedRow, 5), "1-2-3x");
    }
    EXPECT_EQ(cell(c.otherRow, 5), QString::fromUtf16(c.otherText));
    settle(100);
    EXPECT_EQ(shownEditor(), 0);
    EXPECT_EQ(cell(c.otherRow, 5), QString::fromUtf16(c.otherText));
    TavimoBas.QuittingFlag = kTrue;
    forms::unloadWindow<SortFrm>();
    forms::unloadWindow<ShowListFrm>();
    forms::doEvents();
  }
}

TEST_F(CellEditor, AnEditorScrolledAwayIsStillCommittedByTheCommands) {
  open();
  forms::TextBox& e = openCell(2, 5);
  type(5, "9");
  list->MemberGrid->setTopRow(10);
  EXPECT_FALSE(e.visible());  // scrolled away
  list->MemberGrid->setTopRow(1);
  EXPECT_TRUE(e.visible());  // back over its cell with its text
  EXPECT_EQ(e.text(), "4-59");
  list->MemberGrid->setTopRow(10);
  ASSERT_FALSE(e.visible());
  files().choose(path("members.csv"));
  list->SaveDataCmd_Click();
  EXPECT_EQ(cell(2, 5), "4-59");
  EXPECT_TRUE(QString::fromUtf8(readFile("members.csv")).contains("4-59"));
}

// A real tap (as the window system delivers it) on the thumb of one of the
// grid's scroll bars.
void tapThumb(QScrollBar* bar) {
  const QStyleOptionSlider o = scrollBarOption(*bar);
  const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
  ASSERT_FALSE(thumb.isEmpty());
  QWidget* window = bar->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, bar->mapTo(window, thumb.center()));
}

// Fault: with 入会年 open, a tap on the horizontal thumb opened 月, and the
// digit typed next went into 月. A tap on a scroll bar moves the view, never
// the open cell; the keys go on into it.
TEST_F(CellEditor, ATapOnAScrollBarLeavesTheOpenCellWhereItIs) {
  open();
  list->activateWindow();
  settle();
  for (Qt::Orientation bar : {Qt::Horizontal, Qt::Vertical}) {
    SCOPED_TRACE(bar == Qt::Horizontal ? "horizontal" : "vertical");
    forms::TextBox& year = openCell(2, 8);
    ASSERT_TRUE(year.hasFocus());
    const QString was = year.text(), month = cell(2, 9);
    tapThumb(bar == Qt::Horizontal ? list->MemberGrid->horizontalScrollBar()
                                   : list->MemberGrid->verticalScrollBar());
    settle();
    EXPECT_EQ(shownEditor(), 8);
    EXPECT_EQ(cells().CurrentCol, 8);
    EXPECT_TRUE(year.hasFocus());
    // The number pad's keys, then one typed on the physical keyboard.
    for (const char* k : {"BS", "BS", "1"}) list->KanaABCQuorinOCX1_mnOutputChr(k);
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_5, Qt::NoModifier);
    EXPECT_EQ(year.text(), was.left(2) + "15");
    EXPECT_EQ(cell(2, 9), month);
    key(8, Qt::Key_Escape);
  }
}

// A press (and a drag to `to`, when given) on the window, as the window
// system delivers it.
void pressOnWindow(QWidget* on, QPoint at, std::optional<QPoint> to = {}) {
  QWidget* window = on->window();
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, on->mapTo(window, at));
  if (to) {
    for (int step = 1; step <= 4; ++step)
      QTest::mouseMove(window->windowHandle(), on->mapTo(window, at + (*to - at) * step / 4));
  }
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, on->mapTo(window, to.value_or(at)));
}

// Where a part of a scroll bar stands on it.
QRect barPart(const QScrollBar* bar, QStyle::SubControl part) {
  const QStyleOptionSlider o = scrollBarOption(*bar);
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
}

// Fault: after a tap on a scroll bar's page area, the wheel or a drag of a
// thumb, Ctrl+A was lost and what was typed next was appended: the reading
// became ｲﾄｳ ﾀﾛｳﾃｽﾄ, and a new 入会年 was refused, the old year kept. A key
// goes into the open cell whatever scrolled the view, with the selection it
// had: Ctrl+A and a key replace the cell's text.
TEST_F(CellEditor, CtrlAAndAKeyReplaceTheCellWhateverScrolledTheView) {
  open();
  list->activateWindow();
  settle();
  flexgrid::FlexGrid& g = *list->MemberGrid;
  QScrollBar* down = g.verticalScrollBar();
  QScrollBar* across = g.horizontalScrollBar();
  auto pageArea = [](QScrollBar* bar) {
    const QRect thumb = barPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = barPart(bar, QStyle::SC_ScrollBarGroove);
    return bar->orientation() == Qt::Vertical
               ? QPoint(thumb.center().x(), (thumb.bottom() + groove.bottom()) / 2)
               : QPoint((thumb.right() + groove.right()) / 2, thumb.center().y());
  };
  auto dragThumb = [](QScrollBar* bar) {
    const QPoint from = barPart(bar, QStyle::SC_ScrollBarSlider).center();
    pressOnWindow(bar, from, from + (bar->orientation() == Qt::Vertical ? QPoint(0, 60) : QPoint(60, 0)));
  };
  struct Scroll {
    const char* name;
    std::function<void()> scroll;
  };
  const Scroll scrolls[] = {
      {"a tap on the vertical page area", [&] { pressOnWindow(down, pageArea(down)); }},
      {"a tap on the horizontal page area", [&] { pressOnWindow(across, pageArea(across)); }},
      {"the wheel",
       [&] {
         const QPointF at = g.viewport()->rect().center();
         QWheelEvent wheel(at, g.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(g.viewport(), &wheel);
       }},
      {"a drag of the vertical thumb", [&] { dragThumb(down); }},
      {"a drag of the horizontal thumb", [&] { dragThumb(across); }},
  };
  // A key as the window system gives it: to the widget with the focus, Ctrl+A
  // with its control character.
  auto press = [this](int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : list;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent e(type, qtKey, mods, text);
      QApplication::sendEvent(to, &e);
    }
  };
  auto selectAll = [&] { press(Qt::Key_A, Qt::ControlModifier, QString(QChar(1))); };
  // 入会年 (a year typed whole, or refused) and 住所(2); the whole text
  // selected after the scroll, or before it.
  const std::pair<int, QString> typedInto[] = {{8, QStringLiteral("2009")}, {5, QStringLiteral("xy")}};
  const std::map<int, QString> was{{8, cell(2, 8)}, {5, cell(2, 5)}};
  for (const Scroll& way : scrolls) {
    for (const auto& [col, typed] : typedInto) {
      for (const bool selectedBefore : {false, true}) {
        SCOPED_TRACE(std::string(way.name) + ", column " + std::to_string(col) +
                     (selectedBefore ? ", selected before" : ", selected after"));
        g.setTopRow(1);
        g.setLeftCol(1);
        g.setTextMatrix(2, col, was.at(col));
        forms::TextBox& e = openCell(2, col);
        ASSERT_TRUE(e.hasFocus());
        if (selectedBefore) selectAll();
        const int top = g.topRow(), left = g.leftCol();
        way.scroll();
        settle();
        EXPECT_TRUE(g.topRow() != top || g.leftCol() != left) << "not scrolled";
        if (!selectedBefore) selectAll();
        for (QChar ch : typed)
          press(ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0') : Qt::Key_A + (ch.unicode() - 'a'),
                Qt::NoModifier, QString(ch));
        settle();
        EXPECT_EQ(e.text(), typed);
        EXPECT_TRUE(e.hasFocus());
        list->CommitCellEdit();
        EXPECT_EQ(cell(2, col), typed);
        list->HideCellEditors();
      }
    }
  }
}

// A key typed while the open cell is scrolled out of view, on the keyboard or
// the physical one, brings the cell back into view and goes into it: nothing
// typed is lost.
TEST_F(CellEditor, AKeyBringsTheOpenCellBackIntoView) {
  open();
  list->activateWindow();
  settle();
  forms::TextBox& e = openCell(2, 5);
  type(5, "9");
  EXPECT_TRUE(e.hasFocus());
  list->MemberGrid->setTopRow(10);
  ASSERT_FALSE(e.visible());
  EXPECT_TRUE(list->MemberGrid->hasFocus());  // not another box or button
  list->KanaABCQuorinOCX1_mnOutputChr("8");
  EXPECT_TRUE(e.visible());
  EXPECT_LE(list->MemberGrid->topRow(), 2);
  list->MemberGrid->setLeftCol(15);
  ASSERT_FALSE(e.visible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::NoModifier);
  EXPECT_TRUE(e.visible());
  EXPECT_TRUE(e.hasFocus());
  list->MemberGrid->setTopRow(10);
  list->KanaABCQuorinOCX1_mkOutputChr(U(u"ア"));
  EXPECT_EQ(e.text(), U(u"4-5987ア"));
  EXPECT_EQ(cells().CurrentCol, 5);
}

// Fault: keys typed with no cell open went nowhere without a word. The user is
// told to tap the cell to type into, whichever way the key came; the keys that
// act on the list itself (undo) still do. Fault: the notice stood at the
// grid's left edge, far from the key tapped, over the 名前自動入力 switch, and
// keys typed while a switch held the focus went nowhere without a word. The
// notice stands beside the keys typed (the key of the pads, the switch, the
// grid's cell) and over none of the window's controls.
TEST_F(CellEditor, AKeyWithNoCellOpenSaysWhereToTap) {
  open();
  list->activateWindow();
  settle();
  const QString tapACell = U(u"入力するセルをタップしてから打って下さい");
  auto shownNotice = [this]() -> QLabel* {
    for (auto* l : list->findChildren<QLabel*>("toldNotice"))
      if (l->isVisible()) return l;
    return nullptr;
  };
  auto notice = [&] { return shownNotice() ? shownNotice()->text() : QString(); };
  auto onWindow = [this](const QWidget* w) { return QRect(w->mapTo(list, QPoint(0, 0)), w->size()); };
  // Over no button, switch, frame, scroll bar or pad of the window.
  auto expectOverNoControl = [&] {
    ASSERT_NE(shownNotice(), nullptr);
    const QRect at = onWindow(shownNotice());
    EXPECT_TRUE(list->rect().contains(at));
    for (const QWidget* c : std::initializer_list<const QWidget*>{
             list->SortCmd, list->SearchCmd, list->ReturnDataCmd, list->AgainDataCmd,
             list->DispTopOrBottomCmd, list->DispKeyCmd, list->SaveDataCmd, list->HideFormCmd,
             list->SetAutoInpChk, list->SetAutoInp2Chk, list->SelectAdrFlm, list->HeaderPnl,
             list->MemberGrid->horizontalScrollBar(), list->MemberGrid->verticalScrollBar()})
      EXPECT_FALSE(c->isVisible() && at.intersects(onWindow(c))) << c->objectName().toStdString();
    QWidget* keys = list->KanaABCQuorinOCX1->control();
    for (const QWidget* pad : keys->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_FALSE(pad->isVisible() && at.intersects(onWindow(pad))) << "over the pads";
  };
  auto quiet = [] {
    forms::clock::advance(forms::TextBox::kToldMs);
    forms::doEvents();
  };
  const QString row2 = cell(2, 5);
  struct Way {
    const char* name;
    std::function<void()> key;
  };
  const Way ways[] = {
      {"number pad", [this] { list->KanaABCQuorinOCX1_mnOutputChr("5"); }},
      {"kana keys", [this] { list->KanaABCQuorinOCX1_mkOutputChr(U(u"ア")); }},
      {"physical key",
       [this] {
         list->MemberGrid->QWidget::setFocus();
         QTest::keyClick(list->MemberGrid, Qt::Key_A, Qt::NoModifier);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    quiet();
    ASSERT_EQ(notice(), QString());
    way.key();
    EXPECT_EQ(notice(), tapACell);
    expectOverNoControl();
    EXPECT_EQ(shownEditor(), 0);
    EXPECT_EQ(cell(2, 5), row2);
  }
  // With the keys shown, a key tapped on either pad: the notice stands beside
  // the pads, at the key.
  showKeyboard();
  struct Tap {
    const char* name;
    forms::PictureBox* pad;
    QPointF key;  // the pad's units
  };
  const Tap taps[] = {{"kana key ケ", letterPad(), kanaKeyAt(u'ケ')},
                      {"kana key ヌ", letterPad(), kanaKeyAt(u'ヌ')},
                      {"digit 9", numberPad(), numberKeyCentre("9")}};
  // The keys where they show first, over the grid's top rows, and at its
  // foot; the window wide enough for room level with a key right of the pads.
  list->setWidth(forms::pixelsToTwips(1500));
  forms::doEvents();
  QWidget* keys = list->KanaABCQuorinOCX1->control();
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  const int foot =
      g.mapTo(list, g.viewport()->geometry().bottomLeft()).y() + 1 - keys->childrenRect().bottom() - 1;
  for (const int top : {keys->y(), foot}) {
    list->KanaABCQuorinOCX1->move(list->KanaABCQuorinOCX1->left(), float(forms::pixelsToTwips(top)));
    for (const Tap& t : taps) {
      SCOPED_TRACE(std::string(t.name) + (top == foot ? ", the keys at the foot" : ", the keys at the top"));
      quiet();
      tapPad(t.pad, t.key);
      EXPECT_EQ(notice(), tapACell);
      expectOverNoControl();
      // Touching the pads' edge, across from the key.
      const QRect at = onWindow(shownNotice()), pads = onWindow(t.pad);
      const QPoint key = t.pad->mapTo(list, t.pad->unitsToPixels(t.key).toPoint());
      EXPECT_LE(std::min(std::abs(at.bottom() + 1 - pads.top()), std::abs(at.top() - pads.bottom() - 1)), 1);
      EXPECT_LE(at.left(), key.x());
      EXPECT_GE(at.right(), key.x());
    }
  }
  // A switch tapped, then a key typed: told beside the switch.
  quiet();
  clickAt(list->SetAutoInpChk, QPoint(6, 6));
  if (!list->SetAutoInpChk->hasFocus()) list->SetAutoInpChk->setFocus();
  const int switched = list->SetAutoInpChk->value();
  QTest::keyClick(list->SetAutoInpChk, Qt::Key_K, Qt::NoModifier);
  EXPECT_EQ(notice(), tapACell);
  expectOverNoControl();
  EXPECT_EQ(list->SetAutoInpChk->value(), switched);
  clickAt(list->SetAutoInpChk, QPoint(6, 6));  // back as it was
  // Undo acts on the list, and says nothing of a cell.
  openCell(2, 5);
  type(5, "9");
  list->CommitCellEdit();
  list->HideCellEditors();
  quiet();
  list->KanaABCQuorinOCX1_mnOutputChr("Return");
  EXPECT_EQ(cell(2, 5), row2);
  EXPECT_EQ(notice(), QString());
}

TEST_F(CellEditor, EnterTabAndShiftTabMoveAlongTheRow) {
  open();
  openCell(2, 5);
  type(5, "9");
  key(5, Qt::Key_Return);
  EXPECT_EQ(cell(2, 5), "4-59");
  EXPECT_EQ(shownEditor(), 0);  // placed, shown after the delay
  settle();
  EXPECT_EQ(shownEditor(), 6);
  EXPECT_EQ(cells().CurrentRow, 2);
  key(6, Qt::Key_Tab);
  settle();
  EXPECT_EQ(shownEditor(), 7);
  shiftTab(7);
  settle();
  EXPECT_EQ(shownEditor(), 6);
  // With Shift held, Enter still opens the next column.
  QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(&ed(6), &shiftDown);
  key(6, Qt::Key_Return, QString(), Qt::ShiftModifier);
  settle();
  EXPECT_EQ(shownEditor(), 7);
  // Shift still held when the next editor shows (its release went elsewhere): Tab goes on.
  key(7, Qt::Key_Tab);
  settle();
  EXPECT_EQ(shownEditor(), 8);
  // Shift+Tab in column 1 keeps the editor there.
  openCell(2, 1);
  shiftTab(1);
  settle();
  EXPECT_EQ(shownEditor(), 1);
  EXPECT_TRUE(ed(1).hasFocus());
}

TEST_F(CellEditor, TheGridScrollsSidewaysByWholeColumnsAndWrapsToColumn1) {
  open();
  flexgrid::FlexGrid& g = *list->MemberGrid;
  openCell(1, 1);
  for (int c = 1; c < 19; ++c) {
    key(c, Qt::Key_Return);
    settle();
    ASSERT_EQ(shownEditor(), c + 1);
    forms::TextBox& e = ed(c + 1);
    // Each new editor ends clear of the grid's right edge and starts right of the number column.
    EXPECT_LT(e.left() + e.width(), g.left() + g.width() - 300 + 15) << c + 1;
    EXPECT_GE(e.left(), g.left() + g.colWidth(0) - 15) << c + 1;
  }
  EXPECT_GT(g.leftCol(), 1);
  // Back by Shift+Tab: the grid scrolls left as the columns come back.
  for (int c = 19; c > 12; --c) {
    shiftTab(c);
    settle();
    ASSERT_EQ(shownEditor(), c - 1);
    EXPECT_GE(ed(c - 1).left(), g.left() + g.colWidth(0) - 15);
  }
  openCell(1, 19);
  key(19, Qt::Key_Return);
  settle();
  EXPECT_EQ(shownEditor(), 1);
  EXPECT_EQ(g.leftCol(), 1);
}

// A column wider than the grid's visible part: the moves still end.
TEST_F(CellEditor, ScrollingToShowAnEditorAlwaysEnds) {
  open();
  list->MemberGrid->setWidth(1500);
  openCell(1, 1);
  for (int c = 1; c < 8; ++c) {
    key(c, Qt::Key_Return);
    settle();
    ASSERT_EQ(shownEditor(), c + 1);
  }
  shiftTab(8);
  settle();
  EXPECT_EQ(shownEditor(), 7);
}

// Fault: Enter in the name editor moved on only at its second press, where
// every other editor moves on at one, the first doing nothing to be seen.
TEST_F(CellEditor, TheNameEditorMovesOnAtOneEnter) {
  open();
  for (int nameSwitch : {0, 1}) {
    SCOPED_TRACE(nameSwitch);
    TavimoBas.NameAutoInput = Variant(int16_t(nameSwitch));
    const int row = 2 + nameSwitch;
    const QString name = cell(row, 2);
    openCell(row, 2);
    type(2, "x");
    key(2, Qt::Key_Return);
    settle();
    EXPECT_EQ(shownEditor(), 3);
    EXPECT_EQ(cell(row, 2), name + "x");
  }
}

TEST_F(CellEditor, LeavingTowardsTheGridOrTheKeyboardDoesNotMoveTheEditor) {
  open();
  showKeyboard();
  openCell(2, 5);
  type(5, "9");
  // The keyboard's pad takes the focus on a press, after the pointer came onto it.
  padtest::PadPointer(numberPad()).move(-350, 400);
  padtest::mouse(numberPad(), QEvent::MouseButtonPress, numberPad()->unitsToPixels({-350, 400}),
                 Qt::LeftButton, Qt::LeftButton);
  padtest::mouse(numberPad(), QEvent::MouseButtonRelease, numberPad()->unitsToPixels({-350, 400}),
                 Qt::LeftButton, Qt::NoButton);
  settle();
  EXPECT_EQ(shownEditor(), 5);
  EXPECT_EQ(ed(5).text(), "4-591");
  EXPECT_EQ(cells().CurrentCol, 5);
}

TEST_F(CellEditor, LengthLimitsAndThePostalShapeHoldForTyping) {
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  open();
  openCell(2, 7);
  type(7, QString(40, u'a'));
  EXPECT_EQ(ed(7).text().size(), 50);  // 14 + 36: the limit
  EXPECT_EQ(ed(7).text(), "abe@example.jp" + QString(36, u'a'));
  type(7, ",");
  EXPECT_FALSE(ed(7).text().contains(u','));
  openCell(2, 2);
  type(2, "a,b");
  EXPECT_EQ(ed(2).text(), U(u"阿部　花子ab"));
  // The postal number: digits only, "-" after the third, eight characters at most.
  forms::TextBox& post = openCell(3, 3);
  key(3, Qt::Key_Backspace);
  while (!post.text().isEmpty()) key(3, Qt::Key_Backspace);
  type(3, "2310012");
  EXPECT_EQ(post.text(), "231-0012");
  type(3, "9");
  type(3, "a");
  EXPECT_EQ(post.text(), "231-0012");
  openCell(1, 1);
  EXPECT_EQ(cell(3, 3), "231-0012");
}

// Fault: the number columns kept letters typed on the keyboard, and the save
// wrote them into the member file. Every path into an editor (a key, a paste,
// an input method) keeps the column's characters: of a text with others, the
// ones the column holds go in, and no column takes a line break.
TEST_F(CellEditor, EachColumnKeepsItsCharactersOnEveryPath) {
  struct Case {
    int col;
    const char* typed;    // keys of the main keyboard
    const char16_t* put;  // then pasted or committed at the caret
    const char16_t* text;
  };
  const Case cases[] = {
      {3, "1a0", u"7x\n0052", u"107-0052"},  // the postal number keeps its "-"
      {8, "2a0", u"0ｂ\n1", u"2001"},        // join year, month, day
      {9, "1b", u"月", u"1"},
      {10, "c3", u"1", u"31"},
      {11, "03a", u"-12ア34", u"03-1234"},  // telephones: "-", ".", "/" and digits
      {14, "x1", u"", u"1"},                // DM flag, age decade and half
      {15, "4y", u"", u"4"},
      {16, "z", u"2", u"2"},
      {17, "19a", u"8八0", u"1980"},  // birth year, month, day
      {18, "1", u"2x", u"12"},
      {19, "q", u"3\t1", u"31"},
      {7, "ab", u"cア\rd", u"abcd"},  // the mail: codes 32-122
      {5, "1", u"-2\n3", u"1-23"},    // an address line: anything but a control character
  };
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  TavimoBas.AddressAutoInput = 0;
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    forms::TextBox& e = openCell(2, c.col);
    e.setSelStart(int(e.text().size()));
    while (!e.text().isEmpty()) key(c.col, Qt::Key_Backspace);
    type(c.col, c.typed);
    e.insert(QString::fromUtf16(c.put));
    EXPECT_EQ(e.text(), QString::fromUtf16(c.text));
    openCell(1, 1);
    EXPECT_EQ(cell(2, c.col), QString::fromUtf16(c.text));
  }
}

// Fault: a paste or an input method's commit longer than the column took
// nothing in every column (2,000 characters gave ""). Each column takes the
// characters it holds up to its limit; the postal number its seven digits.
TEST_F(CellEditor, ALongPasteTakesWhatTheColumnHolds) {
  struct Case {
    int col;
    QChar put;  // pasted 2,000 times
    int length;
  };
  const Case cases[] = {{1, u'ア', 16}, {2, u'山', 16}, {4, u'ア', 24}, {5, u'1', 24}, {6, u'ア', 24},
                        {7, u'a', 50},  {8, u'1', 4},   {9, u'1', 2},   {10, u'1', 2}, {11, u'0', 13},
                        {12, u'0', 12}, {13, u'0', 12}, {14, u'1', 2},  {15, u'1', 2}, {16, u'1', 2},
                        {17, u'1', 4},  {18, u'1', 2},  {19, u'1', 2}};
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  TavimoBas.AddressAutoInput = 0;
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    forms::TextBox& e = openCell(2, c.col);
    e.selectAll();
    e.insert(QString(2000, c.put));
    EXPECT_EQ(e.text(), QString(c.length, c.put));
    openCell(1, 1);
    EXPECT_EQ(cell(2, c.col), QString(c.length, c.put));
  }
  forms::TextBox& post = openCell(2, 3);
  post.selectAll();
  commitText(&post, U(u"１０７－００５２９９"));
  EXPECT_EQ(post.text(), "107-0052");
  post.selectAll();
  post.insert("1234567890");
  EXPECT_EQ(post.text(), "123-4567");
  // The reading as the member file keeps it: 16 narrow characters, "ダ" two.
  forms::TextBox& reading = openCell(2, 1);
  reading.selectAll();
  reading.insert(U(u"ダダダダダダダダダ"));
  EXPECT_EQ(reading.text(), U(u"ダダダダダダダダ"));
  reading.setSelStart(int(reading.text().size()));
  cells().AddFuriganaCellChr(U(u"ア"));
  EXPECT_EQ(reading.text(), U(u"ダダダダダダダダ"));
  openCell(1, 1);
  EXPECT_EQ(ToNarrowKana(cell(2, 1)), U(u"ﾀﾞﾀﾞﾀﾞﾀﾞﾀﾞﾀﾞﾀﾞﾀﾞ"));
}

// Fault: a refused character typed, pasted or committed over a selection
// deleted the selection, and the commit stored the loss in the cell. The
// editor keeps its text; a character outside the Basic Multilingual Plane is
// one character the member file cannot keep, in every column.
TEST_F(CellEditor, WhatAColumnHoldsNothingOfLeavesTheEditorAsItWas) {
  enum Path { typed, pasted, committed };
  struct Case {
    int col;
    int at, length;
    Path path;
    const char16_t* put;
    const char16_t* text;
  };
  const Case cases[] = {
      {11, 3, 4, typed, u"a", u"03-3333-4444"},
      {11, 3, 4, pasted, u"ab", u"03-3333-4444"},
      {8, 0, 4, committed, u"ａ", u"2010"},
      {7, 0, 3, pasted, u"\U0001F600", u"abe@example.jp"},
      {2, 0, 2, committed, u"\U00020BB7", u"阿部　花子"},
      {4, 0, 3, pasted, u"\U0001F3E0", u"東京都新宿区西新宿"},
      {1, 0, 3, committed, u"\U0001F600", u"アベ　ハナコ"},
      {11, 3, 4, typed, u"5", u"03-5-4444"},
  };
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  TavimoBas.AddressAutoInput = 0;
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.col << " " << c.path);
    forms::TextBox& e = openCell(2, c.col);
    e.setSelection(c.at, c.length);
    const QString put = QString::fromUtf16(c.put);
    switch (c.path) {
      case typed: key(c.col, Qt::Key_unknown, put); break;
      case pasted: e.insert(put); break;
      case committed: commitText(&e, put); break;
    }
    EXPECT_EQ(e.text(), QString::fromUtf16(c.text));
    openCell(1, 1);
    EXPECT_EQ(cell(2, c.col), QString::fromUtf16(c.text));
  }
}

// Fault: a reading committed or pasted as hiragana or half-width kana stayed
// so in the cell (the member file then held さとう beside ｻﾄｳ).
TEST_F(CellEditor, AReadingCellKeepsKatakanaHoweverItArrives) {
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  open();
  forms::TextBox& reading = openCell(2, 1);
  reading.selectAll();
  commitText(&reading, U(u"さとう　ゆい"));
  EXPECT_EQ(reading.text(), U(u"サトウ　ユイ"));
  reading.selectAll();
  reading.insert(U(u"ｶﾞｯｺｳ ﾊﾟﾊﾟ"));
  EXPECT_EQ(reading.text(), U(u"ガッコウ　パパ"));
  openCell(1, 1);
  EXPECT_EQ(cell(2, 1), U(u"ガッコウ　パパ"));
  // Romaji, with the name switch off too (it only decides whether the names are searched).
  openCell(3, 1).selectAll();
  key(1, Qt::Key_Delete);
  type(1, "tesuto");
  EXPECT_EQ(ed(1).text(), U(u"テスト"));
  EXPECT_FALSE(list->kit->SetKanjiName1->getProperty(QStringLiteral("GridVisible")).toBool());
}

// Fault: a birthday typed into the row left its age decade and half as they
// were (a member added in the list had none); the calendar's are those of
// ABirthdayFromTheCalendarWritesTheDateAndTheAgeDecade. Today is 2026-06-15.
TEST_F(CellEditor, TheAgeDecadeFollowsABirthdayTypedIntoTheRow) {
  struct Case {
    const char* year;
    const char* month;
    const char* day;
    const char* decade;
    const char* half;
  };
  const Case cases[] = {
      {"1990", "7", "20", "3", "2"},  // 35
      {"1966", "6", "15", "6", "1"},  // 60 today
      {"2020", "1", "1", "", ""},     // 6: under ten, no decade and no half of one
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const char* parts[] = {c.year, c.month, c.day};
    for (int i = 0; i < 3; ++i) {
      forms::TextBox& e = openCell(2, 17 + i);
      e.selectAll();
      type(17 + i, parts[i]);
    }
    openCell(1, 1);
    EXPECT_EQ(cell(2, 15), c.decade);
    EXPECT_EQ(cell(2, 16), c.half);
  }
}

// Fault: a date cell took what it was given: 1988/2/30, a month 13, a birthday
// after today. A move to another cell (Enter, Tab, a press) keeps the editor
// open with the notice of the part at fault, the row as it was; a command
// that commits goes on with the cell as it was, and says so.
TEST_F(CellEditor, ACommitRefusesADateThatCannotBe) {
  open();
  auto retype = [this](int col, const QString& text) {
    forms::TextBox& e = openCell(2, col);
    e.selectAll();
    type(col, text);
  };
  retype(18, "2");  // 1988/7/8 becomes 1988/2/8
  key(18, Qt::Key_Return);
  settle();
  ASSERT_EQ(shownEditor(), 19);
  ed(19).selectAll();
  type(19, "30");
  const QString notice = U(u"生年月日の日：1988年2月は29日までです。");
  for (const std::function<void()>& move : std::initializer_list<std::function<void()>>{
           [&] { key(19, Qt::Key_Return); }, [&] { key(19, Qt::Key_Tab); }, [&] { press(3, 19); }}) {
    move();
    settle();
    EXPECT_EQ(shownEditor(), 19);
    EXPECT_EQ(ed(19).text(), "30");
    EXPECT_EQ(cells().lastNotice(), notice);
    EXPECT_EQ(cell(2, 19), "8");
  }
  EXPECT_EQ(cell(2, 18), "2");
  EXPECT_EQ(cell(2, 2), U(u"阿部　花子"));
  // Mended, it goes in, and the age decade follows.
  ed(19).selectAll();
  type(19, "29");
  key(19, Qt::Key_Return);
  EXPECT_EQ(cell(2, 19), "29");
  EXPECT_EQ(cell(2, 15), "3");

  retype(17, "2028");  // 2028/2/29: after today (2026/6/15)
  key(17, Qt::Key_Tab);
  settle();
  EXPECT_EQ(cells().lastNotice(), U(u"生年月日の年：今日より後の日付です。"));
  EXPECT_EQ(cell(2, 17), "1988");
  key(17, Qt::Key_Escape);  // taken back
  EXPECT_EQ(ed(17).text(), "1988");

  // A command commits what the editor holds: a month 13 is left out, and told.
  retype(9, "13");
  list->HeaderPnl_Click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt,
            U(u"入会日の月：月は1から12までです。\n入力された「13」は書き込まず、元のままにしました。"));
  EXPECT_EQ(cell(2, 9), "10");
  EXPECT_EQ(shownEditor(), 0);
}

// Fault: Ctrl+V with an empty clipboard emptied the selection; a "," typed into
// an address line was lost without a word. The editor keeps its text, the
// "," becomes "，", and what a column refuses is told.
TEST_F(CellEditor, PastesAndCommasTypedIntoCells) {
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  TavimoBas.AddressAutoInput = 0;
  open();
  QApplication::clipboard()->setText(QString());
  for (int col : {1, 4, 11}) {
    SCOPED_TRACE(col);
    forms::TextBox& e = openCell(2, col);
    const QString before = e.text();
    e.selectAll();
    key(col, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(e.text(), before);
  }
  forms::TextBox& line2 = openCell(2, 5);
  line2.setSelStart(int(line2.text().size()));
  type(5, ",6F");
  EXPECT_EQ(line2.text(), U(u"4-5，6F"));
  EXPECT_TRUE(cells().lastNotice().isEmpty());
  forms::TextBox& name = openCell(2, 2);
  type(2, ",");
  EXPECT_EQ(name.text(), U(u"阿部　花子"));
  EXPECT_TRUE(cells().lastNotice().contains(u',')) << cells().lastNotice().toStdString();
  forms::TextBox& tel = openCell(2, 12);
  tel.insert("+1-408-555-0123");
  EXPECT_EQ(tel.text(), "1-408-555-01");
  EXPECT_TRUE(cells().lastNotice().contains(u'+')) << cells().lastNotice().toStdString();
  openCell(1, 1);
  EXPECT_EQ(cell(2, 5), U(u"4-5，6F"));
}

// A member registered from the entry window into the row under an open editor:
// the editor never writes its old text over the new member.
TEST_F(CellEditor, AMemberRegisteredUnderAnOpenEditorIsKept) {
  open();
  ASSERT_EQ(TavimoBas.InputNum.toInt32(), 4);
  openCell(4, 1);
  for (int k = 0; k < 20; ++k) TavimoBas.MemberData[k].clear();
  TavimoBas.MemberData[0] = U(u"キムラ　ユウ");
  TavimoBas.MemberData[1] = U(u"木村　優");
  ASSERT_TRUE(list->AddNewMember(Variant(4)));
  EXPECT_EQ(shownEditor(), 0);
  press(1, 5);
  settle();
  EXPECT_EQ(cell(4, 1), U(u"キムラ　ユウ"));
  // The same with the row changed while its editor shows, without a commit before.
  forms::TextBox& e = openCell(4, 2);
  list->MemberGrid->setTextMatrix(4, 2, U(u"木村　優子"));
  ASSERT_EQ(e.text(), U(u"木村　優"));
  press(2, 5);
  EXPECT_EQ(cell(4, 2), U(u"木村　優子"));
}

}  // namespace
