#include <gtest/gtest.h>

#include "memberlist/ListSort.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

using flexgrid::FlexGrid;

QStringList column(const FlexGrid& g, int c, int from, int to) {
  QStringList out;
  for (int r = from; r <= to; ++r) out << g.textMatrix(r, c);
  return out;
}

// Members in rows 1-5 and 8 (rows 6 and 7 blank), each numbered by its row;
// the spare rows 9-11 keep the input order of their place and show a mark.
class ListSortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.setRows(12);
    grid.setCols(25);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const char* readings[] = {"", "ウエダ", "アベ", "イシイ", "abe", "エンドウ", "", "", "ABE"};
    for (int r = 1; r <= 11; ++r) {
      membernumber::set(grid, r, QString::number(r));
      if (r > 8) grid.setTextMatrix(r, 0, "x");
      if (r <= 8) grid.setTextMatrix(r, 1, QString::fromUtf8(readings[r]));
      if (r <= 8) grid.setTextMatrix(r, 2, QString("name%1").arg(r));
    }
  }
  FlexGrid grid;
};

TEST_F(ListSortTest, AscendingPutsBlankRowsFirstAndEachSortedRowShowsItsMembersNumber) {
  ASSERT_TRUE(listsort::sortMembers(grid, 1, flexgrid::SortStringNoCaseAscending));
  // "abe" and "ABE" are equal keys and keep their order.
  EXPECT_EQ(column(grid, 1, 1, 8),
            (QStringList{"", "", "abe", "ABE", "アベ", "イシイ", "ウエダ", "エンドウ"}));
  EXPECT_EQ(column(grid, 22, 1, 8), (QStringList{"6", "7", "4", "8", "2", "3", "1", "5"}));
  EXPECT_EQ(column(grid, 2, 3, 3), (QStringList{"name4"}));  // whole rows move
  EXPECT_EQ(column(grid, 22, 9, 11), (QStringList{"9", "10", "11"}));
  EXPECT_EQ(column(grid, 0, 1, 8), column(grid, 22, 1, 8));
  // The spare rows below keep what they showed.
  for (int r = 9; r <= 11; ++r) EXPECT_EQ(grid.textMatrix(r, 0), "x");
}

TEST_F(ListSortTest, DescendingThenBackToInputOrder) {
  listsort::sortMembers(grid, 1, flexgrid::SortStringNoCaseDescending);
  EXPECT_EQ(column(grid, 1, 1, 8),
            (QStringList{"エンドウ", "ウエダ", "イシイ", "アベ", "abe", "ABE", "", ""}));
  listsort::sortMembers(grid, membernumber::kKeptCol, flexgrid::SortGenericAscending);
  // The blank rows now stand below the last reading, outside the range.
  EXPECT_EQ(column(grid, 22, 1, 11), (QStringList{"1", "2", "3", "4", "5", "8", "6", "7", "9", "10", "11"}));
  EXPECT_EQ(column(grid, 1, 1, 6), (QStringList{"ウエダ", "アベ", "イシイ", "abe", "エンドウ", "ABE"}));
}

TEST_F(ListSortTest, NoMemberBelowRowOneChangesNothing) {
  for (int r = 2; r <= 8; ++r) grid.setTextMatrix(r, 1, "");
  EXPECT_FALSE(listsort::sortMembers(grid, 1, flexgrid::SortStringNoCaseAscending));
  EXPECT_EQ(grid.textMatrix(1, 0), "1");
  EXPECT_EQ(grid.textMatrix(1, 1), "ウエダ");
}

}  // namespace
