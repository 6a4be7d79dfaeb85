// The sixteen boxes: each field's rule on what is typed or pasted, the
// character routines that the keyboards' keys reach, the active field with its
// colour and focus, and the toggle labels.
#include "editing/EditHistory.h"
#include "support/EntryUser.h"
#include "support/InputMethod.h"
#include "support/SmallEntryHost.h"

namespace {

// The rules on the small host; the window's own parts (its buttons, toggles,
// tab order and look-ups) on the entry window.
using FieldRules = SmallEntryHostTest;
using EntryRules = EntryUser;

const QString k16 = QString::fromUtf16(u"アイウエオカキクケコサシスセソタ");
const QString k24 = k16 + QString::fromUtf16(u"チツテトナニヌネ");

// What the user types or pastes (QLineEdit::insert, the path of a paste and of
// an input method) into a box that holds `before` with the caret at `caret`.
struct Typed {
  int field;
  const char16_t* before;
  int caret;
  const char16_t* put;
  const char16_t* after;
  int caretAfter;
};

TEST_F(FieldRules, EachFieldsRuleOnWhatIsTypedOrPasted) {
  const QString twenty = k16 + QString::fromUtf16(u"チツテト");
  const Typed rows[] = {
      // Length: what goes beyond is cut from what was put in, never from what stood there.
      {1, u"", 0, u"アイウエオカキクケコサシスセソタチツテト", u"アイウエオカキクケコサシスセソタ", 16},
      {1, u"アイウエオカキクケコサシスセソタ", 3, u"X", u"アイウエオカキクケコサシスセソタ", 3},
      {2, u"山田", 2, u"太郎", u"山田太郎", 4},
      {3, u"123-4567", 8, u"8", u"123-4567", 8},
      {4, u"アイウエオカキクケコサシスセソタチツテトナニヌ", 23, u"丁目",
       u"アイウエオカキクケコサシスセソタチツテトナニヌ丁", 24},
      {7, u"a", 1, u"@b", u"a@b", 3},
      {11, u"03-1234-5678", 12, u"90", u"03-1234-56789", 13},
      {12, u"03-1234-5678", 12, u"9", u"03-1234-5678", 12},
      {13, u"03-1234-5678", 12, u"9", u"03-1234-5678", 12},
      // No field takes a "," (the member file has no quoting); an address line
      // keeps it as "，".
      {2, u"山田", 2, u",", u"山田", 2},
      {7, u"a", 1, u"b,c", u"a", 1},
      {5, u"", 0, u"1,2", u"1，2", 3},
      // Dates: digits only; a month 1-12, a day 1-31 once they have two digits.
      {8, u"200", 3, u"7", u"2007", 4},
      {8, u"2007", 4, u"1", u"2007", 4},
      // Of a text with characters the field cannot hold, the ones it can go in.
      {8, u"", 0, u"2O07", u"207", 3},
      {8, u"", 0, u"2600", u"2600", 4},
      {9, u"1", 1, u"5", u"1", 1},
      {9, u"1", 1, u"2", u"12", 2},
      {9, u"0", 1, u"0", u"0", 1},
      {10, u"3", 1, u"2", u"3", 1},
      {10, u"3", 1, u"1", u"31", 2},
      {14, u"19", 2, u"７０", u"1970", 4},  // full-width digits read as digits
      {15, u"12", 2, u"3", u"12", 2},
      {16, u"", 0, u"0", u"0", 1},
      {16, u"", 0, u"-1", u"1", 1},
      // Fault: the postal number took letters and a line break; digits pasted
      // whole take their "-".
      {3, u"", 0, u"1a2\n3", u"123-", 4},  // a third digit takes its "-", as typed
      {3, u"107-", 4, u"x", u"107-", 4},
      {3, u"", 0, u"1070052", u"107-0052", 8},
      {3, u"10", 2, u"7-0052", u"107-0052", 8},
      {3, u"107-00", 6, u"5a2", u"107-0052", 8},
      // The class of each field's rule on every character: the mail, the
      // telephones and the dates take no kana, letters or line breaks.
      {7, u"a", 1, u"bア\tc", u"abc", 3},
      {11, u"03", 2, u"-12ab34", u"03-1234", 7},
      {9, u"", 0, u"1月", u"1", 1},
      // No field takes a control character: a line break would split the member's line.
      {5, u"1", 1, u"-2\r\n3", u"1-23", 4},
      {2, u"山田", 2, u"\n太郎", u"山田太郎", 4},
      // Fault: the postal number took nothing of a number too long or in
      // full-width digits; it takes its seven digits, full-width ones as digits.
      {3, u"", 0, u"12345678", u"123-4567", 8},
      {3, u"", 0, u"１０７－００５２", u"107-0052", 8},
      // Fault: a character outside the Basic Multilingual Plane passed as two
      // characters; no field takes one the member file cannot keep.
      {1, u"ヤマダ", 3, u"\U0001F600", u"ヤマダ", 3},
      {2, u"", 0, u"\U00020BB7野", u"野", 1},
      {4, u"港区", 2, u"\U0001F3E01丁目", u"港区1丁目", 5},
      {7, u"a", 1, u"\U0001F600@b", u"a@b", 3},
      // Fault: the reading counted wide characters; the member file keeps 16
      // narrow ones, and a voiced kana takes two.
      {1, u"", 0, u"ダダダダダダダダダ", u"ダダダダダダダダ", 8},
  };
  for (const Typed& r : rows) {
    SCOPED_TRACE(testing::Message() << "field " << r.field << " + "
                                    << QString::fromUtf16(r.put).toStdString());
    forms::TextBox* box = fields->box(r.field);
    box->setText(QString::fromUtf16(r.before));
    box->setSelStart(r.caret);
    box->insert(QString::fromUtf16(r.put));
    EXPECT_EQ(box->text(), QString::fromUtf16(r.after));
    EXPECT_EQ(box->selStart(), r.caretAfter);
  }
}

// Fault: a refused character typed, pasted or committed over a selection
// deleted the selection ("03-1111-2222" with "1111" selected and "a" gave
// "03--2222"). A change of which the field holds nothing leaves it as it was;
// a cut is still a cut.
TEST_F(FieldRules, WhatAFieldHoldsNothingOfLeavesASelectionAsItWas) {
  enum Path { typed, pasted, committed, cut };
  struct Row {
    int field;
    const char16_t* before;
    int at, length;
    Path path;
    const char16_t* put;
    const char16_t* after;
  };
  const Row rows[] = {
      {11, u"03-1111-2222", 3, 4, typed, u"a", u"03-1111-2222"},
      {11, u"03-1111-2222", 3, 4, pasted, u"ab", u"03-1111-2222"},
      {11, u"03-1111-2222", 3, 4, committed, u"ａ", u"03-1111-2222"},
      {8, u"2001", 0, 4, typed, u"a", u"2001"},
      {8, u"2001", 0, 4, committed, u"ａ", u"2001"},
      {7, u"a@b", 1, 1, pasted, u"アイ", u"a@b"},
      {2, u"山田", 0, 2, typed, u"\U0001F600", u"山田"},
      {11, u"03-1111-2222", 3, 4, typed, u"9", u"03-9-2222"},
      {11, u"03-1111-2222", 3, 4, cut, u"", u"03--2222"},
  };
  for (const Row& r : rows) {
    const QString put = QString::fromUtf16(r.put);
    SCOPED_TRACE(testing::Message() << "field " << r.field << " path " << r.path << " " << put.toStdString());
    forms::TextBox* box = fields->box(r.field);
    clickBox(box);
    box->setText(QString::fromUtf16(r.before));
    box->setSelection(r.at, r.length);
    switch (r.path) {
      case typed: QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, put, Qt::NoModifier); break;
      case pasted: box->insert(put); break;
      case committed: commitText(box, put); break;
      case cut: box->cut(); break;
    }
    EXPECT_EQ(box->text(), QString::fromUtf16(r.after));
  }
}

TEST_F(FieldRules, KeysTypedOnThePhysicalKeyboardFollowTheRules) {
  clickBox(box(FieldBirthMonth));
  type(box(FieldBirthMonth), "1a5");
  EXPECT_EQ(box(FieldBirthMonth)->text(), "1");
  type(box(FieldBirthMonth), "2");
  EXPECT_EQ(box(FieldBirthMonth)->text(), "12");
  clickBox(box(FieldMail));
  type(box(FieldMail), "a,b");
  EXPECT_EQ(box(FieldMail)->text(), "ab");
  // Fault: the postal number kept letters typed on the keyboard.
  clickBox(box(FieldPostNum));
  type(box(FieldPostNum), "1a07b0052");
  EXPECT_EQ(box(FieldPostNum)->text(), "107-0052");
}

// A stored member comes back as it stands, whatever the boxes' rules.
TEST_F(EntryRules, AStoredMemberIsShownWhole) {
  open();
  TavimoBas.MemberData[3] = k24 + QString::fromUtf16(u"ノハ");
  TavimoBas.MemberData[17] = "13";
  w->SetDataToTextbox();
  EXPECT_EQ(w->Address1Txt->text().size(), 26);
  EXPECT_EQ(w->BarthMonthTxt->text(), "13");
}

// One row per character routine of the fields 4-16: the keys come from the
// number keypad, and the mail's from the keyboard's alphabet keys. Each key
// taken is one entry of the history, in the field's own number.
struct KeyRow {
  int field;
  const char16_t* before;
  int caret;
  const char16_t* key;
  const char16_t* after;  // nullptr: the key is dropped
  int caretAfter;
};

TEST_F(FieldRules, TheCharacterRoutinesByTheirRows) {
  const KeyRow rows[] = {
      // AddAddress1Chr .. 3: any key at the caret, the caret behind it (in
      // front at 0 too: the next key follows it).
      {4, u"アイウ", 0, u"1", u"1アイウ", 1},
      {5, u"ABCD", 2, u"丁目", u"AB丁目CD", 4},
      {6, u"アイウエオカキクケコサシスセソタチツテトナニ", 22, u"丁目",
       u"アイウエオカキクケコサシスセソタチツテトナニ丁目", 24},
      {6, u"アイウエオカキクケコサシスセソタチツテトナニヌ", 23, u"丁目", nullptr, 0},
      {4, u"1", 1, u"ｽﾍﾟｰｽ", u"1 ", 2},
      // AddMailAddressChr: codes 32-122 at the caret, the caret behind the key.
      {7, u"abcdef", 3, u"x", u"abcxdef", 4},
      {7, u"abc", 3, u".co.jp", u"abc.co.jp", 9},
      {7, u"abc", 3, u"、", nullptr, 0},
      {7, u"abc", 3, u"ア", nullptr, 0},
      {7, u"abc", 3, u"{", nullptr, 0},
      // The dates: digits at the caret.
      {8, u"200", 0, u"7", u"7200", 1},
      {8, u"2007", 4, u"1", nullptr, 0},
      {9, u"12", 2, u"3", nullptr, 0},
      {9, u"1", 1, u"5", nullptr, 0},
      {10, u"3", 1, u"1", u"31", 2},
      {10, u"3", 1, u"-", nullptr, 0},
      {14, u"197", 1, u"0", u"1097", 2},
      // Fault: "12" and another digit turned into "1".
      {15, u"12", 2, u"3", nullptr, 0},
      {16, u"2", 1, u"8", u"28", 2},
      // The telephones: "-", ".", "/" and digits at the caret, the caret one on.
      {11, u"031234", 2, u"-", u"03-1234", 3},
      {11, u"03-1234-5678", 12, u"9", u"03-1234-56789", 13},
      {11, u"03-1234-56789", 13, u"0", nullptr, 0},
      {11, u"03", 2, u"丁目", nullptr, 0},
      {12, u"03-1234-5678", 12, u"9", nullptr, 0},
      {13, u"0312", 4, u".", u"0312.", 5},
      {13, u"03", 2, u"ｽﾍﾟｰｽ", nullptr, 0},
  };
  host->ABCKeyLbl_Click();
  for (const KeyRow& r : rows) {
    const QString key = QString::fromUtf16(r.key);
    SCOPED_TRACE(testing::Message() << "field " << r.field << " key " << key.toStdString());
    forms::TextBox* box = fields->box(r.field);
    clickBox(box);
    ClearInputHistory();
    box->setText(QString::fromUtf16(r.before));
    box->setSelStart(r.caret);
    if (r.field == FieldMail)
      keyboardSends(key);
    else
      keypadSends({key});
    EXPECT_TRUE(box->hasFocus());
    if (!r.after) {
      EXPECT_EQ(box->text(), QString::fromUtf16(r.before));
      EXPECT_FALSE(undoKeys()[0]);
      continue;
    }
    EXPECT_EQ(box->text(), QString::fromUtf16(r.after));
    EXPECT_EQ(box->selStart(), r.caretAfter);
    // The entry gives the text back with the caret at its end.
    keypadSends({"Return"});  // 戻す
    EXPECT_EQ(box->text(), QString::fromUtf16(r.before));
    EXPECT_EQ(box->selStart(), QString::fromUtf16(r.before).size());
  }
}

TEST_F(FieldRules, TheKeypadTypesNothingIntoTheNames) {
  for (forms::TextBox* box : {box(FieldReading), box(FieldName)}) {
    clickBox(box);
    keypadSends({"1", "丁目"});
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(box->hasFocus());
  }
}

TEST_F(EntryRules, TheActiveFieldIsColouredAndKeepsItsColourOutsideTheBoxes) {
  open();
  for (int field = 1; field <= 16; ++field) {
    clickBox(w->fields->box(field));
    ASSERT_EQ(TavimoBas.ActiveTextNo, field);
    for (int f = 1; f <= 16; ++f) EXPECT_EQ(w->fields->box(f)->backColor(), f == field ? 0x97FFFF : 0xFFFFFF);
  }
  // A button takes the focus: the field stays active and coloured.
  w->SaveDataCmd->setFocus();
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldBirthDay);
  EXPECT_EQ(w->BarthDayTxt->backColor(), 0x97FFFF);
  // No active field: every box white, no focus moved.
  TavimoBas.ActiveTextNo = 0;
  w->SetActiveText();
  EXPECT_EQ(w->BarthDayTxt->backColor(), 0xFFFFFF);
  EXPECT_TRUE(w->SaveDataCmd->hasFocus());
}

TEST_F(EntryRules, TabFromTheBirthDayLeadsBackToTheReading) {
  open();
  clickBox(w->BarthDayTxt);
  key(w->BarthDayTxt, Qt::Key_Tab);
  forms::doEvents();
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldReading);
  EXPECT_TRUE(w->FuriganaNameTxt->hasFocus());
}

// Fault mended: a resize took the focus down every box, each holding input
// back a tenth of a second, and left it in the reading, so that a digit typed
// into the postal number went into the reading over a second later. The box
// keeps the focus, and the key goes into it at once.
TEST_F(EntryRules, AResizeKeepsTheFocusWhereTheKeysGo) {
  open();
  clickBox(w->PostNum1Txt);
  const qint64 before = forms::clock::nowMs();
  w->setWidth(w->width() + 900);
  w->setHeight(w->height() - 600);
  forms::doEvents();
  EXPECT_EQ(forms::clock::nowMs(), before);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
  EXPECT_EQ(w->PostNum1Txt->text(), u"1");
  EXPECT_TRUE(w->FuriganaNameTxt->text().isEmpty());
  EXPECT_TRUE(w->PostNum1Txt->hasFocus());
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldPostNum);
  EXPECT_EQ(w->PostNum1Txt->backColor(), 0x97FFFF);
}

TEST_F(EntryRules, LeavingForAnotherFieldHidesThePopUps) {
  writeAddresses();
  open();
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  w->SettingAdrSearchMethod2(3);
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカ"));
  auto* towns = grid(w->kit->SetAddress61, "CityNameGrid");
  ASSERT_TRUE(towns->visible());
  clickBox(w->Address3Txt);
  EXPECT_FALSE(towns->visible());
}

TEST_F(EntryRules, AClickIntoTheMailSwitchesTheKeyboardToItsAlphabetKeys) {
  open();
  ASSERT_EQ(keyboard().getProperty("DisplayKeyType").toInt16(), 1);
  QStringList switches;
  keyboard().bindEvent("Switch", [&](automation::Args&) { switches << "Switch"; });
  clickBox(w->MailAddressTxt);
  EXPECT_EQ(keyboard().getProperty("DisplayKeyType").toInt16(), 2);
  EXPECT_EQ(w->ABCKeyLbl->backColor(), 0xFF0080);
  EXPECT_EQ(w->KanaKeyLbl->backColor(), 0xFFE6E6);
  EXPECT_EQ(switches.size(), 1);
  clickBox(w->MailAddressTxt);  // alphabet keys already: nothing
  EXPECT_EQ(switches.size(), 1);
  clickAt(w->KanaKeyLbl, QPoint(5, 5));
  EXPECT_EQ(keyboard().getProperty("DisplayKeyType").toInt16(), 1);
  EXPECT_EQ(w->KanaKeyLbl->backColor(), 0xFF0080);
  EXPECT_EQ(w->KanaKeyLbl->foreColor(), 0xCADBFF);
}

TEST_F(EntryRules, TheMemberChoiceToggles) {
  open();
  EXPECT_EQ(TavimoBas.FastLateSts, 1);
  EXPECT_EQ(w->FastRbn->backColor(), 0xF8DEE7);
  clickAt(w->NoDMRbn, QPoint(5, 5));
  EXPECT_EQ(TavimoBas.DMYesNoSts.toInt16(), 2);
  EXPECT_EQ(w->NoDMRbn->backColor(), 0xFF0080);
  clickAt(w->NoDMRbn, QPoint(5, 5));
  EXPECT_EQ(TavimoBas.DMYesNoSts.toInt16(), 1);
  EXPECT_EQ(w->NoDMRbn->backColor(), 0xF8DEE7);
  clickAt(w->LateRbn, QPoint(5, 5));
  EXPECT_EQ(TavimoBas.FastLateSts, 2);
  EXPECT_EQ(w->LateRbn->foreColor(), 0xF4EA8A);
  EXPECT_EQ(w->FastRbn->foreColor(), 0x974A4A);
  clickAt(w->FastRbn, QPoint(5, 5));
  clickAt(w->FastRbn, QPoint(5, 5));
  EXPECT_EQ(TavimoBas.FastLateSts, 1);
  EXPECT_EQ(w->FastRbn->backColor(), 0xFF0080);
  EXPECT_EQ(w->LateRbn->backColor(), 0xF8DEE7);
  // The labels take no focus: the active field stays.
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldReading);
}

}  // namespace
