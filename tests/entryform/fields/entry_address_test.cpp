// The postal number and the address lines: keypad digits with their hyphen and
// the postal look-up, kana into line 1 through the address look-up, and both
// look-ups' results written into the lines, the postal number and the home
// telephone.
#include "support/EntryUser.h"
#include "support/SmallEntryHost.h"

namespace {

// What needs no look-up, on the small host.
using FieldPostal = SmallEntryHostTest;
using FieldAddress = SmallEntryHostTest;

// Both look-ups read the working folder's address file: the tests of the postal
// number write the postal look-up's sample, those of the address lines the
// address look-up's.
class EntryFieldsLookUp : public EntryUser {
 protected:
  flexgrid::FlexGrid* postal() const { return grid(w->kit->SetPostNum41, "PostNumGrid"); }
  flexgrid::FlexGrid* towns() const { return grid(w->kit->SetAddress61, "CityNameGrid"); }
  // Address method 1-4 with 東京都 as the set prefecture.
  void method(int m) {
    TavimoBas.DefaultPrefNo = Variant(int16_t(13));
    w->SettingAdrSearchMethod2(int16_t(m - 1));
  }
  QStringList texts() const {
    return {w->PostNum1Txt->text(), w->Address1Txt->text(), w->Address2Txt->text(), w->Address3Txt->text(),
            w->HomeTelNumTxt->text()};
  }
};

class EntryPostal : public EntryFieldsLookUp {
 protected:
  void SetUp() override {
    EntryFieldsLookUp::SetUp();
    writePostalNumbers();
    open();
  }
};

class EntryAddressFields : public EntryFieldsLookUp {
 protected:
  void SetUp() override {
    EntryFieldsLookUp::SetUp();
    writeAddresses();
    open();
  }
};

TEST_F(EntryPostal, KeypadDigitsFillThePostalNumberAndItsAddress) {
  clickBox(w->PostNum1Txt);
  keypadDigits("100");
  EXPECT_EQ(w->PostNum1Txt->text(), "100-");
  EXPECT_EQ(w->PostNum1Txt->selStart(), 4);
  EXPECT_TRUE(postal()->visible());
  keypadDigits("0001");
  EXPECT_EQ(texts(), (QStringList{"100-0001", U(u"東京都千代田区千代田"), "", "", "03-"}));
  EXPECT_TRUE(w->PostNum1Txt->hasFocus());
  // Undo: the last digit with the address it wrote, in one step; then the
  // digits one by one; redo brings the step back whole.
  keypadButton("ReturnDataCmd");
  EXPECT_EQ(texts(), (QStringList{"100-000", "", "", "", ""}));
  keypadButton("ReturnDataCmd");
  EXPECT_EQ(w->PostNum1Txt->text(), "100-00");
  keypadButton("mkFowordCmd");
  keypadButton("mkFowordCmd");
  EXPECT_EQ(texts(), (QStringList{"100-0001", U(u"東京都千代田区千代田"), "", "", "03-"}));
}

// Fault: a postal result overwrote what the user had typed into address line 2
// and the home telephone.
TEST_F(EntryPostal, AResultKeepsWhatTheUserTypedBesideIt) {
  w->Address2Txt->setText(U(u"青山ビル"));
  w->HomeTelNumTxt->setText("03-1111-2222");
  clickBox(w->PostNum1Txt);
  keypadDigits("1000001");
  EXPECT_EQ(texts(),
            (QStringList{"100-0001", U(u"東京都千代田区千代田"), U(u"青山ビル"), "", "03-1111-2222"}));
  // What a look-up wrote is written over by the next one: a building, then a
  // number that is none empties line 2 again.
  w->Address2Txt->setText(QString());
  w->HomeTelNumTxt->setText(QString());
  keypadButton("mnOneLineClearCmd");
  keypadDigits("1046001");
  EXPECT_EQ(texts(), (QStringList{"104-6001", U(u"東京都中央区晴海"), U(u"トリトンタワー(1階)"), "", "03-"}));
  keypadButton("mnOneLineClearCmd");
  keypadDigits("2100001");
  EXPECT_EQ(texts(), (QStringList{"210-0001", U(u"神奈川県川崎市川崎区本町"), "", "", "044-"}));
}

TEST_F(FieldPostal, TheKeypadTakesOnlyWhatCanBecomeAPostalNumber) {
  clickBox(box(FieldPostNum));
  // Fault: "12" and "-" gave "12-", and "1-" and "3" gave "1-3-".
  keypadSends({"1", "2", "-", "丁目", "ｽﾍﾟｰｽ"});
  EXPECT_EQ(box(FieldPostNum)->text(), "12");
  keypadSends({"3", "-", "4"});
  EXPECT_EQ(box(FieldPostNum)->text(), "123-4");
  keypadSends({"5", "6", "7", "8"});
  EXPECT_EQ(box(FieldPostNum)->text(), "123-4567");
  // Backspace takes the last character; in an empty box it hides the grid.
  keypadSends({"BS"});
  EXPECT_EQ(box(FieldPostNum)->text(), "123-456");
  EXPECT_EQ(box(FieldPostNum)->selStart(), 7);
  keypadSends({"Del"});  // Delete changes nothing here
  EXPECT_EQ(box(FieldPostNum)->text(), "123-456");
}

TEST_F(EntryPostal, DigitsTypedInTheBoxGetTheirHyphenAndSearch) {
  clickBox(w->PostNum1Txt);
  type(w->PostNum1Txt, "100");
  EXPECT_EQ(w->PostNum1Txt->text(), "100-");
  EXPECT_EQ(w->PostNum1Txt->selStart(), 4);
  EXPECT_TRUE(postal()->visible());
  keypadButton("ReturnDataCmd");  // the third digit and its hyphen are one entry, as on the keypad
  EXPECT_EQ(w->PostNum1Txt->text(), "10");
  // The number pad's digits are digits too.
  w->PostNum1Txt->setText(QString());
  for (Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_0}) key(w->PostNum1Txt, k, Qt::KeypadModifier);
  EXPECT_EQ(w->PostNum1Txt->text(), "100-");
  type(w->PostNum1Txt, "0001");
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都千代田区千代田"));
  // A ninth character is not taken.
  type(w->PostNum1Txt, "9");
  EXPECT_EQ(w->PostNum1Txt->text(), "100-0001");
  // A row picked in the grid.
  w->PostNum1Txt->setText(QString());
  type(w->PostNum1Txt, "104");
  ASSERT_TRUE(pick(postal(), "104-0053"));
  EXPECT_EQ(w->PostNum1Txt->text(), "104-0053");
  EXPECT_EQ(w->PostNum1Txt->selStart(), 8);
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都中央区晴海"));
  key(w->PostNum1Txt, Qt::Key_Backspace);
  key(w->PostNum1Txt, Qt::Key_Escape);
  EXPECT_FALSE(postal()->visible());
}

// Delete, Insert and Help in the postal box run the digits' step: a number
// left with three digits takes its "-" back, the caret after it, and the
// look-up lists what begins so.
TEST_F(EntryPostal, DeleteInsertAndHelpPutTheHyphenBack) {
  struct Case {
    const char* text;
    int caret;
    Qt::Key key;
  };
  const Case cases[] = {
      {"100-", 3, Qt::Key_Delete},   // the "-" deleted
      {"100-4", 4, Qt::Key_Delete},  // the fourth digit deleted
      {"100", 3, Qt::Key_Insert},
      {"100", 3, Qt::Key_Help},
  };
  clickBox(w->PostNum1Txt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    w->PostNum1Txt->setText(c.text);
    w->PostNum1Txt->setSelStart(c.caret);
    postal()->setVisible(false);
    key(w->PostNum1Txt, c.key);
    EXPECT_EQ(w->PostNum1Txt->text(), "100-");
    EXPECT_EQ(w->PostNum1Txt->selStart(), 4);
    EXPECT_TRUE(postal()->visible());
  }
}

TEST_F(EntryAddressFields, KanaIntoLineOneSearchTheTownsOfTheSetPrefecture) {
  method(4);
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカ"));
  EXPECT_EQ(w->Address1Txt->text(), U(u"アカサカ"));
  ASSERT_TRUE(towns()->visible());
  EXPECT_TRUE(column(towns(), 1).contains(U(u"赤坂")));
  ASSERT_TRUE(pick(towns(), U(u"赤坂"), 1));
  EXPECT_EQ(texts(), (QStringList{"107-0052", U(u"東京都港区赤坂"), "", "", "03-"}));
  EXPECT_EQ(w->fields->addressTyping.step, 3);
  EXPECT_TRUE(w->Address1Txt->hasFocus());
  // Fault: a kana's entry was recorded after the result its search raised.
  // Undo takes the pick back whole, then the kana one by one.
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(texts(), (QStringList{"", U(u"アカサカ"), "", "", ""}));
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->Address1Txt->text(), U(u"アカサ"));
}

// Fault: a town's note ("(次のビルを除く)") was written into the member's address.
// The grid shows it; the address takes the town's name only.
TEST_F(EntryAddressFields, ATownsNoteStaysInTheGrid) {
  method(4);
  clickBox(w->Address1Txt);
  tapKana(U(u"アタゴ"));
  ASSERT_TRUE(pick(towns(), U(u"愛宕(次のビルを除く)"), 1));
  EXPECT_EQ(texts(), (QStringList{"105-0002", U(u"東京都港区愛宕"), "", "", "03-"}));
}

TEST_F(EntryAddressFields, APrefectureTakenCompletesItsReadingAndTheCityFollows) {
  method(1);
  clickBox(w->Address1Txt);
  EXPECT_EQ(w->fields->addressTyping.step, 0);
  type(w->Address1Txt, "t");
  EXPECT_EQ(w->Address1Txt->text(), "t");
  type(w->Address1Txt, "o");
  EXPECT_EQ(w->Address1Txt->text(), U(u"ト"));
  ASSERT_TRUE(pick(towns(), U(u"東京都"), 1));
  ASSERT_EQ(w->Address1Txt->text(), U(u"東京都"));
  EXPECT_EQ(w->fields->addressTyping.step, 1);
  // The next kana of トウキョウト is no new key: line 1 keeps the prefecture.
  type(w->Address1Txt, "u");
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都"));
  type(w->Address1Txt, "mi");
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都ミ"));
  EXPECT_TRUE(towns()->visible());
}

// Fault: the list of towns lay over the kana keys, so a tap meant for a key
// picked the town under it. Wherever the keyboard goes, even right under the
// list, the list stands clear of its keys (beside line 1, over no box) and a
// tap on a key types it.
TEST_F(EntryAddressFields, TheListLeavesTheKeysFreeToTap) {
  QWidget* keys = keyboard().control();
  forms::PictureBox* pad = kanaKeys();
  const QPoint home = keys->pos();
  for (const int roomRows : {4, 1}) {
    SCOPED_TRACE(roomRows);
    keys->move(home);
    w->Address1Txt->setText(QString());
    method(4);
    clickBox(w->Address1Txt);
    tapKana(U(u"ア"));
    ASSERT_TRUE(towns()->visible());
    const int rowPixels = forms::twipsToPixels(towns()->rowHeight(0));
    const QPoint listAt = towns()->mapTo(w, QPoint(0, 0));
    // The keyboard goes under the list, `roomRows` rows below its top.
    keys->move(keys->parentWidget()->mapFrom(w, listAt + QPoint(-40, roomRows * rowPixels + 2)));
    ASSERT_TRUE(towns()->visible());
    const QRect list(towns()->mapTo(w, QPoint(0, 0)), towns()->size());
    const QRect keysAt(pad->mapTo(w, QPoint(0, 0)), pad->size());
    EXPECT_GE(list.height(), 3 * rowPixels);
    EXPECT_FALSE(list.intersects(keysAt)) << "the list covers the keys";
    expectEveryBoxTakesItsPresses();
    tapKana(U(u"イ"));
    EXPECT_EQ(w->Address1Txt->text(), U(u"アイ"));
  }
  keys->move(home);
}

TEST_F(EntryAddressFields, KanaIntoLinesTwoAndThreeAreAppendedWithoutASearch) {
  for (forms::TextBox* line : {w->Address2Txt, w->Address3Txt}) {
    clickBox(line, 0);
    line->setText("1");
    tapKana(U(u"ア"));
    EXPECT_EQ(line->text(), U(u"1ア"));
    EXPECT_FALSE(towns()->visible());
  }
}

TEST_F(EntryAddressFields, BackspaceInLineOneChecksWhatIsLeft) {
  method(1);
  clickBox(w->Address1Txt);
  w->Address1Txt->setText("xy");
  w->Address1Txt->setSelStart(2);
  type(w->Address1Txt, "\b");
  EXPECT_EQ(w->Address1Txt->text(), "x");
  type(w->Address1Txt, "\b");  // now empty: all prefectures
  EXPECT_TRUE(towns()->visible());
  EXPECT_EQ(towns()->rows(), 47);
  type(w->Address1Txt, "\b");
  EXPECT_FALSE(towns()->visible());
  // The keyboard's ←: the text before the caret is checked, "All" at the start.
  w->Address1Txt->setText(U(u"トウ"));
  w->Address1Txt->setSelStart(1);
  keyboardButton("mkDeleteLeftCmd");
  EXPECT_EQ(w->Address1Txt->text(), U(u"ウ"));
  EXPECT_EQ(towns()->rows(), 47);
}

TEST_F(EntryAddressFields, AFloorPickedAgainReplacesTheFloorBefore) {
  method(4);
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカ"));  // four kana: a list (the fifth takes the building at once)
  ASSERT_TRUE(pick(towns(), U(u"赤坂アークヒルズ"), 1));
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都港区赤坂"));
  EXPECT_EQ(w->Address2Txt->text(), U(u"アークヒルズ"));
  ASSERT_TRUE(towns()->visible());  // the floors
  ASSERT_GE(towns()->rows(), 3);
  // Row 0, (地階・階層不明), is a note: the building as a whole, no floor.
  const QString floor1 = towns()->textMatrix(1, 1), floor2 = towns()->textMatrix(2, 1);
  clickGridCell(towns(), 1, 1);
  EXPECT_EQ(w->Address2Txt->text(), U(u"アークヒルズ") + floor1);
  EXPECT_EQ(w->fields->addressTyping.step, 5);
  // Fault: a floor picked again was appended to the one before.
  w->kit->SetAddress61->setProperty("GridVisible", true);  // the floors shown again
  clickGridCell(towns(), 2, 1);
  EXPECT_EQ(w->Address2Txt->text(), U(u"アークヒルズ") + floor2);
  w->kit->SetAddress61->setProperty("GridVisible", true);
  clickGridCell(towns(), 0, 1);
  EXPECT_EQ(w->Address2Txt->text(), U(u"アークヒルズ"));
}

// After a floor picked, 消去 empties line 1 and its look-up follows the kana
// typed into it afresh, as in a cell (cell_lookup_test).
TEST_F(EntryAddressFields, AfterAFloorPickedClearAndKanaAreLookedUp) {
  method(3);  // the cities of 東京都
  clickBox(w->Address1Txt);
  tapKana(U(u"ミナト"));
  const QString minato = w->Address1Txt->text();
  ASSERT_TRUE(minato.startsWith(U(u"東京都港区"))) << minato.toStdString();
  tapKana(U(u"アカサカア"));  // the building, then its floors
  ASSERT_TRUE(towns()->visible());
  clickGridCell(towns(), 1, 1);
  ASSERT_EQ(w->fields->addressTyping.step, 5);
  keyboardButton("mkOneLineClearCmd");
  EXPECT_EQ(w->Address1Txt->text(), "");
  tapKana(U(u"ミナト"));
  EXPECT_EQ(w->Address1Txt->text(), minato);
}

// Fault: the fifth kana of アカサカア took 赤坂アークヒルズ by itself and wrote
// its name over the line 2 the user had typed. A building the look-up takes
// by itself goes only into an empty line 2 or over the one taken before.
// Fault: a floor picked then was dropped, while the postal number became the
// floor's, without a word. What the user picks is written; what it took the
// place of is told, and the undo key gives it back.
TEST_F(EntryAddressFields, ABuildingTakenKeepsTheLineTwoTypedAndAFloorPickedIsWritten) {
  method(4);
  clickBox(w->Address2Txt);
  type(w->Address2Txt, "aoyama 1-2");
  const QString typed = w->Address2Txt->text();
  ASSERT_FALSE(typed.isEmpty());
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカア"));
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都港区赤坂"));
  EXPECT_EQ(w->Address2Txt->text(), typed);
  ASSERT_TRUE(towns()->visible());  // the floors
  const QString floor = towns()->textMatrix(1, 1), postNum = towns()->textMatrix(1, 0);
  clickGridCell(towns(), 1, 1);
  EXPECT_EQ(w->Address2Txt->text(), U(u"アークヒルズ") + floor);
  EXPECT_EQ(w->PostNum1Txt->text(), postNum);
  ASSERT_NE(w->Address2Txt->told(), nullptr);
  EXPECT_TRUE(w->Address2Txt->told()->text().contains(typed)) << w->Address2Txt->told()->text().toStdString();
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->Address2Txt->text(), typed);
}

// Fault: a building picked over the line 2 typed was dropped. The pick writes
// it; the undo key gives back what stood.
TEST_F(EntryAddressFields, ABuildingPickedOverTheLineTwoTypedIsWrittenAndUndone) {
  method(4);
  w->Address2Txt->setText(U(u"梅田3-4-5"));
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカ"));  // four kana: a list
  ASSERT_TRUE(pick(towns(), U(u"赤坂アークヒルズ"), 1));
  EXPECT_EQ(w->Address1Txt->text(), U(u"東京都港区赤坂"));
  EXPECT_EQ(w->Address2Txt->text(), U(u"アークヒルズ"));
  EXPECT_TRUE(w->fields->lastNotice().contains(U(u"梅田3-4-5"))) << w->fields->lastNotice().toStdString();
  // The pick goes back whole, as the notice says.
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->Address2Txt->text(), U(u"梅田3-4-5"));
  EXPECT_EQ(w->Address1Txt->text(), U(u"アカサカ"));
}

// Fault: a building and its floor picked over the line 2 typed took several
// undos, the first leaving the floor's postal number beside the building. The
// floor picked goes on the building's step: one undo gives every box back as
// before the building was picked.
TEST_F(EntryAddressFields, ABuildingAndItsFloorPickedGoBackInOneUndo) {
  method(4);
  w->Address2Txt->setText(U(u"梅田3-4-5"));
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカ"));
  const QStringList before = {"", U(u"アカサカ"), U(u"梅田3-4-5"), "", ""};
  ASSERT_EQ(texts(), before);
  ASSERT_TRUE(pick(towns(), U(u"赤坂アークヒルズ"), 1));
  ASSERT_TRUE(towns()->visible());  // its floors
  const QString floor = towns()->textMatrix(1, 1), postNum = towns()->textMatrix(1, 0);
  clickGridCell(towns(), 1, 1);
  const QStringList picked = {postNum, U(u"東京都港区赤坂"), U(u"アークヒルズ") + floor, "", "03-"};
  EXPECT_EQ(texts(), picked);
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(texts(), before);
  keyboardButton("mkFowordCmd");
  EXPECT_EQ(texts(), picked);
}

// A Backspace typed on the physical keyboard closes the box's list and asks
// the look-up again with what it left; the one that empties line 1 lists
// every prefecture, and one in an empty box only closes the list.
TEST_F(FieldAddress, ABackspaceTypedAsksTheLookUpAgain) {
  struct Step {
    int field;
    const char* text;
    QStringList calls;
  };
  box(FieldPostNum)->setText("107-");
  box(FieldAddress1)->setText(U(u"東京"));
  const Step steps[] = {
      {FieldPostNum, "107", {"hide postal", "setPostNum 107"}},
      {FieldPostNum, "10", {"hide postal", "setPostNum 10"}},
      {FieldAddress1, "東", {"hide address", U(u"checkAddress 東")}},
      {FieldAddress1, "", {"hide address", "checkAddress All"}},
      {FieldAddress1, "", {"hide address"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    forms::TextBox* b = box(s.field);
    if (!b->hasFocus()) clickBox(b);
    host->recorded.take();
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), QString::fromUtf8(s.text));
    EXPECT_EQ(host->recorded.take(), s.calls);
  }
}

// A line 1 emptied by a typed Backspace starts the address typing again from
// the search method's first step: what was confirmed before is forgotten, so
// the next kana search from the start.
TEST_F(FieldAddress, EmptyingLineOneStartsTheAddressTypingAgain) {
  TavimoBas.AdrSearchMethod = 1;
  box(FieldAddress1)->setText(U(u"東"));
  clickBox(box(FieldAddress1));
  fields->addressTyping.confirm(U(u"東京都"), U(u"トウキョウト"), 1);
  QTest::keyClick(box(FieldAddress1), Qt::Key_Backspace);
  ASSERT_EQ(box(FieldAddress1)->text(), "");
  EXPECT_EQ(fields->addressTyping.step, 0);
  EXPECT_EQ(fields->addressTyping.fixedText, "");
  EXPECT_EQ(fields->addressTyping.fixedKana, "");
}

// Fault: a result longer than its field was cut to the field's length. It is
// not written: the line keeps its text, the user is told, and the other writes
// of the result stand.
TEST_F(FieldAddress, AResultTooLongForItsFieldIsNotWritten) {
  clickBox(box(FieldAddress1));
  box(FieldAddress1)->setText(U(u"東京都"));
  const QString tooLong(25, QChar(u'町'));
  fields->addressTaken(3, {{FieldAddress1, tooLong}, {FieldPostNum, "107-0052"}}, QString());
  EXPECT_EQ(box(FieldAddress1)->text(), U(u"東京都"));
  EXPECT_EQ(fields->lastNotice(), editing::resultRefusedNotice(tooLong));
  EXPECT_EQ(box(FieldPostNum)->text(), "107-0052");
  fields->addressTaken(3, {{FieldAddress1, tooLong.left(24)}}, QString());
  EXPECT_EQ(box(FieldAddress1)->text(), tooLong.left(24));
}

}  // namespace
