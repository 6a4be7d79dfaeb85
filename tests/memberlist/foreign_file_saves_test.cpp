// A file that is not a member file, or that cannot be read, is never saved over
// without the user's yes, whichever way the save comes (the list's save command, the entry window's,
// the exit, a change of member file) and whatever list the grid holds: here the
// current file names a file the list was never read from, as it does while a
// newly chosen file is about to be read.
#include <functional>

#include "support/EntryAndListFixture.h"

namespace {

const QString kMember = U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1");
const QString kQuestion = U(u"次のファイルは会員ファイルの形ではありません。\n");
const QString kUnreadQuestion = U(u"次のファイルは読み込めなかったため、中身を確かめていません。\n");

class ForeignFileSaves : public EntryAndListFixture {
 protected:
  ForeignFileSaves() : EntryAndListFixture(kMember + "\r\n") {}
  // The list differs from its file (an address line typed on), so that the
  // exit and the file command ask to save it.
  void changeList() { list->storeCell(1, 6, list->MemberGrid->textMatrix(1, 6) + u'x'); }
};

// Bytes that are no text: every byte value, NULs among them.
QByteArray binaryBytes() {
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes.append(char((i * 37 + i / 256) & 0xFF));
  return bytes;
}

TEST_F(ForeignFileSaves, EverySavePathAsksFirstAndNoLeavesTheFileUntouched) {
  struct Foreign {
    const char* name;
    QByteArray bytes;
    const char16_t* reason;
    bool unreadable = false;  // no one may read it (mode 0200)
  };
  const QByteArray member = cp932::encode(kMember + "\r\n");
  const Foreign foreignFiles[] = {
      {"binary.dat", binaryBytes(), u"文字のファイルではありません。"},
      {"utf8.csv", (kMember + "\r\n").toUtf8(), u"UTF-8 の文字で書かれています。"},
      {"wide.csv", cp932::encode(kMember + QString(",x").repeated(20) + "\r\n"),
       u"会員ファイルの形に合わない行（21 項目を超える行、フリガナのない行、フリガナが 16 "
       u"文字を超える行）：1 行目"},
      {"damaged.csv", member + QByteArray("2,\0\0\r\n", 6) + member,
       u"文字でないバイト（NUL などの制御文字）を含む行（読み込んでいません）：2 行目"},
      {"cut.csv", member + member.left(20),
       u"途中で切れた最後の行（21 項目に足りません。読み込んでいません）：2 行目"},
      {"postal.csv", cp932::encode(U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,1O5,0001,,,,,,,,,,,,,1\r\n")),
       u"郵便番号が数字でない行（そのまま読み込みました）：1 行目"},
      {"unreadable.csv", member, u"ファイルの読み取りが許可されていません。", true},
  };
  struct SavePath {
    const char* name;
    // Starts the save with the answers it needs; the question of the overwrite
    // is answered No.
    std::function<void(const QString&, forms::ScriptedMsgBox&, forms::ScriptedFileDialog&)> save;
  };
  const SavePath paths[] = {
      {"the list's save command",
       [this](const QString& file, forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog) {
         dialog.choose(file);
         box.answer(forms::vbNo);
         list->SaveDataCmd_Click();
       }},
      {"the entry window's save command",
       [this](const QString& file, forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog) {
         dialog.choose(file);
         box.answer(forms::vbNo);
         entry->SaveDataCmd_Click();
       }},
      {"the exit's save",
       [this](const QString& file, forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog) {
         TavimoBas.CurrentFileName = file;
         changeList();
         box.answer(forms::vbYes);  // save the changes
         box.answer(forms::vbNo);
         int cancel = 0;
         entry->Form_QueryUnload(cancel, 0);
         EXPECT_EQ(cancel, 1) << "an exit whose save did not happen keeps the program open";
       }},
      {"the save before another member file is chosen",
       [this](const QString& file, forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog) {
         TavimoBas.CurrentFileName = file;
         changeList();
         box.answer(forms::vbYes);  // save the changes
         box.answer(forms::vbNo);
         dialog.choose(path("BackUpDB/Sample1.csv"));
         entry->SettingCmd_Click();
         EXPECT_EQ(TavimoBas.CurrentFileName, file) << "no other file is read when the save did not happen";
       }},
  };
  for (const Foreign& foreign : foreignFiles) {
    for (const SavePath& way : paths) {
      SCOPED_TRACE(std::string(foreign.name) + " by " + way.name);
      writeFile(foreign.name, foreign.bytes);
      const QString file = path(foreign.name);
      if (foreign.unreadable) {
        ASSERT_TRUE(QFile::setPermissions(file, QFile::WriteOwner));
      }
      const QString current = TavimoBas.CurrentFileName;
      // Answers of their own, so that one not taken by a case is not left to the next.
      forms::ScriptedMsgBox box;
      forms::ScriptedFileDialog dialog;
      way.save(file, box, dialog);
      // The question comes before anything is written, and names the file and why.
      bool asked = false;
      for (const auto& request : box.asked()) {
        if (!request.prompt.startsWith((foreign.unreadable ? kUnreadQuestion : kQuestion) + file)) continue;
        asked = true;
        EXPECT_TRUE(request.prompt.contains(QString::fromUtf16(foreign.reason)))
            << request.prompt.toStdString();
      }
      EXPECT_TRUE(asked);
      EXPECT_EQ(readFile(foreign.name), foreign.bytes);
      EXPECT_EQ(ended, 0);
      TavimoBas.CurrentFileName = current;
      TavimoBas.ChangeDataFlag = kFalse;
    }
  }
}

// A yes rewrites the file as a member file; the next save has nothing to ask.
TEST_F(ForeignFileSaves, YesRewritesTheFileAndTheNextSaveAsksNothing) {
  writeFile("binary.dat", binaryBytes());
  msg().clear();
  msg().answer(forms::vbYes);
  ASSERT_TRUE(list->SaveMemberData(path("binary.dat")));
  EXPECT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(readFile("binary.dat"), cp932::encode(kMember + "\r\n"));
  EXPECT_TRUE(list->SaveMemberData(path("binary.dat")));
  EXPECT_EQ(msg().asked().size(), 1u);
}

// The default member file cannot be read (no one may read it): the start says
// why, the list starts empty, and no save replaces the file's members with the
// list's without a yes, even once the file can be read again.
class UnreadableDefaultFile : public WorkFolder {
 protected:
  void TearDown() override {
    unloadProgramWindows(msg());
    WorkFolder::TearDown();
  }
  static inline int ended = 0;
};

TEST_F(UnreadableDefaultFile, TheStartSaysWhyAndTheExitAsksBeforeSavingOverIt) {
  QString five;
  for (int i = 1; i <= 5; ++i)
    five += QString("%1,ｱｵｷ ｹﾝ%1,青木　健%1,東京都,,,105,0001,,,,,,,,,,,,,1\r\n").arg(i);
  writeText("BackUpDB/Sample1.csv", five);
  const QByteArray before = readFile("BackUpDB/Sample1.csv");
  const QString sample = TavimoBas.progFile("\\BackUpDB\\Sample1.csv");
  ASSERT_TRUE(QFile::setPermissions(sample, QFile::WriteOwner));
  ended = 0;
  TavimoMainFrm::endProgramHook = [] { ++ended; };
  TavimoMainFrm& entry = forms::window<TavimoMainFrm>();
  entry.show();
  forms::doEvents();

  ASSERT_EQ(msg().asked().size(), 1u);
  EXPECT_EQ(msg().asked()[0].prompt, U(u"次のファイルは会員の一覧として読み込めません。\n") + sample +
                                         U(u"\n\n・ファイルの読み取りが許可されていません。"
                                           u"\n\nこのファイルに上書き保存するときは、先に確認します。"));
  EXPECT_EQ(TavimoBas.CurrentFileName, sample);
  EXPECT_EQ(TavimoBas.InputNum.toInt32(), 1);

  entry.FuriganaNameTxt->setText(U(u"イトウ　ミホ"));
  entry.KanjiNameTxt->setText(U(u"伊藤　美穂"));
  entry.NewMemberCmd_Click();
  ASSERT_EQ(TavimoBas.InputNum.toInt32(), 2);

  // 終了 → はい: the question comes first; いいえ keeps the file and the program.
  // The same once the file can be read again: the list was never read from it.
  for (const bool readable : {false, true}) {
    SCOPED_TRACE(readable ? "readable again" : "unreadable");
    if (readable) {
      ASSERT_TRUE(QFile::setPermissions(sample, QFile::ReadOwner | QFile::WriteOwner));
    }
    msg().clear();
    msg().answer(forms::vbYes);
    msg().answer(forms::vbNo);
    int cancel = 0;
    entry.Form_QueryUnload(cancel, 0);
    EXPECT_EQ(cancel, 1);
    ASSERT_EQ(msg().asked().size(), 2u);
    EXPECT_EQ(msg().asked()[1].prompt, kUnreadQuestion + sample +
                                           U(u"\n\n・ファイルの読み取りが許可されていません。\n\n上書きすると"
                                             u"、このファイルの中身は失われます。"
                                             u"上書きしますか？"));
    EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), before);
    EXPECT_EQ(ended, 0);
  }
}

}  // namespace
