/*
 * Tests Variant's conversions: an empty value reads as zero, empty text and false; the kind
 * follows the value, so 5 is Int16 and 70000 is Int32; text becomes the number at its start,
 * including &H and &O forms; integer conversion rounds half to even and clamps; numbers format in
 * their shortest text.
 */
#include <gtest/gtest.h>

#include "platform/automation/Variant.h"

namespace {

TEST(Variant, EmptyReadsAsZeroAndEmptyText) {
  Variant v;
  EXPECT_TRUE(v.isEmpty());
  EXPECT_EQ(v.toInt16(), 0);
  EXPECT_EQ(v.toDouble(), 0);
  EXPECT_EQ(v.toString(), QString());
  EXPECT_FALSE(v.toBool());
}

TEST(Variant, KindsFollowTheValue) {
  EXPECT_EQ(Variant(5).kind(), Variant::Kind::Int16);
  EXPECT_EQ(Variant(70000).kind(), Variant::Kind::Int32);
  EXPECT_EQ(Variant(1.5).kind(), Variant::Kind::Double);
  EXPECT_EQ(Variant(true).kind(), Variant::Kind::Boolean);
  EXPECT_EQ(Variant("x").kind(), Variant::Kind::Text);
  EXPECT_EQ(Variant(true).toInt16(), -1);
  EXPECT_EQ(Variant(true).toString(), QString("True"));
}

TEST(Variant, TextToNumberTakesTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},      {"abc", 0},     {"  42", 42}, {"12abc", 12}, {"-3.5x", -3.5}, {"1e3", 1000},
      {"&H10", 16}, {"&HFFFF", -1}, {"&O17", 15}, {".5", 0.5},   {"+7", 7},       {"1e", 1},
  };
  // "&HFFFF" reads as -1 because the hexadecimal form is taken as a 16-bit value; "1e" stops
  // before the bare exponent and gives 1.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Variant(c.text).toDouble(), c.value) << c.text;
  EXPECT_EQ(Variant("True").toInt16(), -1);
}

TEST(Variant, IntegerConversionRoundsHalfToEvenAndClamps) {
  EXPECT_EQ(Variant(2.5).toInt16(), 2);
  EXPECT_EQ(Variant(3.5).toInt16(), 4);
  EXPECT_EQ(Variant(-2.5).toInt16(), -2);
  // 40000 is above the Int16 range and clamps to 32767 rather than wrapping, as -1e12 clamps to
  // INT32_MIN.
  EXPECT_EQ(Variant(40000).toInt16(), 32767);
  EXPECT_EQ(Variant(-1e12).toInt32(), INT32_MIN);
}

TEST(Variant, NumbersFormatInShortestForm) {
  EXPECT_EQ(Variant(1.5).toString(), QString("1.5"));
  EXPECT_EQ(Variant(2.0).toString(), QString("2"));
  EXPECT_EQ(Variant(0.1).toString(), QString("0.1"));
  EXPECT_EQ(Variant(1e20).toString(), QString("1E+20"));
  EXPECT_EQ(Variant(-32768).toString(), QString("-32768"));
  EXPECT_EQ(Variant(1.25f).toString(), QString("1.25"));
}

}  // namespace
