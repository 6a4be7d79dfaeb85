// The one undo and redo history of the sixteen fields, walked with both
// keyboards' 戻す and 前へ, and clearing the active field with 消去.
#include <QInputMethodEvent>

#include "editing/EditHistory.h"
#include "support/EntryUser.h"

namespace {

class EntryHistory : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    writeAddresses();
    writeNames();
    open();
  }
  using Keys = std::array<bool, 4>;
  static constexpr Keys kNone{false, false, false, false};
  static constexpr Keys kUndo{true, false, true, false};
  static constexpr Keys kRedo{false, true, false, true};
  static constexpr Keys kBoth{true, true, true, true};

  // An emptied history, 1 2 3 keyed into address line 3, and two undos: "1", both keys on.
  void keysThenTwoUndos() {
    w->Address3Txt->setText("");
    ClearInputHistory();
    clickBox(w->Address3Txt);
    keypadKeys({"1", "2", "3"});
    keyboardButton("ReturnDataCmd");
    keyboardButton("ReturnDataCmd");
    ASSERT_EQ(w->Address3Txt->text(), "1");
    EXPECT_EQ(undoKeys(), kBoth);
  }
};

TEST_F(EntryHistory, UndoAndRedoWalkTheFieldsAndTheKeysFollow) {
  EXPECT_EQ(undoKeys(), kNone);
  clickBox(w->Address3Txt);
  keypadKeys({"1", "2", "3"});
  EXPECT_EQ(w->Address3Txt->text(), "123");
  EXPECT_EQ(undoKeys(), kUndo);
  struct Step {
    const char* button;  // on the large-key keyboard, or "pad:" on the keypad
    const char* text;
    int caret;
    Keys keys;
  };
  const Step steps[] = {
      {"ReturnDataCmd", "12", 2, kBoth},   {"pad:ReturnDataCmd", "1", 1, kBoth},
      {"ReturnDataCmd", "", 0, kRedo},  // the last entry: undo goes off
      {"ReturnDataCmd", "", 0, kRedo},  // off: the press does nothing
      {"mkFowordCmd", "1", 0, kBoth},   // a redo puts the caret the undo had
      {"pad:mkFowordCmd", "12", 1, kBoth}, {"mkFowordCmd", "123", 2, kUndo},  // nothing left to redo
      {"mkFowordCmd", "123", 2, kUndo},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    if (QByteArray(s.button).startsWith("pad:"))
      keypadButton(s.button + 4);
    else
      keyboardButton(s.button);
    EXPECT_EQ(w->Address3Txt->text(), s.text);
    EXPECT_EQ(w->Address3Txt->selStart(), s.caret);
    EXPECT_EQ(undoKeys(), s.keys);
  }
}

// Faults: an edit after an undo left the redo keys on, and "前へ" then took the
// position below 0, so that the next "戻す" found nothing; and undo walked on
// into the entries that had been undone ("19", "1", then "12").
TEST_F(EntryHistory, ANewEditEndsRedo) {
  for (bool forwardBetween : {false, true}) {
    SCOPED_TRACE(forwardBetween ? "with 前へ" : "without 前へ");
    keysThenTwoUndos();
    keypadKeys({"9"});
    EXPECT_EQ(w->Address3Txt->text(), "19");
    EXPECT_EQ(undoKeys(), kUndo);
    if (forwardBetween) {
      keyboardButton("mkFowordCmd");
      EXPECT_EQ(w->Address3Txt->text(), "19");
    }
    // The whole walk back: the text before the 9, then before the 1, then nothing.
    const std::pair<const char*, Keys> back[] = {{"1", kBoth}, {"", kRedo}, {"", kRedo}};
    for (const auto& [text, keys] : back) {
      keyboardButton("ReturnDataCmd");
      EXPECT_EQ(w->Address3Txt->text(), text);
      EXPECT_EQ(undoKeys(), keys);
    }
  }
}

// Fault: an edit on the physical keyboard, by a paste or by an input method
// was no step of the history, so that after 1 2 3, 戻す, 戻す a typed "9" gave
// "19" with 前へ still lit, and 前へ wrote "12" over it. Every edit of a box
// is a step, on any path: 前へ goes off, and 戻す takes the edit back.
TEST_F(EntryHistory, AnEditOnAnyPathIsAStepAndEndsRedo) {
  enum Path { typed, pasted, committed };
  for (Path path : {typed, pasted, committed}) {
    SCOPED_TRACE(path);
    keysThenTwoUndos();
    w->Address3Txt->setSelStart(1);
    type(w->Address3Txt, ",");  // refused: no step, 前へ stays
    EXPECT_EQ(w->Address3Txt->text(), "1");
    EXPECT_EQ(undoKeys(), kBoth);
    switch (path) {
      case typed: type(w->Address3Txt, "9"); break;
      case pasted: w->Address3Txt->insert("9"); break;
      case committed: {
        QInputMethodEvent e;
        e.setCommitString("9");
        QApplication::sendEvent(w->Address3Txt, &e);
        break;
      }
    }
    EXPECT_EQ(w->Address3Txt->text(), "19");
    EXPECT_EQ(undoKeys(), kUndo);
    keyboardButton("mkFowordCmd");
    EXPECT_EQ(w->Address3Txt->text(), "19");
    keyboardButton("ReturnDataCmd");
    EXPECT_EQ(w->Address3Txt->text(), "1");
    EXPECT_EQ(w->Address3Txt->selStart(), 1);
    EXPECT_EQ(undoKeys(), kBoth);
    keyboardButton("mkFowordCmd");
    EXPECT_EQ(w->Address3Txt->text(), "19");
    keyboardButton("ReturnDataCmd");
    keyboardButton("ReturnDataCmd");
    EXPECT_EQ(w->Address3Txt->text(), "");
  }
}

TEST_F(EntryHistory, AnUndoRestoresItsOwnFieldAndTheFocusStays) {
  clickBox(w->JobTelNumTxt);
  keypadKeys({"0", "3"});
  clickBox(w->MailAddressTxt);
  keypadKeys({"1"});
  keyboardButton("ReturnDataCmd");
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->MailAddressTxt->text(), "");
  EXPECT_EQ(w->JobTelNumTxt->text(), "0");
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldMail);
  EXPECT_TRUE(w->MailAddressTxt->hasFocus());
}

TEST_F(EntryHistory, RegisteringEmptiesTheHistoryAndSwitchesTheKeysOff) {
  tapKana(U(u"ヤマダ"));
  w->KanjiNameTxt->setText(U(u"山田"));
  EXPECT_EQ(undoKeys(), kUndo);
  w->NewMemberCmd->click();
  EXPECT_EQ(undoKeys(), kNone);
  keyboardButton("ReturnDataCmd");
  EXPECT_TRUE(w->FuriganaNameTxt->text().isEmpty());
  // After ClearInputHistory undo is on exactly when an entry is there.
  clickBox(w->Address3Txt);
  keypadKeys({"1"});
  EXPECT_EQ(undoKeys(), kUndo);
}

TEST_F(EntryHistory, FortyOneEntriesAreKeptTheOldestDropsOut) {
  clickBox(w->MailAddressTxt);
  for (int i = 0; i < 45; ++i) keypadKeys({QString::number(i % 10)});
  ASSERT_EQ(w->MailAddressTxt->text().size(), 45);
  int undone = 0;
  while (undoKeys()[0] && undone < 50) {
    keyboardButton("ReturnDataCmd");
    ++undone;
  }
  // Every entry kept is taken; the 42nd from the end was pushed out.
  EXPECT_EQ(undone, 41);
  EXPECT_EQ(w->MailAddressTxt->text().size(), 4);
}

TEST_F(EntryHistory, ClearEmptiesTheFieldAsOneEntryAndClosesItsPopUps) {
  TavimoBas.DefaultPrefNo = Variant(int16_t(13));
  w->SettingAdrSearchMethod2(3);
  clickBox(w->Address1Txt);
  tapKana(U(u"アカサカ"));
  auto* towns = grid(w->kit->SetAddress61, "CityNameGrid");
  ASSERT_TRUE(towns->visible());
  w->fields->addressTyping.step = 3;
  TavimoBas.FixedLen = 2;
  // From the keypad: the grid of this field goes, after the entry.
  keypadButton("mnOneLineClearCmd");
  EXPECT_EQ(w->Address1Txt->text(), "");
  EXPECT_FALSE(towns->visible());
  EXPECT_EQ(w->fields->addressTyping.step, 2);  // method 4 starts at its towns
  EXPECT_EQ(TavimoBas.FixedLen, 0);
  keyboardButton("ReturnDataCmd");
  EXPECT_EQ(w->Address1Txt->text(), U(u"アカサカ"));
  EXPECT_EQ(w->Address1Txt->selStart(), 0);
  // An empty field records nothing, and still closes the calendars.
  clickBox(w->BarthDayTxt);
  doubleClickBox(w->BarthYearTxt);
  ASSERT_TRUE(w->kit->Calender41OCX1->visible());
  keypadButton("mnOneLineClearCmd");
  EXPECT_FALSE(w->kit->Calender41OCX1->visible());
  keyboardButton("ReturnDataCmd");  // the entry of the last kana
  EXPECT_EQ(w->Address1Txt->text(), U(u"アカサ"));
}

TEST_F(EntryHistory, TheKeypadsClearLeavesOtherGridsOpenTheKeyboardsClosesThem) {
  clickBox(w->Address3Txt);
  auto* names = grid(w->kit->SetKanjiName1, "NameGrid");
  w->Address3Txt->setText("1");
  names->setVisible(true);
  keypadButton("mnOneLineClearCmd");
  EXPECT_EQ(w->Address3Txt->text(), "");
  EXPECT_TRUE(names->visible());
  w->Address3Txt->setText("1");
  keyboardButton("mkOneLineClearCmd");
  EXPECT_EQ(w->Address3Txt->text(), "");
  EXPECT_FALSE(names->visible());
}

}  // namespace
