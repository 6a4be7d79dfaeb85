#include "support/ListOpsFixture.h"

#include "core/Romaji.h"

#include <QKeyEvent>

namespace {

using SortWindowTest = ListOpsTest;
using FindWindowTest = ListOpsTest;

// The sort and find windows: fixed tool-window borders, without minimise and
// maximise buttons.
TEST_F(SortWindowTest, TheToolWindowsHaveNoMinimiseOrMaximiseButton) {
  openFive();
  list->SortCmd->click();
  EXPECT_TRUE(forms::hasNoMinMaxButtons(forms::window<SortFrm>()));
  forms::unloadWindow<SortFrm>();
  list->SearchCmd->click();
  EXPECT_TRUE(forms::hasNoMinMaxButtons(forms::window<SearchNameFrm>()));
  // The list's controls stay drawn on the list window: a native control would
  // take the presses meant for the cells under its undrawn parts.
  for (QWidget* control :
       {static_cast<QWidget*>(list->MemberGrid), static_cast<QWidget*>(list->KanaABCQuorinOCX1->control())})
    if (control) {
      EXPECT_EQ(control->internalWinId(), 0u);
    }
}

TEST_F(SortWindowTest, OpensAboveTheFindButtonAndKeepsTheFindButtonOffWhileOpen) {
  openFive();
  list->SortCmd->click();
  ASSERT_TRUE(forms::isWindowLoaded<SortFrm>());
  SortFrm& sort = forms::window<SortFrm>();
  EXPECT_TRUE(sort.isVisible());
  EXPECT_EQ(sort.caption(), "並び替え");
  EXPECT_NEAR(sort.top(), list->SearchCmd->top() - 2000, 15);
  EXPECT_NEAR(sort.left(), list->SearchCmd->left() - 600, 15);
  EXPECT_FALSE(list->SearchCmd->isEnabled());
  EXPECT_TRUE(list->SortCmd->isEnabled());

  sort.move(0, 0);
  list->SortCmd->click();  // again: back to its place
  EXPECT_NEAR(forms::window<SortFrm>().top(), list->SearchCmd->top() - 2000, 15);

  forms::window<SortFrm>().unload();
  EXPECT_TRUE(list->SearchCmd->isEnabled());
}

TEST_F(SortWindowTest, TheThreeButtonsSortUpDownAndBackToInputOrder) {
  openFive();
  list->SortCmd->click();
  SortFrm& sort = forms::window<SortFrm>();
  TavimoBas.ShiftKeySts = Variant(int16_t(1));

  sort.Sort1Cmd->click();
  EXPECT_EQ(names(1, 5), (QStringList{"阿部花子", "石井真紀", "上田次郎", "遠藤健", "太田優"}));
  EXPECT_EQ(column(0, 1, 6), (QStringList{"2", "4", "1", "3", "5", ""}));  // each member's number
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  EXPECT_EQ(TavimoBas.ShiftKeySts.toInt32(), 0);

  sort.Sort2Cmd->click();
  EXPECT_EQ(names(1, 5), (QStringList{"太田優", "遠藤健", "上田次郎", "石井真紀", "阿部花子"}));

  TavimoBas.ChangeDataFlag = kFalse;
  sort.ResetCmd->click();
  EXPECT_EQ(names(1, 5), (QStringList{"上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優"}));
  EXPECT_EQ(column(22, 1, 5), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);  // the order to be saved changed
  EXPECT_TRUE(sort.isVisible());
}

// A reset on a list already in input order keeps the change flag and the cell
// history as they were; a reset that moves rows marks the list changed.
TEST_F(SortWindowTest, OnlyAResetThatMovesARowMarksTheListChanged) {
  openFive();
  list->SortCmd->click();
  SortFrm& sort = forms::window<SortFrm>();
  list->RecordBeforeData2(2, 2, "old");
  ASSERT_TRUE(list->ReturnDataCmd->isEnabled());
  TavimoBas.ChangeDataFlag = kFalse;

  sort.ResetCmd->click();
  EXPECT_EQ(names(1, 5), (QStringList{"上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優"}));
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kFalse);
  EXPECT_TRUE(list->ReturnDataCmd->isEnabled());  // the cell history is still there

  sort.Sort1Cmd->click();
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  EXPECT_FALSE(list->ReturnDataCmd->isEnabled());
  TavimoBas.ChangeDataFlag = kFalse;
  sort.ResetCmd->click();  // the shuffled list goes back: a change
  EXPECT_EQ(names(1, 5), (QStringList{"上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優"}));
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
}

TEST_F(SortWindowTest, ASortTakesTheRowMarksOffBeforeTheRowsMove) {
  openFive();
  menu(2, 0);  // marks row 2 (阿部花子)
  TavimoBas.SearchHitRow = 4;
  list->MemberGrid->setRow(4);
  list->MemberGrid->setCol(1);
  list->MemberGrid->setCellBackColor(ShowListFrm::SearchHitColor);
  list->SortMinusGrid();
  for (int r = 1; r <= 5; ++r) {
    EXPECT_NE(colour(r, 5), ShowListFrm::ClickedRowColor) << r;
    EXPECT_NE(colour(r, 1), ShowListFrm::SearchHitColor) << r;
  }
  EXPECT_EQ(TavimoBas.ModifyRowNum, 0);
  EXPECT_EQ(TavimoBas.SearchHitRow, 0);
}

TEST_F(SortWindowTest, HidingTheListClosesItsToolWindows) {
  openFive();
  list->SortCmd->click();
  list->HideFormCmd->click();
  EXPECT_FALSE(forms::isWindowLoaded<SortFrm>());
  EXPECT_TRUE(list->SearchCmd->isEnabled());
  EXPECT_FALSE(list->isVisible());
}

// Key typed into the find window, then Enter.
void search(const QString& key) {
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  find.NameTxt->setText(key);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(find.NameTxt, &enter);
}

// Fault: a reading a member file kept in hiragana was never found by the find
// window, and 昇順 put it before イトウ. A reading is searched and sorted as
// the katakana it is read as, however the file spells it (hiragana, full-width
// or half-width katakana); the file keeps its spelling.
class ReadingSpellings : public ListOpsTest {
 protected:
  void SetUp() override {
    ListOpsTest::SetUp();
    open({{u"さとう ゆい", u"佐藤結衣"},
          {u"ｲﾄｳ ﾐﾎ", u"伊藤美穂"},
          {u"サトウ ハナ", u"佐藤花"},
          {u"ｱﾍﾞ ｹﾝ", u"阿部健"},
          {u"ｻﾄｳ ｹﾝ", u"佐藤健"}});
  }
};

TEST_F(ReadingSpellings, EachSpellingFindsAllThreeAndTheySortTogether) {
  list->SearchCmd->click();
  for (const char16_t* key : {u"さとう", u"サトウ", u"ｻﾄｳ", u"さと"}) {
    SCOPED_TRACE(QString::fromUtf16(key).toStdString());
    QList<int> hits;
    for (int step = 0; step < 3; ++step) {
      search(QString::fromUtf16(key));
      hits << TavimoBas.SearchHitRow;
    }
    EXPECT_EQ(hits, (QList<int>{1, 3, 5}));
    search(QString::fromUtf16(key));  // the end of the list: the next search starts again
    EXPECT_EQ(TavimoBas.SearchHitRow, 0);
  }
  // A whole reading with its given half.
  search(U(u"さとう　ゆい"));
  EXPECT_EQ(TavimoBas.SearchHitRow, 1);
  forms::window<SearchNameFrm>().CancelCmd->click();
  list->SortPlusGrid();
  EXPECT_EQ(names(1, 5),
            (QStringList{U(u"阿部健"), U(u"伊藤美穂"), U(u"佐藤健"), U(u"佐藤花"), U(u"佐藤結衣")}));
  EXPECT_EQ(cell(5, 1), U(u"さとう ゆい"));  // kept as the file spells it
  EXPECT_TRUE(cell(5, 24).isEmpty());
  list->SortMinusGrid();
  EXPECT_EQ(names(1, 5),
            (QStringList{U(u"佐藤結衣"), U(u"佐藤花"), U(u"佐藤健"), U(u"伊藤美穂"), U(u"阿部健")}));
}

class FindWindowMembers : public ListOpsTest {
 protected:
  void SetUp() override {
    ListOpsTest::SetUp();
    QList<Member> members{{u"ﾔﾏﾀﾞ ﾀﾛｳ", u"山田太郎"},
                          {u"ｶﾜﾀﾞ ｹﾝ", u"川田健"},
                          {u"ﾔﾏﾀﾞ ﾊﾅｺ", u"山田花子"},
                          {u"ﾔﾏﾓﾄ ｼﾞｭﾝ", u"山本純"},
                          {u"ﾔﾏﾀﾞ ｲﾁﾛｳ", u"山田一郎"}};
    for (int i = 0; i < 40; ++i) members.append(Member{u"ｻﾄｳ", u"佐藤"});  // so the grid scrolls
    open(members);
    list->SearchCmd->click();
  }
};

// A hit out of sight is scrolled to the top; one in sight stays where it is.
TEST_F(FindWindowMembers, EachStepHighlightsTheNextReadingAndShowsIt) {
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  EXPECT_EQ(find.caption(), "検索名前の設定");
  EXPECT_FALSE(list->SortCmd->isEnabled());

  search("  ヤマダ ");
  EXPECT_EQ(TavimoBas.SearchHitRow, 1);
  EXPECT_EQ(colour(1, 20), ShowListFrm::SearchHitColor);
  search("ヤマダ");
  EXPECT_EQ(TavimoBas.SearchHitRow, 3);
  EXPECT_EQ(list->MemberGrid->topRow(), 1);  // in sight: the list keeps its first rows in view
  EXPECT_EQ(colour(3, 1), ShowListFrm::SearchHitColor);
  EXPECT_EQ(colour(1, 1), ShowListFrm::WhiteColor);  // back to its normal colours
  EXPECT_EQ(colour(1, 3), ShowListFrm::InputColumnColor);
  find.NameTxt->setText("ヤマダ");
  find.SearchCmd->click();  // the search button does what Enter does
  EXPECT_EQ(TavimoBas.SearchHitRow, 5);
  EXPECT_TRUE(msgBox.asked().empty());

  search("ヤマダ");  // no further row: the end-of-list message, the highlight goes
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt, " 最下段まで検索しました。");
  EXPECT_EQ(msgBox.asked()[0].title, "一覧検索");
  EXPECT_EQ(TavimoBas.SearchHitRow, 0);
  EXPECT_EQ(colour(5, 2), ShowListFrm::WhiteColor);
  search("ヤマダ");  // and the next step starts at the top again
  EXPECT_EQ(TavimoBas.SearchHitRow, 1);
}

TEST_F(FindWindowMembers, AKanjiKeySearchesTheNamesAndAKanaKeyTheReadings) {
  search("山本");
  EXPECT_EQ(TavimoBas.SearchHitRow, 4);
  search("山田");
  EXPECT_EQ(TavimoBas.SearchHitRow, 5);
  search("鈴木");  // matches nobody: the end-of-list message too
  EXPECT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(TavimoBas.SearchHitRow, 0);
  // Hiragana and half-width katakana search the readings as katakana.
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  search("やまだ");
  EXPECT_EQ(TavimoBas.SearchHitRow, 1);
  EXPECT_EQ(find.NameTxt->text(), "ヤマダ");
  search("ﾔﾏﾓﾄ");
  EXPECT_EQ(TavimoBas.SearchHitRow, 4);
  EXPECT_EQ(msgBox.asked().size(), 1u);
}

// A key without kana or kanji searches nothing, and the user is told so; an
// empty key does nothing.
TEST_F(FindWindowMembers, AKeyOfNeitherKanaNorKanjiIsAnswered) {
  for (const char* key : {"123", "xyz", "-"}) {
    search(QString::fromUtf8(key));
    EXPECT_EQ(TavimoBas.SearchHitRow, 0) << key;
  }
  ASSERT_EQ(msgBox.asked().size(), 3u);
  EXPECT_EQ(msgBox.asked()[0].prompt, "検索名はカナか漢字で入力して下さい。");
  EXPECT_EQ(msgBox.asked()[0].title, "一覧検索");
  search("");
  search("   ");
  EXPECT_EQ(msgBox.asked().size(), 3u);
}

// Romaji typed on the physical keyboard become katakana as in the fields; an
// n before a consonant, and a lone n that Enter ends, is ン (fault: kenta gave
// ケnta).
TEST_F(FindWindowMembers, RomajiTypedIntoTheBoxBecomeKatakana) {
  SetRomajiTable();
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  auto typeIn = [&find](const QString& letters) {
    find.NameTxt->setText(QString());
    for (QChar c : letters) {
      const int code = c == u'-' ? Qt::Key_Minus : Qt::Key_A + (c.unicode() - 'a');
      QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
      QApplication::sendEvent(find.NameTxt, &down);
      QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
      QApplication::sendEvent(find.NameTxt, &up);
    }
  };
  // Fault: matsumoto gave マtsumoto and found nothing: the input method's
  // table, tsu ツ and "-" ー (behind the word it ends).
  typeIn("matsumoto");
  EXPECT_EQ(find.NameTxt->text(), U(u"マツモト"));
  typeIn("sato-");
  EXPECT_EQ(find.NameTxt->text(), U(u"サトー"));
  typeIn("ken-");
  EXPECT_EQ(find.NameTxt->text(), U(u"ケンー"));
  typeIn("kenta");
  EXPECT_EQ(find.NameTxt->text(), U(u"ケンタ"));
  typeIn("ken");
  EXPECT_EQ(find.NameTxt->text(), U(u"ケn"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(find.NameTxt, &enter);
  EXPECT_EQ(find.NameTxt->text(), U(u"ケン"));
  typeIn("yamamoto");
  EXPECT_EQ(find.NameTxt->text(), "ヤマモト");
  QApplication::sendEvent(find.NameTxt, &enter);
  EXPECT_EQ(TavimoBas.SearchHitRow, 4);
  // Fault: kent and Enter searched ケンt and said it reached the last row:
  // Enter ends the word as an input method does, the letters still waiting
  // left out of the name searched.
  typeIn("yamadat");
  EXPECT_EQ(find.NameTxt->text(), U(u"ヤマダt"));
  const size_t told = msgBox.asked().size();
  QApplication::sendEvent(find.NameTxt, &enter);
  EXPECT_EQ(TavimoBas.SearchHitRow, 5);
  EXPECT_EQ(msgBox.asked().size(), told);
  // Fault: letters typed before the caret went to the box's end: they wait
  // at the caret and turn to kana there.
  find.NameTxt->setText(U(u"ワダ"));
  find.NameTxt->setSelStart(0);
  for (QChar c : QStringLiteral("ka")) {
    const int code = Qt::Key_A + (c.unicode() - 'a');
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
    QApplication::sendEvent(find.NameTxt, &down);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
    QApplication::sendEvent(find.NameTxt, &up);
  }
  EXPECT_EQ(find.NameTxt->text(), U(u"カワダ"));
  EXPECT_EQ(find.NameTxt->selStart(), 1);
}

// The list window's keyboard types into the box while the box is where the
// user typed last; a cell editor taking the focus takes the keys back.
TEST_F(FindWindowMembers, TheListKeyboardTypesIntoTheBox) {
  SetRomajiTable();
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  find.NameTxt_GotFocus();  // the user taps the box
  for (const char* key : {"ヤ", "マ", "ダ", "", "ｽﾍﾟｰｽ", "ハ", "BS", "BS", "Return"})
    list->KanaABCQuorinOCX1_mkOutputChr(QString::fromUtf8(key));
  EXPECT_EQ(find.NameTxt->text(), "ヤマダ");
  find.SearchCmd->click();
  EXPECT_EQ(TavimoBas.SearchHitRow, 1);
  list->KanaABCQuorinOCX1_mnOutputChr("Clear");
  for (const char* key : {"t", "a", "k", "a"}) list->KanaABCQuorinOCX1_mkOutputChr(key);  // the ABC keys
  EXPECT_EQ(find.NameTxt->text(), "タカ");
  find.NameTxt->setSelStart(1);
  list->KanaABCQuorinOCX1_mnOutputChr("Del");
  EXPECT_EQ(find.NameTxt->text(), "タ");

  list->InpuTxt_GotFocus(2);  // a cell editor takes the focus
  list->KanaABCQuorinOCX1_mkOutputChr("ヤ");
  EXPECT_EQ(find.NameTxt->text(), "タ");
  find.NameTxt_GotFocus();
  find.CancelCmd->click();
  QApplication::processEvents();
  EXPECT_FALSE(list->KeysToFindBox);
}

TEST_F(FindWindowMembers, ResetScrollsBackOnlyWithAHitAndCloseEnablesSort) {
  SearchNameFrm& find = forms::window<SearchNameFrm>();
  list->MemberGrid->setTopRow(10);
  find.ResetCmd->click();
  EXPECT_EQ(list->MemberGrid->topRow(), 10);  // no hit: nothing at all

  search("サトウ");
  EXPECT_EQ(TavimoBas.SearchHitRow, 6);
  list->MemberGrid->setRow(6);
  list->MemberGrid->setCol(22);
  list->MemberGrid->setCellBackColor(0x123456);
  find.ResetCmd->click();
  EXPECT_EQ(list->MemberGrid->topRow(), 1);
  EXPECT_EQ(TavimoBas.SearchHitRow, 0);
  EXPECT_EQ(colour(6, 1), ShowListFrm::WhiteColor);
  EXPECT_EQ(colour(6, 22), ShowListFrm::WhiteColor);

  search("サトウ");
  find.CancelCmd->click();
  EXPECT_TRUE(list->SortCmd->isEnabled());
  QApplication::processEvents();
  EXPECT_FALSE(forms::isWindowLoaded<SearchNameFrm>());
  // Opened again: the former highlight stays, the next search starts at row 1.
  list->SearchCmd->click();
  EXPECT_EQ(TavimoBas.SearchHitRow, 0);
  EXPECT_EQ(colour(6, 1), ShowListFrm::SearchHitColor);
  EXPECT_TRUE(forms::window<SearchNameFrm>().NameTxt->text().isEmpty());
}

// The list holds 100,000 members: a hit past row 32,767 is the hit row, the
// next step goes on after it, and its highlight goes when the next hit comes.
TEST_F(FindWindowMembers, AHitPastRow32767IsKept) {
  list->MemberGrid->setRows(40001);
  for (int r : {33000, 39000}) list->MemberGrid->setTextMatrix(r, 1, U(u"ヤマモト　ジロウ"));
  search("ヤマモト");
  EXPECT_EQ(TavimoBas.SearchHitRow, 4);
  search("ヤマモト");
  EXPECT_EQ(TavimoBas.SearchHitRow, 33000);
  EXPECT_EQ(colour(33000, 1), ShowListFrm::SearchHitColor);
  search("ヤマモト");
  EXPECT_EQ(TavimoBas.SearchHitRow, 39000);
  EXPECT_EQ(colour(33000, 1), ShowListFrm::WhiteColor);
  EXPECT_TRUE(msgBox.asked().empty());
}

}  // namespace
