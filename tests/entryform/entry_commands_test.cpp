// The entry window's member commands through its buttons: register, modify,
// clear, change the member file, save, and leave with or without saving.
#include "support/EntryFixture.h"

#include "core/Settings.h"
#include "support/FileSizeLimit.h"

#include <functional>

#include "platform/forms/Timer.h"

namespace {

class EntryCommands : public EntryFixture {
 protected:
  // A member file of the given lines, made the current one before start-up.
  TavimoMainFrm& openWithMembers(const QString& lines) {
    writeText("BackUpDB/list.csv", lines);
    TavimoBas.CurrentFileName = path("BackUpDB/list.csv");
    // what the settings file would hand over
    writeSettingsFile();
    return openEntry();
  }
  void writeSettingsFile() {
    TavimoBas.ProgPath = QDir::currentPath();
    SaveSettings();
  }
  ShowListFrm& list() { return forms::window<ShowListFrm>(); }
  QString cell(int r, int c) { return list().MemberGrid->textMatrix(r, c); }
  void typeMember(TavimoMainFrm& w, const QString& reading, const QString& name) {
    w.FuriganaNameTxt->setText(reading);
    w.KanjiNameTxt->setText(name);
  }
};

const QString kTanaka = QString::fromUtf16(
    u"1,ﾀﾅｶ ﾊﾅｺ,田中花子,東京都千代田区,一丁目,,100,0001,2020,4,1,03-1111-2222,,,,3,2,1980,5,6,2\r\n");

TEST_F(EntryCommands, RegisterAddsTheMemberAndClearsTheScreen) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  ASSERT_EQ(TavimoBas.InputNum.toInt16(), 2);
  typeMember(w, QString::fromUtf16(u"ヤマダ　タロウ"), QString::fromUtf16(u"山田太郎"));
  w.Address1Txt->setText(QString::fromUtf16(u"大阪府"));
  w.BarthYearTxt->setText(u"1990"_qs);
  w.NewMemberCmd->click();

  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(cell(2, 1), QString::fromUtf16(u"ヤマダ　タロウ"));
  EXPECT_EQ(cell(2, 2), QString::fromUtf16(u"山田太郎"));
  EXPECT_EQ(cell(2, 4), QString::fromUtf16(u"大阪府"));
  EXPECT_EQ(cell(2, 14), u"1");  // mail wanted
  EXPECT_EQ(cell(2, 15), u"");   // no decade
  EXPECT_EQ(cell(2, 16), u"");   // and no half of one: shown empty, as the entry window shows it
  EXPECT_EQ(cell(2, 17), u"1990");
  EXPECT_EQ(TavimoBas.InputNum.toInt16(), 3);
  EXPECT_EQ(w.InputNumLbl->caption(), u"3");
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  for (auto* box : w.entryBoxes()) EXPECT_TRUE(box->text().isEmpty());
  for (int i = 0; i <= 21; ++i) EXPECT_TRUE(TavimoBas.MemberData[i].isEmpty()) << i;
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldReading);
}

// Fault: a member registered without a telephone was stored with the area code
// the address look-up had filled ("03-"), which then matched every other such
// member. The box still shows it while the user types; the member has none.
TEST_F(EntryCommands, ATelephoneLeftAtItsAreaCodeIsStoredEmpty) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ　タロウ"), QString::fromUtf16(u"山田太郎"));
  w.HomeTelNumTxt->setText(u"011-"_qs);
  w.JobTelNumTxt->setText(u"0136-"_qs);
  w.FAXNumTxt->setText(u"03-5555"_qs);
  w.NewMemberCmd->click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(cell(2, 11), QString());
  EXPECT_EQ(cell(2, 12), QString());
  EXPECT_EQ(cell(2, 13), u"03-5555");
}

TEST_F(EntryCommands, RegisterNeedsReadingAndName) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString());
  w.NewMemberCmd->click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, QString::fromUtf16(u"名前データが不十分です！"));
  EXPECT_EQ(msg().asked()[0].title, u"Tavimo");
  EXPECT_EQ(TavimoBas.InputNum.toInt16(), 2);
  EXPECT_TRUE(cell(2, 1).isEmpty());
  EXPECT_EQ(w.FuriganaNameTxt->text(), QString::fromUtf16(u"ヤマダ"));
}

TEST_F(EntryCommands, DuplicatesAreNamedInTheQuestion) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  // the same name alone; Cancel registers nothing
  typeMember(w, QString::fromUtf16(u"ヤマダ　ハナコ"), QString::fromUtf16(u"田中花子"));
  msg().answer(forms::vbCancel);
  w.NewMemberCmd->click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, QString::fromUtf16(u"同じ漢字名があります。登録しますか？"));
  EXPECT_EQ(msg().asked()[0].title, QString::fromUtf16(u"一覧データ"));
  EXPECT_EQ(msg().asked()[0].buttons & 7, forms::vbOKCancel);
  EXPECT_EQ(TavimoBas.InputNum.toInt16(), 2);
  EXPECT_EQ(w.KanjiNameTxt->text(), QString::fromUtf16(u"田中花子"));
  // reading and telephone; OK registers like any other
  typeMember(w, QString::fromUtf16(u"タナカ　ハナコ"), QString::fromUtf16(u"田中華子"));
  w.HomeTelNumTxt->setText(u"03-1111-2222"_qs);
  msg().answer(forms::vbOK);
  w.NewMemberCmd->click();
  ASSERT_EQ(msg().asked().size(), 2u);
  EXPECT_EQ(msg().asked()[1].prompt,
            QString::fromUtf16(u"同じフリガナ名、電話番号があります。登録しますか？"));
  EXPECT_EQ(TavimoBas.InputNum.toInt16(), 3);
  EXPECT_EQ(cell(2, 2), QString::fromUtf16(u"田中華子"));
}

// What the list's row menu does to bring row 1 back for modification.
void bringBackRow(TavimoMainFrm& w, ShowListFrm& list, int row) {
  for (int k = 0; k <= 19; ++k) TavimoBas.MemberData[k] = list.MemberGrid->textMatrix(row, k + 1);
  TavimoBas.ModifyRowNum = int16_t(row);
  w.SetDataToTextbox();
  TavimoBas.ModifyDataMode = kTrue;
  w.NewMemberCmd->setEnabled(false);
  w.ResetDataItemCmd->setEnabled(true);
}

TEST_F(EntryCommands, ModifyWritesTheMemberBackToItsRow) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  // without a row brought back the button does nothing
  w.KanjiNameTxt->setText(QString::fromUtf16(u"別人"));
  w.ResetDataItemCmd->click();
  EXPECT_EQ(cell(1, 2), QString::fromUtf16(u"田中花子"));

  bringBackRow(w, list(), 1);
  EXPECT_EQ(w.KanjiNameTxt->text(), QString::fromUtf16(u"田中花子"));
  EXPECT_EQ(w.NoDMRbn->backColor(), 0xFF0080);  // flag 2: no mail
  EXPECT_EQ(w.GenerationCmb->text(), u"30");
  EXPECT_EQ(w.LateRbn->backColor(), 0xFF0080);
  EXPECT_EQ(w.FastRbn->backColor(), 0xF8DEE7);
  EXPECT_EQ(w.BarthMonthTxt->text(), u"5");

  w.KanjiNameTxt->setText(QString::fromUtf16(u"田中華子"));
  w.ResetDataItemCmd->click();
  EXPECT_EQ(cell(1, 2), QString::fromUtf16(u"田中華子"));
  EXPECT_EQ(cell(1, 14), u"2");  // kept without touching the label
  EXPECT_EQ(cell(1, 15), u"3");
  EXPECT_EQ(cell(1, 16), u"2");
  EXPECT_EQ(TavimoBas.ModifyDataMode, kFalse);
  EXPECT_FALSE(w.ResetDataItemCmd->isEnabled());
  EXPECT_TRUE(w.NewMemberCmd->isEnabled());
  EXPECT_TRUE(list().isVisible());
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  EXPECT_TRUE(w.KanjiNameTxt->text().isEmpty());
}

// Fault: 修正 wrote a member back with a date that cannot be (a stored month
// 13) as it stood. It is refused, naming the box; mended, it is written.
TEST_F(EntryCommands, ModifyRefusesADateThatCannotBe) {
  TavimoMainFrm& w = openWithMembers(QString(kTanaka).replace(u"1980,5,6"_qs, u"1980,13,6"_qs));
  bringBackRow(w, list(), 1);
  ASSERT_EQ(w.BarthMonthTxt->text(), u"13");
  w.ResetDataItemCmd->click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt,
            QString::fromUtf16(u"入力値を確認して下さい！！\n生年月日の月：月は1から12までです。"));
  EXPECT_EQ(TavimoBas.ModifyDataMode, kTrue);  // still being modified
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldBirthMonth);
  EXPECT_EQ(w.KanjiNameTxt->text(), QString::fromUtf16(u"田中花子"));
  w.BarthMonthTxt->setText(u"12"_qs);
  w.ResetDataItemCmd->click();
  EXPECT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(cell(1, 18), u"12");
  EXPECT_EQ(TavimoBas.ModifyDataMode, kFalse);
}

// A half is lit only beside a decade: the 1 a member without one keeps is what
// every new member starts with (fault: 1行修正 lit 前半 for it).
TEST_F(EntryCommands, BringingBackReadsTheChoicesLeniently) {
  TavimoMainFrm& w = openEntry();
  const struct {
    const char* dm;
    const char* decade;
    const char* half;
    int dmSts, listIndex, halfSts, lit;
  } cases[] = {
      {"1", "0", "1", 1, 0, 1, 0},     {"2x", "3", "2", 2, 3, 2, 2}, {"", "", "", 0, 0, 0, 0},
      {"7", "2.5", "1.5", 0, 2, 2, 2}, {"1", "11", "0", 1, 2, 0, 0},  // 11 is refused: the choice stays
      {"1", "4", "1", 1, 4, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dm << "/" << c.decade << "/" << c.half);
    TavimoBas.MemberData[13] = QString::fromUtf8(c.dm);
    TavimoBas.MemberData[14] = QString::fromUtf8(c.decade);
    TavimoBas.MemberData[15] = QString::fromUtf8(c.half);
    w.SetDataToTextbox();
    EXPECT_EQ(TavimoBas.DMYesNoSts.toInt16(), c.dmSts);
    EXPECT_EQ(w.NoDMRbn->backColor(), c.dmSts == 2 ? 0xFF0080 : 0xF8DEE7);
    EXPECT_EQ(w.GenerationCmb->listIndex(), c.listIndex);
    EXPECT_EQ(TavimoBas.FastLateSts, c.halfSts);
    EXPECT_EQ(w.FastRbn->backColor(), c.lit == 1 ? 0xFF0080 : 0xF8DEE7);
    EXPECT_EQ(w.LateRbn->backColor(), c.lit == 2 ? 0xFF0080 : 0xF8DEE7);
  }
}

TEST_F(EntryCommands, ClearPutsTheChoicesBack) {
  TavimoMainFrm& w = openEntry();
  TavimoBas.MemberData[13] = u"2"_qs;
  TavimoBas.MemberData[14] = u"4"_qs;
  TavimoBas.MemberData[15] = u"2"_qs;
  TavimoBas.MemberData[19] = u"x"_qs;
  TavimoBas.MemberData[21] = u"y"_qs;
  w.SetDataToTextbox();
  w.MailAddressTxt->setText(u"a@b"_qs);
  w.CancelCmd->click();
  EXPECT_TRUE(w.MailAddressTxt->text().isEmpty());
  EXPECT_EQ(TavimoBas.DMYesNoSts.toInt16(), 1);
  EXPECT_EQ(TavimoBas.FastLateSts, 1);
  EXPECT_EQ(w.GenerationCmb->listIndex(), 0);
  EXPECT_EQ(w.NoDMRbn->backColor(), 0xF8DEE7);
  EXPECT_EQ(w.LateRbn->backColor(), 0xF8DEE7);
  EXPECT_TRUE(TavimoBas.MemberData[19].isEmpty());
  EXPECT_TRUE(TavimoBas.MemberData[21].isEmpty());
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldReading);
  EXPECT_EQ(w.FuriganaNameTxt->backColor(), 0x97FFFF);
}

// ---- the member file ---------------------------------------------------------

TEST_F(EntryCommands, FileCommandWithAnUnchangedListAsksNothing) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  files().cancel();
  w.SettingCmd->click();
  EXPECT_TRUE(msg().asked().empty());
  ASSERT_EQ(files().asked().size(), 1u);
  const forms::FileDialogRequest& r = files().asked()[0];
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.initDir, path("BackUpDB") + "/");
  EXPECT_EQ(r.fileName, u"list.csv");
  EXPECT_EQ(r.filterIndex, 2);
  EXPECT_EQ(r.filterPatterns, QStringList({"*.*", "*.csv", "*.txt"}));
  // cancelling the dialog changes nothing
  EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/list.csv"));
}

TEST_F(EntryCommands, FileCommandCancelOfTheQuestionEndsIt) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  msg().answer(forms::vbCancel);
  w.SettingCmd->click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, QString::fromUtf16(u"変更を保存しますか？"));
  EXPECT_TRUE(files().asked().empty());
  EXPECT_EQ(cell(2, 2), QString::fromUtf16(u"山田"));
  // No goes on to the dialog without saving
  msg().answer(forms::vbNo);
  files().cancel();
  w.SettingCmd->click();
  EXPECT_EQ(files().asked().size(), 1u);
  EXPECT_EQ(readFile("BackUpDB/list.csv"), cp932::encode(kTanaka));
}

TEST_F(EntryCommands, LoadingAnotherFileEndsModifyModeAndForgetsTheOldListsEdits) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  writeText("BackUpDB/other.csv",
            QString::fromUtf16(u"1,ｻﾄｳ,佐藤,,,,,,,,,,,,,,,,,,1\r\n2,ｽｽﾞｷ,鈴木,,,,,,,,,,,,,,,,,,1\r\n"));
  bringBackRow(w, list(), 1);
  TavimoBas.ListUndoText[0] = Variant(u"old"_qs);
  TavimoBas.ListUndoRow[0] = Variant(int16_t(1));
  TavimoBas.DeletedRowNo[0] = 1;
  TavimoBas.DeletedRowText[0][2] = u"old"_qs;
  list().DeletedRowCount = 1;

  files().choose(path("BackUpDB/other.csv"));
  w.SettingCmd->click();

  EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/other.csv"));
  EXPECT_EQ(w.BlanchShopCordLbl->caption(), QString::fromUtf16(u"現在のﾌｧｲﾙ：") + path("BackUpDB/other.csv"));
  EXPECT_EQ(cell(2, 2), QString::fromUtf16(u"鈴木"));
  EXPECT_EQ(w.InputNumLbl->caption(), u"3");
  EXPECT_FALSE(w.DataLoadStatutsLbl->isVisibleTo(&w));
  EXPECT_EQ(TavimoBas.ModifyDataMode, kFalse);
  EXPECT_FALSE(w.ResetDataItemCmd->isEnabled());
  EXPECT_TRUE(w.NewMemberCmd->isEnabled());
  EXPECT_EQ(TavimoBas.ListUndoText[0].toString(), kEmptySlot);
  EXPECT_EQ(TavimoBas.ListUndoPtr.toInt16(), 0);
  EXPECT_EQ(list().DeletedRowCount, 0);
  EXPECT_TRUE(TavimoBas.DeletedRowText[0][2].isEmpty());
  // the modify button can no longer write the old member into the new list
  w.ResetDataItemCmd->click();
  EXPECT_EQ(cell(1, 2), QString::fromUtf16(u"佐藤"));
  // and the new list is unchanged: leaving asks nothing
  w.EndProgramCmd->click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(ended, 1);
}

// ---- leaving -----------------------------------------------------------------

TEST_F(EntryCommands, YesWritesTheMemberFileAndTheSettings) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  msg().answer(forms::vbYes);
  w.EndProgramCmd->click();
  EXPECT_EQ(ended, 1);
  const QString saved = cp932::decode(readFile("BackUpDB/list.csv"));
  EXPECT_TRUE(saved.contains(QString::fromUtf16(u"山田"))) << saved.toStdString();
  const QByteArray settings = readFile("ProgDB/Setting3.sdb");
  ASSERT_GE(settings.size(), 34);
  EXPECT_EQ(settings.mid(30, 4), QByteArray("\x02\x00\x03\x00", 4));  // the counter
}

TEST_F(EntryCommands, NoWritesOnlyTheSettings) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  msg().answer(forms::vbNo);
  w.EndProgramCmd->click();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(readFile("BackUpDB/list.csv"), cp932::encode(kTanaka));
  EXPECT_FALSE(readFile("ProgDB/Setting3.sdb").isEmpty());
}

// The disk is full as the program ends (a file-size limit stands in for it):
// the settings file keeps the last run's settings, and the user reads so.
TEST_F(EntryCommands, SettingsThatCannotBeSavedAreNamedAtTheEnd) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  const QByteArray before = readFile("ProgDB/Setting3.sdb");
  TavimoBas.CurrentFileName = path("BackUpDB/") + QString(400, QChar('n')) + ".csv";
  {
    FileSizeLimit limit(before.size() + 10);
    w.EndProgramCmd->click();
  }
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, QString::fromUtf16(u"設定ファイルを保存できませんでした。\n") +
                                         settingsFilePath() +
                                         QString::fromUtf16(u"\nファイルの大きさが上限を超えます。"));
  EXPECT_EQ(msg().asked()[0].title, u"Tavimo");
  EXPECT_EQ(readFile("ProgDB/Setting3.sdb"), before);
}

TEST_F(EntryCommands, AnyChangeOfTheListAsksBeforeLeaving) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  // a cell changed in the list, no flag set
  list().MemberGrid->setTextMatrix(1, 7, u"a@example.jp"_qs);
  ASSERT_EQ(TavimoBas.ChangeDataFlag, kFalse);
  msg().answer(forms::vbCancel);
  EXPECT_FALSE(w.unload());
  EXPECT_EQ(msg().asked().size(), 1u);
  // put back as it was: nothing to ask
  list().MemberGrid->setTextMatrix(1, 7, QString());
  EXPECT_TRUE(w.unload());
  EXPECT_EQ(msg().asked().size(), 1u);
}

TEST_F(EntryCommands, ASaveThatFailsKeepsTheProgramOpen) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  // the member file's folder is gone
  TavimoBas.CurrentFileName = path("gone/list.csv");
  msg().answer(forms::vbYes);
  EXPECT_FALSE(w.unload());
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(forms::isWindowLoaded<ShowListFrm>());
  EXPECT_GE(msg().asked().size(), 2u);  // the question and the list window's report
}

TEST_F(EntryCommands, SavedThroughTheListNothingIsAskedAtTheEnd) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  files().choose(path("BackUpDB/list.csv"));
  msg().answer(forms::vbYes);  // should the save dialog ask to replace
  w.SaveDataCmd->click();
  const size_t asked = msg().asked().size();
  EXPECT_TRUE(cp932::decode(readFile("BackUpDB/list.csv")).contains(QString::fromUtf16(u"山田")));
  w.EndProgramCmd->click();
  EXPECT_EQ(msg().asked().size(), asked);
  EXPECT_EQ(ended, 1);
}

// ---- commands that arrive while another command waits ------------------------

// A timer that runs `command` once, `ms` into the next wait: the way the close
// box, a timer or a click held back reaches a window while a command waits.
class DuringTheWait {
 public:
  DuringTheWait(int ms, std::function<void()> command) : command_(std::move(command)) {
    QObject::connect(&timer_, &forms::Timer::Tick, [this] {
      timer_.setEnabled(false);
      ++runs;
      command_();
    });
    timer_.setInterval(ms);
  }
  int runs = 0;

 private:
  forms::Timer timer_;
  std::function<void()> command_;
};

const QString kTwoMembers =
    QString::fromUtf16(u"1,ｻﾄｳ,佐藤,,,,,,,,,,,,,,,,,,1\r\n2,ｽｽﾞｷ,鈴木,,,,,,,,,,,,,,,,,,1\r\n");

// File command: while "データ設定中！" shows, the exit (with its "Yes" to saving)
// and the save button are refused; the chosen file keeps its members, is read
// in and is the current file only together with them.
TEST_F(EntryCommands, TheFileCommandsWaitRefusesExitAndSave) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  writeText("BackUpDB/other.csv", kTwoMembers);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  msg().answer(forms::vbNo);  // the file command's question: the old list is not saved
  files().choose(path("BackUpDB/other.csv"));
  // what a refused command would have been answered
  msg().answer(forms::vbYes);
  files().choose(path("BackUpDB/other.csv"));
  DuringTheWait exitAndSave(500, [&] {
    // the old list is on show, its file name with it
    EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/list.csv"));
    w.EndProgramCmd->click();
    w.SaveDataCmd->click();
    w.NewMemberCmd->click();
  });

  w.SettingCmd->click();

  EXPECT_EQ(exitAndSave.runs, 1);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(files().asked().size(), 1u);
  EXPECT_EQ(readFile("BackUpDB/other.csv"), cp932::encode(kTwoMembers));
  EXPECT_EQ(readFile("BackUpDB/list.csv"), cp932::encode(kTanaka));
  EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/other.csv"));
  EXPECT_EQ(cell(2, 2), QString::fromUtf16(u"鈴木"));
  EXPECT_TRUE(forms::isWindowLoaded<TavimoMainFrm>());
  EXPECT_TRUE(forms::isWindowLoaded<ShowListFrm>());
}

// A second exit during the exit's own wait after saving is refused: the
// program ends once, having saved once.
TEST_F(EntryCommands, ASecondExitDuringTheExitsWaitIsRefused) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  typeMember(w, QString::fromUtf16(u"ヤマダ"), QString::fromUtf16(u"山田"));
  w.NewMemberCmd->click();
  msg().answer(forms::vbYes);
  msg().answer(forms::vbYes);
  DuringTheWait secondExit(200, [&] {
    w.EndProgramCmd->click();
    w.close();  // the window's close box
  });
  w.EndProgramCmd->click();
  EXPECT_EQ(secondExit.runs, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(msg().asked().size(), 1u);
  EXPECT_TRUE(cp932::decode(readFile("BackUpDB/list.csv")).contains(QString::fromUtf16(u"山田")));
}

TEST_F(EntryCommands, ListButtonShowsTheListAndLeavesModifyMode) {
  TavimoMainFrm& w = openWithMembers(kTanaka);
  TavimoBas.ModifyDataMode = kTrue;
  w.ShowListCmd->click();
  EXPECT_EQ(TavimoBas.ModifyDataMode, kFalse);
  EXPECT_TRUE(list().isVisible());
}

}  // namespace
