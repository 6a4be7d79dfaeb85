#include <gtest/gtest.h>

#include "listmodel/RowMoves.h"
#include "support/TinyGrid.h"

namespace {

// Five members ア..オ in rows 1-5, spare rows 6-9; columns 0 and 22 hold each
// row's member number (its row number), column 21 a marker that never goes to
// a store.
TinyGrid fiveMembers() {
  TinyGrid g(10);
  g.numberRows();
  const QStringList names{"ア", "イ", "ウ", "エ", "オ"};
  for (int r = 1; r <= 5; ++r) {
    g.member(r, {names[r - 1], "名" + names[r - 1]});
    g.setTextMatrix(r, 20, "c20-" + names[r - 1]);
    g.setTextMatrix(r, 21, "c21");
    g.setTextMatrix(r, 23, "c23-" + QString::number(r));
  }
  return g;
}

class RowMovesTest : public ::testing::Test {
 protected:
  void SetUp() override { TavimoBas.reset(); }
};

// A member keeps its number on the screen (the number column 0) as in the file
// (column 22): after member 3 is deleted, エ shows 4 in row 3, not 3.
TEST_F(RowMovesTest, DeleteAndPutBackCarryTheNumberWithTheMember) {
  TinyGrid g = fiveMembers();
  int16_t count = 0;
  rowmoves::pushDeletedRow(g, 3, count);
  rowmoves::closeRow(g, 3, 6);

  EXPECT_EQ(g.column(1, 1, 5), (QStringList{"ア", "イ", "エ", "オ", ""}));
  EXPECT_EQ(g.column(22, 1, 6), (QStringList{"1", "2", "4", "5", "6", "6"}));
  EXPECT_EQ(g.column(0, 1, 6), (QStringList{"1", "2", "4", "5", "6", "6"}));
  EXPECT_EQ(g.column(23, 3, 4), (QStringList{"c23-3", "c23-4"}));  // stays with the grid row
  ASSERT_EQ(count, 1);
  EXPECT_EQ(TavimoBas.DeletedRowNo[0], 3);
  EXPECT_EQ(TavimoBas.DeletedRowText[0][20], "c20-ウ");
  EXPECT_EQ(TavimoBas.DeletedRowText[0][21], "");

  rowmoves::openBlankRow(g, 3, 5);
  rowmoves::restoreDeletedRow(g, 3, 0);
  EXPECT_EQ(g.column(1, 1, 6), (QStringList{"ア", "イ", "ウ", "エ", "オ", ""}));
  EXPECT_EQ(g.column(22, 1, 7), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(g.column(0, 1, 7), g.column(22, 1, 7));
  EXPECT_EQ(g.textMatrix(3, 2), "名ウ");
  EXPECT_EQ(g.textMatrix(3, 21), "");  // column 21 is not kept by the store
}

TEST_F(RowMovesTest, AnOpenedRowTakesTheFirstSpareRowsInputOrder) {
  TinyGrid g = fiveMembers();
  rowmoves::openBlankRow(g, 2, 6);
  EXPECT_EQ(g.column(1, 1, 7), (QStringList{"ア", "", "イ", "ウ", "エ", "オ", ""}));
  EXPECT_EQ(g.column(21, 2, 2), (QStringList{""}));
  EXPECT_EQ(g.column(22, 1, 7), (QStringList{"1", "6", "2", "3", "4", "5", "7"}));
  EXPECT_EQ(g.column(0, 1, 7), g.column(22, 1, 7));
}

TEST_F(RowMovesTest, AFullStoreDropsItsOldestRow) {
  TinyGrid g(30);
  g.numberRows();
  for (int r = 1; r <= 20; ++r) g.member(r, {QString("R%1").arg(r)});
  int16_t count = 0;
  // Eleven deletions of row 1: R1 first, R11 last.
  int inputNum = 21;
  for (int i = 0; i < 11; ++i) {
    rowmoves::pushDeletedRow(g, 1, count);
    rowmoves::closeRow(g, 1, inputNum--);
  }
  ASSERT_EQ(count, 10);
  EXPECT_EQ(TavimoBas.DeletedRowText[0][1], "R2");
  EXPECT_EQ(TavimoBas.DeletedRowText[9][1], "R11");
  EXPECT_EQ(TavimoBas.DeletedRowText[9][22], "11");
}

}  // namespace
