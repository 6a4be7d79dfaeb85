// A file that is not a member file is never saved over without the user's yes,
// whichever way the save comes (the list's save command, the entry window's,
// the exit, a change of member file) and whatever list the grid holds: here the
// current file names a file the list was never read from, as it does while a
// newly chosen file is about to be read.
#include <functional>

#include "support/EntryAndListFixture.h"

namespace {

const QString kMember = U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1");
const QString kQuestion = U(u"次のファイルは会員ファイルの形ではありません。\n");

class ForeignFileSaves : public EntryAndListFixture {
 protected:
  ForeignFileSaves() : EntryAndListFixture(kMember + "\r\n") {}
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
  };
  const Foreign foreignFiles[] = {
      {"binary.dat", binaryBytes(), u"文字のファイルではありません。"},
      {"utf8.csv", (kMember + "\r\n").toUtf8(), u"UTF-8 の文字で書かれています。"},
      {"wide.csv", cp932::encode(kMember + QString(",x").repeated(20) + "\r\n"), u"合わない行が 1 行"},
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
         TavimoBas.ChangeDataFlag = kTrue;
         box.answer(forms::vbYes);  // save the changes
         box.answer(forms::vbNo);
         int cancel = 0;
         entry->Form_QueryUnload(cancel, 0);
         EXPECT_EQ(cancel, 1) << "an exit whose save did not happen keeps the program open";
       }},
      {"the save before another member file is chosen",
       [this](const QString& file, forms::ScriptedMsgBox& box, forms::ScriptedFileDialog& dialog) {
         TavimoBas.CurrentFileName = file;
         TavimoBas.ChangeDataFlag = kTrue;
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
      const QString current = TavimoBas.CurrentFileName;
      // Answers of their own, so that one not taken by a case is not left to the next.
      forms::ScriptedMsgBox box;
      forms::ScriptedFileDialog dialog;
      way.save(file, box, dialog);
      // The question comes before anything is written, and names the file and why.
      bool asked = false;
      for (const auto& request : box.asked()) {
        if (!request.prompt.startsWith(kQuestion + file)) continue;
        asked = true;
        EXPECT_TRUE(request.prompt.contains(QString::fromUtf16(foreign.reason))) << request.prompt.toStdString();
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

}  // namespace
