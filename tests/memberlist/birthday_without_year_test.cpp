// A birthday kept as its month and day, without the year: registered, saved,
// read back and changed again on both windows, as the user left it.
#include <QApplication>
#include <QKeyEvent>

#include "listediting/CellEditors.h"
#include "platform/forms/Clock.h"
#include "support/EntryAndListFixture.h"
#include "support/GridMouse.h"

namespace {

// 青木 as a save of an earlier version wrote a birthday without its year: 0.
const QString kMembers = U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,0,1,0,7,7,1\r\n");

class BirthdayWithoutYear : public EntryAndListFixture {
 protected:
  BirthdayWithoutYear() : EntryAndListFixture(kMembers) {}
  // Fields 15-19 of each line of the member file in use: decade, half, birth year, month, day.
  QStringList savedBirthdays() const {
    QStringList out;
    for (const QString& line :
         cp932::decode(::readFile(TavimoBas.CurrentFileName)).split("\r\n", Qt::SkipEmptyParts))
      out << line.split(u',').mid(15, 5).join(u',');
    return out;
  }
  // The cell's text replaced in the list's cell editor, as a user does it:
  // a click on the cell, Ctrl+A, the text, Enter.
  void retypeCell(int row, int col, const QString& text) {
    forms::TextBox& editor = openCellEditorSelected(row, col);
    ASSERT_TRUE(editor.visible());
    for (QChar c : text) key(editor, Qt::Key_0 + (c.unicode() - '0'), QString(c));
    key(editor, Qt::Key_Return, QStringLiteral("\r"));
  }
};

// Fault: a birthday of month 7, day 7 without a year was saved with the year
// 0 and read back as 0; then 1行修正 of that member (a mail address added) and
// a change of its day cell were refused with 「生年月日の年：年は西暦の4桁で
// 入力して下さい。」, and 1行修正 lit 前半 from the 1 every member keeps.
TEST_F(BirthdayWithoutYear, IsNoYearOnEveryPath) {
  entry->FuriganaNameTxt->setText(U(u"ヤマダ　タロウ"));
  entry->KanjiNameTxt->setText(U(u"山田太郎"));
  entry->BarthMonthTxt->setText("7");
  entry->BarthDayTxt->setText("7");
  entry->NewMemberCmd_Click();
  ASSERT_TRUE(msg().asked().empty());
  ASSERT_EQ(cell(2, 17), "");
  // No decade, and no half of one: the list shows nothing, as the entry window does.
  for (int row : {1, 2}) EXPECT_EQ(QString(cell(row, 15) + u'|' + cell(row, 16)), "|") << "row " << row;
  ASSERT_TRUE(list->SaveMemberData(TavimoBas.CurrentFileName));
  EXPECT_EQ(savedBirthdays(), (QStringList{",,,7,7", ",,,7,7"}));

  list->LoadMemberData();
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(cell(row, 17), "");
    // 1行修正 with a mail address added: taken.
    TavimoBas.ModifyRowNum = int16_t(row);
    list->ModefyDataMenu_Click();
    EXPECT_EQ(entry->BarthYearTxt->text(), "");
    EXPECT_EQ(entry->BarthMonthTxt->text(), "7");
    EXPECT_EQ(entry->GenerationCmb->listIndex(), 0);
    EXPECT_NE(entry->FastRbn->backColor(), 0xFF0080);
    EXPECT_NE(entry->LateRbn->backColor(), 0xFF0080);
    entry->MailAddressTxt->setText(QStringLiteral("m%1@example.jp").arg(row));
    entry->ResetDataItemCmd_Click();
    EXPECT_TRUE(msg().asked().empty()) << msg().asked()[0].prompt.toStdString();
    EXPECT_EQ(TavimoBas.ModifyDataMode, kFalse);
    EXPECT_EQ(cell(row, 7), QStringLiteral("m%1@example.jp").arg(row));
    EXPECT_EQ(QString(cell(row, 15) + u'|' + cell(row, 16)), "|");  // still no decade, nor half
    // The list's day cell changed: taken.
    retypeCell(row, 19, "8");
    EXPECT_EQ(cell(row, 19), "8");
    EXPECT_TRUE(list->cells->lastNotice().isEmpty()) << list->cells->lastNotice().toStdString();
  }
  EXPECT_TRUE(msg().asked().empty());
  ASSERT_TRUE(list->SaveMemberData(TavimoBas.CurrentFileName));
  EXPECT_EQ(savedBirthdays(), (QStringList{",,,7,8", ",,,7,8"}));
}

// Fault: 登録 wrote a member without an age decade as 年代/前後半 0,1 while the
// list's cells wrote nothing, and the list showed 0 and 1 where the entry
// window shows nothing. A whole birthday of an age under ten typed into the
// list's cells gave 0 and 1 too. One form on every path: both empty.
TEST_F(BirthdayWithoutYear, NoDecadeIsEmptyOnBothWindows) {
  const QDate today = forms::clock::today();
  // A birthday of 35 years ago typed into row 1's cells: decade 3.
  retypeCell(1, 17, QString::number(today.year() - 36));
  retypeCell(1, 18, "1");
  retypeCell(1, 19, "1");
  ASSERT_EQ(cell(1, 15), "3");
  ASSERT_FALSE(cell(1, 16).isEmpty());
  // Then one of five years ago: no decade.
  retypeCell(1, 17, QString::number(today.year() - 6));
  EXPECT_EQ(QString(cell(1, 15) + u'|' + cell(1, 16)), "|");

  // Registered on the entry window with a birthday of five years ago.
  entry->FuriganaNameTxt->setText(U(u"ヤマダ　ハナ"));
  entry->KanjiNameTxt->setText(U(u"山田花"));
  entry->BarthYearTxt->setText(QString::number(today.year() - 6));
  entry->BarthMonthTxt->setText("1");
  entry->BarthDayTxt->setText("1");
  entry->NewMemberCmd_Click();
  ASSERT_EQ(cell(2, 2), U(u"山田花"));
  EXPECT_EQ(QString(cell(2, 15) + u'|' + cell(2, 16)), "|");
  ASSERT_TRUE(list->SaveMemberData(TavimoBas.CurrentFileName));
  const QStringList saved = savedBirthdays();
  ASSERT_FALSE(saved.isEmpty());
  for (const QString& line : saved) EXPECT_TRUE(line.startsWith(u",,")) << line.toStdString();
}

}  // namespace
