/*
 * Tests for the list window's buttons: jumping between the first and last rows, the key-display
 * toggle's captions, the close command, and the pointer passing over a button. Each test opens
 * members through the fixture, drives one control, and checks the grid's top row, the captions or
 * flags in TavimoBas.
 */
#include "support/ListOpsFixture.h"

namespace {

using ListButtonsTest = ListOpsTest;

// Builds n identical members; only their count matters to these tests.
QList<Member> members(int n) {
  QList<Member> out;
  for (int i = 0; i < n; ++i) out.append(Member{u"ｻﾄｳ", u"佐藤"});
  return out;
}

TEST_F(ListButtonsTest, JumpToTheEndShowsTheLastMemberAsTheThirdRow) {
  struct Case {
    int members;
    // With 120 members the first press sets top row 118, so rows 118-120 show and the last member
    // is the third row; with 15 members or none the top stays at 1.
    int topAfterFirstPress;
  } cases[] = {{120, 118}, {15, 1}, {0, 1}};
  for (const Case& c : cases) {
    open(members(c.members));
    list->MemberGrid->setTopRow(5);
    list->MemberGrid->setTopRow(1);
    list->DispTopOrBottomCmd->click();
    EXPECT_EQ(list->MemberGrid->topRow(), c.topAfterFirstPress) << c.members;
    EXPECT_EQ(list->DispTopOrBottomCmd->caption(), "最上位データ");
    list->MemberGrid->setTopRow(9);
    list->DispTopOrBottomCmd->click();
    EXPECT_EQ(list->MemberGrid->topRow(), 1);
    EXPECT_EQ(list->DispTopOrBottomCmd->caption(), "最下位データ");
    // Torn down inside the loop so each case opens a fresh window.
    TearDown();
  }
}

TEST_F(ListButtonsTest, TheKeyboardToggleKeepsItsStateInTheCaptions) {
  openFive();
  list->DispKeyCmd->click();
  EXPECT_EQ(list->DispKeyCmd->caption(), "キー非表示");
  EXPECT_EQ(list->DisplayKeyMenu->caption(), "キー非表示");
  list->DisplayKeyMenu->click();
  EXPECT_EQ(list->DispKeyCmd->caption(), "キー表示");
  EXPECT_EQ(list->DisplayKeyMenu->caption(), "キー表示(&K)");
  list->DisplayKeyMenu->click();
  EXPECT_EQ(list->DispKeyCmd->caption(), "キー非表示");
  EXPECT_EQ(list->DisplayKeyMenu->caption(), "キー非表示(&N)");
}

TEST_F(ListButtonsTest, CloseHidesTheListAndCountsTheMembers) {
  openFive();
  list->MemberGrid->setTextMatrix(6, 1, "ニイ");
  // Set beforehand so the test can see the close clear the editing flag and, with no edit counted,
  // leave the change flag false.
  TavimoBas.CellEditActive = 1;
  TavimoBas.ChangeDataFlag = kFalse;
  list->HideFormCmd->click();
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(list->isLoaded());
  // The reading typed into row 6 makes it a member after the five opened, so the count runs to 7.
  EXPECT_EQ(inputNum(), 7);
  EXPECT_EQ(TavimoBas.CellEditActive, 0);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kFalse);  // no edit counted

  list->show();
  list->EditCount = 1;
  list->HideFormCmd->click();
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
}

}  // namespace

namespace {

TEST_F(ListButtonsTest, ThePointerOverAButtonLeavesTheCellEditorWhereItIs) {
  openFive();
  for (forms::Command3D* button : {list->SortCmd, list->SearchCmd, list->ReturnDataCmd, list->AgainDataCmd,
                                   list->DispTopOrBottomCmd, list->DispKeyCmd, list->HideFormCmd}) {
    // Enabled so that every button in the list receives the move.
    button->setEnabled(true);
    TavimoBas.CellEditActive = 1;
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    EXPECT_EQ(TavimoBas.CellEditActive, 0) << button->caption().toStdString();
  }
}

}  // namespace
