// The one undo and redo history of the sixteen fields, walked with both
// keyboards' 戻す and 前へ, and clearing the active field with 消去.
#include "editing/EditHistory.h"
#include "support/EntryUser.h"
#include "support/InputMethod.h"
#include "support/SmallEntryHost.h"

namespace {

using Keys = std::array<bool, 4>;
constexpr Keys kNone{false, false, false, false};
constexpr Keys kUndo{true, false, true, false};
constexpr Keys kRedo{false, true, false, true};
constexpr Keys kBoth{true, true, true, true};

// The history on the small host: the keys the keyboards send, "Return" (戻す)
// and "Fwd" (前へ) from either keyboard.
class FieldHistory : public SmallEntryHostTest {
 protected:
  forms::TextBox* line3() const { return box(FieldAddress3); }
  // An emptied history, 1 2 3 keyed into address line 3, and two undos: "1", both keys on.
  void keysThenTwoUndos() {
    line3()->setText("");
    ClearInputHistory();
    clickBox(line3());
    keypadSends({"1", "2", "3"});
    keyboardSends("Return");
    keyboardSends("Return");
    ASSERT_EQ(line3()->text(), "1");
    EXPECT_EQ(undoKeys(), kBoth);
  }
};

// The history with the window's commands and look-ups.
class EntryHistory : public EntryUser {
 protected:
  void SetUp() override {
    EntryUser::SetUp();
    writeAddresses();
    writeNames();
    open();
  }
};

TEST_F(FieldHistory, UndoAndRedoWalkTheFieldsAndTheKeysFollow) {
  EXPECT_EQ(undoKeys(), kNone);
  clickBox(line3());
  keypadSends({"1", "2", "3"});
  EXPECT_EQ(line3()->text(), "123");
  EXPECT_EQ(undoKeys(), kUndo);
  struct Step {
    const char* key;  // from the large-key keyboard, or "pad:" from the keypad
    const char* text;
    int caret;
    Keys keys;
  };
  const Step steps[] = {
      {"Return", "12", 2, kBoth},  {"pad:Return", "1", 1, kBoth},
      {"Return", "", 0, kRedo},                               // the last entry: undo goes off
      {"Return", "", 0, kRedo},                               // nothing to undo: nothing happens
      {"Fwd", "1", 1, kBoth},                                 // a redo puts the caret at the end
      {"pad:Fwd", "12", 2, kBoth}, {"Fwd", "123", 3, kUndo},  // nothing left to redo
      {"Fwd", "123", 3, kUndo},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    if (QByteArray(s.key).startsWith("pad:"))
      keypadSends({s.key + 4});
    else
      keyboardSends(s.key);
    EXPECT_EQ(line3()->text(), s.text);
    EXPECT_EQ(line3()->selStart(), s.caret);
    EXPECT_EQ(undoKeys(), s.keys);
  }
}

// Faults: an edit after an undo left the redo keys on, and "前へ" then took the
// position below 0, so that the next "戻す" found nothing; and undo walked on
// into the entries that had been undone ("19", "1", then "12").
TEST_F(FieldHistory, ANewEditEndsRedo) {
  for (bool forwardBetween : {false, true}) {
    SCOPED_TRACE(forwardBetween ? "with 前へ" : "without 前へ");
    keysThenTwoUndos();
    keypadSends({"9"});
    EXPECT_EQ(line3()->text(), "19");
    EXPECT_EQ(undoKeys(), kUndo);
    if (forwardBetween) {
      keyboardSends("Fwd");
      EXPECT_EQ(line3()->text(), "19");
    }
    // The whole walk back: the text before the 9, then before the 1, then nothing.
    const std::pair<const char*, Keys> back[] = {{"1", kBoth}, {"", kRedo}, {"", kRedo}};
    for (const auto& [text, keys] : back) {
      keyboardSends("Return");
      EXPECT_EQ(line3()->text(), text);
      EXPECT_EQ(undoKeys(), keys);
    }
  }
}

// Fault: an edit on the physical keyboard, by a paste or by an input method
// was no step of the history, so that after 1 2 3, 戻す, 戻す a typed "9" gave
// "19" with 前へ still lit, and 前へ wrote "12" over it. Every edit of a box
// is a step, on any path: 前へ goes off, and 戻す takes the edit back.
TEST_F(FieldHistory, AnEditOnAnyPathIsAStepAndEndsRedo) {
  enum Path { typed, pasted, committed };
  for (Path path : {typed, pasted, committed}) {
    SCOPED_TRACE(path);
    keysThenTwoUndos();
    line3()->setSelStart(1);
    line3()->insert("\n");  // refused: no step, 前へ stays
    EXPECT_EQ(line3()->text(), "1");
    EXPECT_EQ(undoKeys(), kBoth);
    switch (path) {
      case typed: type(line3(), "9"); break;
      case pasted: line3()->insert("9"); break;
      case committed: commitText(line3(), "9"); break;
    }
    EXPECT_EQ(line3()->text(), "19");
    EXPECT_EQ(undoKeys(), kUndo);
    keyboardSends("Fwd");
    EXPECT_EQ(line3()->text(), "19");
    keyboardSends("Return");
    EXPECT_EQ(line3()->text(), "1");
    EXPECT_EQ(line3()->selStart(), 1);
    EXPECT_EQ(undoKeys(), kBoth);
    keyboardSends("Fwd");
    EXPECT_EQ(line3()->text(), "19");
    keyboardSends("Return");
    keyboardSends("Return");
    EXPECT_EQ(line3()->text(), "");
  }
}

TEST_F(FieldHistory, AnUndoRestoresItsOwnFieldAndTheFocusStays) {
  clickBox(box(FieldJobTel));
  keypadSends({"0", "3"});
  clickBox(box(FieldMail));
  keypadSends({"1"});
  keyboardSends("Return");
  keyboardSends("Return");
  EXPECT_EQ(box(FieldMail)->text(), "");
  EXPECT_EQ(box(FieldJobTel)->text(), "0");
  EXPECT_EQ(TavimoBas.ActiveTextNo, FieldMail);
  EXPECT_TRUE(box(FieldMail)->hasFocus());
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

TEST_F(FieldHistory, FortyOneEntriesAreKeptTheOldestDropsOut) {
  clickBox(box(FieldMail));
  for (int i = 0; i < 45; ++i) keypadSends({QString::number(i % 10)});
  ASSERT_EQ(box(FieldMail)->text().size(), 45);
  int undone = 0;
  while (undoKeys()[0] && undone < 50) {
    keyboardSends("Return");
    ++undone;
  }
  // Every entry kept is taken; the 42nd from the end was pushed out.
  EXPECT_EQ(undone, 41);
  EXPECT_EQ(box(FieldMail)->text().size(), 4);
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
  EXPECT_EQ(w->Address1Txt->selStart(), 4);  // the caret at the end of what came back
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
