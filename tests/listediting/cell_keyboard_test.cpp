// The list window's keyboard on the open cell editor: number-pad keys by each
// column's rule, the function buttons, the letter pad by its mode, and the
// keyboard dragged by its push-in to another place.
#include <QDragEnterEvent>
#include <QMimeData>

#include "platform/forms/Clock.h"
#include "platform/forms/HeldPress.h"
#include "support/CellEditingFixture.h"

namespace {

class CellKeyboard : public CellEditingTest {
 protected:
  ShowListFrm& openWithKeys() {
    open();
    showKeyboard();
    return *list;
  }
  // The editor of (r, c) open and emptied with the number pad's "Clear".
  forms::TextBox& openEmpty(int r, int c) {
    forms::TextBox& e = openCell(r, c);
    functionKey("Clear");
    return e;
  }
};

TEST_F(CellKeyboard, NumberPadKeysFollowEachColumnsRule) {
  struct Case {
    int col;
    const char16_t* keys;  // number-pad labels, one character each
    const char16_t* text;
  };
  const Case cases[] = {
      {3, u"1070052", u"107-0052"},  // "-" after the third digit
      {3, u"107-", u"107-"},         // a "-" typed there is the same one
      {5, u"12-3", u"12-3"},         // address line 2 at the caret
      {8, u"20245", u"2024"},        // a year takes four digits
      {9, u"123", u"12"},            // a join month two
      {11, u"0312345678901", u"0312345678901"},
      {12, u"0312345678901", u"031234567890"},  // the work telephone twelve
      {14, u"12", u"2"},                        // the DM flag: a key replaces the text
      {18, u"123", u"12"},                      // a birth month two
      {4, u"3", u"3"},                          // address line 1 takes digits too
  };
  openWithKeys();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    forms::TextBox& e = openEmpty(2, c.col);
    ASSERT_EQ(e.text(), "");
    for (QChar k : QString::fromUtf16(c.keys)) numberKey(QString(k));
    EXPECT_EQ(e.text(), QString::fromUtf16(c.text));
    EXPECT_TRUE(e.hasFocus());
    EXPECT_EQ(TavimoBas.CellEditActive, 0);
  }
}

TEST_F(CellKeyboard, NumberPadUnitsAndTheSpaceKey) {
  openWithKeys();
  forms::TextBox& e = openEmpty(1, 5);
  numberKey("1");
  numberKey(U(u"丁目"));
  numberKey("2");
  numberKey(U(u"番地"));
  numberKey(U(u"ｽﾍﾟｰｽ"));
  EXPECT_EQ(e.text(), U(u"1丁目2番地 "));
  // The reading and the name take nothing from the number pad.
  forms::TextBox& name = openCell(1, 2);
  numberKey("7");
  EXPECT_EQ(name.text(), U(u"上田　次郎"));
  EXPECT_TRUE(name.hasFocus());
}

TEST_F(CellKeyboard, TelephoneKeysGoInAtTheCaret) {
  openWithKeys();
  forms::TextBox& e = openEmpty(2, 11);
  numberKeys("03");
  e.setSelStart(0);
  numberKey("9");
  EXPECT_EQ(e.text(), "903");
  EXPECT_EQ(e.selStart(), 1);
}

TEST_F(CellKeyboard, BackSpaceDeleteAndClear) {
  openWithKeys();
  forms::TextBox& e = openCell(2, 7);  // abe@example.jp
  e.setSelStart(3);
  functionKey("BS");
  EXPECT_EQ(e.text(), "ab@example.jp");
  EXPECT_EQ(e.selStart(), 2);
  functionKey("Del");
  EXPECT_EQ(e.text(), "abexample.jp");
  EXPECT_EQ(e.selStart(), 2);
  e.setSelStart(0);
  functionKey("BS");  // nothing before the caret
  EXPECT_EQ(e.text(), "abexample.jp");
  e.setSelStart(int(e.text().size()));
  functionKey("Del");  // nothing after it
  EXPECT_EQ(e.text(), "abexample.jp");
  functionKey("Clear");
  EXPECT_EQ(e.text(), "");
  EXPECT_EQ(cell(2, 7), "abe@example.jp");  // the cell waits for the commit
  // The postal number loses its last character wherever the caret stands.
  forms::TextBox& post = openCell(2, 3);
  post.setSelStart(2);
  functionKey("BS");
  EXPECT_EQ(post.text(), "160-002");
  EXPECT_EQ(post.selStart(), 7);
}

TEST_F(CellKeyboard, ReturnAndFwdUndoAndRedoTheCellEdits) {
  openWithKeys();
  forms::TextBox& e = openEmpty(2, 9);
  numberKey("5");
  functionKey("Return");  // the editor is committed first, then that edit undone
  EXPECT_EQ(cell(2, 9), "10");
  EXPECT_EQ(shownEditor(), 0);
  EXPECT_FALSE(e.visible());
  EXPECT_TRUE(keyboard().getProperty("EnableFowordCmd").toBool());
  functionKey("Fwd");
  EXPECT_EQ(cell(2, 9), "5");
  EXPECT_FALSE(keyboard().getProperty("EnableFowordCmd").toBool());
  EXPECT_TRUE(keyboard().getProperty("EnableReturnCmd").toBool());
}

// Fault: after an undo and a new edit, undo walked on into the texts that
// had been undone. Keys 1, 2 and 3 into address line 3, each stored by a
// touch on the cell above, two undos ("1"), then 9 ("19"): undo gives "1",
// then "" and nothing more (it gave "12" and "1" again).
TEST_F(CellKeyboard, ANewEditEndsRedo) {
  openWithKeys();
  openEmpty(2, 6);
  const auto typeAndStore = [&](const QString& k) {
    forms::TextBox& e = openCell(2, 6);
    e.setSelStart(int(e.text().size()));
    numberKey(k);
    openCell(1, 6);  // the touch on another cell stores the edit
  };
  for (const char* k : {"1", "2", "3"}) typeAndStore(k);
  ASSERT_EQ(cell(2, 6), "123");
  functionKey("Return");
  functionKey("Return");
  ASSERT_EQ(cell(2, 6), "1");
  EXPECT_TRUE(keyboard().getProperty("EnableFowordCmd").toBool());
  typeAndStore("9");
  ASSERT_EQ(cell(2, 6), "19");
  EXPECT_FALSE(keyboard().getProperty("EnableFowordCmd").toBool());
  struct Step {
    const char* text;
    bool undoOn;
  };
  const Step walk[] = {{"1", true}, {"", false}, {"", false}};
  for (const Step& s : walk) {
    functionKey("Return");
    EXPECT_EQ(cell(2, 6), s.text);
    EXPECT_EQ(keyboard().getProperty("EnableReturnCmd").toBool(), s.undoOn);
  }
}

TEST_F(CellKeyboard, TheLetterPadTypesByItsModeAndTheColumn) {
  openWithKeys();
  // Alphabet keys on the mail column, with a domain button.
  modeLabel("KanaOrABCLbl");
  ASSERT_EQ(keyboard().getProperty("mkDisplayKeyType").toInt16(), 2);
  forms::TextBox& mail = openEmpty(3, 7);
  letterKeys("ken@mail");
  auto* coJp = keyboardPart<forms::Command3D>("CoJpCmd");
  padtest::pressButton(coJp);
  padtest::releaseButton(coJp);
  EXPECT_EQ(mail.text(), "ken@mail.co.jp");
  EXPECT_TRUE(mail.hasFocus());
  // Alphabet keys on the reading type nothing; on the name they go in at the caret.
  forms::TextBox& reading = openCell(3, 1);
  letterKey(u'a');
  EXPECT_EQ(reading.text(), U(u"エンドウ　ケン"));
  forms::TextBox& name = openCell(3, 2);
  letterKey(u'a');
  EXPECT_EQ(name.text(), U(u"遠藤　健a"));
  // Katakana keys on address line 2, at the caret.
  modeLabel("KanaOrABCLbl");
  modeLabel("KatakanaYesNoLbl");
  ASSERT_TRUE(keyboard().getProperty("mkKataKanaInput").toBool());
  forms::TextBox& line2 = openEmpty(3, 5);
  kanaKeys(U(u"ハイツ"));
  EXPECT_EQ(line2.text(), U(u"ハイツ"));
  // A letter-pad key on the postal number or a date types nothing.
  for (int c : {3, 8, 11}) {
    forms::TextBox& e = openCell(3, c);
    const QString before = e.text();
    kanaKey(u'ア');
    EXPECT_EQ(e.text(), before) << c;
  }
}

TEST_F(CellKeyboard, KanaKeysInReadingModeGoToTheLookUpsAndTheAddressLines) {
  openWithKeys();
  ASSERT_FALSE(keyboard().getProperty("mkKataKanaInput").toBool());
  // Address lines 2 and 3 take the kana at their end.
  forms::TextBox& line3 = openCell(1, 6);
  kanaKeys(U(u"サクラ"));
  EXPECT_EQ(line3.text(), U(u"サクラ"));
  EXPECT_TRUE(line3.hasFocus());
}

// Fault mended: with a switch off its columns took no kana at all from the
// keyboard. They take them as plain text at the caret, by the column's rule,
// and ask no look-up.
TEST_F(CellKeyboard, WithTheSwitchesOffKanaGoIntoTheirCellsAsText) {
  openWithKeys();
  list->SetAutoInpChk->setValue(0);
  list->SetAutoInp2Chk->setValue(0);
  ASSERT_FALSE(CellHost::switchIs(TavimoBas.NameAutoInput, 1));
  ASSERT_EQ(TavimoBas.AddressAutoInput, 0);
  for (int col : {1, 2, 4}) {
    SCOPED_TRACE(col);
    forms::TextBox& e = openEmpty(2, col);
    kanaKeys(U(u"サクラ"));
    EXPECT_EQ(e.text(), U(u"サクラ"));
    EXPECT_TRUE(e.hasFocus());
    EXPECT_FALSE(list->kit->SetKanjiName1->getProperty("GridVisible").toBool());
    EXPECT_FALSE(list->kit->SetAddress61->getProperty("GridVisible").toBool());
  }
  modeLabel("KatakanaYesNoLbl");  // katakana mode: the same
  forms::TextBox& name = openEmpty(3, 2);
  kanaKeys(U(u"モモ"));
  EXPECT_EQ(name.text(), U(u"モモ"));
}

TEST_F(CellKeyboard, KeyboardKeysKeepToTheColumnsLength) {
  openWithKeys();
  modeLabel("KatakanaYesNoLbl");
  forms::TextBox& line2 = openEmpty(1, 5);
  for (int i = 0; i < 30; ++i) kanaKey(u'ア');
  EXPECT_EQ(line2.text(), QString(24, QChar(u'ア')));
  modeLabel("KatakanaYesNoLbl");  // reading mode: kana appended to address line 3
  forms::TextBox& line3 = openEmpty(1, 6);
  for (int i = 0; i < 30; ++i) kanaKey(u'イ');
  EXPECT_EQ(line3.text(), QString(24, QChar(u'イ')));
}

TEST_F(CellKeyboard, TheKeyboardIsDraggedByItsPushIn) {
  openWithKeys();
  automation::ControlSite& kb = keyboard();
  // A right-button release on a pad pushes the keyboard in: a left press then drags it.
  padtest::PadPointer pad(letterPad());
  pad.press(700, 200, Qt::RightButton);
  pad.release(700, 200, Qt::RightButton);
  ASSERT_EQ(kb.dragMode(), 1);
  const float left = kb.left(), top = kb.top();
  QWidget* surface = kb.control();
  QMimeData data;
  data.setData(automation::ControlSite::dragFormat(), QByteArray::number(quintptr(&kb), 16));
  auto over = [&](QPoint px) {
    QDragEnterEvent e(px, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
  };
  auto drop = [&](QPoint px) {
    QDropEvent e(px, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &e);
  };
  // Grabbed at (300, 200) twips, dropped on itself at (500, 260): 200 right, 60 down.
  over(QPoint(20, 13));
  over(QPoint(40, 40));  // later drag-overs keep the grab point
  drop(QPoint(33, 17));
  EXPECT_FLOAT_EQ(kb.left(), left + 195);
  EXPECT_FLOAT_EQ(kb.top(), top + 60);
  // The next drag takes its own grab point; dropped on the grid, the grab point
  // lies under the drop point.
  over(QPoint(10, 10));
  list->MemberGrid->dropControl(surface, 3000, 2000);
  EXPECT_FLOAT_EQ(kb.left(), float(list->MemberGrid->left() + 3000 - 150));
  EXPECT_FLOAT_EQ(kb.top(), float(list->MemberGrid->top() + 2000 - 150));
  // Pushed out, the keys type again.
  pad.press(700, 200, Qt::RightButton);
  pad.release(700, 200, Qt::RightButton);
  EXPECT_EQ(kb.dragMode(), 0);
}

// A touch panel gives no right button: a press held still on a pad for a
// key's hold pushes the keyboard in (typing nothing), the next press carried
// across the window drags the keyboard there, and a press held still pushes it
// out. A slow tap, a key's kana dragged out and rested on before the finger
// lifts, and dwell input still type.
TEST_F(CellKeyboard, ByTouchAHeldPressDragsTheKeyboard) {
  openWithKeys();
  automation::ControlSite& kb = keyboard();
  modeLabel("KatakanaYesNoLbl");
  forms::TextBox& line2 = openEmpty(1, 5);
  padtest::PadPointer pad(letterPad());
  const QPointF a = kanaKeyAt(u'ア'), ki = kanaKeyAt(u'キ');
  const auto hold = [&](QPointF at, int ms) {
    pad.press(float(at.x()), float(at.y()));
    forms::clock::advance(ms);
    pad.release(float(at.x()), float(at.y()));
  };
  hold(a, forms::kHeldPressMs);
  EXPECT_EQ(line2.text(), U(u"ア"));
  pad.press(float(ki.x()), float(ki.y()));
  pad.move(float(ki.x() + 21), float(ki.y()), Qt::LeftButton);  // less than the hold's slop
  forms::clock::advance(2 * forms::kHeldKeyMs);
  pad.release(float(ki.x() + 21), float(ki.y()));
  EXPECT_EQ(kb.dragMode(), 0);
  EXPECT_TRUE(line2.text().size() > 1 && line2.text().startsWith(U(u"アキ"))) << line2.text().toStdString();
  const QString typed = line2.text();
  keyboard().setProperty("mkMoveKeyInput", true);
  pad.move(float(a.x()), float(a.y()));
  forms::clock::advance(forms::kHeldKeyMs);
  EXPECT_EQ(line2.text(), typed + U(u"ア"));
  keyboard().setProperty("mkMoveKeyInput", false);
  pad.leave();

  hold(a, forms::kHeldKeyMs);
  ASSERT_EQ(kb.dragMode(), 1);
  EXPECT_EQ(line2.text(), typed + U(u"ア"));
  // Carried off: grabbed where it was pressed, it lands with that point under the finger.
  QWidget* surface = kb.control();
  const QPoint grabbed = letterPad()->mapTo(surface, pad.pixels(float(a.x()), float(a.y())).toPoint());
  pad.press(float(a.x()), float(a.y()));
  pad.move(float(a.x() + 100), float(a.y()), Qt::LeftButton);
  pad.release(float(a.x() + 100), float(a.y()));
  list->MemberGrid->dropControl(surface, 3000, 2000);
  EXPECT_FLOAT_EQ(kb.left(), float(list->MemberGrid->left() + 3000 - forms::pixelsToTwips(grabbed.x())));
  EXPECT_FLOAT_EQ(kb.top(), float(list->MemberGrid->top() + 2000 - forms::pixelsToTwips(grabbed.y())));
  EXPECT_EQ(line2.text(), typed + U(u"ア"));
  hold(a, forms::kHeldKeyMs);
  EXPECT_EQ(kb.dragMode(), 0);
  EXPECT_EQ(line2.text(), typed + U(u"ア"));
  kanaKey(u'ア');
  EXPECT_EQ(line2.text(), typed + U(u"アア"));
}

// A press straight onto the keyboard's mode labels (a touch panel brings no
// pointer movement before it) leaves the open editor where it is, as a press on
// a key does: the focus going into the keyboard is never a move to the next
// column. Tab still moves it on.
TEST_F(CellKeyboard, ATouchOnTheModeLabelsLeavesTheEditorInItsColumn) {
  openWithKeys();
  forms::TextBox& name = openCell(2, 2);
  ASSERT_EQ(TavimoBas.CellEditActive, 1);
  for (const char* label : {"InsertChrLbl", "KanaOrABCLbl", "KanaOrABCLbl", "InsertChrLbl"}) {
    auto* l = keyboardPart<QWidget>(label);
    ASSERT_NE(l, nullptr) << label;
    l->setFocus();  // where the touch puts the focus
    padtest::clickButton(l);
    settle();
    EXPECT_EQ(cells().CurrentCol, 2) << label;
    EXPECT_TRUE(name.visible()) << label;
    name.setFocus();
    TavimoBas.CellEditActive = 1;
  }
  key(2, Qt::Key_Tab);
  keyboardPart<QWidget>("InsertChrLbl")->setFocus();  // wherever Tab takes the focus
  settle();
  EXPECT_EQ(cells().CurrentCol, 3);
}

}  // namespace
