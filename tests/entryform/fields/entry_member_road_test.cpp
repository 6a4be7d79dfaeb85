// One member entered as the user enters it, by the keyboards, the name and
// postal look-ups and the calendars alone, registered and saved: the saved line
// holds every field. (The address look-up reads another sample of the same
// file; its road into line 1 is in entry_address_test.cpp.)
#include "support/EntryUser.h"

namespace {

class EntryMemberRoad : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    writeNames();
    writePostalNumbers();
    open();
  }
  flexgrid::FlexGrid* names() const { return grid(w->kit->SetKanjiName1, "NameGrid"); }
  flexgrid::FlexGrid* postal() const { return grid(w->kit->SetPostNum41, "PostNumGrid"); }
};

TEST_F(EntryMemberRoad, AMemberTypedByTouchIsRegisteredAndSavedWhole) {
  // The reading kana by kana, each half picked in the name look-up.
  tapKana(U(u"ヤマダ"));
  ASSERT_TRUE(pick(names(), U(u"山田")));
  tapKana(U(u"ハナコ"));
  ASSERT_TRUE(pick(names(), U(u"花子")));

  // The postal number on the keypad: the number found fills line 1 and the
  // telephone's area code.
  clickBox(w->PostNum1Txt);
  keypadDigits("100");
  ASSERT_TRUE(postal()->visible());
  keypadDigits("0001");
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都千代田区千代田"));
  EXPECT_EQ(w->HomeTelNumTxt->text(), "03-");

  // Line 2 and the telephones on the keypad.
  clickBox(w->Address2Txt);
  keypadKeys({"1", "丁目", "2", "番地"});
  clickBox(w->HomeTelNumTxt);
  keypadKeys({"1", "2", "3", "4", "-", "5", "6", "7", "8"});
  clickBox(w->JobTelNumTxt);
  keypadDigits("0311112222");
  clickBox(w->FAXNumTxt);
  keypadDigits("0311113333");

  // The mail: the click shows the alphabet keys; letters and a domain word.
  clickBox(w->MailAddressTxt);
  clickAt(w->MailAddressTxt, QPoint(4, 4));
  ASSERT_EQ(keyboard().getProperty("DisplayKeyType").toInt16(), 2);
  for (const char* letter : {"h", "a", "n", "a", "@", "e", "x"}) keyboardSends(letter);
  keyboardButton("CoJpCmd");
  EXPECT_EQ(w->MailAddressTxt->text(), "hana@ex.co.jp");

  // Both dates from their calendars; the birthday sets the decade and its half.
  doubleClickBox(w->RegYearTxt);
  pickDay(*w->kit->Calender41OCX2, "2007/01/20");
  doubleClickBox(w->BarthYearTxt);
  pickDay(*w->kit->Calender41OCX1, "1970/05/10");
  EXPECT_EQ(w->GenerationCmb->currentText(), "30");
  clickAt(w->NoDMRbn, QPoint(4, 4));

  clickAt(w->NewMemberCmd, QPoint(4, 4));
  forms::doEvents();
  EXPECT_TRUE(msg().asked().empty());
  EXPECT_TRUE(w->FuriganaNameTxt->text().isEmpty());  // cleared for the next member
  ShowListFrm& list = forms::window<ShowListFrm>();
  ASSERT_TRUE(list.SaveMemberData(path("out.csv")));
  const QStringList lines = cp932::decode(readFile("out.csv")).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  // The member file's order: the reading in half-width kana, the postal number
  // in two, the join date, the telephones, the mail, the decade and its half,
  // the birthday, the direct-mail flag.
  EXPECT_EQ(lines.last().section(u',', 1),
            U(u"ﾔﾏﾀﾞ ﾊﾅｺ,山田　花子,東京都千代田区千代田,1丁目2番地,,100,0001,2007,1,20,"
              u"03-1234-5678,0311112222,0311113333,hana@ex.co.jp,3,2,1970,5,10,2"));
}

// Fault: after a member whose mail was typed on the alphabet keys, the keyboard
// stayed on them; its "カナ入力" brought the kana keys back as literal katakana
// (the next reading got no name list) while "ＡＢＣ入力" stayed lit.
TEST_F(EntryMemberRoad, TheNextMemberStartsOnTheKanaKeysWithTheLookUps) {
  auto keys = [this] {
    return std::tuple(keyboard().getProperty("DisplayKeyType").toInt16(),
                      keyboard().getProperty("KataKanaInput").toBool(),
                      keyboard().getProperty("InsertMode").toBool());
  };
  auto kanaLabelLit = [this] { return w->KanaKeyLbl->backColor() == 0xFF0080; };
  auto abcLabelLit = [this] { return w->ABCKeyLbl->backColor() == 0xFF0080; };
  const auto kanaWithLookUps = std::tuple(int16_t(1), false, false);
  auto typeName = [this] {
    tapKana(U(u"ヤマダ"));
    ASSERT_TRUE(pick(names(), U(u"山田"))) << "no name list for the reading";
    tapKana(U(u"ハナコ"));
    ASSERT_TRUE(pick(names(), U(u"花子")));
  };
  auto typeMail = [this] {
    clickBox(w->MailAddressTxt);
    clickAt(w->MailAddressTxt, QPoint(4, 4));
    ASSERT_EQ(keyboard().getProperty("DisplayKeyType").toInt16(), 2);
    keyboardSends("h");
  };

  // Registered from the alphabet keys: the next member starts on the kana keys.
  typeName();
  typeMail();
  clickAt(w->NewMemberCmd, QPoint(4, 4));
  forms::doEvents();
  ASSERT_TRUE(w->FuriganaNameTxt->text().isEmpty());
  EXPECT_EQ(keys(), kanaWithLookUps);
  EXPECT_TRUE(kanaLabelLit() && !abcLabelLit());
  typeName();
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　花子"));

  // The alphabet keys' own "カナ入力" brings back the kana keys with the
  // look-ups, and the layout labels follow; on the kana keys it still turns
  // literal katakana on.
  typeMail();
  EXPECT_TRUE(abcLabelLit());
  keyboardLabel("KatakanaYesNoLbl");
  EXPECT_EQ(keys(), kanaWithLookUps);
  EXPECT_TRUE(kanaLabelLit() && !abcLabelLit());
  keyboardLabel("KatakanaYesNoLbl");
  EXPECT_EQ(keys(), std::tuple(int16_t(1), true, false));

  // Cleared with literal katakana or kanji insertion on: the look-ups are back.
  for (const char* mode : {"KatakanaYesNoLbl", "InsertChrLbl"}) {
    SCOPED_TRACE(mode);
    w->CancelCmd_Click();
    keyboardLabel(mode);
    ASSERT_NE(keys(), kanaWithLookUps);
    clickAt(w->CancelCmd, QPoint(4, 4));
    forms::doEvents();
    EXPECT_EQ(keys(), kanaWithLookUps);
    typeName();
  }
}

}  // namespace
