// The list window as a touch user meets it: the on-screen keyboard over the
// grid's top rows, found members shown where the user can see them.
#include "support/ListOpsFixture.h"

#include <QScrollBar>

#include "platform/forms/Clock.h"
#include "platform/forms/HeldPress.h"
#include "support/GridMouse.h"
#include "support/PageArea.h"
#include "support/Twips.h"

namespace {

class ListTouchTest : public ListOpsTest {
 protected:
  // Forty members, so that the grid scrolls.
  void openMany() {
    QList<Member> members(std::begin(kFiveMembers), std::end(kFiveMembers));
    for (int i = 0; i < 35; ++i) members.append(Member{u"ｻﾄｳ ｲﾁﾛｳ", u"佐藤一郎"});
    members.append(Member{u"ﾀｶﾊｼ ﾕｷ", u"高橋由紀"});
    open(members);
  }

  // The middle of cell (r, c) in the window.
  QPoint inWindow(int r, int c) const {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    return g.mapTo(list, gridCellMiddle(g, r, c).toPoint());
  }
  // The widget the window finds under a point, as the window system does.
  QWidget* under(QPoint at) const { return list->childAt(at); }

  // A tap at a point of the window, delivered to the widget under it; then the
  // editor's delayed show.
  void tap(QPoint at) {
    QWidget* target = under(at);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(list, at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                    Qt::NoModifier);
      QApplication::sendEvent(target, &e);
    }
    forms::doEvents();
    forms::clock::advance(20);
    forms::doEvents();
  }

  // A finger held on cell (r, c) of the grid, then lifted.
  void hold(int r, int c) {
    flexgrid::FlexGrid& g = *list->MemberGrid;
    const QPointF at = g.viewport()->mapFrom(&g, gridCellMiddle(g, r, c));
    QMouseEvent press(QEvent::MouseButtonPress, at, g.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &press);
    forms::clock::advance(forms::kHeldPressMs);
    QMouseEvent release(QEvent::MouseButtonRelease, at, g.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &release);
    forms::doEvents();
  }

  QWidget* keys() const { return list->KanaABCQuorinOCX1->control(); }
  // The keyboard's pads, in the window.
  QRect pads() const { return keys()->childrenRect().translated(keys()->mapTo(list, QPoint(0, 0))); }
  QRect keyboardRect() const { return QRect(keys()->mapTo(list, QPoint(0, 0)), keys()->size()); }
  // Row r of the grid, in the window.
  QRect rowRect(int r) const {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    return QRect(g.mapTo(list, QPoint(0, forms::twipsToPixels(g.rowPos(r)))),
                 QSize(g.QWidget::width(), forms::twipsToPixels(g.rowHeight(r))));
  }
  // Whether row r stands in the grid's view, clear of the pads.
  bool inSight(int r) const {
    const flexgrid::FlexGrid& g = *list->MemberGrid;
    const QRect view(g.viewport()->mapTo(list, QPoint(0, 0)), g.viewport()->size());
    const QRect row = rowRect(r);
    return r >= g.topRow() && row.top() >= view.top() - 1 && row.bottom() <= view.bottom() + 1 &&
           (keys()->isHidden() || !rowRect(r).intersects(pads()));
  }
};

// The keyboard stands over the grid's top rows, taller than its pads: the band
// below the pads (rows 8 and 9 at the design size) takes no tap, and the cell
// under it opens its editor; the pads themselves keep their taps.
TEST_F(ListTouchTest, TheKeyboardTakesTapsOnlyWhereItDraws) {
  openMany();
  list->DispKeyCmd->click();
  ASSERT_FALSE(list->KanaABCQuorinOCX1->isEmpty());
  ASSERT_LT(pads().bottom(), keyboardRect().bottom());  // the band the pads leave
  QWidget* viewport = list->MemberGrid->viewport();
  QList<int> inBand;
  for (int r = 1; r <= 15; ++r) {
    const QPoint at = inWindow(r, 2);
    if (at.y() > pads().bottom() && keyboardRect().contains(at)) inBand << r;
  }
  ASSERT_FALSE(inBand.isEmpty());
  for (int r : inBand) {
    SCOPED_TRACE(r);
    EXPECT_EQ(under(inWindow(r, 2)), viewport);
    tap(inWindow(r, 2));
    EXPECT_TRUE(list->InpuTxt(2).visible());
    EXPECT_EQ(list->InpuTxt(2).text(), cell(r, 2));
    list->CommitCellEdit();
    list->HideCellEditors();
  }
  // Right of the number pad, too.
  const QPoint right(pads().right() + 3, inWindow(3, 2).y());
  ASSERT_TRUE(keyboardRect().contains(right));
  EXPECT_EQ(under(right), viewport);
  // A row under the pads is the keyboard's.
  const QWidget* onPad = under(inWindow(2, 2));
  EXPECT_TRUE(onPad == keys() || keys()->isAncestorOf(onPad));
  // Hidden, the keyboard takes no tap at all.
  list->DispKeyCmd->click();
  EXPECT_EQ(under(inWindow(2, 2)), viewport);
}

// A search hit is scrolled to the top row, or, with the keyboard over the top
// rows, down to the first row the pads leave in sight.
TEST_F(ListTouchTest, ASearchHitIsShownBelowTheKeyboard) {
  openMany();
  list->SearchMenbar(QStringLiteral("タカハシ"));
  EXPECT_EQ(TavimoBas.SearchHitRow, 41);
  EXPECT_EQ(list->MemberGrid->topRow(), 41);
  list->ResetSearchSTS();

  list->DispKeyCmd->click();
  list->SearchMenbar(QStringLiteral("タカハシ"));
  ASSERT_EQ(TavimoBas.SearchHitRow, 41);
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  const QRect hitRow(g.mapTo(list, QPoint(0, forms::twipsToPixels(g.rowPos(41)))),
                     QSize(g.QWidget::width(), forms::twipsToPixels(g.rowHeight(41))));
  EXPECT_FALSE(hitRow.intersects(pads()));
  EXPECT_LT(g.topRow(), 41);
  // The row above it is under the pads: the hit stands as high as it can.
  const QRect above(g.mapTo(list, QPoint(0, forms::twipsToPixels(g.rowPos(40)))),
                    QSize(g.QWidget::width(), forms::twipsToPixels(g.rowHeight(40))));
  EXPECT_TRUE(above.intersects(pads()));
}

// Fault mended: "キー表示" closed the open editor, and the pads stood over the
// first rows, which no scroll brought clear. The editor stays open across the
// button, its row is shown clear of the pads (the keyboard goes to the grid's
// bottom when the grid cannot scroll the row clear), and the keys type into it.
TEST_F(ListTouchTest, TheEditorStaysOpenAcrossTheKeyButtonAndItsRowComesClearOfThePads) {
  openFive();
  for (int row : {2, 5}) {
    SCOPED_TRACE(row);
    tap(inWindow(row, 5));
    forms::TextBox& line2 = list->InpuTxt(5);
    ASSERT_TRUE(line2.visible());
    list->DispKeyCmd->click();
    forms::doEvents();
    EXPECT_TRUE(line2.visible());
    EXPECT_TRUE(line2.hasFocus());
    EXPECT_TRUE(inSight(row));
    EXPECT_EQ(list->MemberGrid->topRow(), 1);  // the short list is not scrolled off its first rows
    // The editor stands over its cell, clear of the pads.
    const QRect editor(line2.mapTo(list, QPoint(0, 0)), line2.QWidget::size());
    EXPECT_TRUE(editor.intersects(rowRect(row)));
    EXPECT_FALSE(editor.intersects(pads()));
    const QString before = line2.text();
    list->KanaABCQuorinOCX1_mkOutputChr(U(u"ア"));
    EXPECT_EQ(line2.text(), before + U(u"ア"));
    list->DispKeyCmd->click();  // hidden again: the editor still open
    EXPECT_TRUE(line2.visible());
    list->CommitCellEdit();
    EXPECT_EQ(cell(row, 5), before + U(u"ア"));
    list->HideCellEditors();
  }
  // Row 1 is brought clear by "最上位データ" with the keyboard shown, and then
  // opened by a tap.
  list->DispKeyCmd->click();
  list->DispTopOrBottomCmd->click();
  list->DispTopOrBottomCmd->click();
  ASSERT_EQ(list->DispTopOrBottomCmd->caption(), "最下位データ");
  EXPECT_TRUE(inSight(1));
  tap(inWindow(1, 2));
  EXPECT_TRUE(list->InpuTxt(2).visible());
  EXPECT_EQ(list->InpuTxt(2).text(), cell(1, 2));
}

// Fault: with the keyboard at the grid's bottom its pads covered the
// horizontal scroll bar's left arrow and most of its thumb: a touch user
// could page right but not back left. The grid's scroll bars stay in reach
// wherever the keyboard stands: sent to the bottom, or dropped over either
// bar, its pads stand off them, and taps page the grid right and back left.
TEST_F(ListTouchTest, TheScrollBarsStayInReachWhereverTheKeyboardStands) {
  openFive();
  flexgrid::FlexGrid& g = *list->MemberGrid;
  QScrollBar* across = g.horizontalScrollBar();
  QScrollBar* down = g.verticalScrollBar();
  auto onWindow = [this](const QWidget* w) { return QRect(w->mapTo(list, QPoint(0, 0)), w->size()); };
  list->DispKeyCmd->click();
  list->DispTopOrBottomCmd->click();  // row 5 under the pads: the keyboard goes to the bottom
  forms::doEvents();
  ASSERT_GT(pads().center().y(), onWindow(&g).center().y()) << "not at the bottom";
  ASSERT_TRUE(across->isVisible());
  EXPECT_FALSE(pads().intersects(onWindow(across)));
  EXPECT_FALSE(pads().intersects(onWindow(down)));
  EXPECT_TRUE(inSight(5));
  // Paged right, then back left, by taps on the bar either side of its thumb.
  auto pageArea = [&](bool right) {
    const QStyleOptionSlider o = scrollBarOption(*across);
    const QRect thumb =
        across->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, across);
    const QRect groove =
        across->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, across);
    const int x = right ? (thumb.right() + groove.right()) / 2 : (groove.left() + thumb.left()) / 2;
    return across->mapTo(list, QPoint(x, thumb.center().y()));
  };
  ASSERT_EQ(g.leftCol(), 1);
  ASSERT_EQ(under(pageArea(true)), across);
  tap(pageArea(true));
  const int paged = g.leftCol();
  EXPECT_GT(paged, 1);
  ASSERT_EQ(under(pageArea(false)), across);
  tap(pageArea(false));
  EXPECT_LT(g.leftCol(), paged);
  // Dropped with its pads over either bar: they step off it.
  for (QScrollBar* bar : {across, down}) {
    SCOPED_TRACE(bar == across ? "horizontal" : "vertical");
    const QRect b = onWindow(bar);
    const QPoint padsAt = keys()->childrenRect().center();
    const QPoint to = b.center() - padsAt - g.mapTo(list, QPoint(0, 0));
    list->KanaABCQuorinOCX1_DragOver(Variant(), 0, 0, 0);  // grabbed at its top-left corner
    list->MemberGrid_DragDrop(keys(), float(forms::pixelsToTwips(to.x())),
                              float(forms::pixelsToTwips(to.y())));
    forms::doEvents();
    EXPECT_FALSE(pads().intersects(onWindow(across)));
    EXPECT_FALSE(pads().intersects(onWindow(down)));
    EXPECT_TRUE(list->rect().contains(pads()));
  }
}

// Fault mended: a hit in the first rows of a short list stayed under the pads,
// and a hit in a list that fits scrolled the list by a row (row 1 out of view).
TEST_F(ListTouchTest, AHitInAShortListIsShownWithoutScrollingItsFirstRowsAway) {
  openFive();
  list->SearchMenbar(QStringLiteral("イシイ"));  // member 4
  ASSERT_EQ(TavimoBas.SearchHitRow, 4);
  EXPECT_EQ(list->MemberGrid->topRow(), 1);
  EXPECT_TRUE(inSight(4));
  list->ResetSearchSTS();

  list->DispKeyCmd->click();
  for (const char16_t* key : {u"アベ", u"イシイ"}) {  // rows 2 and 4
    list->SearchMenbar(QString::fromUtf16(key));
    SCOPED_TRACE(TavimoBas.SearchHitRow);
    EXPECT_TRUE(inSight(TavimoBas.SearchHitRow));
    EXPECT_EQ(list->MemberGrid->topRow(), 1);
    list->ResetSearchSTS2();
  }
}

// Fault mended: once the keyboard had gone to the grid's bottom (a hit under
// its pads in the first rows), the find window opened over its middle kana,
// and one already open stayed over them; the sort window as well. Wherever the
// pads go, both windows stand clear of them.
TEST_F(ListTouchTest, TheFindAndSortWindowsStandClearOfTheKeysWhereverTheyGo) {
  openMany();
  list->DispKeyCmd->click();
  const QRect padsAtTop = pads();
  auto padsOnScreen = [&] { return pads().translated(list->mapToGlobal(QPoint(0, 0))); };
  list->SearchCmd_Click();
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  forms::doEvents();
  EXPECT_FALSE(find.frameGeometry().intersects(padsOnScreen()));
  // A hit under the pads sends them to the grid's bottom, and the open window
  // out of their way.
  list->SearchMenbar(QStringLiteral("アベ"));
  ASSERT_EQ(TavimoBas.SearchHitRow, 2);
  ASSERT_GT(pads().top(), padsAtTop.bottom());
  forms::doEvents();
  EXPECT_FALSE(find.frameGeometry().intersects(padsOnScreen()));
  // Opened again, and the sort window, with the pads at the bottom.
  find.CancelCmd->click();
  forms::doEvents();
  list->SearchCmd_Click();
  forms::doEvents();
  EXPECT_FALSE(forms::window<SearchNameFrm>().frameGeometry().intersects(padsOnScreen()));
  forms::window<SearchNameFrm>().CancelCmd->click();
  forms::doEvents();
  list->SortCmd_Click();
  forms::doEvents();
  EXPECT_FALSE(forms::window<SortFrm>().frameGeometry().intersects(padsOnScreen()));
}

// A finger's targets: rows of the list and its scroll bars are 24 pixels at the
// least, and so are the address methods and the keyboard's mode labels and
// buttons (they were 17 and 21 pixels high).
TEST_F(ListTouchTest, RowsScrollBarsLabelsAndButtonsAreAFingersSize) {
  openMany();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(fingerSized(list->AdrSearchMethodLbl(i))) << i;
  for (const char* name :
       {"KatakanaYesNoLbl", "InsertChrLbl", "KanaOrABCLbl", "ShiftCmd", "mnOneLineClearCmd", "ReturnDataCmd",
        "mkFowordCmd", "mnDeleteLeftCmd", "mnDeleteRightCmd"}) {
    auto* target = keys()->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(target, nullptr) << name;
    EXPECT_TRUE(fingerSized(*target)) << name;
  }
  const flexgrid::FlexGrid& g = *list->MemberGrid;
  for (int r : {0, 1, 40, 41}) EXPECT_GE(forms::twipsToPixels(g.rowHeight(r)), forms::kFingerPixels) << r;
  ASSERT_TRUE(g.verticalScrollBar()->isVisible());
  EXPECT_GE(g.verticalScrollBar()->width(), forms::kFingerPixels);
  EXPECT_GE(g.horizontalScrollBar()->height(), forms::kFingerPixels);
}

// A finger held on a row's number opens the row menu, as the right button
// does; the deletion it offers names the member it deletes.
TEST_F(ListTouchTest, APressHeldOnARowOpensTheRowMenu) {
  openFive();
  popup.pick(QStringLiteral("１行削除(&D)"));
  hold(4, 0);
  ASSERT_EQ(popup.shown().size(), 1u);
  EXPECT_EQ(enabledItems(), QStringList({"１行修正(&C)", "１行挿入(&I)", "１行削除(&D)"}));
  EXPECT_EQ(TavimoBas.ModifyRowNum, 4);  // the row is marked, as by the right button
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt, U(u"4  石井真紀（イシイ　マキ）\n削除しますか？"));
  EXPECT_EQ(msgBox.asked()[0].title, "一覧データ");
  EXPECT_EQ(names(1, 5), QStringList({U(u"上田次郎"), U(u"阿部花子"), U(u"遠藤健"), U(u"太田優"), ""}));
  EXPECT_FALSE(list->InpuTxt(1).visible());  // the lifted finger is no tap on the cell

  // On a data cell, the list's menu; a short tap opens the cell editor as before.
  hold(2, 3);
  ASSERT_EQ(popup.shown().size(), 2u);
  EXPECT_EQ(enabledItems(), QStringList({"戻す(&R)", "前へ(&F)", "キー表示(&K)", "印刷(&P)", "保存(&S)"}));
}

}  // namespace
