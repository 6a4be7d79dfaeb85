// Text box: Change inside every text set, caret rules, focus events, and the
// order of key events around the key's effect.
#include <gtest/gtest.h>

#include "QtPrint.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "platform/forms/Clock.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ThreeD.h"
#include "support/InputMethod.h"

namespace {

class TextBoxTest : public ::testing::Test {
 protected:
  forms::Form form;
  forms::TextBox* a = new forms::TextBox(&form);
  forms::TextBox* b = new forms::TextBox(&form);
  QStringList log;

  void SetUp() override {
    a->setBounds(0, 0, 1500, 300);
    b->setBounds(0, 400, 1500, 300);
    for (auto [box, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
      QObject::connect(box, &forms::TextBox::GotFocus, [this, n = QString(name)] { log << n + ".GotFocus"; });
      QObject::connect(box, &forms::TextBox::LostFocus,
                       [this, n = QString(name)] { log << n + ".LostFocus"; });
    }
  }
  void TearDown() override { form.unload(); }
};

TEST_F(TextBoxTest, ChangeRunsInsideTheSetAndMayCutTheTextAgain) {
  // A length rule like the entry boxes': cut to 4 characters, caret to the end.
  QStringList seen;
  QObject::connect(a, &forms::TextBox::Change, [&] {
    seen << a->text();
    if (a->text().size() > 4) {
      a->setText(a->text().left(4));
      a->setSelStart(4);
    }
  });
  a->setText(QString::fromUtf8("アイウエオカ"));
  EXPECT_EQ(seen, (QStringList{QString::fromUtf8("アイウエオカ"), QString::fromUtf8("アイウエ")}));
  EXPECT_EQ(a->text(), QString::fromUtf8("アイウエ"));
  EXPECT_EQ(a->selStart(), 4);
  // The same text again is no change.
  a->setText(QString::fromUtf8("アイウエ"));
  EXPECT_EQ(seen.size(), 2);
}

TEST_F(TextBoxTest, ChangeAlsoFollowsTypingAndMayCutWhatWasTyped) {
  int changes = 0;
  QObject::connect(a, &forms::TextBox::Change, [&] {
    ++changes;
    if (a->text().size() > 4) {
      a->setText(a->text().left(4));
      a->setSelStart(4);
    }
  });
  form.show();
  a->setFocus();
  QTest::keyClicks(a, "ab");
  EXPECT_EQ(changes, 2);
  QTest::keyClicks(a, "cde");
  EXPECT_EQ(a->text(), "abcd");
  EXPECT_EQ(a->selStart(), 4);
  QTest::keyClick(a, Qt::Key_F);
  EXPECT_EQ(a->text(), "abcd");
}

// The change under way says where it took its place: the selection it
// replaced, or the caret, whatever the new text begins with; a key, an input
// method's commit and a paste alike.
TEST_F(TextBoxTest, AChangeSaysWhatSelectionItReplaced) {
  form.show();
  a->setFocus();
  std::vector<std::pair<int, int>> seen;
  QObject::connect(a, &forms::TextBox::Change, [&] {
    seen.push_back({a->replaced().start, a->replaced().length});
  });
  a->setText("060-0001");
  seen.clear();
  a->selectAll();
  QTest::keyClicks(a, "1");
  a->setSelStart(0);
  QTest::keyClicks(a, "2");
  a->setSelStart(1);
  a->setSelLength(1);
  commitText(a, "3");
  EXPECT_EQ(a->text(), "23");
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 8}, {0, 0}, {1, 1}}));
}

TEST_F(TextBoxTest, InputMethodModesAreKeptAndOnlyDisableTurnsInputMethodsOff) {
  for (int mode : {forms::vbIMEKatakanaDbl, forms::vbIMENoControl, forms::vbIMEDisable}) {
    a->setIMEMode(mode);
    EXPECT_EQ(a->imeMode(), mode);
    EXPECT_EQ(a->testAttribute(Qt::WA_InputMethodEnabled), mode != forms::vbIMEDisable) << mode;
  }
}

TEST_F(TextBoxTest, SelStartPastTheEndLandsAtTheEndAndSettingTextPutsTheCaretFirst) {
  a->setText("12345");
  EXPECT_EQ(a->selStart(), 0);
  a->setSelStart(99);
  EXPECT_EQ(a->selStart(), 5);
  a->setSelStart(-1);
  EXPECT_EQ(a->selStart(), 5);
  a->setSelStart(2);
  a->setSelLength(10);
  EXPECT_EQ(a->selText(), "345");
  a->setSelStart(1);
  EXPECT_EQ(a->selLength(), 0);
}

TEST_F(TextBoxTest, GotFocusRunsInsideSetFocusAndNotForTheBoxThatHasIt) {
  form.show();
  log.clear();
  EXPECT_TRUE(a->setFocus());
  EXPECT_EQ(log, QStringList{"a.GotFocus"});
  a->setFocus();
  EXPECT_EQ(log, QStringList{"a.GotFocus"});
  b->setFocus();
  EXPECT_EQ(log, (QStringList{"a.GotFocus", "a.LostFocus", "b.GotFocus"}));
}

TEST_F(TextBoxTest, FocusEventsRunEvenBeforeTheWindowIsActivated) {
  form.show();  // the platform activates the window later
  log.clear();
  a->setFocus();
  b->setFocus();
  EXPECT_EQ(log, (QStringList{"a.GotFocus", "a.LostFocus", "b.GotFocus"}));
  forms::doEvents();  // the activation that follows repeats nothing
  EXPECT_EQ(log.size(), 3);
  EXPECT_TRUE(b->hasFocus());
}

TEST_F(TextBoxTest, SetFocusIsSkippedWhereTheBoxCannotTakeIt) {
  EXPECT_FALSE(a->setFocus());  // window hidden
  form.show();
  a->setEnabled(false);
  EXPECT_FALSE(a->setFocus());
  a->setEnabled(true);
  a->hide();
  EXPECT_FALSE(a->setFocus());
  EXPECT_TRUE(b->setFocus());
}

TEST_F(TextBoxTest, LostFocusFiresWhenTheFocusedBoxIsHiddenOrDisabled) {
  form.show();
  forms::doEvents();
  a->setFocus();
  log.clear();
  a->hide();
  EXPECT_EQ(log.value(0), "a.LostFocus");
  a->show();
  a->setFocus();
  log.clear();
  a->setEnabled(false);
  EXPECT_EQ(log.value(0), "a.LostFocus");
}

TEST_F(TextBoxTest, SwitchingToAnotherWindowKeepsTheFocusEventsQuiet) {
  form.show();
  forms::doEvents();
  a->setFocus();
  forms::Form other;
  other.show();
  forms::doEvents();
  form.show();
  forms::doEvents();
  EXPECT_EQ(log, QStringList{"a.GotFocus"});
}

TEST_F(TextBoxTest, TabFollowsTheTabIndexAndSkipsControlsWithoutATabStop) {
  auto* c = new forms::TextBox(&form);
  auto* button = new forms::Command3D(&form);
  c->setTabIndex(0);
  b->setTabIndex(1);
  a->setTabIndex(2);
  button->setTabIndex(3);
  b->setTabStop(false);
  form.show();
  forms::doEvents();
  c->setFocus();
  QTest::keyClick(c, Qt::Key_Tab);
  EXPECT_TRUE(a->hasFocus());
  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(button->hasFocus());
  // Code still gives the focus to a control without a Tab stop.
  EXPECT_TRUE(b->setFocus());
  button->setTabStop(false);
  EXPECT_TRUE(button->setFocus());
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(TextBoxTest, KeyDownSeesTheTextBeforeTheKeyAndKeyUpAfterIt) {
  form.show();
  a->setFocus();
  a->setText("ab");
  a->setSelStart(2);
  QStringList seen;
  QObject::connect(a, &forms::TextBox::KeyDown, [&](int& code, int shift) {
    seen << QString("down %1 %2 %3").arg(code).arg(shift).arg(a->text());
  });
  QObject::connect(a, &forms::TextBox::KeyUp, [&](int& code, int shift) {
    seen << QString("up %1 %2 %3").arg(code).arg(shift).arg(a->text());
  });
  QTest::keyClick(a, Qt::Key_C, Qt::ControlModifier);  // no character: only the events
  QTest::keyClick(a, Qt::Key_C);
  QTest::keyClick(a, Qt::Key_Backspace);
  EXPECT_EQ(seen, (QStringList{"down 17 2 ab", "down 67 2 ab", "up 67 2 ab", "up 17 0 ab", "down 67 0 ab",
                               "up 67 0 abc", "down 8 0 abc", "up 8 0 ab"}));
}

TEST_F(TextBoxTest, KeyCodesAreVirtualKeyNumbers) {
  form.show();
  a->setFocus();
  std::vector<int> codes;
  QObject::connect(a, &forms::TextBox::KeyDown, [&](int& code, int) { codes.push_back(code); });
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},
      {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Right, Qt::NoModifier},
      {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_0, Qt::NoModifier},      {Qt::Key_9, Qt::NoModifier},
      {Qt::Key_A, Qt::NoModifier},      {Qt::Key_5, Qt::KeypadModifier},  {Qt::Key_Delete, Qt::NoModifier},
      {Qt::Key_Minus, Qt::NoModifier},
  };
  for (auto [key, modifiers] : keys) QTest::keyClick(a, key, modifiers);
  EXPECT_EQ(codes, (std::vector<int>{13, 27, 32, 37, 38, 39, 40, 48, 57, 65, 101, 46, 189}));
}

TEST_F(TextBoxTest, KeyUpReadsTheCharacterItsKeyTyped) {
  form.show();
  a->setFocus();
  QStringList seen;
  QObject::connect(a, &forms::TextBox::KeyUp,
                   [&](int& code, int) { seen << QString::number(code) + ":" + a->keyText(); });
  QTest::keyClick(a, Qt::Key_K);
  QTest::keyClick(a, Qt::Key_1, Qt::KeypadModifier);  // code 97 is "a" in ASCII: the box took "1"
  QTest::keyClick(a, Qt::Key_F6);
  QTest::keyClick(a, Qt::Key_Backspace);
  EXPECT_EQ(seen, (QStringList{"75:k", "97:1", "117:", "8:"}));
  EXPECT_EQ(a->text(), "k");
}

TEST_F(TextBoxTest, AnInputMethodCommitMayBeTakenByTheHandler) {
  form.show();
  a->setFocus();
  a->setText("x");
  a->setSelStart(1);
  QStringList commits;
  QObject::connect(a, &forms::TextBox::inputMethodCommit, [&](QString& text) {
    commits << text;
    if (text == QString::fromUtf8("やま")) text.clear();  // taken by the handler
  });
  commitText(a, QString::fromUtf8("やま"));
  EXPECT_EQ(a->text(), "x");
  commitText(a, QString::fromUtf8("山"));
  EXPECT_EQ(a->text(), QString::fromUtf8("x山"));
  // A composition alone is no commit.
  QInputMethodEvent preedit(QString::fromUtf8("だ"), {});
  QApplication::sendEvent(a, &preedit);
  EXPECT_EQ(commits, (QStringList{QString::fromUtf8("やま"), QString::fromUtf8("山")}));
}

// Fault: a key of an on-screen keyboard that a full box refused was told in a
// tip that the key's own release took away at once (7 silent touches into a
// postal number that held 071-1581). The tip stays its while, whatever the
// user presses, releases or focuses meanwhile, and a new one takes its place.
TEST_F(TextBoxTest, WhatABoxToldStaysItsWhile) {
  auto* key = new forms::TextBox(&form);
  key->setBounds(2000, 0, 600, 300);
  form.show();
  a->setFocus();
  a->tellBriefly(QString::fromUtf8("郵便番号は7桁までです"));
  ASSERT_NE(a->told(), nullptr);
  EXPECT_EQ(a->told()->text(), QString::fromUtf8("郵便番号は7桁までです"));
  QTest::mouseClick(key, Qt::LeftButton);  // the key's press and release
  key->setFocus();
  a->setFocus();
  forms::clock::advance(forms::TextBox::kToldMs - 1);
  ASSERT_NE(a->told(), nullptr);
  a->tellBriefly(QString::fromUtf8("「ア」は入力できません"));
  forms::clock::advance(forms::TextBox::kToldMs - 1);
  ASSERT_NE(a->told(), nullptr);
  EXPECT_EQ(a->told()->text(), QString::fromUtf8("「ア」は入力できません"));
  forms::clock::advance(1);
  EXPECT_EQ(a->told(), nullptr);
  // Nothing to tell, or a box not on show: no tip.
  b->tellBriefly(QString());
  EXPECT_EQ(b->told(), nullptr);
  b->hide();
  b->tellBriefly(QStringLiteral("x"));
  EXPECT_EQ(b->told(), nullptr);
}

TEST_F(TextBoxTest, ControlArrayHandlersReceiveTheIndex) {
  forms::ControlArray<forms::TextBox> boxes;
  boxes.add(1, a);
  boxes.add(2, b);
  std::vector<int> changed;
  std::vector<std::pair<int, int>> keys;
  boxes.connect(&forms::TextBox::Change, &form, [&](int index) { changed.push_back(index); });
  boxes.connect(&forms::TextBox::KeyDown, &form,
                [&](int index, int& code, int) { keys.emplace_back(index, code); });
  b->setText("x");
  a->setText("y");
  form.show();
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Return);
  EXPECT_EQ(changed, (std::vector<int>{2, 1}));
  EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{2, 13}}));
  EXPECT_EQ(boxes.at(3), nullptr);
  EXPECT_EQ(boxes.ubound(), 2);
}

// Fault: the notice told under address line 1 stood over line 2 for its while
// and took the tap meant for line 2, so the text typed next went on into line 1.
// A tap where the notice stands reaches the box under it.
TEST_F(TextBoxTest, ATapOnWhatTheNoticeCoversReachesIt) {
  form.show();
  a->setFocus();
  a->tellBriefly(
      QString::fromUtf8("英字のまま入れるときは、キーボードの「カナ入力」を押してから打って下さい"));
  ASSERT_NE(a->told(), nullptr);
  const QRect notice(a->told()->mapToGlobal(QPoint(0, 0)), a->told()->size());
  const QRect boxB(b->mapToGlobal(QPoint(0, 0)), b->size());
  const QRect covered = notice & boxB;
  ASSERT_FALSE(covered.isEmpty());
  // The tap goes where the screen sends it: to the window on top at that point.
  QWidget* window = QApplication::topLevelAt(covered.center());
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(covered.center()));
  EXPECT_TRUE(b->hasFocus());
}

// Fault: a word of address line 1 left as typed told its hint under line 1,
// over line 2, where the user was typing next: what they typed stayed hidden
// for the notice's while. The notice stands over its box where the box with
// the focus stands under it, and moves there when the focus goes under it.
TEST_F(TextBoxTest, TheNoticeNeverHidesTheBoxWithTheFocus) {
  form.resize(200, 200);
  a->setBounds(0, 1200, 1500, 300);
  b->setBounds(0, 1500, 1500, 300);  // right under a: where the notice stands
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QString hint = QString::fromUtf8("英字のまま入れるときは");
  auto noticeRect = [&] { return QRect(a->told()->pos(), a->told()->size()); };
  auto boxRect = [&](QWidget* box) { return QRect(box->mapTo(&form, QPoint(0, 0)), box->size()); };
  a->setFocus();
  a->tellBriefly(hint);
  ASSERT_NE(a->told(), nullptr);
  EXPECT_TRUE(noticeRect().intersects(boxRect(b)));  // under a, the focus in a
  b->setFocus();
  ASSERT_NE(a->told(), nullptr);
  EXPECT_FALSE(noticeRect().intersects(boxRect(b)));
  EXPECT_FALSE(noticeRect().intersects(boxRect(a)));
  // Told when the focus has already gone on (the line left): over a at once.
  forms::clock::advance(forms::TextBox::kToldMs);
  ASSERT_EQ(a->told(), nullptr);
  a->tellBriefly(hint);
  ASSERT_NE(a->told(), nullptr);
  EXPECT_FALSE(noticeRect().intersects(boxRect(b)));
}

}  // namespace

namespace {

// A press on a point of a widget as the system reports the user's, to its window.
void pressAt(QWidget* w, QTest::MouseAction action, QPoint at) {
  QWidget* top = w->window();
  QTest::mouseEvent(action, top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, at));
}

// Fault: a tap on an on-screen key took the focus and the box dropped its
// selection, so the key the tap sent went in beside it. A control that types
// nothing of its own leaves the selection standing; another box ends it, and
// Tab back into the box selects its whole text, as it always did.
TEST_F(TextBoxTest, TheSelectionStaysWhileAControlThatTypesNothingHasTheFocus) {
  auto* key = new forms::PictureBox(&form);
  key->setBounds(0, 800, 1500, 300);
  form.show();
  form.activateWindow();
  forms::doEvents();
  a->setText("060-0001");
  a->setFocus();
  forms::doEvents();
  a->setSelection(7, -5);  // selected leftwards: the caret at its start
  pressAt(key, QTest::MouseClick, QPoint(5, 5));
  ASSERT_TRUE(key->hasFocus());
  EXPECT_EQ(a->selectedText(), "0-000");
  EXPECT_EQ(a->cursorPosition(), 2);
  a->setFocus();
  EXPECT_EQ(a->selectedText(), "0-000");
  b->setFocus();
  EXPECT_FALSE(a->hasSelectedText());
  a->setFocus();
  a->setSelection(0, 3);
  pressAt(key, QTest::MouseClick, QPoint(5, 5));
  EXPECT_EQ(a->selectedText(), "060");
  QTest::keyClick(key, Qt::Key_Tab);
  ASSERT_TRUE(a->hasFocus());
  EXPECT_EQ(a->selectedText(), "060-0001");
}

// A box of one number selects it whole at a double-click, wherever it is hit
// (a hyphen too); another box selects the word hit.
TEST_F(TextBoxTest, ADoubleClickSelectsAWholeNumberWhereTheBoxHoldsOne) {
  form.show();
  form.activateWindow();
  forms::doEvents();
  a->setWholeOnDoubleClick(true);
  QStringList selected;
  for (forms::TextBox* box : {a, b}) {
    box->setText("06-6341-0004");
    forms::doEvents();
    box->setCursorPosition(2);
    const QRect hyphen = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    pressAt(box, QTest::MouseDClick, hyphen.center() + QPoint(2, 0));
    selected << box->selectedText();
  }
  EXPECT_EQ(selected, (QStringList{"06-6341-0004", "-"}));
}

}  // namespace
