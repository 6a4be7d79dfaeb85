// Adding and modifying members, the duplicate check, the member counter on
// closing, the colours of the grid, and the list's own cell-editing commands.
#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/forms/Clock.h"
#include "platform/forms/Events.h"
#include "support/GridMouse.h"
#include "support/ListWindowFixture.h"
#include "support/Twips.h"

namespace {

class ListMembers : public ListWindowTest {
 protected:
  // Three members in rows 1-3 (grid rows 0-53, InputNum 4).
  ShowListFrm& openThree() {
    writeFile(path("list.csv"),
              {U(u"1,ﾔﾏﾀﾞ ﾀﾛｳ,山田　太郎,東京都港区,1-2,,105,0001,,,,03-1111-2222,,,,,,,,,1"),
               U(u"2,ｽｽﾞｷ ﾊﾅｺ,鈴木　花子,大阪府,北区,,530,0001,,,,06-3333-4444,,,,,,,,,1"),
               U(u"3,ｻﾄｳ ｼﾞﾛｳ,佐藤　次郎,愛知県,中区,,460,0001,,,,,,,,,,,,,1")});
    return open(path("list.csv"));
  }
  void setRecord(const QStringList& elements) {
    TavimoBas.MemberData.clear();
    for (int k = 0; k < elements.size(); ++k) TavimoBas.MemberData[k] = elements[k];
  }
  std::array<int16_t, 4> check() {
    std::array<int16_t, 4> f{9, 9, 9, 9};
    list->CheckStoreData(f[0], f[1], f[2], f[3]);
    return f;
  }
};

TEST_F(ListMembers, DuplicateChecks) {
  openThree();
  list->MemberGrid->setTextMatrix(3, 11, "03-");  // the area code alone
  struct Case {
    QStringList record;  // elements 0-10
    std::array<int16_t, 4> flags;
  };
  const Case cases[] = {
      {{U(u"ヤマダ　タロウ ")}, {1, 0, 0, 0}},  // trailing space trimmed
      {{"", U(u"鈴木　花子")}, {0, 1, 0, 0}},
      {{"", "", "", U(u"東京都"), U(u"港区1-2")}, {0, 0, 1, 0}},                  // lines compared joined
      {{"", "", "", "", "", "", "", "", "", "", "06-3333-4444 "}, {0, 0, 0, 0}},  // no trim
      {{"", "", "", "", "", "", "", "", "", "", ""}, {0, 0, 0, 0}},               // empty never matches
      {{U(u"ヤマダ　タロウ"), "", "", "", "", "", "", "", "", "", "06-3333-4444"}, {1, 0, 0, 1}},
      {{U(u"やまだ　たろう")}, {0, 0, 0, 0}},  // hiragana differs
      // Fault: two members whose telephones held only the area code the address
      // look-up filled were the same telephone ("03-" equals "03-").
      {{"", "", "", "", "", "", "", "", "", "", "03-"}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    setRecord(c.record);
    EXPECT_EQ(check(), c.flags) << c.record.join("|").toStdString();
  }
  // Rows from InputNum on are never compared.
  TavimoBas.InputNum = Variant(3);
  setRecord({U(u"サトウ　ジロウ")});
  EXPECT_EQ(check(), (std::array<int16_t, 4>{0, 0, 0, 0}));
}

TEST_F(ListMembers, DuplicateCheckOnEmptyList) {
  open(path("new.csv"));
  setRecord({U(u"ア"), U(u"亜")});
  EXPECT_EQ(check(), (std::array<int16_t, 4>{0, 0, 0, 0}));
}

TEST_F(ListMembers, RegistrationFillsFirstSpareRowAndAppendsOne) {
  ShowListFrm& w = openThree();
  ASSERT_EQ(w.MemberGrid->rows(), 54);
  QStringList record;
  for (int k = 0; k < 20; ++k) record << QString("e%1").arg(k);
  record[0] = U(u"イトウ　ミホ");
  setRecord(record);
  ASSERT_TRUE(w.AddNewMember(TavimoBas.InputNum));
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(cell(4, k), record[k - 1]) << "column " << k;
  EXPECT_EQ(cell(4, 0), "4");
  EXPECT_EQ(cell(4, 22), "4");
  EXPECT_EQ(w.MemberGrid->rows(), 55);
  EXPECT_EQ(cell(54, 0) + cell(54, 22), "");  // a spare row: no number
  for (int c : {3, 8, 17}) EXPECT_EQ(colour(54, c), ShowListFrm::InputColumnColor);
  for (int c : {1, 2, 4}) EXPECT_EQ(colour(54, c), ShowListFrm::WhiteColor);
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 4);  // the caller counts
  EXPECT_TRUE(msgBox.asked().empty());

  // Saved, the new member is the fourth line.
  ASSERT_TRUE(w.SaveMemberData(path("out.csv")));
  const QStringList out = readFile(path("out.csv"));
  ASSERT_EQ(out.size(), 4);
  EXPECT_TRUE(out[3].startsWith(U(u"4,ｲﾄｳ ﾐﾎ,e1,e3,e4,e5,e2,")));
}

TEST_F(ListMembers, RegistrationNeverOverwritesAMember) {
  ShowListFrm& w = openThree();
  setRecord({U(u"イトウ"), U(u"伊藤")});
  for (const Variant& index : {Variant(2), Variant(0), Variant(-5)}) {
    EXPECT_FALSE(w.AddNewMember(index));
  }
  EXPECT_EQ(msgBox.asked().size(), 3u);
  EXPECT_EQ(cell(2, 2), U(u"鈴木　花子"));
  EXPECT_EQ(w.MemberGrid->rows(), 54);
}

TEST_F(ListMembers, RegistrationPastTheLastRowGrowsTheGridFirst) {
  ShowListFrm& w = openThree();
  setRecord({U(u"イトウ"), U(u"伊藤")});
  ASSERT_TRUE(w.AddNewMember(Variant(60)));
  EXPECT_EQ(cell(60, 2), U(u"伊藤"));
  EXPECT_EQ(cell(60, 0), "4");  // the number it is saved with
  EXPECT_EQ(cell(60, 22), "4");
  EXPECT_EQ(cell(57, 0) + cell(57, 22), "");
  EXPECT_EQ(w.MemberGrid->rows(), 62);
  EXPECT_EQ(cell(61, 0) + cell(61, 22), "");
}

TEST_F(ListMembers, ModificationWritesItsOwnRow) {
  ShowListFrm& w = openThree();
  TavimoBas.ModifyRowNum = 2;
  w.MemberGrid->setTextMatrix(2, 22, "99");
  setRecord({U(u"スズキ　ハナ"), U(u"鈴木　華"), "530-0002"});
  w.SetDataToGrid();
  EXPECT_EQ(cell(2, 1), U(u"スズキ　ハナ"));
  EXPECT_EQ(cell(2, 3), "530-0002");
  EXPECT_EQ(cell(2, 4), "");
  EXPECT_EQ(cell(2, 0), "2");
  EXPECT_EQ(cell(2, 22), "99");
  EXPECT_EQ(cell(1, 2), U(u"山田　太郎"));
}

TEST_F(ListMembers, ClosingCountsUpToTheLastMember) {
  ShowListFrm& w = openThree();
  w.MemberGrid->setTextMatrix(2, 1, "");  // a cleared reading between members
  int cancel = 0;
  w.EditCount = 0;
  TavimoBas.ChangeDataFlag = kFalse;
  w.show();
  w.Form_QueryUnload(cancel, forms::vbFormControlMenu);
  EXPECT_EQ(cancel, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 4);  // not 3: row 3 holds a member
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kFalse);

  w.EditCount = 1;
  w.Form_QueryUnload(cancel, forms::vbFormControlMenu);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  w.MemberGrid->setTextMatrix(1, 1, "");
  w.MemberGrid->setTextMatrix(2, 1, "");
  w.MemberGrid->setTextMatrix(3, 1, "");
  EXPECT_EQ(w.GetNextMemberNum(), 1);
}

TEST_F(ListMembers, RowMarking) {
  ShowListFrm& w = openThree();
  const int n = w.MemberGrid->rows();
  auto rowColours = [&](int r) {
    std::vector<int64_t> out;
    for (int c = 0; c <= 24; ++c) out.push_back(colour(r, c));
    return out;
  };
  const auto normal = rowColours(5);
  w.PaintClickedRow(5, 0, 1, n);
  for (int c = 1; c <= 24; ++c) EXPECT_EQ(colour(5, c), ShowListFrm::ClickedRowColor);
  EXPECT_NE(colour(5, 0), ShowListFrm::ClickedRowColor);
  w.PaintClickedRow(9, 5, 1, n);
  EXPECT_EQ(rowColours(5), normal);
  EXPECT_EQ(colour(9, 1), ShowListFrm::ClickedRowColor);
  w.PaintClickedRow(9, 9, 1, n);
  EXPECT_EQ(colour(9, 24), ShowListFrm::ClickedRowColor);
  w.PaintClickedRow(9, 0, 0, n);
  EXPECT_EQ(rowColours(9), normal);
  w.PaintClickedRow(n, 0, 1, n);  // out of the grid: nothing
  w.PaintClickedRow(0, 0, 1, n);
  EXPECT_EQ(colour(0, 1), w.MemberGrid->backColorFixed());

  // Scrolling near the end grows the grid by coloured spare rows, without numbers.
  w.PaintGridColor(60, 59);
  EXPECT_EQ(w.MemberGrid->rows(), n);
  w.MemberGrid->setRows(100);
  w.MemberGrid->resize(600, 400);
  w.MemberGrid->setTopRow(80);
  w.MemberGrid_Scroll();
  EXPECT_EQ(w.MemberGrid->rows(), w.MemberGrid->topRow() + 50);
  EXPECT_EQ(cell(100, 0) + cell(100, 22), "");
  EXPECT_EQ(colour(100, 3), ShowListFrm::InputColumnColor);
}

TEST_F(ListMembers, RightPressOnRowNumberMarksTheRow) {
  ShowListFrm& w = openThree();
  w.show();
  w.Form_Activate();
  // An open editor over row 2, column 4.
  clickGridCell(w.MemberGrid, 2, 4);
  forms::clock::advance(10);
  ASSERT_TRUE(w.InpuTxt(4).visible());
  w.InpuTxt(4).setText(U(u"京都府"));
  w.MemberGrid->setRow(3);  // the press is read from the grid's mouse row and column
  TavimoBas.ModifyRowNum = 0;
  w.InsertOneLineMenu->setEnabled(false);
  const QPoint numberCell(pixelsOf(w.MemberGrid->colPos(0)) + 5, pixelsOf(w.MemberGrid->rowPos(3)) + 5);
  QMouseEvent press(QEvent::MouseButtonPress, numberCell, w.MemberGrid->viewport()->mapToGlobal(numberCell),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w.MemberGrid->viewport(), &press);
  EXPECT_EQ(w.ClickedRow, 3);
  EXPECT_EQ(w.ClickedCol, 0);
  EXPECT_EQ(TavimoBas.ModifyRowNum, 3);
  EXPECT_TRUE(w.InsertOneLineMenu->enabled());
  EXPECT_EQ(colour(3, 1), ShowListFrm::ClickedRowColor);
  EXPECT_EQ(cell(2, 4), U(u"京都府"));  // the open edit was stored
  EXPECT_FALSE(w.InpuTxt(4).visible());
  EXPECT_EQ(w.EditCount, 1);
  EXPECT_EQ(TavimoBas.ListUndoText[0].toString(), U(u"大阪府"));
  EXPECT_TRUE(w.ReturnDataCmd->isEnabled());
  w.CommitCellEdit();  // nothing left to store
  EXPECT_EQ(w.EditCount, 1);
}

TEST_F(ListMembers, SwitchesRepaintTheirColumns) {
  TavimoBas.NameAutoInput = Variant(int16_t(0));
  TavimoBas.AddressAutoInput = 1;
  ShowListFrm& w = openThree();
  EXPECT_EQ(w.SetAutoInpChk->value(), 0);
  EXPECT_EQ(w.SetAutoInp2Chk->value(), 1);
  EXPECT_EQ(w.InpuTxt(1).imeMode(), 5);
  EXPECT_EQ(w.InpuTxt(4).imeMode(), 0);

  // Before the first activation a click is ignored.
  w.SetAutoInpChk->setValue(1);
  EXPECT_EQ(TavimoBas.NameAutoInput.toInt16(), 0);
  w.Form_Activate();
  w.SetAutoInpChk->setValue(0);
  w.SetAutoInpChk->setValue(1);
  EXPECT_EQ(TavimoBas.NameAutoInput.toInt16(), 1);
  EXPECT_EQ(w.InpuTxt(1).imeMode(), 0);
  for (int r : {1, 53}) {
    EXPECT_EQ(colour(r, 1), ShowListFrm::InputColumnColor);
    EXPECT_EQ(colour(r, 2), ShowListFrm::InputColumnColor);
  }
  TavimoBas.CellEditActive = 1;
  w.SetAutoInp2Chk->setValue(0);
  EXPECT_EQ(TavimoBas.AddressAutoInput, 0);
  EXPECT_EQ(colour(1, 4), ShowListFrm::WhiteColor);
  EXPECT_EQ(colour(1, 1), ShowListFrm::InputColumnColor);
  EXPECT_EQ(TavimoBas.CellEditActive, 1);  // the address switch leaves it
}

// At any size the grid fills the window less its margins, the buttons follow
// the bottom edge, and the caption-less Command1 keeps its corner under the
// grid's right end, as far above the bottom edge as designed: inside the
// window, clear of the grid and of the buttons. The grid the user works in
// keeps the focus (fault mended: the resize hid it, and the focus went to a
// button, where a Space typed next would press it).
TEST_F(ListMembers, ResizeKeepsTheBottomControlsAtTheBottom) {
  ShowListFrm& w = openThree();
  w.show();
  forms::doEvents();
  w.MemberGrid->setFocus();
  ASSERT_TRUE(w.MemberGrid->hasFocus());
  for (const QSize twips : {QSize(14400, 10500), QSize(18000, 13500), QSize(24000, 18000)}) {
    SCOPED_TRACE(testing::Message() << twips.width() << "x" << twips.height());
    w.setWidth(twips.width());
    w.setHeight(twips.height());
    forms::doEvents();
    const double W = w.width(), H = w.height();
    EXPECT_NEAR(w.MemberGrid->width(), W - 225, 15);
    EXPECT_NEAR(w.SortCmd->top(), H - 900, 15);
    EXPECT_NEAR(w.Command1->left(), w.MemberGrid->left() + w.MemberGrid->width() - 15, 15);
    EXPECT_NEAR(w.Command1->top(), w.scaleHeight() - 285, 15);
    EXPECT_LE(w.Command1->top() + w.Command1->height(), w.scaleHeight());
    EXPECT_GE(w.Command1->top(), w.MemberGrid->top() + w.MemberGrid->height());
    EXPECT_GT(w.Command1->left(), w.HideFormCmd->left() + w.HideFormCmd->width());
    // The two switches are a finger's size, under the grid, inside the window,
    // the one not over the other.
    const QRect grid = w.MemberGrid->geometry();
    const QRect name = w.SetAutoInpChk->geometry(), address = w.SetAutoInp2Chk->geometry();
    for (const QRect& sw : {name, address}) {
      EXPECT_GE(sw.height(), 24);
      EXPECT_GE(sw.top(), grid.bottom());
      EXPECT_LE(sw.bottom(), w.rect().bottom());
    }
    EXPECT_GE(address.top(), name.bottom() - 2);
    EXPECT_TRUE(w.MemberGrid->hasFocus());
  }
}

TEST_F(ListMembers, AddressMethodLabels) {
  ShowListFrm& w = openThree();
  for (int i = 0; i < 47; ++i) TavimoBas.PrefNames[i] = QString("P%1").arg(i + 1);
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  w.SettingAdrSearchMethod2(Variant(1));
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 2);
  EXPECT_EQ(w.AdrSearchMethodLbl(1).backColor(), 0xFF0080);
  EXPECT_EQ(w.AdrSearchMethodLbl(1).foreColor(), 0xCADBFF);
  EXPECT_EQ(w.AdrSearchMethodLbl(0).backColor(), 0xFDAEE1);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), U(u" 3.P13の市区郡から"));
  EXPECT_EQ(w.AdrSearchMethodLbl(3).caption(), U(u" 4.P13の町村から"));

  // A prefecture-bound method asks first; No keeps the prefecture and captions.
  TavimoBas.DefaultPrefNo = Variant(int16_t(1));
  msgBox.answer(forms::vbNo);
  w.SettingAdrSearchMethod1(Variant(2));
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt, U(u"設定都道府県を変更しますか？"));
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 3);
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), U(u" 3.P13の市区郡から"));

  w.SettingAdrSearchMethod2(Variant(-1));  // no method stored: nothing chosen
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.AdrSearchMethodLbl(i).backColor(), 0xFDAEE1);
  EXPECT_EQ(TavimoBas.AdrSearchMethod, 3);
  TavimoBas.DefaultPrefNo = Variant();
  w.SettingAdrSearchMethod2(Variant(0));
  EXPECT_EQ(w.AdrSearchMethodLbl(2).caption(), U(u" 3.市区郡から"));  // no prefecture named
}

}  // namespace
