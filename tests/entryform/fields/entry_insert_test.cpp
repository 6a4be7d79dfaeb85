// Insert mode (漢字挿入): katakana typed at the caret, the single kanji of the
// run just typed offered under it, a picked kanji put in place of the run; from
// the reading the kanji spell the name.
#include "support/EntryUser.h"

namespace {

class EntryInsert : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    writeSingleKanji();
    open();
    keyboardLabel("InsertChrLbl");
    ASSERT_TRUE(keyboard().getProperty("InsertMode").toBool());
  }
  flexgrid::FlexGrid* kanji() const { return grid(w->kit->InsertKanjiCtl1, "InsertNameGrid"); }
  QString offered() const { return kanji()->visible() ? column(kanji(), 0).join(u'|') : QString(); }
};

TEST_F(EntryInsert, TheReadingSpellsTheNameKanjiByKanji) {
  tapKana(U(u"ヤマ"));
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤマ"));
  EXPECT_EQ(offered(), U(u"山"));
  // Beside the name box the kanji go to (within two rows of it), over no box.
  EXPECT_LE(pixelsApart(kanji(), w->KanjiNameTxt), 48);
  expectEveryBoxTakesItsPresses();
  ASSERT_TRUE(pick(kanji(), U(u"山")));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山"));
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤマ"));
  EXPECT_TRUE(w->FuriganaNameTxt->hasFocus());
  // The next kana begin a run of their own.
  tapKana(U(u"ダ"));
  EXPECT_EQ(offered(), U(u"田"));
  ASSERT_TRUE(pick(kanji(), U(u"田")));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田"));
  // A space ends the family half in both; its undo restores the reading only.
  keyboardSends(U(u"ｽﾍﾟｰｽ"));
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤマダ　"));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　"));
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤマダ"));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　"));
  // Undo then takes the pick back from the name, and 前へ puts back what the
  // name held when it was undone (the space included).
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山"));
  keyboardButton("mkFowordCmd");
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"山田　"));
}

TEST_F(EntryInsert, InTheNameAPickTakesThePlaceOfTheRun) {
  w->KanjiNameTxt->setText(U(u"田中"));
  clickBox(w->KanjiNameTxt);
  tapKana(U(u"ヨ"));
  EXPECT_EQ(offered(), U(u"世|代"));
  tapKana(U(u"ウ"));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"田中ヨウ"));
  EXPECT_EQ(offered(), U(u"洋"));
  EXPECT_LE(pixelsApart(kanji(), w->KanjiNameTxt), 48);
  expectEveryBoxTakesItsPresses();
  ASSERT_TRUE(pick(kanji(), U(u"洋")));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"田中洋"));
  EXPECT_EQ(w->KanjiNameTxt->selStart(), 3);
  EXPECT_EQ(TavimoBas.FixedLen, 3);
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"田中ヨウ"));
}

TEST_F(EntryInsert, AnAddressLineTakesKanjiAtTheCaret) {
  w->Address3Txt->setText(U(u"1-2"));
  clickBox(w->Address3Txt, 3);
  tapKana(U(u"ア"));
  tapKana(U(u"カ"));
  // Beside line 3, over no box.
  EXPECT_LE(pixelsApart(kanji(), w->Address3Txt), 48);
  expectEveryBoxTakesItsPresses();
  EXPECT_EQ(offered(), U(u"赤"));
  ASSERT_TRUE(pick(kanji(), U(u"赤")));
  tapKana(U(u"サカ"));
  ASSERT_TRUE(pick(kanji(), U(u"坂")));
  EXPECT_EQ(w->Address3Txt->text(), U(u"1-2赤坂"));
  // Line 1 shows the picker even where it found nothing.
  clickBox(w->Address1Txt);
  tapKana(U(u"ン"));
  EXPECT_TRUE(w->kit->InsertKanjiCtl1->control()->isVisible() || kanji()->visible());
}

TEST_F(EntryInsert, WhatIsNoKatakanaIsDroppedAndOtherFieldsTakeNothing) {
  tapKana(U(u"ヤ"));
  keyboardSends("a");
  keyboardSends(U(u"ー"));
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"ヤ"));
  EXPECT_FALSE(kanji()->visible());
  for (forms::TextBox* box : {w->PostNum1Txt, w->MailAddressTxt, w->HomeTelNumTxt}) {
    clickBox(box);
    tapKana(U(u"タ"));
    EXPECT_TRUE(box->text().isEmpty());
  }
}

TEST_F(EntryInsert, AMovedCaretStartsANewRun) {
  w->FuriganaNameTxt->setText(U(u"アイウ"));
  clickBox(w->FuriganaNameTxt, 1);
  tapKana(U(u"タ"));
  // The run from the caret: the two kana after it and the new one.
  EXPECT_EQ(w->FuriganaNameTxt->text(), U(u"アイウタ"));
  EXPECT_EQ(w->FuriganaNameTxt->selStart(), 4);
  tapKana(U(u"ヤ"));
  EXPECT_FALSE(kanji()->visible());  // ヤ alone finds nothing: the run began anew
}

// Fault: a pick applied the text saved when the picker was filled, throwing
// away what had been typed since.
TEST_F(EntryInsert, APickAfterTheFieldChangedIsNotTaken) {
  w->KanjiNameTxt->setText(U(u"田中"));
  clickBox(w->KanjiNameTxt);
  tapKana(U(u"ヨウ"));
  ASSERT_EQ(offered(), U(u"洋"));
  w->KanjiNameTxt->insert("X");  // typed since
  ASSERT_TRUE(pick(kanji(), U(u"洋")));
  EXPECT_EQ(w->KanjiNameTxt->text(), U(u"田中ヨウX"));
  EXPECT_FALSE(kanji()->visible());
}

TEST_F(EntryInsert, AModeSwitchConfirmsTheTextBeforeTheCaret) {
  w->Address2Txt->setText(U(u"アカサカ"));
  clickBox(w->Address2Txt, 2);
  keyboardLabel("InsertChrLbl");  // off
  EXPECT_EQ(TavimoBas.FixedLen, 2);
  EXPECT_FALSE(kanji()->visible());
  // Enter in insert mode offers the kanji of the run before the caret, after FixedLen.
  keyboardLabel("InsertChrLbl");
  w->Address2Txt->setSelStart(4);
  key(w->Address2Txt, Qt::Key_Return);
  EXPECT_EQ(offered(), U(u"坂"));
  ASSERT_TRUE(pick(kanji(), U(u"坂")));
  EXPECT_EQ(w->Address2Txt->text(), U(u"アカ坂"));
}

}  // namespace
