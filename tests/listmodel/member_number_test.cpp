#include <gtest/gtest.h>

#include "listmodel/MemberNumber.h"
#include "support/TinyGrid.h"

// Each row's number is parsed once while its text stays, whatever the text
// (the plain digits the list gives, another spelling, a number beyond those
// given, no number); a text that changed, in place or by rows moving, is read
// anew.
TEST(RowNumbers, ARowIsReadAgainOnlyWhenItsTextChanged) {
  TinyGrid grid(7);
  grid.numberRows();
  grid.setTextMatrix(3, membernumber::kKeptCol, "0012");
  grid.setTextMatrix(4, membernumber::kKeptCol, "99999999999");
  grid.setTextMatrix(5, membernumber::kKeptCol, "");
  membernumber::RowNumbers numbers;
  for (int pass = 0; pass < 3; ++pass)
    for (int r = 1; r <= 6; ++r) numbers.of(grid, r);
  EXPECT_EQ(numbers.parses(), 6);
  EXPECT_EQ(numbers.of(grid, 3).value, 12);
  EXPECT_TRUE(numbers.of(grid, 4).beyond);
  EXPECT_EQ(numbers.of(grid, 5).value, 0);

  struct Change {
    const char* what;
    int row;
    QString text;
    int value;
  };
  const Change changes[] = {
      {"another spelling of the same number", 3, "12", 12},
      {"digits added", 2, "27", 27},
      {"a plain number to another", 1, "2", 2},
      {"a number beyond to another beyond", 4, "99999999998", 0},
      {"no number to one", 5, "40", 40},
      {"a number to none", 6, "", 0},
  };
  int64_t parses = numbers.parses();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    membernumber::set(grid, c.row, c.text);
    EXPECT_EQ(numbers.of(grid, c.row).value, c.value);
    EXPECT_EQ(numbers.parses(), ++parses);
    numbers.of(grid, c.row);
    EXPECT_EQ(numbers.parses(), parses);
  }
  // Rows moved, as a sort moves them: each row reads its new text.
  const QString first = membernumber::of(grid, 1), second = membernumber::of(grid, 2);
  membernumber::set(grid, 1, second);
  membernumber::set(grid, 2, first);
  EXPECT_EQ(numbers.of(grid, 1).value, 27);
  EXPECT_EQ(numbers.of(grid, 2).value, 2);
}
