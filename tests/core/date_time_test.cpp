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
      {"1972", "1", "28", 3, 1},  {"2000", "3", "3", 0, 2},   {"1906", "1", "27", 10, 1},
      {"1896", "1", "27", 0, 1},  // 111: beyond the last decade
      {"2007", "1", "28", -1, 0}, {"1970", "2", "30", -1, 0}, {"197", "1", "1", -1, 0},
      {"1970", "", "1", -1, 0},   {"1970", "x", "1", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "/" << c.m << "/" << c.d);
    const auto age = AgeDecadeOf(today, c.y, c.m, c.d);
    ASSERT_EQ(age.has_value(), c.decade >= 0);
    if (!age) continue;
    EXPECT_EQ(age->decade, c.decade);
    EXPECT_EQ(age->half, c.half);
  }
  for (const auto& [part, plain] : {std::pair{"05", "5"}, {"10", "10"}, {"0", "0"}, {"00", "0"}, {"", ""}})
    EXPECT_EQ(PlainDatePart(part), plain) << part;
}

}  // namespace
