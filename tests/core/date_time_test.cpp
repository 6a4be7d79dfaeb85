#include <gtest/gtest.h>

#include "core/DateTime.h"

namespace {

TEST(AgeGeneration, DecadesAndHalves) {
  struct Case {
    int nowY, nowM, nowD, birthY, birthM, birthD;
    int decade, half;
  };
  const Case cases[] = {
      {2024, 5, 10, 1980, 5, 10, 4, 1},                                     // birthday today: 44
      {2024, 5, 9, 1980, 5, 10, 4, 1},                                      // the day before: 43
      {2024, 12, 31, 1975, 1, 1, 4, 2},                                     // 49
      {2025, 1, 1, 1975, 1, 1, 5, 1},                                       // 50
      {2024, 6, 1, 1979, 5, 31, 4, 2},                                      // 45
      {2024, 6, 1, 1979, 6, 2, 4, 1},                                       // 44
      {2024, 1, 1, 1919, 1, 1, 10, 2},                                      // 105: the last item of the combo
      {2024, 1, 1, 1914, 1, 1, 11, 1},                                      // 110
      {2024, 1, 1, 2024, 1, 2, -1, 2},                                      // a birthday in the future: -1
      {2024, 1, 1, 2024, 1, 1, 0, 1},   {2024, 13, 40, 2000, 12, 1, 2, 1},  // dates are not checked
      {2024, 1, 1, 0, 0, 0, 202, 1},                                        // empty birth fields read 0
  };
  for (const Case& c : cases) {
    int16_t half = 0;
    EXPECT_EQ(GetAgeGeneration(c.nowY, c.nowM, c.nowD, c.birthY, c.birthM, c.birthD, half), c.decade)
        << c.birthY << "-" << c.birthM << "-" << c.birthD;
    EXPECT_EQ(half, c.half) << c.birthY << "-" << c.birthM << "-" << c.birthD;
  }
}

// The age decade of a birthday given as the boxes' or cells' texts, on 2007/01/27.
TEST(AgeGeneration, AgeDecadeOfABirthdayAsTyped) {
  const QDate today(2007, 1, 27);
  struct Case {
    const char *y, *m, *d;
    int decade, half;  // decade -1: none
  };
  const Case cases[] = {
      {"1962", "10", "10", 4, 1}, {"1970", "05", "10", 3, 2}, {"1970", "1", "27", 3, 2},
      {"1972", "1", "28", 3, 1},  {"2000", "3", "3", 0, 1},   {"1906", "1", "27", 10, 1},
      {"1896", "1", "27", 0, 1},  // 111: beyond the last decade; no decade, no half of one
      {"2007", "1", "28", -1, 0}, {"1970", "2", "30", -1, 0}, {"197", "1", "1", -1, 0},
      {"1970", "", "1", -1, 0},   {"1970", "x", "1", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "/" << c.m << "/" << c.d);
    const auto age = ageDecadeOf(today, c.y, c.m, c.d);
    ASSERT_EQ(age.has_value(), c.decade >= 0);
    if (!age) continue;
    EXPECT_EQ(age->decade, c.decade);
    EXPECT_EQ(age->half, c.half);
  }
  for (const auto& [part, plain] : {std::pair{"05", "5"}, {"10", "10"}, {"0", "0"}, {"00", "0"}, {"", ""}})
    EXPECT_EQ(plainDatePart(part), plain) << part;
}

// Which dates a member may be stored with, on 2007/01/27: the parts given are
// checked alone and together, a part left empty stays so, and a birthday lies
// on or before today.
TEST(DateCheck, ADateThatCannotBeNamesItsPart) {
  const QDate today(2007, 1, 27);
  struct Case {
    DateKind kind;
    const char *y, *m, *d;
    const char16_t* notice;  // nullptr: stored
  };
  const Case cases[] = {
      {DateKind::birth, "1950", "2", "28", nullptr},
      {DateKind::birth, "1950", "2", "30", u"生年月日の日：1950年2月は28日までです。"},
      {DateKind::birth, "1952", "2", "29", nullptr},
      {DateKind::join, "2004", "02", "30", u"入会日の日：2004年2月は29日までです。"},
      {DateKind::join, "1999", "13", "1", u"入会日の月：月は1から12までです。"},
      {DateKind::join, "1999", "0", "", u"入会日の月：月は1から12までです。"},
      {DateKind::join, "1999", "4", "31", u"入会日の日：1999年4月は30日までです。"},
      {DateKind::join, "1999", "", "32", u"入会日の日：日は1から31までです。"},
      {DateKind::join, "195", "1", "1", u"入会日の年：年は西暦の4桁で入力して下さい。"},
      {DateKind::join, "19x0", "", "", u"入会日の年：年は西暦の4桁で入力して下さい。"},
      {DateKind::join, "2010", "12", "31", nullptr},  // a join date ahead stays
      // Partial dates stay: a year alone, a month and day without the year (2/29 of any year).
      {DateKind::birth, "1950", "", "", nullptr},
      {DateKind::birth, "", "2", "29", nullptr},
      {DateKind::birth, "", "2", "30", u"生年月日の日：2月は29日までです。"},
      {DateKind::birth, "", "", "", nullptr},
      // A birthday after today, at the first part that makes it so.
      {DateKind::birth, "2007", "1", "27", nullptr},
      {DateKind::birth, "2007", "1", "28", u"生年月日の日：今日より後の日付です。"},
      {DateKind::birth, "2007", "2", "", u"生年月日の月：今日より後の日付です。"},
      {DateKind::birth, "2008", "", "", u"生年月日の年：今日より後の日付です。"},
      {DateKind::birth, "2007", "", "28", nullptr},  // some day of 2007 before today
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "/" << c.m << "/" << c.d);
    const auto fault = dateFaultOf(c.kind, today, c.y, c.m, c.d);
    ASSERT_EQ(fault.has_value(), c.notice != nullptr);
    if (fault) {
      EXPECT_EQ(dateFaultNotice(c.kind, *fault), QString::fromUtf16(c.notice));
    }
  }
}

}  // namespace
