// Every character a user can type reaches the member file: the JIS forms that
// Linux input methods produce are saved as their code page twins, and a
// character the member file cannot hold is never turned into '?' unasked.
#include "listmodel/MemberFile.h"
#include "support/EntryAndListFixture.h"

namespace {

class MemberFileCharacters : public EntryAndListFixture {
 protected:
  MemberFileCharacters()
      : EntryAndListFixture(U(u"1,ｱｵｷ ｹﾝ,青木　健,東京都,港区,,105,0001,,,,03-1111-2222,,,,,,,,,1\r\n")) {}
  // Registers a member whose second address line is `address2`.
  void registerWithAddress(const QString& address2) {
    ++registered;
    entry->FuriganaNameTxt->setText(U(u"イトウ　ミホ"));
    entry->KanjiNameTxt->setText(U(u"伊藤　美穂"));
    entry->Address1Txt->setText(U(u"愛知県"));
    entry->Address2Txt->setText(address2);
    entry->HomeTelNumTxt->setText(QString("052-581-%1").arg(registered, 4, 10, QChar('0')));
    entry->NewMemberCmd_Click();
  }
  int registered = 0;
};

TEST_F(MemberFileCharacters, JisFormsAreSavedAsTheirCodePageTwins) {
  struct Case {
    const char16_t* typed;
    QByteArray onDisk;
    const char16_t* readBack;
  };
  const Case cases[] = {
      {u"1〜3丁目",
       QByteArray("1\x81\x60"
                  "3\x92\x9A\x96\xDA"),
       u"1～3丁目"},  // WAVE DASH
      {u"2−5",
       QByteArray("2\x81\x7C"
                  "5"),
       u"2－5"},  // MINUS SIGN
      {u"A‖B",
       QByteArray("A\x81\x61"
                  "B"),
       u"A∥B"},  // DOUBLE VERTICAL LINE
      {u"A—B",
       QByteArray("A\x81\x5C"
                  "B"),
       u"A―B"},                                                     // EM DASH
      {u"¢£¬", QByteArray("\x81\x91\x81\x92\x81\xCA"), u"￠￡￢"},  // CENT, POUND, NOT
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    const int row = TavimoBas.InputNum.toInt32();
    registerWithAddress(U(c.typed));
    msg().clear();
    ASSERT_EQ(list->MemberGrid->textMatrix(row, 5), U(c.typed));
    ASSERT_TRUE(list->SaveMemberData(path("out.csv")));
    EXPECT_TRUE(msg().asked().empty());  // nothing to ask: every character has its form
    const QByteArray bytes = readFile("out.csv");
    EXPECT_FALSE(bytes.contains('?'));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GT(lines.size(), row - 1);
    EXPECT_TRUE(lines[row - 1].split(',').value(4) == c.onDisk) << lines[row - 1].toStdString();
    // Read back, the member shows the same character in the code page's form.
    const QStringList fields = cp932::decode(lines[row - 1]).split(u',');
    EXPECT_EQ(fields.value(4), U(c.readBack));
  }
}

// The boxes take no such character; a member file written elsewhere (in
// UTF-8) can bring one into the list.
TEST_F(MemberFileCharacters, ACharacterTheFileCannotHoldIsNamedBeforeSaving) {
  registerWithAddress(U(u"野町1"));
  registerWithAddress(U(u"本町"));
  list->MemberGrid->setTextMatrix(2, 5, U(u"𠮷野町1"));  // 𠮷: outside the code page
  list->MemberGrid->setTextMatrix(3, 5, U(u"本町😀"));
  const QByteArray old = cp932::encode(U(u"9,ｷｭｳ,旧\r\n"));  // a member file of one member
  writeFile("out.csv", old);
  msg().clear();

  // No: nothing is written, the old file stays as it was.
  msg().answer(forms::vbNo);
  EXPECT_FALSE(list->SaveMemberData(path("out.csv")));
  ASSERT_EQ(msg().asked().size(), 1u);
  const QString prompt = msg().asked()[0].prompt;
  EXPECT_TRUE(prompt.contains(U(u"2行 住所(2)「𠮷野町1」"))) << prompt.toStdString();
  EXPECT_TRUE(prompt.contains(U(u"3行 住所(2)「本町😀」"))) << prompt.toStdString();
  EXPECT_TRUE(prompt.contains(U(u"保存しますか？")));
  EXPECT_EQ(readFile("out.csv"), old);

  // Yes: the user chose to save them as '?'.
  msg().answer(forms::vbYes);
  EXPECT_TRUE(list->SaveMemberData(path("out.csv")));
  EXPECT_TRUE(cp932::decode(readFile("out.csv")).contains(U(u",?野町1,")));

  // Exit with "Yes, save" and a No to the characters keeps the program open.
  list->MemberGrid->setTextMatrix(3, 5, U(u"本町😀2"));
  msg().clear();
  msg().answer(forms::vbYes);
  msg().answer(forms::vbNo);
  int cancel = 0;
  entry->Form_QueryUnload(cancel, 0);
  EXPECT_EQ(cancel, 1);
}

TEST(Cp932Twins, UnencodablePositions) {
  EXPECT_EQ(cp932::firstUnencodable(U(u"東京都〜−")), -1);
  EXPECT_EQ(cp932::firstUnencodable(U(u"AB𠮷")), 2);
  EXPECT_EQ(cp932::firstUnencodable(U(u"¥100")), 0);  // no twin: the yen sign has no two-byte cell
  EXPECT_EQ(cp932::firstUnencodable(QString()), -1);
}

}  // namespace
