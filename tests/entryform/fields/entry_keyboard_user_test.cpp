// A user with a physical keyboard and an input method in the entry window:
// readings that arrive as hiragana or half-width kana, romaji up to the
// reading's last kana, the caret after 戻す and 前へ, the age decade of a typed
// birthday, an empty paste, and what a box says when it does not take all
// that was typed or pasted.
#include "support/SmallEntryHost.h"

namespace {

class FieldKeyboardUser : public SmallEntryHostTest {};

// Fault: a reading committed in hiragana was kept in hiragana (the member file
// then held さとう beside ｻﾄｳ), and one with a space between its halves searched
// nothing. However the kana come, the reading keeps katakana and the name
// look-up searches the half they went into, as for the kana keys.
TEST_F(FieldKeyboardUser, AReadingIsKatakanaHoweverItArrives) {
  struct Case {
    const char* how;
    const char16_t* input;
    const char16_t* reading;
    const char16_t* search;
  };
  const Case cases[] = {
      {"commit, hiragana with the halves", u"さとう　ゆい", u"サトウ　ユイ", u"searchSecondName ユイ"},
      {"commit, half-width", u"ｻﾄｳ ﾕｲ", u"サトウ　ユイ", u"searchSecondName ユイ"},
      {"commit, full-width katakana", u"サトウ", u"サトウ", u"searchFirstName サトウ"},
      {"paste, hiragana", u"さとう", u"サトウ", u"searchFirstName サトウ"},
      {"paste, half-width with marks", u"ｶﾞｯｺｳ ﾊﾟﾊﾟ", u"ガッコウ　パパ", u"searchSecondName パパ"},
      {"typed, hiragana", u"ゆい", u"ユイ", u"searchFirstName ユイ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    emptied(readingBox());
    const QString input = QString::fromUtf16(c.input);
    if (QByteArray(c.how).startsWith("commit"))
      commitText(readingBox(), input);
    else if (QByteArray(c.how).startsWith("paste"))
      paste(readingBox(), input);
    else
      for (QChar k : input) {  // a key that types a kana
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(k));
        QApplication::sendEvent(readingBox(), &down);
      }
    EXPECT_EQ(reading(), QString::fromUtf16(c.reading));
    EXPECT_TRUE(host->recorded.take().contains(QString::fromUtf16(c.search)));
  }
  // The kana keys' reading of the same name: the same text.
  emptied(readingBox());
  for (const char16_t* k : {u"サ", u"ト", u"ウ", u"ｽﾍﾟｰｽ", u"ユ", u"イ"})
    keyboardSends(QString::fromUtf16(k));
  EXPECT_EQ(reading(), U(u"サトウ　ユイ"));
}

// Fault: the letter of the reading's last kana was judged by the length before
// it became a kana: ka x 16 gave 15 カ and a "k" that 登録 stored.
TEST_F(FieldKeyboardUser, RomajiFillsTheReadingToItsLastKana) {
  struct Case {
    QString typed;
    QString reading;
  };
  const Case cases[] = {
      {QString("ka").repeated(16), U(u"カ").repeated(16)},
      {QString("kya").repeated(8), U(u"キャ").repeated(8)},
      {QString("ga").repeated(8), U(u"ガ").repeated(8)},  // "ｶﾞ" takes two of the sixteen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    emptied(readingBox());
    type(readingBox(), c.typed);
    EXPECT_EQ(reading(), c.reading);
    EXPECT_TRUE(fields->lastNotice().isEmpty());
  }
  // One more: the letter that has no room is not taken, and the user is told.
  type(readingBox(), "k");
  EXPECT_EQ(reading(), U(u"ガ").repeated(8));
  EXPECT_FALSE(fields->lastNotice().isEmpty());
}

// Fault: after 戻す and 前へ the caret stood where the undone text had put it,
// so ← then took a letter from the middle (ア イ ウ, 戻す, 前へ, ← gave アウ).
TEST_F(FieldKeyboardUser, AfterUndoAndRedoTheCaretIsAtTheEnd) {
  forms::TextBox* line3 = box(FieldAddress3);
  clickBox(line3);
  for (const char16_t* k : {u"ア", u"イ", u"ウ"}) keyboardSends(QString::fromUtf16(k));
  ASSERT_EQ(line3->text(), U(u"アイウ"));
  keyboardSends("Return");
  EXPECT_EQ(line3->text(), U(u"アイ"));
  EXPECT_EQ(line3->selStart(), 2);
  keyboardSends("Fwd");
  EXPECT_EQ(line3->text(), U(u"アイウ"));
  EXPECT_EQ(line3->selStart(), 3);
  keyboardSends("BS");
  EXPECT_EQ(line3->text(), U(u"アイ"));
  // The reading too, typed on the physical keyboard.
  emptied(readingBox());
  type(readingBox(), "aiu");
  keyboardSends("Return");
  keyboardSends("Return");
  keyboardSends("Fwd");
  EXPECT_EQ(reading(), U(u"アイ"));
  EXPECT_EQ(readingBox()->selStart(), 2);
}

// Fault: only a calendar pick set the age decade; a typed birthday left 年代 at
// 0. Today is 2007/01/27.
TEST_F(FieldKeyboardUser, TheAgeDecadeFollowsATypedBirthday) {
  struct Case {
    const char* year;
    const char* month;
    const char* day;
    int decade;  // -1: unchanged
    int half;
  };
  const Case cases[] = {
      {"1962", "10", "10", 4, 1},  // 44
      {"1970", "1", "27", 3, 2},   // 37: the birthday is today
      {"1972", "1", "28", 3, 1},   // 34: the birthday is tomorrow
      {"2000", "3", "3", 0, 0},    // 6: under ten, no decade and no half of one
      {"1950", "2", "30", -1, 0},  // no such day
      {"2008", "1", "1", -1, 0},   // after today
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    host->ageDecade = -1;
    host->half = 0;
    for (int f = FieldBirthYear; f <= FieldBirthDay; ++f) box(f)->setText(QString());
    // The year last: a date is whole only with its four digits.
    const char* parts[] = {c.year, c.month, c.day};
    for (int i = 2; i >= 0; --i) {
      clickBox(box(FieldBirthYear + i));
      type(box(FieldBirthYear + i), parts[i]);
    }
    EXPECT_EQ(host->ageDecade, c.decade);
    EXPECT_EQ(host->half, c.half);
  }
  // Keyed on the number keypad.
  host->ageDecade = -1;
  for (int f = FieldBirthYear; f <= FieldBirthDay; ++f) box(f)->setText(QString());
  clickBox(box(FieldBirthYear));
  keypadSends({"1", "9", "8", "0"});
  clickBox(box(FieldBirthMonth));
  keypadSends({"5"});
  clickBox(box(FieldBirthDay));
  keypadSends({"1", "0"});
  EXPECT_EQ(host->ageDecade, 2);  // 26
  EXPECT_EQ(host->half, 2);
}

// Fault: a birthday typed year, month, day set the decade of a date it passed
// through: 1950/2/30 left the decade of 1950/2/3, and 2007/1/28 (after today)
// that of 2007/1/2. Only the whole, real date the boxes end with sets it; a
// decade the user chose since typing set one stays.
TEST_F(FieldKeyboardUser, OnlyTheBirthdayTypedWholeSetsTheAgeDecade) {
  struct Case {
    const char* year;
    const char* month;
    const char* day;
    int decade;  // -1: as before typing
    int half;    // 1: as before typing
  };
  const Case cases[] = {
      {"1950", "2", "30", -1, 1},  // passes 1950/2/3 (56, second half)
      {"2007", "1", "28", -1, 1},  // passes 2007/1/2 (0, first half); tomorrow
      {"1972", "1", "28", 3, 1},   // passes 1972/1/2 (35); 34
      {"1962", "10", "10", 4, 1},  // passes 1962/10/1; 44
  };
  auto typeInOrder = [&](const char* y, const char* m, const char* d) {
    const char* parts[] = {y, m, d};
    for (int i = 0; i < 3; ++i) {
      clickBox(box(FieldBirthYear + i));
      type(box(FieldBirthYear + i), parts[i]);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    host->ageDecade = -1;
    host->half = 1;
    for (int f = FieldBirthYear; f <= FieldBirthDay; ++f) box(f)->setText(QString());
    typeInOrder(c.year, c.month, c.day);
    EXPECT_EQ(host->ageDecade, c.decade);
    EXPECT_EQ(host->half, c.half);
  }
  for (int f = FieldBirthYear; f <= FieldBirthDay; ++f) box(f)->setText(QString());
  typeInOrder("1950", "2", "3");
  EXPECT_EQ(host->ageDecade, 5);
  host->ageDecade = 6;  // chosen in the combo
  type(box(FieldBirthDay), "0");
  EXPECT_EQ(host->ageDecade, 6);
}

// Fault: the calendars wrote 05 where typing writes 5.
TEST_F(FieldKeyboardUser, CalendarsWriteMonthAndDayAsTypingDoes) {
  fields->Calender41OCX1_Click("1970/05/09");
  EXPECT_EQ(box(FieldBirthMonth)->text(), "5");
  EXPECT_EQ(box(FieldBirthDay)->text(), "9");
  EXPECT_EQ(host->ageDecade, 3);
  fields->Calender41OCX2_Click("2006/10/01");
  EXPECT_EQ(box(FieldRegMonth)->text(), "10");
  EXPECT_EQ(box(FieldRegDay)->text(), "1");
}

// Fault: Ctrl+V with an empty clipboard emptied the selection it was pasted over.
TEST_F(FieldKeyboardUser, PastingAnEmptyClipboardChangesNothing) {
  for (int field : {FieldReading, FieldAddress2, FieldHomeTel}) {
    SCOPED_TRACE(field);
    forms::TextBox* b = box(field);
    clickBox(b);
    b->setText(field == FieldHomeTel ? "03-1234" : U(u"アイウ"));
    b->selectAll();
    paste(b, QString());
    EXPECT_EQ(b->text(), field == FieldHomeTel ? "03-1234" : U(u"アイウ"));
  }
}

// Fault: characters were refused or cut without a word, and a "," in an
// address line disappeared. What a box does not take is told once, under the
// box; a "," in an address line becomes "，".
TEST_F(FieldKeyboardUser, ABoxTellsWhatItDidNotTake) {
  struct Case {
    int field;
    const char16_t* pasted;
    const char16_t* kept;
    const char16_t* told;  // a part of the notice; null: nothing told
  };
  const Case cases[] = {
      {FieldHomeTel, u"+1-408-555-0123", u"1-408-555-012", u"「+」は入力できません"},
      {FieldHomeTel, u"+1-408-555-0123", u"1-408-555-012", u"「3」は入りません"},
      {FieldAddress2, u"1-2-3, 4F", u"1-2-3， 4F", nullptr},
      {FieldName, u"山田,太郎", u"", u"「,」は入力できません"},
      {FieldBirthMonth, u"13", u"", u"1～12"},
      {FieldMail, u"a\tb", u"ab", u"タブ"},
      {FieldAddress3, u"ビル", u"ビル", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.pasted).toStdString());
    forms::TextBox* b = box(c.field);
    emptied(b);
    paste(b, QString::fromUtf16(c.pasted));
    EXPECT_EQ(b->text(), QString::fromUtf16(c.kept));
    if (c.told)
      EXPECT_TRUE(fields->lastNotice().contains(QString::fromUtf16(c.told)))
          << fields->lastNotice().toStdString();
    else
      EXPECT_TRUE(fields->lastNotice().isEmpty()) << fields->lastNotice().toStdString();
  }
  // Typed, the "," too.
  emptied(box(FieldAddress1));
  type(box(FieldAddress1), "1,2");
  EXPECT_EQ(box(FieldAddress1)->text(), U(u"1，2"));
}

}  // namespace
