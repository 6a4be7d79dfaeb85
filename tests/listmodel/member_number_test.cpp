// What a member's number text holds: a number a member can have, a number
// beyond them (however it is written), a text that reads as none, or nothing.
#include <gtest/gtest.h>

#include <QString>

#include "listmodel/MemberNumber.h"
#include "support/TinyGrid.h"

namespace {

// Fault: a number too long for a double (5000 nines, 1e400) and a text no
// number reads (nan, -1e400, 1e-5) counted as no number at all, so the load
// gave each member a new one without a word and a save wrote it over the text.
TEST(MemberNumber, WhatANumberTextHolds) {
  enum Kind { None, Number, Beyond, Unread };
  const struct {
    QString text;
    Kind kind;
    int value;
  } cases[] = {
      {"", None, 0},
      {"  ", None, 0},
      {"1", Number, 1},
      {" 12", Number, 12},
      {"+7", Number, 7},
      {"3.9", Number, 3},
      {"12abc", Number, 12},
      {"1e3", Number, 1000},
      {".5e1", Number, 5},
      {"2147483647", Number, 2147483647},
      {"2147483647.9", Number, 2147483647},
      {"2147483648", Beyond, 0},
      {"9999999999", Beyond, 0},
      {"99999999999", Beyond, 0},
      {"1e400", Beyond, 0},
      {"1E10", Beyond, 0},
      {QString(400, u'9'), Beyond, 0},
      {QString(5000, u'9'), Beyond, 0},
      {"0000000000002", Number, 2},
      {QString(400, u'0') + "5", Number, 5},
      {"99999999999e-5", Number, 999999},
      {QString(5000, u'9') + "e-4990", Beyond, 0},
      {"nan", Unread, 0},
      {"x", Unread, 0},
      {"inf", Unread, 0},
      {"0", Unread, 0},
      {"0.5", Unread, 0},
      {"-3", Unread, 0},
      {"-1e400", Unread, 0},
      {"1e-5", Unread, 0},
      {"1e-400", Unread, 0},
      {"-" + QString(400, u'9'), Unread, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    const membernumber::Number n = membernumber::parse(c.text);
    EXPECT_EQ(n.value, c.value);
    EXPECT_EQ(n.beyond, c.kind == Beyond);
    EXPECT_EQ(n.unread, c.kind == Unread);
    EXPECT_EQ(n.none(), c.kind == None);
    EXPECT_EQ(n.kept(), c.kind == Beyond || c.kind == Unread);
  }
}

}  // namespace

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
