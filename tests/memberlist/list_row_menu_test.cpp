#include "support/ListOpsFixture.h"

namespace {

const QString kModify = QStringLiteral("１行修正(&C)");
const QString kPutBack = QStringLiteral("戻す(&R)");
const QString kGoBack = QStringLiteral("前へ(&F)");
const QString kInsert = QStringLiteral("１行挿入(&I)");
const QString kDelete = QStringLiteral("１行削除(&D)");
const QString kKeys = QStringLiteral("キー表示(&K)");
const QString kPrint = QStringLiteral("印刷(&P)");
const QString kSave = QStringLiteral("保存(&S)");

using RowMenuTest = ListOpsTest;

TEST_F(RowMenuTest, TheItemsFollowTheColumnPressedAndTheStore) {
  openFive();
  menu(5, 0);
  EXPECT_EQ(enabledItems(), (QStringList{kModify, kInsert, kDelete}));
  menu(5, 3);
  EXPECT_EQ(enabledItems(), (QStringList{kPutBack, kGoBack, kKeys, kPrint, kSave}));

  msgBox.answer(forms::vbOK);
  menu(2, 0, kDelete);
  menu(5, 0);
  EXPECT_EQ(enabledItems(), (QStringList{kModify, kPutBack, kGoBack, kInsert, kDelete}));
  // "戻す" over a data cell does nothing, even with a row in the store.
  menu(2, 4, kPutBack);
  EXPECT_EQ(names(1, 2), (QStringList{"上田次郎", "遠藤健"}));
  EXPECT_EQ(list->DeletedRowCount, 1);
}

TEST_F(RowMenuTest, DeleteAsksThenClosesTheRowAndPutBackReopensIt) {
  openFive();
  const int editsBefore = list->EditCount;
  msgBox.answer(forms::vbCancel);
  menu(3, 0, kDelete);
  ASSERT_EQ(msgBox.asked().size(), 1u);
  EXPECT_EQ(msgBox.asked()[0].prompt, U(u"3  遠藤健（エンドウ\u3000ケン）\n削除しますか？"));
  EXPECT_EQ(msgBox.asked()[0].title, "一覧データ");
  EXPECT_EQ(msgBox.asked()[0].buttons, forms::vbOKCancel);
  EXPECT_EQ(inputNum(), 6);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kFalse);

  msgBox.answer(forms::vbOK);
  menu(3, 0, kDelete);
  EXPECT_EQ(names(1, 5), (QStringList{"上田次郎", "阿部花子", "石井真紀", "太田優", ""}));
  EXPECT_EQ(column(1, 5, 5), (QStringList{""}));
  EXPECT_EQ(column(0, 3, 5), (QStringList{"4", "5", ""}));
  // The number travels with its member; the vacated row shows none.
  EXPECT_EQ(column(22, 1, 5), (QStringList{"1", "2", "4", "5", ""}));
  EXPECT_EQ(inputNum(), 5);
  EXPECT_EQ(list->EditCount, editsBefore + 1);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);

  TavimoBas.ChangeDataFlag = kFalse;
  menu(1, 0, kPutBack);
  EXPECT_EQ(names(1, 6), (QStringList{"上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優", ""}));
  EXPECT_EQ(column(22, 1, 6), (QStringList{"1", "2", "3", "4", "5", ""}));
  EXPECT_EQ(column(0, 5, 6), (QStringList{"5", ""}));
  EXPECT_EQ(cell(3, 4), "東京都");
  EXPECT_EQ(inputNum(), 6);
  EXPECT_EQ(list->DeletedRowCount, 0);
  EXPECT_EQ(list->EditCount, editsBefore + 1);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  menu(1, 0);
  EXPECT_FALSE(enabledItems().contains(kPutBack));
}

TEST_F(RowMenuTest, ElevenDeletionsKeepTheLastTenAndPutThemBackNewestFirst) {
  QList<Member> twelve;
  const char16_t* readings[] = {u"ｱ", u"ｲ", u"ｳ", u"ｴ", u"ｵ", u"ｶ", u"ｷ", u"ｸ", u"ｹ", u"ｺ", u"ｻ", u"ｼ"};
  const char16_t* kanji[] = {u"亜", u"伊", u"宇", u"江", u"尾", u"加",
                             u"木", u"久", u"毛", u"子", u"佐", u"志"};
  for (int i = 0; i < 12; ++i) twelve.append(Member{readings[i], kanji[i]});
  open(twelve);
  // Delete rows 12, 11, ..., 2: the store keeps 11 ... 2 and drops 12.
  for (int r = 12; r >= 2; --r) {
    msgBox.answer(forms::vbOK);
    menu(r, 0, kDelete);
  }
  EXPECT_EQ(names(1, 2), (QStringList{"亜", ""}));
  EXPECT_EQ(list->DeletedRowCount, 10);
  for (int i = 0; i < 10; ++i) menu(1, 0, kPutBack);
  EXPECT_EQ(names(1, 12),
            (QStringList{"亜", "伊", "宇", "江", "尾", "加", "木", "久", "毛", "子", "佐", ""}));
  EXPECT_EQ(column(22, 1, 11), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_EQ(inputNum(), 12);
  menu(1, 0);
  EXPECT_FALSE(enabledItems().contains(kPutBack));
}

TEST_F(RowMenuTest, InsertOpensABlankRowThatKeepsTheMarkOfThePress) {
  openFive();
  menu(2, 0, kInsert);
  EXPECT_EQ(names(1, 7), (QStringList{"上田次郎", "", "阿部花子", "遠藤健", "石井真紀", "太田優", ""}));
  EXPECT_EQ(column(1, 2, 2), (QStringList{""}));
  EXPECT_EQ(colour(2, 5), ShowListFrm::ClickedRowColor);
  EXPECT_EQ(inputNum(), 7);
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kTrue);
  // The blank row takes a number no member has, so the order stays a true one:
  // back to input order puts every member where it was. The number column
  // shows the same numbers; the spare row below shows none.
  EXPECT_EQ(column(22, 1, 7), (QStringList{"1", "6", "2", "3", "4", "5", ""}));
  EXPECT_EQ(column(0, 1, 7), column(22, 1, 7));
  list->ResetSortGrid();
  EXPECT_EQ(names(1, 6), (QStringList{"上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優", ""}));
}

TEST_F(RowMenuTest, InsertAndPutBackAddARowWhenNoSpareRowIsLeft) {
  openFive();
  list->MemberGrid->setRows(6);  // rows 1-5 hold the members, no spare row
  menu(1, 0, kInsert);
  ASSERT_EQ(list->MemberGrid->rows(), 7);
  EXPECT_EQ(names(1, 6), (QStringList{"", "上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優"}));
  EXPECT_EQ(cell(6, 0), "5");  // 太田優 keeps her number

  msgBox.answer(forms::vbOK);
  menu(3, 0, kDelete);  // 阿部花子
  list->MemberGrid->setRows(6);
  menu(1, 0, kPutBack);
  EXPECT_EQ(list->MemberGrid->rows(), 7);
  EXPECT_EQ(names(1, 6), (QStringList{"", "上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優"}));
}

TEST_F(RowMenuTest, RowOperationsOutsideTheMembersDoNothing) {
  openFive();
  menu(0, 0, kInsert);
  menu(0, 0, kDelete);
  menu(8, 0, kInsert);
  menu(8, 0, kDelete);
  menu(0, 0, kModify);  // no row pressed in the number column since the load
  EXPECT_EQ(inputNum(), 6);
  EXPECT_TRUE(msgBox.asked().empty());
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(TavimoBas.ChangeDataFlag, kFalse);
}

TEST_F(RowMenuTest, RowMovesEmptyTheCellHistory) {
  openFive();
  list->RecordBeforeData2(2, 2, "old");
  ASSERT_TRUE(list->ReturnDataCmd->isEnabled());
  menu(1, 0, kInsert);
  EXPECT_FALSE(list->ReturnDataCmd->isEnabled());
  EXPECT_FALSE(list->AgainDataCmd->isEnabled());
  list->ReturnDataCmd_Click();
  EXPECT_EQ(names(2, 3), (QStringList{"上田次郎", "阿部花子"}));  // nothing written back
}

// Fault: after "１行削除" the button "戻す" stayed grey, and only the row
// menu's "戻す" put the row back. The button (and the keyboard's key) puts back
// the rows deleted last, newest first, while they are the list's newest
// changes; a cell changed since is taken back first, as every cell step.
TEST_F(RowMenuTest, TheUndoButtonPutsBackTheRowsDeletedLast) {
  openFive();
  msgBox.answer(forms::vbOK);
  menu(2, 0, kDelete);
  menu(3, 0, kDelete);  // 石井真紀, now on row 3
  EXPECT_EQ(names(1, 3), (QStringList{"上田次郎", "遠藤健", "太田優"}));
  ASSERT_TRUE(list->ReturnDataCmd->isEnabled());
  list->ReturnDataCmd->click();
  EXPECT_EQ(names(1, 4), (QStringList{"上田次郎", "遠藤健", "石井真紀", "太田優"}));
  EXPECT_TRUE(list->ReturnDataCmd->isEnabled());
  list->ReturnDataCmd->click();
  EXPECT_EQ(names(1, 5), (QStringList{"上田次郎", "阿部花子", "遠藤健", "石井真紀", "太田優"}));
  EXPECT_EQ(inputNum(), 6);
  EXPECT_FALSE(list->ReturnDataCmd->isEnabled());

  // A cell changed after a deletion: its step comes first, and the row stays
  // in the row menu's store.
  menu(2, 0, kDelete);
  list->RecordBeforeData2(1, 6, "old");
  list->ReturnDataCmd->click();
  EXPECT_EQ(cell(1, 6), "old");
  EXPECT_EQ(names(1, 2), (QStringList{"上田次郎", "遠藤健"}));
  EXPECT_EQ(list->DeletedRowCount, 1);
}

TEST_F(RowMenuTest, AMouseMoveChangesNothingAndALeftReleaseOnlyDisarmsTheEditor) {
  openFive();
  TavimoBas.CellEditActive = 1;
  list->MemberGrid_MouseMove(0, 0, 100, 100);
  list->MemberGrid_MouseUp(1, 0, 100, 100);
  EXPECT_EQ(TavimoBas.CellEditActive, 0);
  EXPECT_TRUE(popup.shown().empty());
}

}  // namespace
