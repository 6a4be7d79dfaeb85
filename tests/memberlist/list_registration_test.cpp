// A member registered on the entry window lands in the list's grid and in the
// saved member file; the duplicate check asks before a second registration.
#include <QCoreApplication>
#include <QFontMetricsF>

#include "entryform/PrintFrm.h"
#include "entryform/TavimoMainFrm.h"
#include "listmodel/ListPrintLayout.h"
#include "memberlist/ShowListFrm.h"
#include "platform/forms/Form.h"
#include "support/ProgramWindows.h"
#include "support/WorkFolder.h"

namespace {

class Registration : public WorkFolder {
 protected:
  void TearDown() override {
    unloadProgramWindows(msg());
    WorkFolder::TearDown();
  }
  // The program started on `file` as the member file: the entry window shown,
  // the list window loaded behind it.
  TavimoMainFrm& startOn(const QString& file) {
    writeText("BackUpDB/Sample1.csv", file);
    TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
    entry.show();
    forms::doEvents();
    return entry;
  }
  ShowListFrm& list() { return forms::window<ShowListFrm>(); }
  // Row `row` deleted on the list's row menu and the list closed again.
  void deleteRow(int row) {
    list().show();
    list().ClickedCol = 0;
    list().ClickedRow = int16_t(row);
    msg().answer(forms::vbOK);
    list().DeleteOneLineMenu_Click();
    list().HideFormCmd_Click();
  }
  // A new member registered on the entry window (no duplicate of another):
  // the number it got.
  QString registerNewMember() {
    TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
    ++registered_;
    entry.FuriganaNameTxt->setText(U(u"シンカイイン") + QChar(u'ア' + registered_));
    entry.KanjiNameTxt->setText(U(u"新会員") + QString::number(registered_));
    entry.NewMemberCmd_Click();
    return list().MemberGrid->textMatrix(TavimoBas.InputNum.toInt32() - 1, 22);
  }
  // The program left and started again on the same working folder, the list
  // saved: nothing of the run before is kept but the files.
  void restart() {
    const QString file = TavimoBas.CurrentFileName;
    leave();
    TavimoBas.CurrentFileName = file;
    forms::window<TavimoMainFrm>().show();
    forms::doEvents();
  }
  // The program left: its windows gone (before any new ones show) and the
  // shared state fresh.
  void leave() {
    unloadProgramWindows(msg(), false);
    forms::doEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TavimoBas.reset();
    TavimoBas.ProgPath = QDir::currentPath();
  }
  int registered_ = 0;
  // The list saved to out.csv: field 0 of every line.
  QStringList savedNumbers() {
    EXPECT_TRUE(forms::window<ShowListFrm>().SaveMemberData(path("out.csv")));
    QStringList saved;
    for (const QString& line : cp932::decode(readFile("out.csv")).split("\r\n", Qt::SkipEmptyParts))
      saved << line.section(u',', 0, 0);
    return saved;
  }
};

TEST_F(Registration, FromTheEntryWindowIntoTheGridAndTheFile) {
  writeText("BackUpDB/Sample1.csv",
            U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1\r\n"));
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  forms::doEvents();
  ASSERT_TRUE(forms::isWindowLoaded<ShowListFrm>());
  ShowListFrm& list = forms::window<ShowListFrm>();
  ASSERT_EQ(TavimoBas.InputNum.toInt32(), 2);
  // No member file named yet: the fallback file is in use, and the entry window says so.
  EXPECT_EQ(entry.BlanchShopCordLbl->caption(),
            U(u"現在のﾌｧｲﾙ：") + TavimoBas.progFile("\\BackUpDB\\Sample1.csv"));

  entry.FuriganaNameTxt->setText(U(u"イトウ　ミホ"));
  entry.KanjiNameTxt->setText(U(u"伊藤　美穂"));
  entry.PostNum1Txt->setText("450-0002");
  entry.Address1Txt->setText(U(u"愛知県"));
  entry.HomeTelNumTxt->setText("052-581-0005");
  entry.NewMemberCmd_Click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(list.MemberGrid->textMatrix(2, 1), U(u"イトウ　ミホ"));
  EXPECT_EQ(list.MemberGrid->textMatrix(2, 3), "450-0002");
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 3);
  EXPECT_EQ(entry.InputNumLbl->caption(), "3");

  ASSERT_TRUE(list.SaveMemberData(path("out.csv")));
  const QStringList lines = cp932::decode(readFile("out.csv")).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].startsWith(U(u"2,ｲﾄｳ ﾐﾎ,伊藤　美穂,愛知県,,,450,0002,")));

  // The same member again: the question names what is already there; Cancel adds nothing.
  entry.FuriganaNameTxt->setText(U(u"イトウ　ミホ"));
  entry.KanjiNameTxt->setText(U(u"伊藤　美穂"));
  entry.HomeTelNumTxt->setText("052-581-0005");
  msg().answer(forms::vbCancel);
  entry.NewMemberCmd_Click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, U(u"同じフリガナ名、漢字名、電話番号があります。登録しますか？"));
  EXPECT_EQ(msg().asked()[0].title, U(u"一覧データ"));
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 3);
  EXPECT_TRUE(list.MemberGrid->textMatrix(3, 1).isEmpty());
}

// What the entry boxes take is what the file keeps: a mobile number of 13
// characters whole, and a partial postal number as typed, not as another number.
TEST_F(Registration, TheFileKeepsWhatTheBoxesTook) {
  writeText("BackUpDB/Sample1.csv", QString());
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  forms::doEvents();
  ShowListFrm& list = forms::window<ShowListFrm>();
  const QString postals[] = {"11", "100", "916-9"};
  for (const QString& postal : postals) {
    entry.FuriganaNameTxt->setText(U(u"イトウ　ミホ") + postal);
    entry.KanjiNameTxt->setText(U(u"伊藤　美穂"));
    entry.PostNum1Txt->setText(postal);
    entry.HomeTelNumTxt->setText("090-1234-5678");
    msg().answer(forms::vbOK);  // the same name again: register all the same
    entry.NewMemberCmd_Click();
  }
  ASSERT_EQ(TavimoBas.InputNum.toInt32(), 4);
  ASSERT_TRUE(list.SaveMemberData(TavimoBas.CurrentFileName));

  list.LoadMemberData();
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(list.MemberGrid->textMatrix(r, 3), postals[r - 1]);
    EXPECT_EQ(list.MemberGrid->textMatrix(r, 11), "090-1234-5678");
  }
}

// A member's number (field 0 of the member file) is one above the highest in
// the list, never one in use: after a deletion, an insertion and registrations,
// and for a deleted row put back into a list that has its number.
TEST_F(Registration, MemberNumbersNeverRepeat) {
  QString file;
  for (int i = 1; i <= 13; ++i)
    file += QStringLiteral("%1,ｶｲｲﾝ %2,会員　%2,,,,,,,,,,,,,,,,,,\r\n").arg(i).arg(QChar(u'ｱ' + i));
  writeText("BackUpDB/Sample1.csv", file);
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  forms::doEvents();
  ShowListFrm& list = forms::window<ShowListFrm>();
  auto numbers = [&] {
    QStringList out;
    for (int r = 1; r < list.MemberGrid->rows(); ++r)
      if (!list.MemberGrid->textMatrix(r, 1).isEmpty()) out << list.MemberGrid->textMatrix(r, 22);
    return out;
  };
  auto registerMember = [&](const char16_t* reading) {
    entry.FuriganaNameTxt->setText(QString::fromUtf16(reading));
    entry.KanjiNameTxt->setText(U(u"新会員"));
    msg().answer(forms::vbOK);
    entry.NewMemberCmd_Click();
  };

  list.show();
  list.ClickedCol = 0;
  list.ClickedRow = 5;
  msg().answer(forms::vbOK);
  list.DeleteOneLineMenu_Click();  // number 5 goes into the store
  list.HideFormCmd_Click();
  registerMember(u"アラタ");
  registerMember(u"イマイ");
  EXPECT_EQ(numbers().mid(11), QStringList({"13", "14", "15"}));

  list.ClickedRow = 2;
  list.InsertOneLineMenu_Click();
  EXPECT_EQ(list.MemberGrid->textMatrix(2, 22), "16");
  list.MemberGrid->setTextMatrix(2, 1, U(u"ウエノ"));  // a member typed into the opened row
  list.RecordBeforeData2(2, 1, QString());
  EXPECT_EQ(list.MemberGrid->textMatrix(2, 22), "16");
  list.HideFormCmd_Click();
  registerMember(u"エンドウ");
  EXPECT_EQ(numbers().size(), 16);
  EXPECT_EQ(numbers().last(), "17");
  EXPECT_EQ(numbers().removeDuplicates(), 0);

  QStringList saved = savedNumbers();
  EXPECT_EQ(saved.size(), 16);
  EXPECT_EQ(saved.removeDuplicates(), 0);

  // The deleted member comes back with its number 5; into a list that has a
  // member 5, with a number of its own.
  list.ClickedCol = 0;
  writeText("other.csv", U(u"5,ﾎｶ,他会員,,,,,,,,,,,,,,,,,,\r\n"));
  TavimoBas.CurrentFileName = path("other.csv");
  list.LoadMemberData();
  list.SetGridHeader();
  list.ReturnMenu_Click();
  EXPECT_EQ(list.MemberGrid->textMatrix(5, 2), U(u"会員　ｶ"));
  EXPECT_EQ(list.MemberGrid->textMatrix(5, 22), "6");
  EXPECT_EQ(numbers(), QStringList({"5", "6"}));
}

// Fault: the entry window's 番号 showed the list row the next member would take
// (after a deletion a number another member has, the member then saved under
// another), during 1行修正 the member's row, and the list's spare rows showed
// numbers that members have.
TEST_F(Registration, TheNumberShownIsTheNumberTheMemberGets) {
  writeText("BackUpDB/Sample1.csv", U(u"3,ｱｵｷ,青木,,,,,,,,,,,,,,,,,,\r\n9,ｲﾄｳ,伊藤,,,,,,,,,,,,,,,,,,\r\n"
                                      u"4,ｳｴﾀﾞ,上田,,,,,,,,,,,,,,,,,,\r\n"));
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  forms::doEvents();
  ShowListFrm& list = forms::window<ShowListFrm>();
  auto number = [&](int row) {
    return list.MemberGrid->textMatrix(row, 0) + u'/' + list.MemberGrid->textMatrix(row, 22);
  };
  EXPECT_EQ(entry.InputNumLbl->caption(), "10");
  for (int r = 4; r < list.MemberGrid->rows(); ++r) ASSERT_EQ(number(r), "/") << "row " << r;

  // Member 4 deleted: its row shows no number; the next member is still 10.
  list.show();
  list.ClickedCol = 0;
  list.ClickedRow = 3;
  msg().answer(forms::vbOK);
  list.DeleteOneLineMenu_Click();
  EXPECT_EQ(number(3), "/");
  list.HideFormCmd_Click();
  EXPECT_EQ(entry.InputNumLbl->caption(), "10");
  entry.FuriganaNameTxt->setText(U(u"エンドウ"));
  entry.KanjiNameTxt->setText(U(u"遠藤"));
  entry.NewMemberCmd_Click();
  EXPECT_EQ(number(3), "10/10");
  EXPECT_EQ(number(4), "/");
  EXPECT_EQ(entry.InputNumLbl->caption(), "11");

  // 1行修正 names the member's own number until the modification is written.
  TavimoBas.ModifyRowNum = 2;
  list.ModefyDataMenu_Click();
  EXPECT_EQ(entry.InputNumLbl->caption(), "9");
  entry.CancelCmd_Click();
  EXPECT_EQ(entry.InputNumLbl->caption(), "9");
  entry.FuriganaNameTxt->setText(U(u"イトウ"));
  entry.KanjiNameTxt->setText(U(u"伊東"));
  entry.ResetDataItemCmd_Click();
  EXPECT_EQ(entry.InputNumLbl->caption(), "11");

  ASSERT_TRUE(list.SaveMemberData(path("out.csv")));
  EXPECT_EQ(cp932::decode(readFile("out.csv")).split("\r\n", Qt::SkipEmptyParts).last().section(u',', 0, 1),
            U(u"10,ｴﾝﾄﾞｳ"));
}

// Fault: 番号 named two numbers. The list's number column and the printout
// counted rows while the entry window showed the member number: after member 3
// was deleted, member 4 showed as 3 in the list and 4 on the entry window, and
// a member typed into a row past the last showed its row, not its number.
TEST_F(Registration, OneNumberUnderOneNameOnTheEntryWindowTheListAndPaper) {
  QString file;
  const char16_t* names[] = {u"ｱｵｷ ｹﾝ,青木　健", u"ｲｼﾀﾞ ｼﾞﾛｳ,石田　次郎", u"ｳｴﾀﾞ ｻﾌﾞﾛｳ,上田　三郎",
                             u"ｲﾄｳ ﾐﾎ,伊藤　美穂", u"ｵｵﾉ ｺﾞﾛｳ,大野　五郎"};
  for (int i = 0; i < 5; ++i)
    file += QStringLiteral("%1,%2,,,,,,,,,,,,,,,,,,\r\n").arg(i + 1).arg(QString::fromUtf16(names[i]));
  TavimoMainFrm& entry = startOn(file);
  ShowListFrm& list = forms::window<ShowListFrm>();
  flexgrid::FlexGrid& grid = *list.MemberGrid;

  list.show();
  list.ClickedCol = 0;
  list.ClickedRow = 3;
  msg().answer(forms::vbOK);
  list.DeleteOneLineMenu_Click();
  ASSERT_EQ(grid.textMatrix(3, 2), U(u"伊藤　美穂"));
  EXPECT_EQ(msg().asked().back().prompt, U(u"3  上田　三郎（ウエダ　サブロウ）\n削除しますか？"));

  // The list: 伊藤 美穂 under 番号 as 4, in row 3.
  EXPECT_EQ(grid.textMatrix(0, 0), U(u"番号"));
  EXPECT_EQ(grid.textMatrix(3, 0), "4");
  // The entry window, bringing her back for 1行修正.
  TavimoBas.ModifyRowNum = 3;
  list.ModefyDataMenu_Click();
  EXPECT_EQ(entry.InputNumHdLbl->caption(), U(u"番号"));
  EXPECT_EQ(entry.InputNumLbl->caption(), "4");
  entry.ResetDataItemCmd_Click();
  // Paper: her band prints 4 under the title 番号.
  forms::window<PrintFrm>();  // the print items as the print set-up gives them
  ASSERT_EQ(TavimoBas.PrintItemName[0], U(u"番号"));
  float scale = 0;
  const QList<listprint::Page> pages = listprint::layOut(grid, {1, 5}, scale);
  ASSERT_EQ(pages.size(), 1);
  const QList<listprint::Text>& texts = pages[0].texts;
  EXPECT_EQ(texts[0].text, U(u"番号"));
  listprint::Text printedNumber{0, 0, QString()};
  for (qsizetype t = 1; t < texts.size(); ++t)
    if (texts[t].text == U(u"イトウ　ミホ")) printedNumber = texts[t - 1];
  EXPECT_EQ(printedNumber.text, "4");
  EXPECT_DOUBLE_EQ(printedNumber.x, texts[0].x - 10);  // in the title's column

  // The next member: 6 on the entry window, in the list and in the file.
  list.HideFormCmd_Click();
  EXPECT_EQ(entry.InputNumLbl->caption(), "6");
  entry.FuriganaNameTxt->setText(U(u"エンドウ　ロク"));
  entry.KanjiNameTxt->setText(U(u"遠藤　六"));
  entry.NewMemberCmd_Click();
  EXPECT_EQ(grid.textMatrix(5, 2), U(u"遠藤　六"));
  EXPECT_EQ(grid.textMatrix(5, 0), "6");

  // A member typed into row 9 of the five: it shows the number it is saved with.
  grid.setTextMatrix(9, 1, U(u"ワダ　ナナ"));
  list.RecordBeforeData2(9, 1, QString());
  EXPECT_EQ(grid.textMatrix(9, 0), "7");
  for (int r = 6; r <= 8; ++r) EXPECT_EQ(grid.textMatrix(r, 0), "") << "row " << r;
  EXPECT_EQ(savedNumbers(), (QStringList{"1", "2", "4", "5", "6", "7"}));
  list.HideFormCmd_Click();
  EXPECT_EQ(entry.InputNumLbl->caption(), "8");
}

// The member with the highest number deleted: the next member gets a new
// number, not the deleted member's, also once the deleted member has left the
// store of deleted rows (ten rows deleted after it).
TEST_F(Registration, ADeletedTopMembersNumberIsNeverGivenAgain) {
  QString file;
  for (int i = 1; i <= 12; ++i) file += QStringLiteral("%1,ｶｲｲﾝ,会員%1,,,,,,,,,,,,,,,,,,\r\n").arg(i);
  TavimoMainFrm& entry = startOn(file);

  deleteRow(12);  // member 12, the highest
  EXPECT_EQ(entry.InputNumLbl->caption(), "13");
  EXPECT_EQ(registerNewMember(), "13");

  deleteRow(12);  // member 13, the highest again
  for (int i = 0; i < 10; ++i) deleteRow(1);
  ASSERT_EQ(list().DeletedRowCount, 10);
  EXPECT_EQ(entry.InputNumLbl->caption(), "14");
  EXPECT_EQ(registerNewMember(), "14");
}

// Fault: a file of 15 members, member 15 (the highest) deleted and then ten
// more rows: the next member registered got 15. A number names one member for
// the file's life: it is never given again, after the deleted member has left
// the store of deleted rows, nor after the list is saved and read again; a
// member put back keeps their own.
TEST_F(Registration, ANumberOnceGivenIsNeverGivenAgainForTheFilesLife) {
  QString file;
  for (int i = 1; i <= 15; ++i) file += QStringLiteral("%1,ｶｲｲﾝ,会員%1,,,,,,,,,,,,,,,,,,\r\n").arg(i);
  startOn(file);
  auto number = [&](int row) { return list().MemberGrid->textMatrix(row, 22); };

  deleteRow(15);
  for (int i = 0; i < 10; ++i) deleteRow(1);  // members 1 to 10
  ASSERT_EQ(list().DeletedRowCount, 10);
  EXPECT_EQ(registerNewMember(), "16");
  // Put back, member 10 has their own number.
  list().show();
  list().ClickedCol = 0;
  list().ReturnMenu_Click();
  EXPECT_EQ(list().MemberGrid->textMatrix(1, 2), U(u"会員10"));
  EXPECT_EQ(number(1), "10");

  // Member 16 deleted too and the list saved: the file keeps 10-14 alone.
  // In the next run, the store of deleted rows is empty.
  deleteRow(6);
  ASSERT_EQ(list().MemberGrid->textMatrix(6, 1), "");
  ASSERT_TRUE(list().SaveMemberData(TavimoBas.CurrentFileName));
  restart();
  ASSERT_EQ(list().DeletedRowCount, 0);
  EXPECT_EQ(number(5), "14");
  EXPECT_EQ(registerNewMember(), "17");
  // So it is for the file saved under another name.
  const QString other = path("other.csv");
  ASSERT_TRUE(list().SaveMemberData(other));
  deleteRow(6);
  ASSERT_TRUE(list().SaveMemberData(other));
  TavimoBas.CurrentFileName = other;
  restart();
  EXPECT_EQ(registerNewMember(), "18");
}

// Fault: a member file written elsewhere may leave field 0 empty; such a
// member showed no 番号 and no range printed it. It gets a new number as the
// list is read, and is saved with it. A text there that reads as no number is
// the user's: it is kept as written (below).
TEST_F(Registration, AMemberReadWithoutANumberGetsOne) {
  TavimoMainFrm& entry =
      startOn(U(u"3,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n,ｲｳ,井,,,,,,,,,,,,,,,,,,\r\n"
                u",ｳｴ,上,,,,,,,,,,,,,,,,,,\r\n7,ｴｵ,江,,,,,,,,,,,,,,,,,,\r\n\r\n"));
  ShowListFrm& list = forms::window<ShowListFrm>();
  QStringList shown;
  for (int r = 1; r <= 5; ++r) shown << list.MemberGrid->textMatrix(r, 0);
  EXPECT_EQ(shown, (QStringList{"3", "8", "9", "7", ""}));
  EXPECT_EQ(entry.InputNumLbl->caption(), "10");

  forms::window<PrintFrm>();
  float scale = 0;
  const QList<listprint::Page> pages = listprint::layOut(*list.MemberGrid, {8, 9}, scale);
  ASSERT_EQ(pages.size(), 1);
  QStringList printed;
  for (qsizetype t = 7; t < pages[0].texts.size(); ++t) printed << pages[0].texts[t].text;
  EXPECT_EQ(printed.mid(0, 3), (QStringList{"8", U(u"イウ"), U(u"井")}));

  EXPECT_EQ(savedNumbers(), (QStringList{"3", "8", "9", "7"}));
}

// Fault: a file or record holding 2147483647, the highest number a member can
// have: the next member got -2147483648 and every one after it the same (one
// number for three people). A number that cannot be given is refused with a
// message: 登録 registers nothing and the entry window keeps what was typed; a
// row is not inserted; a member typed into a spare row stays without a number.
// Up to the highest, numbers are given as ever.
TEST_F(Registration, ANumberPastTheHighestIsRefusedNeverWrapped) {
  const struct {
    const char* what;
    const char16_t* file;
    int record;  // the record's number for the file; 0: none
  } cases[] = {
      {"the file holds the highest",
       u"2147483646,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n2147483647,ｲｳ,井,,,,,,,,,,,,,,,,,,\r\n", 0},
      {"the record holds the highest", u"2147483645,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n5,ｲｳ,井,,,,,,,,,,,,,,,,,,\r\n",
       2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.record)
      writeFile("ProgDB/MemberNumbers.txt",
                QByteArray::number(c.record) + '\t' + QFile::encodeName(path("BackUpDB/Sample1.csv")) + '\n');
    TavimoMainFrm& entry = startOn(QString::fromUtf16(c.file));
    ShowListFrm& grid = list();
    EXPECT_EQ(entry.InputNumLbl->caption(), "");
    msg().clear();
    entry.FuriganaNameTxt->setText(U(u"ウエダ"));
    entry.KanjiNameTxt->setText(U(u"上田"));
    entry.NewMemberCmd_Click();
    ASSERT_EQ(msg().asked().size(), 1u);
    EXPECT_TRUE(msg().asked()[0].prompt.contains(U(u"会員番号は 2147483647 までです")));
    EXPECT_TRUE(msg().asked()[0].prompt.contains(U(u"会員は登録していません")));
    EXPECT_EQ(TavimoBas.InputNum.toInt32(), 3);
    EXPECT_EQ(grid.MemberGrid->textMatrix(3, 1), "");
    EXPECT_EQ(entry.FuriganaNameTxt->text(), U(u"ウエダ"));

    grid.show();
    grid.ClickedCol = 0;
    grid.ClickedRow = 1;
    msg().clear();
    grid.InsertOneLineMenu_Click();
    ASSERT_EQ(msg().asked().size(), 1u);
    EXPECT_TRUE(msg().asked()[0].prompt.contains(U(u"行を挿入していません")));
    EXPECT_EQ(grid.MemberGrid->textMatrix(1, 2), U(u"相"));
    EXPECT_EQ(TavimoBas.InputNum.toInt32(), 3);

    grid.MemberGrid->setTextMatrix(5, 1, U(u"ワダ"));
    grid.RecordBeforeData2(5, 1, QString());
    EXPECT_EQ(grid.MemberGrid->textMatrix(5, 22), "");
    EXPECT_TRUE(msg().asked().back().prompt.contains(U(u"番号のないまま")));
    grid.HideFormCmd_Click();
    leave();
    QFile::remove(path("ProgDB/MemberNumbers.txt"));
  }

  // One below the highest: the highest is given, then no number more.
  startOn(U(u"2147483646,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n"));
  EXPECT_EQ(registerNewMember(), "2147483647");
  EXPECT_EQ(forms::window<TavimoMainFrm>().InputNumLbl->caption(), "");
  msg().clear();
  registerNewMember();
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 3);
  EXPECT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(savedNumbers(), (QStringList{"2147483646", "2147483647"}));

  // Members read without a number: the highest goes to the first, and the
  // load says which are left without one.
  leave();
  startOn(
      U(u"2147483646,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n,ｲｳ,井,,,,,,,,,,,,,,,,,,\r\n,ｳｴ,上,,,,,,,,,,,,,,,,,,\r\n"));
  ASSERT_FALSE(msg().asked().empty());
  EXPECT_TRUE(msg().asked().back().prompt.contains(
      U(u"番号のない会員の行（番号は 2147483647 まで付けたため、付けられません）：3 行目")))
      << msg().asked().back().prompt.toStdString();
  EXPECT_EQ(savedNumbers(), (QStringList{"2147483646", "2147483647", ""}));
}

// Fault: a number beyond those a member can have (99999999999, in a file
// written elsewhere) was replaced by another at the next save without a word.
// It is kept as it stands, the load says so, and the numbers given go on from
// the highest that can be given.
TEST_F(Registration, ANumberTheListCannotHoldIsSaidNeverReplaced) {
  startOn(U(u"99999999999,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n5,ｲｳ,井,,,,,,,,,,,,,,,,,,\r\n"));
  ASSERT_FALSE(msg().asked().empty());
  const QString said = msg().asked().back().prompt;
  EXPECT_TRUE(said.contains(U(u"2147483647 を超える番号の行（番号は書かれたまま残します）：1 行目")))
      << said.toStdString();
  EXPECT_TRUE(said.contains(path("BackUpDB/Sample1.csv"))) << said.toStdString();
  EXPECT_EQ(list().MemberGrid->textMatrix(1, 0), "99999999999");
  EXPECT_EQ(forms::window<TavimoMainFrm>().InputNumLbl->caption(), "6");
  EXPECT_EQ(registerNewMember(), "6");
  EXPECT_EQ(savedNumbers(), (QStringList{"99999999999", "5", "6"}));
}

// A long list reads its member numbers once: the start (the numbers given,
// the number column fitted, 番号 shown) reads each row's once, and each
// registration after it (the number given, checked and shown, the column
// fitted) reads only the rows it wrote.
TEST_F(Registration, ALongListReadsEachNumberOnce) {
  QString file;
  for (int i = 1; i <= 600; ++i) file += QStringLiteral("%1,ｶｲｲﾝ,会員,,,,,,,,,,,,,,,,,,\r\n").arg(i);
  startOn(file);
  const int64_t atStart = list().memberNumbers().parses();
  EXPECT_LE(atStart, list().MemberGrid->rows());
  EXPECT_EQ(registerNewMember(), "601");
  EXPECT_EQ(registerNewMember(), "602");
  EXPECT_LE(list().memberNumbers().parses() - atStart, 6);
}

// The number column shows every member number whole, also one of more digits
// than the list has rows.
TEST_F(Registration, TheNumberColumnFitsTheWidestNumber) {
  startOn(U(u"123456,ｱｲ,相,,,,,,,,,,,,,,,,,,\r\n"));
  const flexgrid::FlexGrid& grid = *forms::window<ShowListFrm>().MemberGrid;
  ASSERT_EQ(grid.textMatrix(1, 0), "123456");
  const QFontMetricsF digits(grid.font());
  const int margin = 650 - forms::pixelsToTwips(digits.horizontalAdvance(QStringLiteral("9999")));
  EXPECT_GE(grid.colWidth(0),
            forms::pixelsToTwips(digits.horizontalAdvance(QStringLiteral("123457"))) + margin);
}

// Fault: member numbers a double cannot hold (5000 nines, 1e400) and texts
// that read as no member number (-1e400, nan, 1e-5) were taken as no number:
// the file opened without a word as 1 to 6, and 保存 with nothing edited wrote
// 1 to 6 over them. Each is kept as written and said at load, beyond the
// highest or read as none; numbers are given on from the file's own, and the
// save writes every text as it was read.
TEST_F(Registration, AMemberNumberNoMemberCanHaveIsKeptAsWrittenAndSaid) {
  const QString nines5000(5000, u'9'), nines400(400, u'9');
  const QStringList written{nines5000, "1e400", "-1e400", "nan", "1e-5", nines400, "7", "x", "0"};
  QString file;
  for (int i = 0; i < written.size(); ++i)
    file += written[i] + U(u",ｱｲ") + QChar(u'ｱ' + i) + U(u",相,,,,,,,,,,,,,,,,,,\r\n");
  TavimoMainFrm& entry = startOn(file);
  ASSERT_EQ(msg().asked().size(), 1u);
  const QString said = msg().asked()[0].prompt;
  EXPECT_TRUE(said.contains(path("BackUpDB/Sample1.csv"))) << said.toStdString();
  EXPECT_TRUE(said.contains(U(u"2147483647 を超える番号の行（番号は書かれたまま残します）：1, 2, 6 行目")))
      << said.toStdString();
  EXPECT_TRUE(
      said.contains(U(u"会員番号として読めない番号の行（番号は書かれたまま残します）：3, 4, 5, 8, 9 行目")))
      << said.toStdString();
  for (int i = 0; i < written.size(); ++i)
    EXPECT_EQ(list().MemberGrid->textMatrix(i + 1, 0), written[i]) << i;
  EXPECT_EQ(entry.InputNumLbl->caption(), "8");
  // The number column grows for 20 characters at most: 5000 show their start.
  const QFontMetricsF digits(list().MemberGrid->font());
  const int margin = 650 - forms::pixelsToTwips(digits.horizontalAdvance(QStringLiteral("9999")));
  EXPECT_LE(list().MemberGrid->colWidth(0),
            forms::pixelsToTwips(digits.horizontalAdvance(QString(20, u'0'))) + margin + 30);

  // 保存 with nothing edited writes what was read.
  EXPECT_EQ(savedNumbers(), written);
  EXPECT_EQ(registerNewMember(), "8");
  EXPECT_EQ(savedNumbers(), written + QStringList{"8"});
  // A row deleted and put back keeps its text; another row written the same is its own.
  deleteRow(4);
  list().show();
  list().ClickedCol = 0;
  list().ClickedRow = 1;
  list().ReturnMenu_Click();
  EXPECT_EQ(list().MemberGrid->textMatrix(4, 22), "nan");
}

// Fault: a record of numbers given holding 99999999999 for the member file
// ended registration in that file for good, the refusal naming the member file
// and never the record. A line of the record no save wrote is said as damaged,
// naming the record, and set aside: numbers go on from the file's own, and the
// next save writes the line anew.
TEST_F(Registration, ADamagedRecordOfNumbersGivenIsSaidAndSetAside) {
  QString file;
  for (int i = 1; i <= 14; ++i)
    file += QString::number(i) + U(u",ｱｲ") + QChar(u'ｱ' + i) + U(u",相,,,,,,,,,,,,,,,,,,\r\n");
  const QByteArray listName = QFile::encodeName(path("BackUpDB/Sample1.csv"));
  for (const QByteArray& number :
       {QByteArray("99999999999"), QByteArray("-4"), QByteArray("x"), QByteArray(400, '9')}) {
    SCOPED_TRACE(number.left(20).toStdString());
    writeFile("ProgDB/MemberNumbers.txt", number + '\t' + listName + "\r\n");
    TavimoMainFrm& entry = startOn(file);
    ASSERT_EQ(msg().asked().size(), 1u);
    const QString said = msg().asked()[0].prompt;
    EXPECT_TRUE(said.contains(
        U(u"会員番号の記録 ") + QDir::toNativeSeparators(path("ProgDB/MemberNumbers.txt")) +
        U(u" の、このファイルの行が壊れています（1 行目「") + QString::fromLatin1(number.left(20))))
        << said.toStdString();
    EXPECT_TRUE(said.contains(path("BackUpDB/Sample1.csv"))) << said.toStdString();
    EXPECT_EQ(entry.InputNumLbl->caption(), "15");
    msg().clear();
    EXPECT_EQ(registerNewMember(), "15");
    EXPECT_TRUE(msg().asked().empty());
    ASSERT_TRUE(list().SaveMemberData(path("BackUpDB/Sample1.csv")));
    EXPECT_EQ(readFile("ProgDB/MemberNumbers.txt"), "15\t" + listName + '\n');
    leave();
    msg().clear();
  }
}

}  // namespace
