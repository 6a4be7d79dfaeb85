// The member file the list read or last wrote, changed on the disk by another
// program while the list is open (replaced by another list, a member added to
// it, its bytes rewritten at the same size), is never written over without the
// user's yes, whichever way the save comes; and a list just saved is unchanged:
// choosing another file right after a save asks nothing.
#include <functional>

#include "support/EntryAndListFixture.h"

namespace changed_file_saves {

const QString kMember = U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1");
const QString kChangedQuestion =
    U(u"次のファイルは、この一覧を読み込んだ後、または最後に保存した後に、"
      u"ほかのプログラムによって書き換えられています。\n");
const QString kSaveQuestion = U(u"変更を保存しますか？");

class ChangedFileSaves : public EntryAndListFixture {
 protected:
  ChangedFileSaves() : EntryAndListFixture(kMember + "\r\n") {}

  QString sample() const { return TavimoBas.progFile("\\BackUpDB\\Sample1.csv"); }

  void registerMember(int n) {
    entry->FuriganaNameTxt->setText(U(u"イトウ　ミホ") + QString::number(n));
    // A name of its own, so that no duplicate question comes.
    const QString kanji = U(u"春夏秋冬東西南北松竹梅桜菊山川海空雲雨雪風花鳥月星光");
    entry->KanjiNameTxt->setText(U(u"伊藤　") + kanji[n % kanji.size()]);
    entry->NewMemberCmd_Click();
  }

  // The save commands of both windows; each asks the file dialog where to save.
  struct SaveCommand {
    const char* name;
    std::function<void()> click;
  };
  const SaveCommand listSave{"the list's save command", [this] { list->SaveDataCmd_Click(); }};
  const SaveCommand entrySave{"the entry window's save command", [this] { entry->SaveDataCmd_Click(); }};

  bool asked(const QString& start) {
    for (const auto& request : msg().asked())
      if (request.prompt.startsWith(start)) return true;
    return false;
  }
};

QByteArray members(int count) {
  QString text;
  for (int i = 1; i <= count; ++i)
    text += QString("%1,ｶﾜﾉ ｼﾞﾛｳ%1,川野　次郎,大阪府,,,530,0001,,,,,,,,,,,,,1\r\n").arg(i);
  return cp932::encode(text);
}

struct Change {
  const char* what;
  std::function<QByteArray(const QByteArray&)> change;
};

const Change kChanges[] = {
    {"replaced by a list of 200 members", [](const QByteArray&) { return members(200); }},
    {"a member appended",
     [](const QByteArray& before) {
       return before + cp932::encode(U(u"2,ｳｴﾉ ﾊﾅｺ,上野　花子,京都府,,,600,0001,,,,,,,,,,,,,1\r\n"));
     }},
    {"rewritten at the same size",
     [](const QByteArray& before) {
       QByteArray after = before;
       after.replace(cp932::encode(U(u"青木")), cp932::encode(U(u"青山")));
       return after;
     }},
};

struct SavePath {
  const char* name;
  // Starts the save, with the answers it needs before the question of the
  // overwrite; `yes` answers that question.
  std::function<void(forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog, bool yes)> save;
};

TEST_F(ChangedFileSaves, EverySavePathAsksFirstAndNoLeavesTheFileUntouched) {
  // A save command's save: the file dialog chooses the list's own file.
  const auto byCommand = [this](const SaveCommand& command) {
    return SavePath{command.name,
                    [this, command](forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog, bool yes) {
                      dialog.choose(sample());
                      box.answer(yes ? forms::vbYes : forms::vbNo);
                      command.click();
                      EXPECT_EQ(TavimoBas.ChangeDataFlag, yes ? kFalse : kTrue);
                    }};
  };
  const SavePath paths[] = {
      byCommand(listSave),
      byCommand(entrySave),
      {"the exit's save",
       [this](forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog, bool yes) {
         box.answer(forms::vbYes);  // save the changes
         box.answer(yes ? forms::vbYes : forms::vbNo);
         int cancel = 0;
         entry->Form_QueryUnload(cancel, 0);
         EXPECT_EQ(cancel, yes ? 0 : 1) << "an exit whose save did not happen keeps the program open";
       }},
      {"the save before another member file is chosen",
       [this](forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog, bool yes) {
         box.answer(forms::vbYes);  // save the changes
         box.answer(yes ? forms::vbYes : forms::vbNo);
         dialog.cancel();
         entry->SettingCmd_Click();
         // Not saved, the list is still changed: the next command asks again.
         EXPECT_EQ(TavimoBas.ChangeDataFlag, yes ? kFalse : kTrue);
       }},
  };
  const QByteArray asSaved = readFile("BackUpDB/Sample1.csv");
  int n = 0;
  for (const Change& change : kChanges) {
    for (const SavePath& way : paths) {
      for (const bool yes : {false, true}) {
        // A yes to the exit ends the program: it is tried last, below.
        if (yes && std::string(way.name) == "the exit's save") continue;
        SCOPED_TRACE(std::string(change.what) + " by " + way.name + (yes ? ", yes" : ", no"));
        writeFile("BackUpDB/Sample1.csv", asSaved);
        TavimoBas.CurrentFileName = sample();
        list->LoadMemberData();
        registerMember(++n);
        ASSERT_EQ(TavimoBas.ChangeDataFlag, kTrue);
        const QByteArray changed = change.change(asSaved);
        ASSERT_NE(changed, asSaved);
        writeFile("BackUpDB/Sample1.csv", changed);
        // Answers of their own, so that one not taken by a case is not left to the next.
        forms::ScriptedMsgBox box;
        forms::ScriptedFileDialog dialog;
        way.save(box, dialog, yes);

        // One question, naming the file, with No as the default.
        int questions = 0;
        for (const auto& request : box.asked()) {
          if (!request.prompt.startsWith(kChangedQuestion + sample())) continue;
          ++questions;
          EXPECT_TRUE(request.buttons & forms::vbDefaultButton2);
          EXPECT_TRUE(request.prompt.contains(U(u"上書きしますか？")));
        }
        EXPECT_EQ(questions, 1);
        if (yes)
          EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), list->memberFileBytes());
        else
          EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), changed);
        EXPECT_EQ(ended, 0);
        TavimoBas.ChangeDataFlag = kFalse;
      }
    }
  }
  SCOPED_TRACE("the exit's save, yes");
  writeFile("BackUpDB/Sample1.csv", asSaved);
  list->LoadMemberData();
  registerMember(++n);
  writeFile("BackUpDB/Sample1.csv", members(200));
  msg().clear();
  const QByteArray list_ = list->memberFileBytes();
  paths[2].save(msg(), files(), true);
  EXPECT_TRUE(asked(kChangedQuestion + sample()));
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), list_);
  EXPECT_EQ(ended, 1);
}

// The file as the list wrote it is the one it knows: the next save, and a save
// over a file that holds what the list would write, ask nothing; nor does a save
// over a file that another program removed.
TEST_F(ChangedFileSaves, TheListsOwnWritesAskNothing) {
  registerMember(1);
  ASSERT_TRUE(list->SaveMemberData(sample()));
  registerMember(2);
  ASSERT_TRUE(list->SaveMemberData(sample()));
  writeFile("BackUpDB/Sample1.csv", list->memberFileBytes());
  ASSERT_TRUE(list->SaveMemberData(sample()));
  ASSERT_TRUE(QFile::remove(sample()));
  ASSERT_TRUE(list->SaveMemberData(sample()));
  EXPECT_TRUE(msg().asked().empty()) << (msg().asked().empty() ? std::string()
                                                               : msg().asked()[0].prompt.toStdString());
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), list->memberFileBytes());
}

// Another program's rewrite that holds what the list knows loses nothing and
// asks nothing: the file rewritten with the bytes the list last wrote (its time
// of change moved on), or with exactly the bytes this save writes (the list's
// own members, saved by another copy of this list).
TEST_F(ChangedFileSaves, ARewriteWithTheListsOwnBytesAsksNothing) {
  registerMember(1);
  ASSERT_TRUE(list->SaveMemberData(sample()));
  const QByteArray saved = readFile("BackUpDB/Sample1.csv");
  registerMember(2);
  writeFile("BackUpDB/Sample1.csv", saved);
  QFile file(sample());
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
  file.close();
  ASSERT_TRUE(list->SaveMemberData(sample()));
  registerMember(3);
  const QByteArray own = list->memberFileBytes();
  writeFile("BackUpDB/Sample1.csv", own);
  ASSERT_TRUE(list->SaveMemberData(sample()));
  EXPECT_TRUE(msg().asked().empty()) << (msg().asked().empty() ? std::string()
                                                               : msg().asked()[0].prompt.toStdString());
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), own);
  // One byte more is another program's change.
  registerMember(4);
  writeFile("BackUpDB/Sample1.csv", own + "\r\n");
  msg().answer(forms::vbNo);
  EXPECT_FALSE(list->SaveMemberData(sample()));
  EXPECT_TRUE(asked(kChangedQuestion + sample()));
}

// Whether the list changed since it was read or saved is known without reading
// its members: titles and row numbers are no change, a member's text is, and
// a load or a save of the list makes it unchanged.
TEST_F(ChangedFileSaves, TheListKnowsWhetherItChangedSinceReadOrSaved) {
  EXPECT_FALSE(list->listChangedSinceSaved());
  list->SetGridHeader();
  list->MemberGrid->setTextMatrix(1, 0, "1");
  list->MemberGrid->setTextMatrix(1, 2, list->MemberGrid->textMatrix(1, 2));
  EXPECT_FALSE(list->listChangedSinceSaved());
  list->MemberGrid->setTextMatrix(1, 2, U(u"青山　健"));
  EXPECT_TRUE(list->listChangedSinceSaved());
  // Changed back, the list writes its file as it was read.
  list->MemberGrid->setTextMatrix(1, 2, U(u"青木　健"));
  EXPECT_FALSE(list->listChangedSinceSaved());
  list->MemberGrid->setTextMatrix(1, 2, U(u"青山　健"));
  EXPECT_TRUE(list->listChangedSinceSaved());
  ASSERT_TRUE(list->SaveMemberData(path("BackUpDB/copy.csv")));
  EXPECT_FALSE(list->listChangedSinceSaved());
  registerMember(1);
  EXPECT_TRUE(list->listChangedSinceSaved());
  list->LoadMemberData();
  EXPECT_FALSE(list->listChangedSinceSaved());
  // A save that did not happen leaves the list changed.
  registerMember(2);
  writeFile("BackUpDB/Sample1.csv", members(3));
  msg().answer(forms::vbNo);
  EXPECT_FALSE(list->SaveMemberData(sample()));
  EXPECT_TRUE(list->listChangedSinceSaved());
}

// A list just saved is unchanged: the file command and the exit that follow a
// save ask nothing about saving it.
TEST_F(ChangedFileSaves, NoSaveQuestionRightAfterASave) {
  int n = 0;
  for (const SaveCommand* command : {&listSave, &entrySave}) {
    SCOPED_TRACE(command->name);
    registerMember(++n);
    files().choose(sample());
    command->click();
    ASSERT_EQ(readFile("BackUpDB/Sample1.csv"), list->memberFileBytes());
    msg().clear();
    files().cancel();
    entry->SettingCmd_Click();
    EXPECT_FALSE(asked(kSaveQuestion));
  }
  registerMember(++n);
  files().choose(sample());
  entry->SaveDataCmd_Click();
  msg().clear();
  int cancel = 0;
  entry->Form_QueryUnload(cancel, 0);
  EXPECT_FALSE(asked(kSaveQuestion));
  EXPECT_EQ(ended, 1);
}

}  // namespace changed_file_saves
