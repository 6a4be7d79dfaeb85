// A member registered on the entry window lands in the list's grid and in the
// saved member file; the duplicate check asks before a second registration.
#include "entryform/TavimoMainFrm.h"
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
};

TEST_F(Registration, FromTheEntryWindowIntoTheGridAndTheFile) {
  writeText("BackUpDB/Sample1.csv",
            U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1\r\n"));
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  forms::DoEvents();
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
  EXPECT_EQ(msg().asked()[0].prompt, U(u"同じフリガナ名,漢字名,電話番号があります。登録しますか？"));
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
  forms::DoEvents();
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

}  // namespace
