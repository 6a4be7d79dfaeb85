// Saving under a name chosen in the save dialog: another member file that
// exists is replaced only after a question naming it and its members (No the
// default, No leaves it byte for byte), and a member file's name ends in ".csv"
// however it was typed, so that the file dialogs list it again.
#include <functional>

#include "listmodel/MemberFile.h"
#include "support/EntryAndListFixture.h"

namespace other_file_saves {

const QString kMember = U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1");
const QString kOtherQuestion = U(u"次の会員ファイルはすでにあります（会員 200 人）。\n");

QByteArray members(int count) {
  QString text;
  for (int i = 1; i <= count; ++i)
    text += QString("%1,ｶﾜﾉ ｼﾞﾛｳ%1,川野　次郎,大阪府,,,530,0001,,,,,,,,,,,,,1\r\n").arg(i);
  return cp932::encode(text);
}

class OtherFileSaves : public EntryAndListFixture {
 protected:
  OtherFileSaves() : EntryAndListFixture(kMember + "\r\n") {}

  struct SaveCommand {
    const char* name;
    std::function<void()> click;
  };
  const SaveCommand commands[2] = {
      {"the list's save command", [this] { list->SaveDataCmd_Click(); }},
      {"the entry window's save command", [this] { entry->SaveDataCmd_Click(); }}};

  // The questions asked that start with `start`.
  std::vector<forms::MsgBoxRequest> askedStarting(const QString& start) {
    std::vector<forms::MsgBoxRequest> found;
    for (const auto& request : msg().asked())
      if (request.prompt.startsWith(start)) found.push_back(request);
    return found;
  }
};

TEST_F(OtherFileSaves, AnotherMemberFileIsReplacedOnlyAfterAYes) {
  const QByteArray other = members(200);
  for (const SaveCommand& command : commands) {
    for (const int answer : {int(forms::vbNo), 0, int(forms::vbYes)}) {
      SCOPED_TRACE(std::string(command.name) + (answer == forms::vbYes ? ", yes"
                                                : answer               ? ", no"
                                                                       : ", default"));
      writeFile("BackUpDB/B.csv", other);
      TavimoBas.CurrentFileName = path("BackUpDB/Sample1.csv");
      list->LoadMemberData();
      msg().clear();
      if (answer) msg().answer(answer);
      files().choose(path("BackUpDB/B.csv"));
      command.click();

      const auto asked = askedStarting(kOtherQuestion + path("BackUpDB/B.csv"));
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_TRUE(asked[0].buttons & forms::vbDefaultButton2);
      EXPECT_TRUE(asked[0].prompt.contains(U(u"この一覧（会員 1 人）"))) << asked[0].prompt.toStdString();
      if (answer == forms::vbYes) {
        EXPECT_EQ(readFile("BackUpDB/B.csv"), list->memberFileBytes());
        EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/B.csv"));
      } else {
        EXPECT_EQ(readFile("BackUpDB/B.csv"), other);
        EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/Sample1.csv"));
      }
    }
  }
}

// The list's own file, a new name, and a file that is no member file (which
// has its own question) get no question of another member file.
TEST_F(OtherFileSaves, OwnFileAndNewFileAskNothing) {
  files().choose(path("BackUpDB/Sample1.csv"));
  list->SaveDataCmd_Click();
  files().choose(path("BackUpDB/New.csv"));
  list->SaveDataCmd_Click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(readFile("BackUpDB/New.csv"), list->memberFileBytes());
  // Now the list's own file; then an empty file, which has nothing to lose.
  files().choose(path("BackUpDB/New.csv"));
  list->SaveDataCmd_Click();
  writeFile("BackUpDB/Empty.csv", QByteArray());
  files().choose(path("BackUpDB/Empty.csv"));
  list->SaveDataCmd_Click();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(readFile("BackUpDB/Empty.csv"), list->memberFileBytes());
  writeFile("BackUpDB/binary.dat", QByteArray(64, '\0'));
  files().choose(path("BackUpDB/binary.dat"));
  msg().answer(forms::vbNo);
  list->SaveDataCmd_Click();
  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_TRUE(msg().asked()[0].prompt.startsWith(U(u"次のファイルは会員ファイルの形ではありません。")));
}

// A name typed without ".csv", or with a full-width ending from an input
// method, is saved with ".csv"; ".txt" is kept. The question of another member
// file sees the name with its ending.
TEST_F(OtherFileSaves, SavedNamesEndInCsv) {
  const struct {
    const char16_t* typed;
    const char16_t* saved;
  } names[] = {
      {u"テニス部", u"テニス部.csv"}, {u"テニス部．ｃｓｖ", u"テニス部.csv"},
      {u"名簿．ＣＳＶ", u"名簿.csv"}, {u"会員.2026", u"会員.2026.csv"},
      {u"会員.", u"会員.csv"},        {u"名簿.CSV", u"名簿.CSV"},
      {u"名簿.txt", u"名簿.txt"},
  };
  for (const auto& n : names) {
    const QString typed = path("BackUpDB/" + QString::fromUtf16(n.typed));
    const QString saved = path("BackUpDB/" + QString::fromUtf16(n.saved));
    SCOPED_TRACE(saved.toStdString());
    EXPECT_EQ(memberfile::memberFilePath(typed), saved);
    files().choose(typed);
    list->SaveDataCmd_Click();
    EXPECT_EQ(readFile("BackUpDB/" + QString::fromUtf16(n.saved)), list->memberFileBytes());
    EXPECT_EQ(TavimoBas.CurrentFileName, saved);
  }
  EXPECT_FALSE(QFile::exists(path("BackUpDB/テニス部")));

  writeFile("BackUpDB/B.csv", members(200));
  files().choose(path("BackUpDB/B"));
  list->SaveDataCmd_Click();
  ASSERT_EQ(askedStarting(kOtherQuestion + path("BackUpDB/B.csv")).size(), 1u);
  EXPECT_EQ(readFile("BackUpDB/B.csv"), members(200));

  // The file command reads a new name's file as the save would name it.
  files().choose(path("BackUpDB/テニス部"));
  entry->SettingCmd_Click();
  EXPECT_EQ(TavimoBas.CurrentFileName, path("BackUpDB/テニス部.csv"));
  EXPECT_EQ(list->MemberGrid->textMatrix(1, 2), U(u"青木　健"));
}

}  // namespace other_file_saves
