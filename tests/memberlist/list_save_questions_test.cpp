// What a save and the questions before it never lose: a row whose reading was
// cleared keeps its member in the file until the user says to leave it out, on
// every save path; quotes and spaces typed into a member read back as typed;
// 終了 and ファイル ask about saving only when the list differs from its file.
#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "platform/forms/Clock.h"
#include "support/EntryAndListFixture.h"
#include "support/GridMouse.h"

namespace list_save_questions {

const QString kMembers =
    U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1\r\n"
      u"2,ｽｽﾞｷ ﾊﾅｺ,鈴木　花子,東京都港区赤坂,1-2-3,,107,0052,,,,03-3333-4444,03-5555-6666,,"
      u"hanako@example.jp,,,,,,1\r\n");
const QString kSaveQuestion = U(u"変更を保存しますか？");
const QString kNoReadingQuestion = U(u"次の行はフリガナが空のため、会員ファイルに保存されません。");

class SaveQuestions : public EntryAndListFixture {
 protected:
  SaveQuestions() : EntryAndListFixture(kMembers) {}

  QString sample() const { return TavimoBas.progFile("\\BackUpDB\\Sample1.csv"); }
  // Row 2's reading cleared in the list as a user clears it to type it again:
  // a click on the cell, Ctrl+A, Backspace, Enter.
  void clearReadingOfRow2() {
    forms::TextBox& editor = openCellEditorSelected(2, 1);
    ASSERT_TRUE(editor.visible());
    key(editor, Qt::Key_Backspace);
    key(editor, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(cell(2, 1), "");
    ASSERT_EQ(cell(2, 2), U(u"鈴木　花子"));
  }

  const forms::MsgBoxRequest* asked(const QString& start) {
    for (const auto& request : msg().asked())
      if (request.prompt.startsWith(start)) return &request;
    return nullptr;
  }
};

// Every save path asks before it leaves out a row that holds a member but no
// reading, naming it; the default answer (No: Enter, Esc, the box closed)
// writes nothing, and the exit and the file change that needed the save do not
// go on. Only a yes leaves the row out.
TEST_F(SaveQuestions, ARowWithoutAReadingIsNeverLeftOutUnasked) {
  const QByteArray asRead = readFile("BackUpDB/Sample1.csv");
  clearReadingOfRow2();
  struct SavePath {
    const char* name;
    std::function<void(forms::ScriptedFileDialog&)> save;
  };
  const SavePath paths[] = {
      {"the list's save command",
       [this](forms::ScriptedFileDialog& dialog) {
         dialog.choose(sample());
         list->SaveDataCmd_Click();
       }},
      {"the entry window's save command",
       [this](forms::ScriptedFileDialog& dialog) {
         dialog.choose(sample());
         entry->SaveDataCmd_Click();
       }},
      {"the exit's save",
       [this](forms::ScriptedFileDialog&) {
         msg().answer(forms::vbYes);  // save the changes
         int cancel = 0;
         entry->Form_QueryUnload(cancel, 0);
         EXPECT_EQ(cancel, 1) << "the program does not end without the member";
         EXPECT_EQ(ended, 0);
       }},
      {"the save before another member file is chosen",
       [this](forms::ScriptedFileDialog& dialog) {
         msg().answer(forms::vbYes);  // save the changes
         dialog.choose(path("other.csv"));
         entry->SettingCmd_Click();
         EXPECT_EQ(TavimoBas.CurrentFileName, sample()) << "no other file is read";
       }},
  };
  for (const SavePath& way : paths) {
    SCOPED_TRACE(way.name);
    msg().clear();
    forms::ScriptedFileDialog dialog;
    way.save(dialog);
    const forms::MsgBoxRequest* question = asked(kNoReadingQuestion);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title, U(u"一覧データ"));
    EXPECT_EQ(question->buttons & 7, forms::vbYesNo);
    EXPECT_EQ(forms::msgBoxDefaultButton(question->buttons), forms::vbNo);
    EXPECT_TRUE(question->prompt.contains(U(u"番号 2：名前「鈴木　花子」、住所(1)「東京都港区赤坂」")))
        << question->prompt.toStdString();
    EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), asRead);
    EXPECT_EQ(cell(2, 2), U(u"鈴木　花子"));
  }
  EXPECT_FALSE(QFile::exists(path("other.csv")));

  // Said to leave it out, the save writes the other members.
  msg().clear();
  msg().answer(forms::vbYes);
  EXPECT_TRUE(list->SaveMemberData(sample()));
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), cp932::encode(kMembers.section(u'\n', 0, 0) + u'\n'));
  // The reading typed again, the member is saved with it, nothing asked.
  list->storeCell(2, 1, U(u"スズキ　ハナコ"));
  msg().clear();
  EXPECT_TRUE(list->SaveMemberData(sample()));
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), asRead);
}

// An empty row (one opened among the members and left so) is no member: a save
// leaves it out without a word.
TEST_F(SaveQuestions, AnEmptyRowIsLeftOutWithoutAWord) {
  const QByteArray asRead = readFile("BackUpDB/Sample1.csv");
  list->ClickedRow = 2;
  list->InsertOneLineMenu_Click();
  ASSERT_EQ(cell(3, 2), U(u"鈴木　花子"));
  msg().clear();
  EXPECT_TRUE(list->SaveMemberData(sample()));
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), asRead);
}

// Quotes and spaces typed into a member's boxes are saved so that the file reads
// back as it was typed, without a word about a spreadsheet, and saves again
// byte for byte: a quote left open no longer takes the fields after it.
TEST_F(SaveQuestions, TypedQuotesReadBackAsTyped) {
  const QString typed[][4] = {
      {U(u"ヤマダ　タロウ"), U(u"山田　太郎"), U(u"\"グリーンハイツ"), U(u"201号室\"")},
      {U(u"カワノ　ジロウ"), U(u"川野　次郎"), U(u" 本館 "), U(u"\"VIP\"")},
  };
  for (const auto& member : typed) {
    entry->FuriganaNameTxt->setText(member[0]);
    entry->KanjiNameTxt->setText(member[1]);
    entry->Address2Txt->setText(member[2]);
    entry->Address3Txt->setText(member[3]);
    entry->MailAddressTxt->setText("a@example.jp");
    entry->NewMemberCmd_Click();
  }
  ASSERT_EQ(cell(3, 5), typed[0][2]);
  ASSERT_EQ(cell(4, 6), typed[1][3]);
  QStringList before;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 22; ++c) before << cell(r, c);
  ASSERT_TRUE(list->SaveMemberData(sample()));
  const QByteArray saved = readFile("BackUpDB/Sample1.csv");

  msg().clear();
  list->LoadMemberData();
  list->SetGridHeader();
  EXPECT_TRUE(msg().asked().empty()) << msg().asked()[0].prompt.toStdString();
  QStringList after;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 22; ++c) after << cell(r, c);
  EXPECT_EQ(after, before);
  EXPECT_EQ(cell(4, 7), "a@example.jp");
  ASSERT_TRUE(list->SaveMemberData(sample()));
  EXPECT_EQ(readFile("BackUpDB/Sample1.csv"), saved);
}

// 終了 and ファイル ask about saving when the list differs from its file, and
// only then: an edit put back, a row deleted and put back, a sort into the
// order the file has leave nothing to save; an emptied cell, a deleted row, a
// sort into another order, a name typed into an empty row are asked about.
TEST_F(SaveQuestions, TheSaveQuestionComesOnlyWhenTheListDiffersFromItsFile) {
  const auto deleteRow2 = [this] {
    list->ClickedRow = 2;
    list->ClickedCol = 0;
    forms::ScriptedMsgBox box({forms::vbOK});
    list->DeleteOneLineMenu_Click();
    ASSERT_EQ(box.asked().size(), 1u);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool asks;
  };
  const Case cases[] = {
      {"nothing done", [] {}, false},
      {"a cell edited and put back",
       [this] {
         list->storeCell(1, 2, U(u"青山　健"));
         list->storeCell(1, 2, U(u"青木　健"));
       },
       false},
      {"a cell edited and undone",
       [this] {
         list->storeCell(2, 12, "");
         list->ReturnDataCmd_Click();
       },
       false},
      {"a row deleted and put back with 戻す",
       [&] {
         deleteRow2();
         list->ReturnMenu_Click();
       },
       false},
      {"sorted into the order it has", [this] { list->SortPlusGrid(); }, false},
      {"a cell emptied", [this] { list->storeCell(2, 12, ""); }, true},
      {"a row deleted", deleteRow2, true},
      {"sorted into another order", [this] { list->SortMinusGrid(); }, true},
      {"a name typed into an empty row", [this] { list->storeCell(5, 2, U(u"上野　花子")); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->LoadMemberData();
    list->SetGridHeader();
    c.change();
    forms::ScriptedMsgBox box({forms::vbCancel});
    forms::ScriptedFileDialog dialog;
    entry->SettingCmd_Click();
    EXPECT_EQ(box.asked().size(), c.asks ? 1u : 0u);
    if (!box.asked().empty()) {
      EXPECT_EQ(box.asked()[0].prompt, kSaveQuestion);
    }
    EXPECT_EQ(dialog.asked().size(), c.asks ? 0u : 1u)
        << "the file dialog opens at once when nothing is asked";
  }
  // The exit: an emptied cell is asked about (Cancel stays); put back, the
  // list ends without a question.
  list->LoadMemberData();
  list->storeCell(2, 12, "");
  msg().clear();
  msg().answer(forms::vbCancel);
  int cancel = 0;
  entry->Form_QueryUnload(cancel, 0);
  EXPECT_NE(asked(kSaveQuestion), nullptr);
  EXPECT_EQ(cancel, 1);
  list->storeCell(2, 12, U(u"03-5555-6666"));
  msg().clear();
  cancel = 0;
  entry->Form_QueryUnload(cancel, 0);
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(ended, 1);
}

}  // namespace list_save_questions
