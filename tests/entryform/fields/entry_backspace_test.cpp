// Backspace and Delete from the keyboards' "←" and "→" at the caret of the
// active field: the reading keeps its halves and the name's in step.
#include "support/EntryUser.h"
#include "support/SmallEntryHost.h"

namespace {

// On the small host: the keys "BS" and "Del" the keyboards send.
class FieldBackspace : public SmallEntryHostTest {
 protected:
  // The reading and the name as they stand, the caret in the reading.
  void reading(const char16_t* r, const char16_t* name, int caret) {
    box(FieldReading)->setText(QString::fromUtf16(r));
    box(FieldName)->setText(QString::fromUtf16(name));
    clickBox(box(FieldReading), caret);
  }
};

// With the window's look-ups and keyboards.
class EntryBackspace : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    writeNames();
    writeSingleKanji();
    open();
  }
  // The reading and the name as they stand, the caret in the reading.
  void reading(const char16_t* r, const char16_t* name, int caret) {
    w->FuriganaNameTxt->setText(QString::fromUtf16(r));
    w->KanjiNameTxt->setText(QString::fromUtf16(name));
    clickBox(w->FuriganaNameTxt, caret);
  }
};

struct ReadingRow {
  const char16_t* before;
  const char16_t* name;
  int caret;
  const char16_t* after;
  const char16_t* nameAfter;
  int caretAfter;
  int fixedLen;
};

TEST_F(FieldBackspace, BackspaceInTheReadingByItsHalves) {
  const ReadingRow rows[] = {
      {u"ヤマダ", u"山田", 3, u"ヤマ", u"山田", 2, 2},
      // Fault: the caret went to the end, and the next key with it: it stays
      // where the kana went, as keys go in at the caret.
      {u"ヤマダ", u"山田", 1, u"マダ", u"山田", 0, 0},
      {u"ヤ", u"山", 1, u"", u"", 0, 0},
      {u"ヤマダ　", u"山田　", 4, u"ヤマダ", u"山田　", 3, 3},
      {u"ヤマ　ハナ", u"山　花", 5, u"ヤマ　ハ", u"山　花", 4, 4},
      {u"ヤマ　ハナ", u"山　花", 4, u"ヤマ　ナ", u"山　花", 3, 3},
      // Directly behind the separator nothing goes: the caret steps in front of it.
      {u"ヤマ　ハナ", u"山　花", 3, u"ヤマ　ハナ", u"山　花", 2, 2},
      {u"ヤマ　ハナ", u"山　花", 2, u"ヤ　ハナ", u"山　花", 1, 1},
      {u"ヤ　ハナ", u"山　花子", 1, u"　ハナ", u"　花子", 0, 0},
      {u"ヤマ　ハ", u"山　花", 4, u"ヤマ　", u"山　", 3, 3},
      {u"ア　イ　ウ", u"", 5, u"ア　イ　ウ", u"", 5, 0},
      {u"ヤマダ", u"山田", 0, u"ヤマダ", u"山田", 0, 0},
  };
  for (const ReadingRow& r : rows) {
    SCOPED_TRACE(testing::Message() << QString::fromUtf16(r.before).toStdString() << " caret " << r.caret);
    reading(r.before, r.name, r.caret);
    TavimoBas.FixedLen = 0;
    keyboardSends("BS");
    EXPECT_EQ(box(FieldReading)->text(), QString::fromUtf16(r.after));
    EXPECT_EQ(box(FieldName)->text(), QString::fromUtf16(r.nameAfter));
    EXPECT_EQ(box(FieldReading)->selStart(), r.caretAfter);
    EXPECT_EQ(TavimoBas.FixedLen, r.fixedLen);
  }
}

TEST_F(FieldBackspace, EmptyingTheReadingEmptiesTheNameAndUndoBringsBothBack) {
  reading(u"ヤ", u"山", 1);
  keyboardSends("BS");
  keyboardSends("Return");
  EXPECT_EQ(box(FieldName)->text(), U(u"山"));
  EXPECT_EQ(box(FieldName)->selStart(), 1);  // the caret at the end of what came back
  keyboardSends("Return");
  EXPECT_EQ(box(FieldReading)->text(), U(u"ヤ"));
  EXPECT_EQ(box(FieldReading)->selStart(), 1);
}

TEST_F(EntryBackspace, TheNameSearchFollowsBackspaceOutsideInsertAndKatakanaModes) {
  auto* names = grid(w->kit->SetKanjiName1, "NameGrid");
  reading(u"ヤマダサ", u"", 4);
  keyboardButton("mkDeleteLeftCmd");
  EXPECT_TRUE(names->visible());
  w->HideSearchGrids();
  keyboardLabel("KatakanaYesNoLbl");
  reading(u"ヤマダサ", u"", 4);
  keyboardButton("mkDeleteLeftCmd");
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤマダ"));
  EXPECT_FALSE(names->visible());
}

TEST_F(FieldBackspace, BackspaceAndDeleteInTheOtherFields) {
  struct Row {
    int field;
    const char16_t* before;
    int caret;
    const char* key;
    const char16_t* after;
    int caretAfter;
  };
  const Row rows[] = {
      {2, u"山田花子", 2, "BS", u"山花子", 1},
      {7, u"ab@c", 0, "BS", u"ab@c", 0},
      {11, u"03-1234", 7, "BS", u"03-123", 6},
      {15, u"12", 1, "BS", u"2", 0},
      // Delete takes the character behind the caret; the caret stays.
      {2, u"山田", 1, "Del", u"山", 1},
      {6, u"1丁目", 0, "Del", u"丁目", 0},
      {13, u"0312", 4, "Del", u"0312", 4},
      // Fault: Delete in the reading moved the caret one place on.
      {1, u"ヤマダ", 0, "Del", u"マダ", 0},
      {1, u"ヤマダ", 1, "Del", u"ヤダ", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "field " << r.field << " " << r.key << " at " << r.caret);
    forms::TextBox* box = fields->box(r.field);
    box->setText(QString::fromUtf16(r.before));
    clickBox(box, r.caret);
    keyboardSends(r.key);
    EXPECT_EQ(box->text(), QString::fromUtf16(r.after));
    EXPECT_EQ(box->selStart(), r.caretAfter);
    EXPECT_TRUE(box->hasFocus());
  }
}

// Fault: a Backspace that took the postal number's "-" left a digit typed
// next refused; the "-" comes back before it.
TEST_F(FieldBackspace, TheNextDigitAfterTheHyphenWasTakenBringsItBack) {
  clickBox(box(FieldPostNum));
  keypadSends({"1", "0", "7"});
  ASSERT_EQ(box(FieldPostNum)->text(), "107-");
  keyboardSends("BS");
  EXPECT_EQ(box(FieldPostNum)->text(), "107");
  keypadSends({"0", "0", "5", "2"});
  EXPECT_EQ(box(FieldPostNum)->text(), "107-0052");
}

TEST_F(EntryBackspace, BothKeysHideTheSingleKanjiGrid) {
  auto* kanji = grid(w->kit->InsertKanjiCtl1, "InsertNameGrid");
  keyboardLabel("InsertChrLbl");
  tapKana(U(u"タ"));
  ASSERT_TRUE(kanji->visible());
  keypadButton("mnDeleteRightCmd");  // at the end: nothing to delete
  EXPECT_FALSE(kanji->visible());
}

}  // namespace
