// What a member's number text holds: a number a member can have, a number
// beyond them (however it is written), a text that reads as none, or nothing.
#include <gtest/gtest.h>

#include <QString>

#include "listmodel/MemberNumber.h"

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
