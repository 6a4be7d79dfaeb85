#include "support/ListOpsFixture.h"

namespace {

using CellUndoTest = ListOpsTest;

struct Buttons {
  bool undo, redo;
  bool operator==(const Buttons&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Buttons& b) {
  return os << "undo " << b.undo << " redo " << b.redo;
}

Buttons buttons(const ShowListFrm& list) {
  return {list.ReturnDataCmd->isEnabled(), list.AgainDataCmd->isEnabled()};
}

// A cell holding "A" gets one key ("AB" recorded) and is committed ("A", its
// text before the commit, recorded): undo walks back to "A", then to "AB", and
// is off once nothing is left; redo walks forward again and is off at the end.
TEST_F(CellUndoTest, UndoAndRedoWalkTheHistoryWithTheButtons) {
  openFive();
  EXPECT_EQ(buttons(*list), (Buttons{false, false}));
  list->MemberGrid->setTextMatrix(3, 7, "A");
  list->RecordBeforeData2(3, 7, "AB");
  list->MemberGrid->setTextMatrix(3, 7, "AB");
  list->RecordBeforeData2(3, 7, "A");
  EXPECT_EQ(buttons(*list), (Buttons{true, false}));

  struct Step {
    forms::Command3D* button;
    const char* text;
    Buttons after;
  } steps[] = {
      {list->ReturnDataCmd, "A", {true, true}}, {list->ReturnDataCmd, "AB", {false, true}},
      {list->AgainDataCmd, "A", {true, true}},  {list->AgainDataCmd, "AB", {true, false}},
      {list->ReturnDataCmd, "A", {true, true}},
  };
  for (const Step& s : steps) {
    s.button->click();
    EXPECT_EQ(cell(3, 7), s.text);
    EXPECT_EQ(buttons(*list), s.after);
  }
}

TEST_F(CellUndoTest, SeveralCellsComeBackNewestFirstAndTheRepeatIsStoredOnce) {
  openFive();
  const QString before[] = {cell(1, 2), cell(2, 4), cell(4, 11)};
  list->RecordBeforeData2(1, 2, before[0]);
  list->MemberGrid->setTextMatrix(1, 2, "上田次朗");
  list->RecordBeforeData2(2, 4, before[1]);
  list->RecordBeforeData2(2, 4, before[1]);  // the same entry again: stored once
  list->MemberGrid->setTextMatrix(2, 4, "大阪府");
  list->RecordBeforeData2(4, 11, before[2]);
  list->MemberGrid->setTextMatrix(4, 11, "06-0000-0000");
  EXPECT_EQ(TavimoBas.ListUndoCount, 4);

  // Four recording calls (the repeat counts too), three entries: undo stays on
  // while an entry is left.
  list->ReturnDataCmd_Click();
  EXPECT_EQ(cell(4, 11), before[2]);
  list->ReturnDataCmd_Click();
  EXPECT_EQ(cell(2, 4), before[1]);
  EXPECT_TRUE(list->ReturnDataCmd->isEnabled());
  list->AgainDataCmd_Click();
  EXPECT_EQ(cell(2, 4), "大阪府");
  list->AgainDataCmd_Click();
  EXPECT_EQ(cell(4, 11), "06-0000-0000");
  EXPECT_EQ(cell(1, 2), "上田次朗");
}

// A new entry after an undo takes the place of what was undone: redo is off,
// and the next undo takes the new entry, then the ones below it.
TEST_F(CellUndoTest, ARecordingAfterAnUndoEndsRedoAndUndoGoesOnBelowIt) {
  openFive();
  list->RecordBeforeData2(1, 3, "111-1111");
  list->RecordBeforeData2(2, 3, "222-2222");
  list->ReturnDataCmd_Click();
  EXPECT_EQ(cell(2, 3), "222-2222");
  list->RecordBeforeData2(1, 5, "x");
  EXPECT_EQ(buttons(*list), (Buttons{true, false}));
  list->AgainDataCmd_Click();
  EXPECT_EQ(cell(2, 3), "222-2222");
  list->ReturnDataCmd_Click();
  EXPECT_EQ(cell(1, 5), "x");
  EXPECT_EQ(buttons(*list), (Buttons{true, true}));
  list->ReturnDataCmd_Click();
  list->ReturnDataCmd_Click();
  EXPECT_EQ(cell(1, 3), "111-1111");
  EXPECT_EQ(buttons(*list), (Buttons{false, true}));
}

TEST_F(CellUndoTest, ARecordedCellChangeMarksTheListAndUndoThatWritesDoesToo) {
  openFive();
  list->RecordBeforeData2(1, 6, "");
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  TavimoBas.ChangeDataFlag = kFalse;  // as after a save
  list->MemberGrid->setTextMatrix(1, 6, "1-2-3");
  list->ReturnDataCmd_Click();
  EXPECT_EQ(cell(1, 6), "");
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
}

TEST_F(CellUndoTest, ASortEmptiesTheHistorySoUndoNeverWritesIntoAnotherMember) {
  openFive();
  list->RecordBeforeData2(1, 2, "上田次郎");
  list->MemberGrid->setTextMatrix(1, 2, "上田治郎");
  list->SortPlusGrid();
  EXPECT_EQ(buttons(*list), (Buttons{false, false}));
  list->ReturnDataCmd_Click();
  EXPECT_EQ(names(1, 5), (QStringList{"阿部花子", "石井真紀", "上田治郎", "遠藤健", "太田優"}));
}

}  // namespace
