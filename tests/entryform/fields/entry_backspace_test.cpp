// Backspace and Delete from the keyboards' "←" and "→" at the caret of the
// active field: the reading keeps its halves and the name's in step.
#include "support/EntryUser.h"

namespace {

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

TEST_F(EntryBackspace, BackspaceInTheReadingByItsHalves) {
  const ReadingRow rows[] = {
      {u"ヤマダ", u"山田", 3, u"ヤマ", u"山田", 2, 2},
      {u"ヤマダ", u"山田", 1, u"マダ", u"山田", 2, 2},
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
    keyboardButton("mkDeleteLeftCmd");
    EXPECT_EQ(w->FuriganaNameTxt->text(), QString::fromUtf16(r.after));
    EXPECT_EQ(w->KanjiNameTxt->text(), QString::fromUtf16(r.nameAfter));
    EXPECT_EQ(w->FuriganaNameTxt->selStart(), r.caretAfter);
    EXPECT_EQ(TavimoBas.FixedLen, r.fixedLen);
  }
}

TEST_F(EntryBackspace, EmptyingTheReadingEmptiesTheNameAndUndoBringsBothBack) {
  reading(u"ヤ", u"山", 1);
  keyboardButton("mkDeleteLeftCmd");
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山"));
  EXPECT_EQ(w->KanjiNameTxt->selStart(), 0);
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤ"));
  EXPECT_EQ(w->FuriganaNameTxt->selStart(), 0);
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

TEST_F(EntryBackspace, BackspaceAndDeleteInTheOtherFields) {
  struct Row {
    int field;
    const char16_t* before;
    int caret;
    const char* button;
    const char16_t* after;
    int caretAfter;
  };
  const Row rows[] = {
      {2, u"山田花子", 2, "mkDeleteLeftCmd", u"山花子", 1},
      {7, u"ab@c", 0, "mkDeleteLeftCmd", u"ab@c", 0},
      {11, u"03-1234", 7, "mkDeleteLeftCmd", u"03-123", 6},
      {15, u"12", 1, "mkDeleteLeftCmd", u"2", 0},
      // Delete takes the character behind the caret; the caret stays.
      {2, u"山田", 1, "mkDeleteRightCmd", u"山", 1},
      {6, u"1丁目", 0, "mkDeleteRightCmd", u"丁目", 0},
      {13, u"0312", 4, "mkDeleteRightCmd", u"0312", 4},
      // Fault: Delete in the reading moved the caret one place on.
      {1, u"ヤマダ", 0, "mkDeleteRightCmd", u"マダ", 0},
      {1, u"ヤマダ", 1, "mkDeleteRightCmd", u"ヤダ", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "field " << r.field << " " << r.button << " at " << r.caret);
    forms::TextBox* box = w->fields->box(r.field);
    box->setText(QString::fromUtf16(r.before));
    clickBox(box, r.caret);
    keyboardButton(r.button);
    EXPECT_EQ(box->text(), QString::fromUtf16(r.after));
    EXPECT_EQ(box->selStart(), r.caretAfter);
    EXPECT_TRUE(box->hasFocus());
  }
}

// Fault: a Backspace that took the postal number's "-" left a digit typed
// next refused; the "-" comes back before it.
TEST_F(EntryBackspace, TheNextDigitAfterTheHyphenWasTakenBringsItBack) {
  clickBox(w->fields->box(FieldPostNum));
  keypadDigits("107");
  ASSERT_EQ(w->fields->box(FieldPostNum)->text(), "107-");
  keyboardButton("mkDeleteLeftCmd");
  EXPECT_EQ(w->fields->box(FieldPostNum)->text(), "107");
  keypadDigits("0052");
  EXPECT_EQ(w->fields->box(FieldPostNum)->text(), "107-0052");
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
